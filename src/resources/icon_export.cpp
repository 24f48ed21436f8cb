// zemtrel-icon-export SIZE OUTPUT.png
// Writes the program icon for the desktop's icon theme at SIZE pixels: the 32 pixel
// picture when SIZE is a multiple of 32, else the 16 pixel one, enlarged by a whole
// factor without smoothing so the pixel art stays sharp. Run at build time.
#include "resources/main_icon.h"

#include <QImage>
#include <QString>

#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

constexpr int kLargestSize = 512;

// The drawn size that SIZE is a whole multiple of, preferring the more detailed one;
// 0 when there is none.
int SourceSize(int size) {
    if (size % 32 == 0) {
        return 32;
    }
    if (size % 16 == 0) {
        return 16;
    }
    return 0;
}

QImage Enlarge(const zemtrel::Picture& picture, int factor) {
    QImage image(picture.width() * factor, picture.height() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, picture.At(x / factor, y / factor));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const std::string_view sizeText = argv[1];
    int size = 0;
    const auto [stop, error] = std::from_chars(sizeText.begin(), sizeText.end(), size);
    if (error != std::errc{} || stop != sizeText.end() || size < 16 || size > kLargestSize ||
        SourceSize(size) == 0) {
        std::fprintf(stderr, "SIZE must be a multiple of 16 from 16 to %d, not \"%s\"\n",
                     kLargestSize, argv[1]);
        return 2;
    }
    const int source = SourceSize(size);
    const QImage image = Enlarge(zemtrel::DrawMainIcon(source), size / source);
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
