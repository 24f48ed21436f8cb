#include "app/message_boxes.h"

#include <QMessageBox>

namespace zemtrel {
namespace {

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("Zemtrel"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void QtMessageBoxes::ShowPlain(const QString& text) {
    Show(parent_, QMessageBox::NoIcon, text);
}

void QtMessageBoxes::ShowInformation(const QString& text) {
    Show(parent_, QMessageBox::Information, text);
}

} // namespace zemtrel
