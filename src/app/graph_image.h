#pragma once

#include <QImage>
#include <QWidget>

namespace zemtrel {

// Image1: shows the painted graph, pixel for pixel.
class GraphImage : public QWidget {
    Q_OBJECT
public:
    explicit GraphImage(QWidget* parent = nullptr);
    void SetPicture(QImage picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace zemtrel
