#pragma once

#include "app/settings.h"
#include "dialogs/dialog_frame.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace zemtrel {

class TZemtrelForm;

// The dialog "設定-メニューと動作": the tray's click handling, the extra exit item, the
// double-click on the window and the causes of "Unknown" in the status bar.
class TSetup4Form : public SetupDialogFrame {
    Q_OBJECT
public:
    static constexpr int kCheckBoxCount = 6;

    explicit TSetup4Form(TZemtrelForm& form, QWidget* parent = nullptr);

    // Fill, show modally, then AfterClose.
    void Execute();
    // Every check box from its field of the main window.
    void Fill();
    // Whichever way the dialog closed: the tray tip and the exit item follow the fields.
    void AfterClose();

    // CheckBox6 is usable only while the tray's double-click opens the window.
    void EnableDisable();
    void CheckBox2Click();
    void Button1Click();
    void Button2Click();

    // The main-window field of CheckBox1 .. CheckBox6.
    static const std::array<bool Settings::*, kCheckBoxCount>& CheckBoxFields();

    // Controls, named as the dialog's layout names them; checkBoxes[0] is CheckBox1.
    std::array<QCheckBox*, kCheckBoxCount> checkBoxes{};
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    TZemtrelForm& form_;
};

} // namespace zemtrel
