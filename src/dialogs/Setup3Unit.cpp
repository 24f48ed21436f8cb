#include "dialogs/Setup3Unit.h"

#include "app/ZemtrelUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace zemtrel {
namespace {

constexpr int kMinimumLength = 1;
constexpr int kMaximumLength = 300;

const std::array<const char*, 7> kContentItems{
    "表示なし",          "現在日時",           "AC/バッテリー駆動",  "バッテリー・フラグ",
    "バッテリー残量[%]", "バッテリー残り時間", "バッテリー終了時刻",
};

struct PanelPlace {
    const char* label;
    const char* caption;
    int labelTop;
    int comboTop;
};

constexpr std::array<PanelPlace, TSetup3Form::kPanelCount> kPanels{{
    {"Label1", "パネル1", 28, 24},
    {"Label2", "パネル2", 50, 46},
    {"Label3", "パネル3", 72, 68},
    {"Label4", "パネル4", 95, 90},
    {"Label5", "パネル5", 117, 112},
    {"Label11", "パネル6", 140, 135},
}};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The whole text is a whole number, sign allowed; nullopt for anything else. Full-width
// digits typed through an input method count as digits. Numbers too long for an int are
// only ever compared with the range, so they saturate.
std::optional<long long> WholeNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?)(\\d+)\\s*$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    constexpr long long kSaturated = 1'000'000'000'000LL;
    long long magnitude = 0;
    for (const QChar digit : match.captured(2)) {
        magnitude = std::min(magnitude * 10 + digit.digitValue(), kSaturated);
    }
    return match.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
}

// The two number fields are only 25 and 41 pixels wide: three digits fit only without
// the line edit's own inner margin, and, in the spin field, with narrower arrows.
const QMargins kNarrowFieldMargins(-2, 0, -2, 0);
constexpr int kArrowWidth = 11;

// The application's style with the spin arrows no wider than kArrowWidth; the text
// field takes the width they give up.
class NarrowArrowsStyle : public QProxyStyle {
public:
    explicit NarrowArrowsStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_SpinBox) {
            return rect;
        }
        const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
        const int spare = std::max(0, up.width() - kArrowWidth);
        if (part == SC_SpinBoxEditField) {
            rect.setRight(rect.right() + spare);
        } else if (part == SC_SpinBoxUp || part == SC_SpinBoxDown) {
            rect.setLeft(rect.left() + spare);
        }
        return rect;
    }
};

} // namespace

ClampingSpinBox::ClampingSpinBox(QWidget* parent) : QSpinBox(parent) {
    lineEdit()->setTextMargins(kNarrowFieldMargins);
}

QValidator::State ClampingSpinBox::validate(QString& text, int&) const {
    // Anything may be typed; only a number in range is taken as it stands.
    const std::optional<long long> number = WholeNumber(text);
    if (number && *number >= minimum() && *number <= maximum()) {
        return QValidator::Acceptable;
    }
    return QValidator::Intermediate;
}

void ClampingSpinBox::fixup(QString& text) const {
    const std::optional<long long> number = WholeNumber(text);
    if (!number) {
        text = QString::number(minimum());
        return;
    }
    text = QString::number(std::clamp<long long>(*number, minimum(), maximum()));
}

int ClampingSpinBox::valueFromText(const QString& text) const {
    const std::optional<long long> number = WholeNumber(text);
    return static_cast<int>(
        std::clamp<long long>(number.value_or(minimum()), minimum(), maximum()));
}

TSetup3Form::TSetup3Form(TZemtrelForm& form, QWidget* parent)
    : SetupDialogFrame(parent, QStringLiteral("Setup3Form"),
                       QStringLiteral("設定-ステータス・バー"), {192, 258}),
      form_(form) {
    Label6 = MakeLabel(this, "Label6", QStringLiteral("表示内容"), 58, 6);
    QStringList items;
    for (const char* item : kContentItems) {
        items << QString::fromUtf8(item);
    }
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const PanelPlace& place = kPanels[panel];
        panelLabels[panel] =
            MakeLabel(this, place.label, QString::fromUtf8(place.caption), 4, place.labelTop);
        auto* comboBox = new QComboBox(this);
        comboBox->setObjectName(QStringLiteral("ComboBox%1").arg(panel + 1));
        comboBox->addItems(items);
        comboBox->setGeometry(50, place.comboTop, 128, 20);
        connect(comboBox, &QComboBox::currentIndexChanged, this, &TSetup3Form::ComboBox1Change);
        panelComboBoxes[panel] = comboBox;
    }

    MakeLabel(this, "Label8", QStringLiteral("バッテリー終了時刻移動平均[秒]"), 4, 164);
    MakeLabel(this, "Label9", QStringLiteral("現在"), 4, 185);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setGeometry(34, 181, 25, 20);
    Edit1->setTextMargins(kNarrowFieldMargins);
    MakeLabel(this, "Label10", QStringLiteral("再起動後"), 81, 185);
    SpinEdit1 = new ClampingSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(kMinimumLength, kMaximumLength);
    SpinEdit1->setSingleStep(1);
    SpinEdit1->setGeometry(135, 180, 41, 21);
    auto* spinStyle = new NarrowArrowsStyle(QApplication::style()->name());
    spinStyle->setParent(SpinEdit1);
    SpinEdit1->setStyle(spinStyle);
    MakeLabel(this, "Label7", QStringLiteral("1[秒]は平均計算なし"), 60, 204);

    Button2 = MakeDialogButton(this, "Button2", QStringLiteral("キャンセル"), {11, 224, 65, 25});
    Button1 = MakeDialogButton(this, "Button1", QStringLiteral("設定"), {112, 224, 65, 25});
    connect(Button2, &QPushButton::clicked, this, &TSetup3Form::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TSetup3Form::Button1Click);

    std::vector<QWidget*> tabOrder(panelComboBoxes.begin(), panelComboBoxes.end());
    tabOrder.insert(tabOrder.end(), {Edit1, SpinEdit1, Button2, Button1});
    SetTabChain(tabOrder);
}

void TSetup3Form::Execute() {
    Fill();
    ExecCentred();
    AfterClose();
}

void TSetup3Form::Fill() {
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const int code = form_.settings.statusBarPanelIndex[panel];
        QComboBox* comboBox = panelComboBoxes[panel];
        // A code no item stands for (a hand-edited file) selects nothing.
        const bool known = code >= 0 && code < comboBox->count();
        comboBox->setCurrentIndex(known ? code : -1);
    }
    StatusBarPanelGrayOut();
    Edit1->setText(QString::number(form_.settings.movingAvgMax));
    SpinEdit1->setValue(form_.settings.movingAvgMaxNew);
}

void TSetup3Form::AfterClose() {
    form_.BuildStatusBarPanel();
    form_.DrawStatusPanel();
}

void TSetup3Form::StatusBarPanelGrayOut() {
    // A panel is built only when no panel before it shows "表示なし".
    bool enabled = true;
    for (int panel = 0; panel < kPanelCount; ++panel) {
        panelLabels[panel]->setEnabled(enabled);
        panelComboBoxes[panel]->setEnabled(enabled);
        enabled = enabled && panelComboBoxes[panel]->currentIndex() != 0;
    }
}

void TSetup3Form::ComboBox1Change() {
    StatusBarPanelGrayOut();
}

void TSetup3Form::Button1Click() {
    // Taking the focus from the spin field puts a typed length right before it is stored.
    Button1->setFocus(Qt::OtherFocusReason);
    SpinEdit1->interpretText();
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const int choice = panelComboBoxes[panel]->currentIndex();
        // A panel that selects nothing keeps its code rather than losing it.
        if (choice >= 0) {
            form_.settings.statusBarPanelIndex[panel] = choice;
        }
    }
    form_.settings.movingAvgMaxNew = SpinEdit1->value();
    accept();
}

void TSetup3Form::Button2Click() {
    reject();
}

} // namespace zemtrel
