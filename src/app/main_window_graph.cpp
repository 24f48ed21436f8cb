// The main window's graph: the plot picture, its labels and its place in the window.
#include "app/ZemtrelUnit.h"

#include "app/graph_image.h"
#include "app/status_panel_bar.h"
#include "graph/graph_painting.h"
#include "graph/plot_layout.h"
#include "graph/raster.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>

namespace zemtrel {
namespace {

// Labels keep the window font's family but always use 8 points, whatever size the window font has.
QFont LabelFont(const QFont& windowFont) {
    QFont font = windowFont;
    font.setPointSize(8);
    return font;
}

} // namespace

GraphInputs TZemtrelForm::MakeGraphInputs(const QFontMetrics& labelMetrics) const {
    GraphInputs inputs;
    inputs.window = {settings.minutePerPixel, settings.rightEndIsCurrent, settings.rightEndTime,
                     clock_.CurrentFILETIME()};
    inputs.colors = {settings.colorBGoff, settings.colorBGac,   settings.colorBGbatt,
                     settings.colorBGmix, settings.colorScale1, settings.colorScale2,
                     settings.colorGraph};
    // The plot's position and size are read from Image1's current geometry, so Image1 must be laid
    // out before a drawing is made.
    inputs.plotLeft = Image1->x();
    inputs.plotWidth = Image1->width();
    inputs.plotHeight = Image1->height();
    // The lambda keeps a reference to labelMetrics, so the inputs must not outlive the metrics.
    // Both callers use them within the same call.
    inputs.textWidth = [&labelMetrics](const std::string& text) {
        return labelMetrics.horizontalAdvance(QString::fromStdString(text));
    };
    return inputs;
}

void TZemtrelForm::DrawAll() {
    const QFont labelFont = LabelFont(font());
    const QFontMetrics metrics(labelFont);
    const GraphPicture picture = zemtrel::DrawAll(battLog, MakeGraphInputs(metrics));
    ShowGraph(picture.image, picture.labels, labelFont);
}

void TZemtrelForm::DrawScaleOnly() {
    const QFont labelFont = LabelFont(font());
    const QFontMetrics metrics(labelFont);
    const GraphInputs inputs = MakeGraphInputs(metrics);
    // The blank plot is filled with colorBGoff before the scale is drawn onto it.
    Raster image(inputs.plotWidth, inputs.plotHeight, settings.colorBGoff);
    const AxisLabels labels = DrawScale(image, inputs);
    ShowGraph(image, labels, labelFont);
}

// The picture goes into Image1 as it is; the labels are made anew around it.
void TZemtrelForm::ShowGraph(const Raster& picture, const AxisLabels& labels,
                             const QFont& labelFont) {
    const std::vector<std::uint32_t> pixels = ToXrgb32(picture);
    QImage image(reinterpret_cast<const uchar*>(pixels.data()), picture.width(), picture.height(),
                 QImage::Format_RGB32);
    // The QImage only wraps the local pixels buffer, so copy() gives Image1 its own data before
    // that buffer is freed.
    Image1->SetPicture(image.copy());

    // The old labels are deleted before the new ones are made, so each redraw leaves a single set.
    ClearLabels();
    const auto makeLabels = [&](const std::vector<AxisLabel>& placements, TLabelList& list) {
        for (const AxisLabel& placement : placements) {
            auto* label = new TLabelItem(QString::fromStdString(placement.text), this);
            label->setFont(labelFont);
            label->setAutoFillBackground(true);
            // The Button background role fills each label opaquely, so the label covers the graph
            // beneath it.
            label->setBackgroundRole(QPalette::Button);
            label->setAlignment((placement.rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                                Qt::AlignTop);
            label->setGeometry(placement.left, placement.top, placement.width, placement.height);
            // Presses on a label move the window like presses on the graph.
            label->installEventFilter(this);
            label->show();
            list.Add(label);
        }
    };
    makeLabels(labels.xLabels, AXLabelList);
    makeLabels(labels.yLabels, AYLabelList);
    // The status bar stays above labels that run under it.
    StatusBar1->raise();
}

void TZemtrelForm::ClearLabels() {
    AXLabelList.Clear();
    AYLabelList.Clear();
}

void TZemtrelForm::ShowYAxis() {
    const PlotRect plot =
        zemtrel::ShowYAxis({Image1->x(), Image1->y(), Image1->width(), Image1->height()}, width());
    Image1->setGeometry(plot.left, plot.top, plot.width, plot.height);
}

void TZemtrelForm::HideYAxis() {
    const PlotRect plot =
        zemtrel::HideYAxis({Image1->x(), Image1->y(), Image1->width(), Image1->height()}, width());
    Image1->setGeometry(plot.left, plot.top, plot.width, plot.height);
}

void TZemtrelForm::CalcImage1Height() {
    // isVisibleTo gives the right answer even while the window itself is hidden, for example in
    // the tray.
    const bool statusBarShown = StatusBar1->isVisibleTo(this);
    Image1->resize(Image1->width(),
                   zemtrel::CalcImage1Height(height(), settings.ShowXAxis, statusBarShown,
                                             StatusBar1->height()));
}

void TZemtrelForm::MenuShowYAxisClick() {
    settings.ShowYAxis = !settings.ShowYAxis;
    // The check mark follows the toggled setting. The plot is moved and then redrawn at its new
    // width.
    MenuShowYAxis->setChecked(settings.ShowYAxis);
    if (settings.ShowYAxis) {
        ShowYAxis();
    } else {
        HideYAxis();
    }
    DrawAll();
}

void TZemtrelForm::MenuShowXAxisClick() {
    settings.ShowXAxis = !settings.ShowXAxis;
    MenuShowXAxis->setChecked(settings.ShowXAxis);
    // Only the plot's height depends on the X axis, so its horizontal place is left as it is.
    CalcImage1Height();
    DrawAll();
}

} // namespace zemtrel
