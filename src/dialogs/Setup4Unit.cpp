#include "dialogs/Setup4Unit.h"

#include "app/ZemtrelUnit.h"

#include <QCheckBox>
#include <QPushButton>

namespace zemtrel {
namespace {

struct CheckBoxPlace {
    const char* name;
    const char* caption;
    QRect place;
};

// CheckBox1 .. CheckBox6; the screen puts CheckBox6 right below CheckBox2, which it depends on.
constexpr std::array<CheckBoxPlace, TSetup4Form::kCheckBoxCount> kCheckBoxes{{
    {"CheckBox1", "常駐時でも[終了]メニューを表示する", {8, 8, 217, 17}},
    {"CheckBox2", "トレイのアイコンのダブル・クリックで開く", {8, 31, 229, 17}},
    {"CheckBox3", "常駐時にフォームのダブル・クリックで閉じる", {8, 77, 241, 17}},
    {"CheckBox4", "残り時間のUnknownに要因を表示する", {8, 100, 237, 17}},
    {"CheckBox5", "終了時刻のUnknownに要因を表示する", {8, 124, 225, 17}},
    {"CheckBox6", "トレイのアイコンのダブル・クリックで閉じる", {8, 54, 241, 17}},
}};

} // namespace

const std::array<bool Settings::*, TSetup4Form::kCheckBoxCount>& TSetup4Form::CheckBoxFields() {
    static const std::array<bool Settings::*, kCheckBoxCount> fields{
        &Settings::ShowExitMenuInTaskTray, &Settings::OpenByDoubleClickAtTaskTray,
        &Settings::CloseByDoubleClick,     &Settings::ShowUnknownFactor1,
        &Settings::ShowUnknownFactor2,     &Settings::CloseByDoubleClickAtTaskTray,
    };
    return fields;
}

TSetup4Form::TSetup4Form(TZemtrelForm& form, QWidget* parent)
    : SetupDialogFrame(parent, QStringLiteral("Setup4Form"), QStringLiteral("設定-メニューと動作"),
                       {255, 183}),
      form_(form) {
    for (int i = 0; i < kCheckBoxCount; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kCheckBoxes[i].caption), this);
        box->setObjectName(QString::fromLatin1(kCheckBoxes[i].name));
        box->setGeometry(kCheckBoxes[i].place);
        checkBoxes[i] = box;
    }
    CheckBox1 = checkBoxes[0];
    CheckBox2 = checkBoxes[1];
    CheckBox3 = checkBoxes[2];
    CheckBox4 = checkBoxes[3];
    CheckBox5 = checkBoxes[4];
    CheckBox6 = checkBoxes[5];
    Button1 = MakeDialogButton(this, "Button1", QStringLiteral("キャンセル"), {8, 152, 75, 25});
    Button2 = MakeDialogButton(this, "Button2", QStringLiteral("OK"), {172, 152, 75, 25});

    // Like a click, this follows every change of the tick, also one made by Fill.
    connect(CheckBox2, &QCheckBox::toggled, this, &TSetup4Form::CheckBox2Click);
    connect(Button1, &QPushButton::clicked, this, &TSetup4Form::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSetup4Form::Button2Click);

    const std::array<QWidget*, 8> tabOrder{CheckBox1, CheckBox2, CheckBox3, CheckBox4,
                                           CheckBox5, Button1,   Button2,   CheckBox6};
    SetTabChain(tabOrder);
}

void TSetup4Form::Execute() {
    Fill();
    ExecCentred();
    AfterClose();
}

void TSetup4Form::Fill() {
    for (int i = 0; i < kCheckBoxCount; ++i) {
        checkBoxes[i]->setChecked(form_.settings.*CheckBoxFields()[i]);
    }
    EnableDisable();
}

void TSetup4Form::AfterClose() {
    // Also after cancel: the tip and the exit item are brought into line with the fields.
    if (form_.TrayIconShown) {
        form_.UpdateTrayIcon();
    }
    form_.MenuExitTrim();
}

void TSetup4Form::EnableDisable() {
    // Greying out keeps the tick, so the choice comes back with the double-click.
    CheckBox6->setEnabled(CheckBox2->isChecked());
}

void TSetup4Form::CheckBox2Click() {
    EnableDisable();
}

void TSetup4Form::Button1Click() {
    reject();
}

void TSetup4Form::Button2Click() {
    // CheckBox6 too, even while greyed out.
    for (int i = 0; i < kCheckBoxCount; ++i) {
        form_.settings.*CheckBoxFields()[i] = checkBoxes[i]->isChecked();
    }
    accept();
}

} // namespace zemtrel
