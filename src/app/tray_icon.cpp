/*
 * Wraps QSystemTrayIcon behind the TrayIcon interface. It turns the icon's activation reasons into
 * the three TrayClick values and shows or hides the one icon it owns.
 */
#include "app/tray_icon.h"

#include <QSystemTrayIcon>

namespace zemtrel {

// The icon is a child of this object, so Qt deletes it along with it. A single click arrives as
// Trigger and is reported as LeftButtonDown; every reason other than DoubleClick becomes Other.
QtTrayIcon::QtTrayIcon(QObject* parent) : TrayIcon(parent), icon_(new QSystemTrayIcon(this)) {
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                switch (reason) {
                case QSystemTrayIcon::Trigger:
                    emit clicked(TrayClick::LeftButtonDown);
                    break;
                case QSystemTrayIcon::DoubleClick:
                    emit clicked(TrayClick::LeftDoubleClick);
                    break;
                default:
                    emit clicked(TrayClick::Other);
                    break;
                }
            });
}

void QtTrayIcon::ShowIcon(const QIcon& icon, const QString& toolTip) {
    icon_->setIcon(icon);
    icon_->setToolTip(toolTip);
    // The tray host re-docks a visible icon by itself when it restarts.
    icon_->show();
}

void QtTrayIcon::RemoveIcon() {
    icon_->hide();
}

} // namespace zemtrel
