/*
 * A fixed-height widget that draws a row of sunken status panels from a list of text and width
 * pairs. ClearPanels and AddPanel reshape the list, and SetPanel fills one entry. Each change
 * schedules a repaint through update(), so paintEvent redraws the whole row.
 */
#include "app/status_panel_bar.h"

#include <QPainter>
#include <QStyle>

namespace zemtrel {

namespace {
constexpr int kHeight = 19;
constexpr int kPanelGap = 2;
} // namespace

StatusPanelBar::StatusPanelBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
}

void StatusPanelBar::ClearPanels() {
    panels_.clear();
    update();
}

void StatusPanelBar::AddPanel() {
    panels_.push_back({});
    update();
}

void StatusPanelBar::SetPanel(int index, const QString& text, int width) {
    // at() throws std::out_of_range for an index that AddPanel has not created yet. An unchanged
    // text and width return before update(), so repeated status refreshes cost no repaint.
    Panel& panel = panels_.at(index);
    if (panel.text == text && panel.width == width) {
        return;
    }
    panel.text = text;
    panel.width = width;
    update();
}

QSize StatusPanelBar::sizeHint() const {
    return {266, kHeight};
}

void StatusPanelBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colors = palette();
    int left = 0;
    // Panels sit left to right from x 0, each kPanelGap after the one before: widths 50 and 80 put
    // the second at x 52.
    for (const Panel& panel : panels_) {
        const QRect box(left, 2, panel.width, height() - 2);
        // A thin sunken frame like the classic status-bar panels.
        painter.setPen(colors.color(QPalette::Dark));
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(colors.color(QPalette::Light));
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        painter.setPen(colors.color(QPalette::WindowText));
        painter.drawText(box.adjusted(3, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft, panel.text);
        left += panel.width + kPanelGap;
    }
}

} // namespace zemtrel
