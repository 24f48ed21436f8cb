/*
 * Builds the graph's date-and-time dialog: whether the right end is the current time or a fixed
 * one, the fixed right end in five spin fields with past, now and future scroll buttons, the
 * minutes per pixel, how long data is kept, and the log switch. Mode, right end and pixel scale
 * are previewed while they change: each handler writes straight into form_.settings and redraws
 * the main window. Fill must run before the dialog is shown, since it snapshots the three
 * previewed values that Cancel puts back. rightEndFILETIME and rightEndSYSTEMTIME hold one right
 * end in two forms and stay in step, except while the spin fields show an impossible date.
 */
#include "graph/Setup1Unit.h"

#include "app/ZemtrelUnit.h"
#include "app/message_boxes.h"
#include "common/error_text.h"
#include "graph/right_end_steps.h"
#include "graph/time_dialog_choices.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionComplex>

#include <cerrno>
#include <limits>

namespace zemtrel {
namespace {

// Holding a scroll button: the first repeat after a second, then quarter seconds, and
// tenths once the button has been held a little over three seconds.
constexpr int kFirstRepeatMilliseconds = 1000;
constexpr int kRepeatMilliseconds = 250;
constexpr int kFastRepeatMilliseconds = 100;
constexpr std::int64_t kFastAfterMilliseconds = 2000;

// Returns the widget with its own type, so a control can be created, named and placed in one
// expression.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Narrow arrows and a thin frame, so that the date fields at their small widths still show
// four digits of a year or two of a month.
class NarrowSpinStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

// Worked example for the year field, 47 by 21 with its left edge at 0: right() is 46, so the
// arrows start at 34. Up is (34, 1, 12, 9), down is (34, 10, 12, 10) and the text gets (2, 2, 32,
// 17).
QRect NarrowSpinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl part, const QWidget* widget) const {
    if (control != CC_SpinBox) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    constexpr int kArrowWidth = 12;
    const QRect box = option->rect;
    const int arrowsLeft = box.right() - kArrowWidth;
    const int half = box.height() / 2;
    switch (part) {
    case SC_SpinBoxUp:
        return QRect(arrowsLeft, box.top() + 1, kArrowWidth, half - 1);
    case SC_SpinBoxDown:
        return QRect(arrowsLeft, box.top() + half, kArrowWidth, box.height() - half - 1);
    case SC_SpinBoxEditField:
        return QRect(box.left() + 2, box.top() + 2, arrowsLeft - box.left() - 2, box.height() - 4);
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

QSpinBox* MakeSpinEdit(QWidget* parent, QStyle* style, const char* name, int left, int width,
                       int minimum, int maximum) {
    // Every date field lies on the same row of the group box; only its left edge and width differ.
    auto* spin = Place(new QSpinBox(parent), name, left, 67, width, 21);
    spin->setStyle(style);
    spin->setRange(minimum, maximum);
    return spin;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, const char* name, int left, int top) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The caption is copied with its explicit length, so it does not need a terminating zero.
QComboBox* MakeList(QWidget* parent, const char* name, int top,
                    std::span<const TimeDialogChoice> choices) {
    auto* list = Place(new QComboBox(parent), name, 112, top, 65, 20);
    for (const TimeDialogChoice& choice : choices) {
        list->addItem(QString::fromUtf8(choice.caption.data(),
                                        static_cast<qsizetype>(choice.caption.size())));
    }
    return list;
}

} // namespace

TSetup1Form::TSetup1Form(TZemtrelForm& form, MessageBoxes& messages)
    : SetupDialogFrame(&form, QStringLiteral("Setup1Form"), QStringLiteral("設定-日時"), {258, 231},
                       EnterKey::Ignored),
      form_(form), messages_(messages) {
    // The group's caption sits on its frame line, clear of the mode buttons below it.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0px 1px; }"));
    CreateControls();

    // This interval is only a starting value; ScrollButtonDown restarts the timer with the
    // first-repeat delay anyway.
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(kFirstRepeatMilliseconds);
    connect(&Timer1, &QTimer::timeout, this, &TSetup1Form::Timer1Timer);

    // Any way a mode button becomes checked (click, arrow keys) previews the mode.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            RadioButton1Click();
        }
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            RadioButton2Click();
        }
    });
    // The scroll buttons act on the mouse alone, so their clicks are not connected.
    Button3->installEventFilter(this);
    Button4->installEventFilter(this);
    connect(Button5, &QPushButton::clicked, this, &TSetup1Form::Button5Click);
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5}) {
        // All five fields share one handler, which reads every field again rather than only the
        // one that changed.
        connect(spin, &QSpinBox::valueChanged, this, &TSetup1Form::SpinEdit1Change);
    }
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TSetup1Form::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TSetup1Form::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSetup1Form::Button2Click);
}

void TSetup1Form::CreateControls() {
    GroupBox1 =
        Place(new QGroupBox(QStringLiteral("グラフ右端の日時"), this), "GroupBox1", 8, 8, 241, 97);
    RadioButton1 =
        Place(new QRadioButton(QStringLiteral("現在"), GroupBox1), "RadioButton1", 11, 13, 81, 17);
    RadioButton2 =
        Place(new QRadioButton(QStringLiteral("指定"), GroupBox1), "RadioButton2", 10, 35, 81, 17);
    // CreateControls runs before the toggled signals are connected, so this initial check previews
    // nothing.
    RadioButton1->setChecked(true);
    Button3 = MakeDialogButton(GroupBox1, "Button3", QStringLiteral("過去"), {97, 24, 40, 25});
    Button5 = MakeDialogButton(GroupBox1, "Button5", QStringLiteral("現在"), {143, 24, 40, 25});
    Button4 = MakeDialogButton(GroupBox1, "Button4", QStringLiteral("未来"), {189, 24, 40, 25});
    // Deleted with the dialog, after the group box that holds the fields.
    auto* spinStyle = new NarrowSpinStyle();
    spinStyle->setParent(this);
    // The year range comes from the right-end limits; Fill relies on kRightEndLastYear so that the
    // year field can always show the stored right end.
    SpinEdit1 = MakeSpinEdit(GroupBox1, spinStyle, "SpinEdit1", 16, 47, kRightEndFirstYear,
                             kRightEndLastYear);
    SpinEdit2 = MakeSpinEdit(GroupBox1, spinStyle, "SpinEdit2", 70, 35, 1, 12);
    SpinEdit3 = MakeSpinEdit(GroupBox1, spinStyle, "SpinEdit3", 112, 35, 1, 31);
    SpinEdit4 = MakeSpinEdit(GroupBox1, spinStyle, "SpinEdit4", 154, 35, 0, 23);
    SpinEdit5 = MakeSpinEdit(GroupBox1, spinStyle, "SpinEdit5", 195, 35, 0, 59);
    MakeLabel(GroupBox1, QStringLiteral("年"), "Label3", 48, 52);
    MakeLabel(GroupBox1, QStringLiteral("月"), "Label4", 90, 52);
    MakeLabel(GroupBox1, QStringLiteral("日"), "Label5", 132, 52);
    MakeLabel(GroupBox1, QStringLiteral("時"), "Label6", 174, 52);
    MakeLabel(GroupBox1, QStringLiteral("分"), "Label7", 217, 52);

    Label1 = MakeLabel(this, QStringLiteral("横1ピクセル"), "Label1", 16, 117);
    ComboBox1 = MakeList(this, "ComboBox1", 113, MinutePerPixelChoices());
    Label2 = MakeLabel(this, QStringLiteral("古いデータを削除"), "Label2", 16, 142);
    ComboBox2 = MakeList(this, "ComboBox2", 138, RetentionChoices());
    CheckBox1 =
        Place(new QCheckBox(QStringLiteral("LOG.csv を記録する(グラフとは無関係です)"), this),
              "CheckBox1", 11, 168, 245, 17);
    Button1 = MakeDialogButton(this, "Button1", QStringLiteral("キャンセル"), {8, 196, 75, 25});
    Button2 = MakeDialogButton(this, "Button2", QStringLiteral("設定"), {176, 196, 75, 25});

    // The plain array becomes the span that SetTabChain takes; each control is followed by the
    // next in the list.
    QWidget* const order[] = {RadioButton1, RadioButton2, Button3,   Button5,   Button4,
                              SpinEdit1,    SpinEdit2,    SpinEdit3, SpinEdit4, SpinEdit5,
                              ComboBox1,    ComboBox2,    CheckBox1, Button1,   Button2};
    SetTabChain(order);
}

void TSetup1Form::Execute() {
    Fill();
    ExecCentred();
    AfterClose();
}

void TSetup1Form::Fill() {
    const Settings& settings = form_.settings;
    {
        // Selecting the items is no choice of the user's: nothing is previewed yet.
        const QSignalBlocker blockMinutes(ComboBox1);
        // Without the blocker, ComboBox1Change would write minutePerPixel and redraw before the
        // dialog is open. ComboBox2 has no handler, so it needs no blocker.
        ComboBox1->setCurrentIndex(MinutePerPixelItemFor(settings.minutePerPixel));
    }
    ComboBox2->setCurrentIndex(RetentionItemFor(settings.deleteTimer));

    std::int64_t ticks = 0;
    // rightEndTime counts minutes. If the product in ticks would overflow std::int64_t, the
    // conversion is skipped and the fallback below applies.
    const auto calendar = __builtin_mul_overflow(settings.rightEndTime, kTicksPerMinute, &ticks)
                              ? std::nullopt
                              : FileTimeToSystemTime(ticks);
    if (calendar && calendar->wYear <= kRightEndLastYear) {
        rightEndFILETIME = ticks;
        rightEndSYSTEMTIME = *calendar;
    } else {
        // A right end the fields cannot show starts the fields at the current time.
        rightEndFILETIME = form_.CurrentFILETIME();
        rightEndSYSTEMTIME = form_.CurrentSYSTEMTIME();
    }
    // WriteSpinEdits raises updatingSpinEdits, so the five setValue calls do not feed back into
    // SpinEdit1Change.
    WriteSpinEdits();

    {
        // Both blockers keep the click handlers from writing rightEndIsCurrent and redrawing;
        // EnableDisable below does the enabling that they would have done.
        const QSignalBlocker blockNow(RadioButton1);
        const QSignalBlocker blockFixed(RadioButton2);
        (settings.rightEndIsCurrent ? RadioButton1 : RadioButton2)->setChecked(true);
    }
    CheckBox1->setChecked(settings.makeEndlessLog);

    // These are the only values Cancel restores, because they are the only ones the preview
    // handlers change.
    prevRightEndTime = settings.rightEndTime;
    prevRightEndIsCurrent = settings.rightEndIsCurrent;
    prevMinutePerPixel = settings.minutePerPixel;
    EnableDisable();
}

void TSetup1Form::AfterClose() {
    // The redraw shows whatever the closing button left in the settings: the committed values
    // after OK, the restored ones after Cancel.
    Timer1.stop();
    form_.DrawAll();
}

void TSetup1Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The enabled state is applied again each time the window is shown.
    FormActivate();
}

void TSetup1Form::FormActivate() {
    EnableDisable();
}

void TSetup1Form::EnableDisable() {
    const bool fixed = RadioButton2->isChecked();
    // The date fields and the three scroll buttons are usable only in fixed mode.
    for (QWidget* control : std::initializer_list<QWidget*>{
             SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5, Button3, Button4, Button5}) {
        control->setEnabled(fixed);
    }
}

void TSetup1Form::RadioButton1Click() {
    form_.settings.rightEndIsCurrent = true;
    EnableDisable();
    form_.DrawAll();
}

void TSetup1Form::RadioButton2Click() {
    form_.settings.rightEndIsCurrent = false;
    EnableDisable();
    form_.DrawAll();
}

void TSetup1Form::ComboBox1Change() {
    form_.settings.minutePerPixel = MinutePerPixelOfItem(ComboBox1->currentIndex());
    form_.DrawAll();
}

// Starting from rightEndSYSTEMTIME keeps any field the spins do not cover. Seconds and
// milliseconds are cleared, so the result falls on a whole minute and divides evenly into
// rightEndTime.
SystemTime TSetup1Form::SpinEditTime() const {
    SystemTime time = rightEndSYSTEMTIME;
    time.wYear = static_cast<std::uint16_t>(SpinEdit1->value());
    time.wMonth = static_cast<std::uint16_t>(SpinEdit2->value());
    time.wDay = static_cast<std::uint16_t>(SpinEdit3->value());
    time.wHour = static_cast<std::uint16_t>(SpinEdit4->value());
    time.wMinute = static_cast<std::uint16_t>(SpinEdit5->value());
    time.wSecond = 0;
    time.wMilliseconds = 0;
    return time;
}

void TSetup1Form::SpinEdit1Change() {
    if (updatingSpinEdits) {
        return;
    }
    // The calendar form takes the fields even when they form no date; rightEndFILETIME keeps the
    // last valid right end until they do.
    rightEndSYSTEMTIME = SpinEditTime();
    // A day the month does not have waits until the fields form a date again.
    const auto fileTime = SystemTimeToFileTime(rightEndSYSTEMTIME);
    if (!fileTime) {
        return;
    }
    rightEndFILETIME = *fileTime;
    // Ticks are turned back into whole minutes, the unit of rightEndTime.
    form_.settings.rightEndTime = rightEndFILETIME / kTicksPerMinute;
    form_.DrawAll();
}

void TSetup1Form::WriteSpinEdits() {
    updatingSpinEdits = true;
    SpinEdit1->setValue(rightEndSYSTEMTIME.wYear);
    SpinEdit2->setValue(rightEndSYSTEMTIME.wMonth);
    SpinEdit3->setValue(rightEndSYSTEMTIME.wDay);
    SpinEdit4->setValue(rightEndSYSTEMTIME.wHour);
    SpinEdit5->setValue(rightEndSYSTEMTIME.wMinute);
    updatingSpinEdits = false;
}

void TSetup1Form::ScrollStep() {
    // Both forms of the right end are passed together with the current pixel scale and
    // scrollForward; the fields, the stored minutes and the graph then follow the result.
    ScrollRightEnd(rightEndFILETIME, rightEndSYSTEMTIME, form_.settings.minutePerPixel,
                   scrollForward);
    WriteSpinEdits();
    form_.settings.rightEndTime = rightEndFILETIME / kTicksPerMinute;
    form_.DrawAll();
}

bool TSetup1Form::eventFilter(QObject* watched, QEvent* event) {
    // The base filter's result is returned, so the buttons still receive their mouse events and
    // still look pressed.
    if (watched == Button3 || watched == Button4) {
        const bool forward = watched == Button4;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A double-click arrives in place of the second press, so counting it as a press makes
        // each quick click scroll once.
        case QEvent::MouseButtonDblClick: {
            // A disabled button still sees the press here; it must not scroll.
            if (static_cast<QWidget*>(watched)->isEnabled()) {
                const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
                forward ? Button4MouseDown(button) : Button3MouseDown(button);
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            // A release always stops the repeat, even on a disabled button, so the timer cannot
            // keep running.
            forward ? Button4MouseUp() : Button3MouseUp();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSetup1Form::Button3MouseDown(Qt::MouseButton button) {
    ScrollButtonDown(button, false);
}

void TSetup1Form::Button4MouseDown(Qt::MouseButton button) {
    ScrollButtonDown(button, true);
}

void TSetup1Form::Button3MouseUp() {
    Timer1.stop();
}

void TSetup1Form::Button4MouseUp() {
    Timer1.stop();
}

void TSetup1Form::ScrollButtonDown(Qt::MouseButton button, bool forward) {
    // Only the left button scrolls; presses of other buttons leave the timer and the right end
    // alone.
    if (button != Qt::LeftButton) {
        return;
    }
    Timer1.start(kFirstRepeatMilliseconds);
    scrollForward = forward;
    ScrollStep();
    // The count starts again from zero on each press, so the fast rate needs a fresh hold.
    repeatCount = 0;
}

void TSetup1Form::Timer1Timer() {
    // Trace: the first timeout comes at 1000 ms with repeatCount 0, and later ones every 250 ms.
    // At 3250 ms repeatCount is 9, and 9 × 250 = 2250 > 2000, so from then on the interval is 100
    // ms.
    const bool fast = std::int64_t{repeatCount} * kRepeatMilliseconds > kFastAfterMilliseconds;
    Timer1.setInterval(fast ? kFastRepeatMilliseconds : kRepeatMilliseconds);
    // Saturating the count keeps it from overflowing during a very long hold.
    if (repeatCount < std::numeric_limits<std::int32_t>::max()) {
        ++repeatCount;
    }
    ScrollStep();
}

// Jumps the fixed right end to the current time and previews it, without leaving fixed mode.
void TSetup1Form::Button5Click() {
    rightEndSYSTEMTIME = form_.CurrentSYSTEMTIME();
    rightEndFILETIME = form_.CurrentFILETIME();
    WriteSpinEdits();
    form_.settings.rightEndTime = rightEndFILETIME / kTicksPerMinute;
    form_.DrawAll();
}

// Writes the fields the two modes share. If neither mode button is checked, rightEndIsCurrent
// keeps its value.
void TSetup1Form::CommonSet() {
    Settings& settings = form_.settings;
    settings.minutePerPixel = MinutePerPixelOfItem(ComboBox1->currentIndex());
    settings.deleteTimer = RetentionOfItem(ComboBox2->currentIndex());
    if (RadioButton1->isChecked()) {
        settings.rightEndIsCurrent = true;
    } else if (RadioButton2->isChecked()) {
        settings.rightEndIsCurrent = false;
    }
    settings.makeEndlessLog = CheckBox1->isChecked();
}

// In fixed mode the fields are converted once more. A day the month lacks shows an error and
// leaves the dialog open with nothing committed. In current mode rightEndTime keeps whatever the
// previews left in it.
void TSetup1Form::Button2Click() {
    if (RadioButton2->isChecked()) {
        const auto fileTime = SystemTimeToFileTime(SpinEditTime());
        if (!fileTime) {
            // errno is read at once, before building and showing the message can change it.
            const int code = errno;
            messages_.ShowPlain(QString::fromStdString(GetErrorText(code)));
            return;
        }
        form_.settings.rightEndTime = *fileTime / kTicksPerMinute;
        CommonSet();
    } else {
        CommonSet();
        form_.ChangeFinishClose(form_.MenuSetupStayInTaskTray->isChecked());
    }
    accept();
}

// The previewed values return to their snapshot from Fill. The right-end time is restored only
// while fixed mode is checked at the moment of cancelling.
void TSetup1Form::Button1Click() {
    Settings& settings = form_.settings;
    if (RadioButton2->isChecked()) {
        settings.rightEndTime = prevRightEndTime;
    }
    settings.rightEndIsCurrent = prevRightEndIsCurrent;
    settings.minutePerPixel = prevMinutePerPixel;
    reject();
}

// done is reached by OK, Cancel and the close box alike, so this one stop covers every way of
// closing.
void TSetup1Form::done(int result) {
    // Closing while a scroll button is held must not leave the right end moving.
    Timer1.stop();
    QDialog::done(result);
}

} // namespace zemtrel
