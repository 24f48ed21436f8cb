/*
 * Builds the icon-style dialog: two radio buttons without captions for the two tray picture
 * styles, eight sample pictures beside them, and Cancel and OK buttons. Execute checks the button
 * that matches IconType01, then shows the dialog modally and centred. OK writes the choice back as
 * 0 or 1; Cancel leaves IconType01 as it was.
 */
#include "dialogs/Setup5Unit1.h"

#include "app/ZemtrelUnit.h"
#include "app/tray_icons_qt.h"
#include "resources/tray_pictures.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace zemtrel {
namespace {

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, int top) {
    // No caption: the samples beside it say what the style looks like.
    auto* radioButton = new QRadioButton(parent);
    radioButton->setObjectName(QString::fromLatin1(name));
    radioButton->setGeometry(20, top, 25, 17);
    return radioButton;
}

} // namespace

TSetup5Form::TSetup5Form(TZemtrelForm& form, QWidget* parent)
    : SetupDialogFrame(parent, QStringLiteral("Setup5Form"), QStringLiteral("設定-アイコン"),
                       {181, 129}),
      form_(form) {
    RadioButton1 = MakeRadioButton(this, "RadioButton1", 24);
    RadioButton2 = MakeRadioButton(this, "RadioButton2", 52);

    // Four samples per style, style 0 on the first row.
    const std::array<Picture, kSampleCount> pictures = IconDialogSamples();
    for (int i = 0; i < kSampleCount; ++i) {
        auto* sample = new QLabel(this);
        sample->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        // Samples 0 to 3 take the first row, level with RadioButton1, and 4 to 7 the second, level
        // with RadioButton2. For i = 5 the column is 5 % 4 = 1, so the sample sits at x = 56 + 28
        // = 84, y = 52.
        sample->setGeometry(56 + 28 * (i % 4), i < 4 ? 24 : 52, 16, 16);
        sample->setPixmap(QPixmap::fromImage(ToImage(pictures[i])));
        samples[i] = sample;
    }

    Button1 = MakeDialogButton(this, "Button1", QStringLiteral("キャンセル"), {8, 96, 75, 25});
    Button2 = MakeDialogButton(this, "Button2", QStringLiteral("OK"), {100, 96, 75, 25});
    connect(Button1, &QPushButton::clicked, this, &TSetup5Form::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSetup5Form::Button2Click);

    const std::vector<QWidget*> tabOrder{RadioButton1, RadioButton2, Button1, Button2};
    SetTabChain(tabOrder);
}

void TSetup5Form::Execute() {
    // The radio buttons are set again on each Execute, so a dialog object that is reused shows the
    // stored style rather than the last one clicked.
    CheckOnOff();
    ExecCentred();
}

void TSetup5Form::CheckOnOff() {
    if (form_.settings.IconType01 != 0) {
        RadioButton2->setChecked(true);
    } else {
        RadioButton1->setChecked(true);
    }
}

void TSetup5Form::Button2Click() {
    // Only 0 or 1 is ever written, so a stored value such as 2, shown as style 1, is saved as 1
    // after OK.
    form_.settings.IconType01 = RadioButton1->isChecked() ? 0 : 1;
    accept();
}

void TSetup5Form::Button1Click() {
    reject();
}

} // namespace zemtrel
