/*
 * Provides the colour dialog, which has one row of label, swatch and choose button for each of the
 * seven settings colours, placed from kRows. RowFields maps each row index to its Settings member,
 * and every per-row array shares that index. Execute copies the settings into the swatches, the
 * buttons change only the swatches, and OK alone writes them back. Cancel leaves the settings as
 * they were, and the graph is redrawn after either. The defaults button resets the swatches only.
 */
#include "dialogs/Setup2Unit.h"

#include "app/ZemtrelUnit.h"

#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <vector>

namespace zemtrel {
namespace {

// labelTop sits 4 or 5 pixels below top, so the caption text lines up with its swatch and button.
struct RowPlace {
    const char* label;
    const char* swatch;
    const char* button;
    const char* caption;
    int labelTop;
    int top;
};

// Screen order; the names keep the numbering of the original layout, hence 7 before 6.
constexpr std::array<RowPlace, TSetup2Form::kRowCount> kRows{{
    {"Label1", "Image1", "Button3", "背景色-電源オフ", 12, 8},
    {"Label2", "Image2", "Button4", "背景色-充電中", 32, 28},
    {"Label3", "Image3", "Button5", "背景色-放電中", 52, 48},
    {"Label4", "Image4", "Button6", "背景色-放電充電混在", 72, 68},
    {"Label5", "Image5", "Button7", "スケール1", 92, 88},
    {"Label7", "Image7", "Button10", "スケール2(数値あり)", 112, 108},
    {"Label6", "Image6", "Button8", "グラフ", 133, 128},
}};

QColor ToQColor(Color color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

} // namespace

void ColorSwatch::SetColor(Color color) {
    color_ = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
}

// The order must match kRows: index 5 is Scale2 and 6 is Graph, the same screen order as the
// "Label7" and "Label6" rows.
const std::array<Color Settings::*, TSetup2Form::kRowCount>& TSetup2Form::RowFields() {
    static const std::array<Color Settings::*, kRowCount> fields{
        &Settings::colorBGoff, &Settings::colorBGac,   &Settings::colorBGbatt,
        &Settings::colorBGmix, &Settings::colorScale1, &Settings::colorScale2,
        &Settings::colorGraph,
    };
    return fields;
}

TSetup2Form::TSetup2Form(TZemtrelForm& form, ColorChooser chooser, QWidget* parent)
    : SetupDialogFrame(parent, QStringLiteral("Setup2Form"), QStringLiteral("設定-色"), {259, 228}),
      form_(form), chooser_(std::move(chooser)) {
    if (!chooser_) {
        // The standard dialog is parented to this form. Cancelling it returns an invalid QColor,
        // which becomes nullopt, so the swatch keeps its colour.
        chooser_ = [this](Color initial) -> std::optional<Color> {
            const QColor chosen = QColorDialog::getColor(ToQColor(initial), this);
            if (!chosen.isValid()) {
                return std::nullopt;
            }
            return MakeColor(chosen.red(), chosen.green(), chosen.blue());
        };
    }

    for (int row = 0; row < kRowCount; ++row) {
        const RowPlace& place = kRows[row];
        auto* label = new QLabel(QString::fromUtf8(place.caption), this);
        label->setObjectName(QString::fromLatin1(place.label));
        label->move(12, place.labelTop);
        label->adjustSize();
        rowLabels[row] = label;

        auto* swatch = new ColorSwatch(this);
        swatch->setObjectName(QString::fromLatin1(place.swatch));
        swatch->setGeometry(134, place.top, 57, 20);
        rowSwatches[row] = swatch;

        rowButtons[row] = MakeDialogButton(this, place.button, QStringLiteral("色選択"),
                                           {200, place.top, 49, 20});
        // row is captured by value, so each button keeps its own index.
        connect(rowButtons[row], &QPushButton::clicked, this,
                [this, row] { ChooseColorClick(row); });
    }
    Button9 =
        MakeDialogButton(this, "Button9", QStringLiteral("デフォルトに戻す"), {132, 152, 119, 25});
    Button2 = MakeDialogButton(this, "Button2", QStringLiteral("キャンセル"), {8, 192, 75, 25});
    Button1 = MakeDialogButton(this, "Button1", QStringLiteral("OK"), {176, 192, 75, 25});
    connect(Button9, &QPushButton::clicked, this, &TSetup2Form::Button9Click);
    connect(Button2, &QPushButton::clicked, this, &TSetup2Form::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TSetup2Form::Button1Click);

    // Tab moves through the seven choose buttons in screen order, then the defaults button, Cancel
    // and OK; labels and swatches are not in the chain.
    std::vector<QWidget*> tabOrder(rowButtons.begin(), rowButtons.end());
    tabOrder.insert(tabOrder.end(), {Button9, Button2, Button1});
    SetTabChain(tabOrder);
}

void TSetup2Form::Execute() {
    Fill();
    ExecCentred();
    AfterClose();
}

void TSetup2Form::Fill() {
    for (int row = 0; row < kRowCount; ++row) {
        rowSwatches[row]->SetColor(form_.settings.*RowFields()[row]);
    }
}

void TSetup2Form::AfterClose() {
    form_.DrawAll();
}

void TSetup2Form::ChooseColorClick(int row) {
    // at() throws std::out_of_range for a row outside 0..6.
    ColorSwatch* swatch = rowSwatches.at(row);
    if (const std::optional<Color> chosen = chooser_(swatch->color())) {
        // Only the low 24 bits are kept, so 0x01FF0000 from a chooser becomes 0xFF0000.
        swatch->SetColor(*chosen & 0xFFFFFF);
    }
}

void TSetup2Form::Button9Click() {
    // The defaults are the member initialisers of a fresh Settings, and the main window's settings
    // stay unchanged until OK.
    const Settings defaults;
    for (int row = 0; row < kRowCount; ++row) {
        rowSwatches[row]->SetColor(defaults.*RowFields()[row]);
    }
}

void TSetup2Form::Button1Click() {
    for (int row = 0; row < kRowCount; ++row) {
        // The swatches are written back only here; Execute's AfterClose then redraws with them.
        form_.settings.*RowFields()[row] = rowSwatches[row]->color();
    }
    accept();
}

void TSetup2Form::Button2Click() {
    // Edited swatches are simply dropped, because the next Execute refills them from the settings.
    reject();
}

} // namespace zemtrel
