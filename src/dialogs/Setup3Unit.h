#pragma once

#include "dialogs/dialog_frame.h"

#include <QSpinBox>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zemtrel {

class TZemtrelForm;

// A spin field that lets the user type anything and puts it right when the text is taken:
// a number outside the range becomes the nearer bound, anything else the minimum.
class ClampingSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit ClampingSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

protected:
    int valueFromText(const QString& text) const override;
};

// The status-bar dialog "設定-ステータス・バー": the content of the six panels and the
// length of the end-time moving average.
class TSetup3Form : public SetupDialogFrame {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 6;

    explicit TSetup3Form(TZemtrelForm& form, QWidget* parent = nullptr);

    // Fill, show modally, then AfterClose.
    void Execute();
    // The six choices and both lengths from the main window.
    void Fill();
    // The status bar is rebuilt whichever way the dialog was closed.
    void AfterClose();

    // Panels after the first "表示なし" cannot be edited; their choices stay.
    void StatusBarPanelGrayOut();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();

    // Controls, named as the dialog's layout names them; panel p is index p - 1.
    QLabel* Label6 = nullptr;
    std::array<QLabel*, kPanelCount> panelLabels{};
    std::array<QComboBox*, kPanelCount> panelComboBoxes{};
    QLineEdit* Edit1 = nullptr;
    ClampingSpinBox* SpinEdit1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    TZemtrelForm& form_;
};

} // namespace zemtrel
