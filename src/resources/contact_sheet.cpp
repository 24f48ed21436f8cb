// zemtrel-contact-sheet OUTPUT.png [SCALE]
// Writes every tray picture, the program icon and the icon dialog's samples into one
// PNG, each enlarged by a whole factor without smoothing and labelled with its name, so
// the pixel art can be checked by eye.
#include "resources/main_icon.h"
#include "resources/tray_pictures.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using zemtrel::Picture;

// Entries per row; main splits each style and state's 102 levels into six full rows of 17.
constexpr int kColumns = 17;
constexpr int kMargin = 12;
constexpr int kLabelHeight = 14;
constexpr int kGap = 8;
// Not one of the pictures' colours, so transparent pixels stand out.
const QColor kCellBackground(0x8F, 0xB3, 0xD9);

// Copies the pixels one by one, since Argb has the byte order of Format_ARGB32, then enlarges with
// FastTransformation, which takes nearest pixels and so keeps the pixel art sharp.
QImage ToImage(const Picture& picture, int scale) {
    QImage image(picture.width(), picture.height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            image.setPixel(x, y, picture.At(x, y));
        }
    }
    return image.scaled(picture.width() * scale, picture.height() * scale, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

struct Entry {
    QString label;
    Picture picture;
};

// Collects heading rows and picture rows in order; Paint lays them out from the top, so rows must
// be added in the order they are to appear.
class Sheet {
public:
    Sheet(int scale, int cellWidth) : scale_(scale), cellWidth_(cellWidth) {}

    void AddHeading(const QString& text) { rows_.push_back({text, {}}); }
    void AddRow(std::vector<Entry> entries) { rows_.push_back({{}, std::move(entries)}); }

    // Runs two passes over the rows: the first sums their heights to size the image, the second
    // draws. The width is fixed at kColumns cells plus both margins, e.g. scale 3 gives cells of
    // 72 and a width of 24 + 17 x 72 = 1248.
    QImage Paint() const {
        int height = kMargin;
        for (const Row& row : rows_) {
            height += RowHeight(row);
        }
        height += kMargin;
        QImage sheet(kMargin * 2 + kColumns * cellWidth_, height, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        QFont font("DejaVu Sans");
        font.setPixelSize(10);
        painter.setFont(font);
        int y = kMargin;
        for (const Row& row : rows_) {
            const int rowHeight = RowHeight(row);
            if (!row.heading.isEmpty()) {
                QFont bold = font;
                bold.setBold(true);
                bold.setPixelSize(13);
                painter.setFont(bold);
                // The heading's baseline sits 15 pixels into its 22 pixel row.
                painter.drawText(kMargin, y + 15, row.heading);
                painter.setFont(font);
            }
            int x = kMargin;
            for (const Entry& entry : row.entries) {
                const QImage image = ToImage(entry.picture, scale_);
                // The background goes under the picture so its transparent pixels show
                // kCellBackground instead of the white sheet.
                painter.fillRect(x, y, image.width(), image.height(), kCellBackground);
                painter.drawImage(x, y, image);
                painter.setPen(Qt::black);
                painter.drawText(QRect(x, y + image.height(), cellWidth_, kLabelHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, entry.label);
                // A picture wider than the cell, such as MAINICON 32 at scale 3 (96 pixels),
                // pushes the next entry further right.
                x += std::max(cellWidth_, image.width() + kGap);
            }
            y += rowHeight;
        }
        return sheet;
    }

private:
    struct Row {
        QString heading;
        std::vector<Entry> entries;
    };

    // A heading row is 22 pixels; a picture row is its tallest scaled picture plus label and gap,
    // e.g. 16 x 3 + 14 + 8 = 70 at scale 3.
    int RowHeight(const Row& row) const {
        if (!row.heading.isEmpty()) {
            return 22;
        }
        int tallest = 0;
        for (const Entry& entry : row.entries) {
            tallest = std::max(tallest, entry.picture.height() * scale_);
        }
        return tallest + kLabelHeight + kGap;
    }

    int scale_;
    int cellWidth_;
    std::vector<Row> rows_;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [SCALE]\n", argv[0]);
        return 2;
    }
    // atoi gives 0 for text that is not a number, which the range check below rejects.
    const int scale = argc == 3 ? std::atoi(argv[2]) : 3;
    if (scale < 1 || scale > 32) {
        std::fprintf(stderr, "scale must be 1 to 32\n");
        return 2;
    }
    // Wide enough for the name under the picture.
    const int cellWidth = std::max(16 * scale, 64) + kGap;
    Sheet sheet(scale, cellWidth);
    const zemtrel::TrayIconTable table = zemtrel::LoadTrayIconTable();
    for (int style = 0; style < zemtrel::kTrayStyleCount; ++style) {
        for (int state = 0; state < zemtrel::kTrayStateCount; ++state) {
            sheet.AddHeading(QString("style %1, state %2").arg(style).arg(state));
            std::vector<Entry> row;
            for (int level = 0; level < zemtrel::kTrayLevelCount; ++level) {
                row.push_back(
                    {QString::fromStdString(zemtrel::TrayIconResourceName(style, state, level)),
                     table[style][state][level]});
                // Flushes at 17 entries or after the last level, so a partial last row is still
                // added.
                if (row.size() == kColumns || level == zemtrel::kTrayLevelCount - 1) {
                    sheet.AddRow(std::move(row));
                    // A moved-from vector is valid but unspecified; clearing it makes the next row
                    // start empty.
                    row.clear();
                }
            }
        }
    }
    sheet.AddHeading("MAINICON and the icon dialog's samples");
    // Two icons plus eight samples make ten entries, under kColumns, so they fit one row.
    std::vector<Entry> icons{{"MAINICON 32", zemtrel::DrawMainIcon(32)},
                             {"MAINICON 16", zemtrel::DrawMainIcon(16)}};
    const std::array<Picture, 8> samples = zemtrel::IconDialogSamples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        icons.push_back({QString("Image%1").arg(i + 1), samples[i]});
    }
    sheet.AddRow(std::move(icons));

    const QImage image = sheet.Paint();
    // A failed write exits with 1, apart from the 2 used for bad arguments.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
