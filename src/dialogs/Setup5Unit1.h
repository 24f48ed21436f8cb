#pragma once

#include "dialogs/dialog_frame.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zemtrel {

class TZemtrelForm;

// The icon dialog "設定-アイコン": which of the two tray picture styles is used.
class TSetup5Form : public SetupDialogFrame {
    Q_OBJECT
public:
    static constexpr int kSampleCount = 8;

    explicit TSetup5Form(TZemtrelForm& form, QWidget* parent = nullptr);

    // CheckOnOff, then show modally. The tray takes the new style at its next refresh.
    void Execute();
    // The radio buttons from IconType01: any non-zero value is style 1.
    void CheckOnOff();

    void Button2Click();
    void Button1Click();

    // Controls, named as the dialog's layout names them; Image1..Image8 are samples[0..7].
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    std::array<QLabel*, kSampleCount> samples{};
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    TZemtrelForm& form_;
};

} // namespace zemtrel
