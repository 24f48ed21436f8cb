#pragma once

#include "common/calendar.h"
#include "dialogs/dialog_frame.h"

#include <QTimer>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zemtrel {

class MessageBoxes;
class TZemtrelForm;

// "設定-日時": where the graph ends, minutes per pixel, log retention and the endless log.
// Changes to the time window show on the main window's graph at once; "キャンセル" undoes them.
// Enter presses no button here, not even the focused one; Space and the mouse do.
class TSetup1Form : public SetupDialogFrame {
    Q_OBJECT
public:
    TSetup1Form(TZemtrelForm& form, MessageBoxes& messages);

    // Fill, show modally, redraw the graph once the dialog has closed.
    void Execute();
    void Fill();
    void AfterClose();

    // One tick of the scroll buttons' repeat timer.
    void Timer1Timer();
    QTimer& repeatTimer() { return Timer1; }
    // The working right end, to the second.
    FileTime RightEndFILETIME() const { return rightEndFILETIME; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

public slots:
    void done(int result) override;

private:
    void CreateControls();
    void FormActivate();
    void EnableDisable();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button3MouseDown(Qt::MouseButton button);
    void Button3MouseUp();
    void Button4MouseDown(Qt::MouseButton button);
    void Button4MouseUp();
    void ScrollButtonDown(Qt::MouseButton button, bool forward);
    void ScrollStep();
    void Button5Click();
    void ComboBox1Change();
    void SpinEdit1Change();
    void Button1Click();
    void Button2Click();
    void CommonSet();
    void WriteSpinEdits();
    SystemTime SpinEditTime() const;

    TZemtrelForm& form_;
    MessageBoxes& messages_;

    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button4;
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QSpinBox* SpinEdit3;
    QSpinBox* SpinEdit4;
    QSpinBox* SpinEdit5;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QTimer Timer1;

    MinuteTime prevRightEndTime = 0;
    bool prevRightEndIsCurrent = true;
    std::int32_t prevMinutePerPixel = 1;
    SystemTime rightEndSYSTEMTIME;
    FileTime rightEndFILETIME = 0;

    bool scrollForward = false;
    bool updatingSpinEdits = false;
    std::int32_t repeatCount = 0;
};

} // namespace zemtrel
