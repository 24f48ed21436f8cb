/*
 * Shows each message as a modal box parented to parent_, and keeps a pointer to every box on
 * screen in open_ so that CloseOpenBoxes can reject them all.
 */
#include "app/message_boxes.h"

namespace zemtrel {

void QtMessageBoxes::Show(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("Zemtrel"), text, QMessageBox::Ok, parent_);
    // The box lives on the stack, so its pointer stays in open_ only while exec runs.
    open_.push_back(&box);
    box.exec();
    open_.pop_back();
}

void QtMessageBoxes::ShowPlain(const QString& text) {
    Show(QMessageBox::NoIcon, text);
}

void QtMessageBoxes::ShowInformation(const QString& text) {
    Show(QMessageBox::Information, text);
}

void QtMessageBoxes::CloseOpenBoxes() {
    for (auto box = open_.rbegin(); box != open_.rend(); ++box) {
        (*box)->reject();
    }
}

} // namespace zemtrel
