/*
 * Holds the finished graph picture and paints it at the widget's top-left corner;
 * WA_OpaquePaintEvent tells Qt not to erase the background first.
 */
#include "app/graph_image.h"

#include <QPainter>

namespace zemtrel {

GraphImage::GraphImage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphImage::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void GraphImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

} // namespace zemtrel
