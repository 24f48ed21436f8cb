/*
 * Renders the graph without the window. DrawAll produces the plot pixels and the label positions.
 * The pixels are wrapped in a Qt image and drawn at plotLeft on a canvas filled with the palette's
 * window colour. The axis labels are then painted over it in the given font.
 */
#include "report/render_graph.h"

#include "graph/axis_label.h"
#include "graph/raster.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace zemtrel {

QFont ReportLabelFont(const QFont& windowFont) {
    QFont font = windowFont;
    font.setPointSize(8);
    return font;
}

int ReportLabelStripHeight() {
    return 2 + kAxisLabelHeight;
}

QImage RenderGraph(const BattLogArray& log, GraphInputs inputs, const QFont& labelFont) {
    const QFontMetrics metrics(labelFont);
    // The lambda captures metrics by reference, so it can be called only while this function runs.
    inputs.textWidth = [&metrics](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    const GraphPicture picture = DrawAll(log, inputs);
    const std::vector<std::uint32_t> pixels = ToXrgb32(picture.image);
    // plot wraps the pixels vector without copying it, so pixels must outlive every use of plot,
    // including the drawImage below.
    const QImage plot(reinterpret_cast<const uchar*>(pixels.data()), picture.image.width(),
                      picture.image.height(), QImage::Format_RGB32);

    // The max with 1 keeps the canvas from being empty; with plotLeft 40, plotWidth 300 and
    // plotHeight 120, the picture is 340 wide and 120 plus the label strip tall.
    const int width = std::max(inputs.plotLeft + inputs.plotWidth, 1);
    const int height = std::max(inputs.plotHeight + ReportLabelStripHeight(), 1);
    QImage image(width, height, QImage::Format_RGB32);
    const QPalette palette = QGuiApplication::palette();
    image.fill(palette.color(QPalette::Window));

    QPainter painter(&image);
    painter.drawImage(inputs.plotLeft, 0, plot);
    painter.setFont(labelFont);
    painter.setPen(palette.color(QPalette::WindowText));
    // Drawn as the window's labels are: the button colour behind the text, the text at
    // the top, left or right aligned within the label.
    const auto drawLabels = [&](const std::vector<AxisLabel>& labels) {
        for (const AxisLabel& label : labels) {
            const QRect rect(label.left, label.top, label.width, label.height);
            painter.fillRect(rect, palette.color(QPalette::Button));
            painter.drawText(rect,
                             (label.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
                             QString::fromStdString(label.text));
        }
    };
    drawLabels(picture.labels.xLabels);
    drawLabels(picture.labels.yLabels);
    // Painting is ended before the image is returned, so every label is on it.
    painter.end();
    return image;
}

} // namespace zemtrel
