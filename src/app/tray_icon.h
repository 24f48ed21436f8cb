#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QSystemTrayIcon;

namespace zemtrel {

// Mouse commands on the icon that the program reacts to.
enum class TrayClick { LeftButtonDown, LeftDoubleClick, Other };

// The notification-area icon; a fake replaces it in tests.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Adds the icon when it is not there, otherwise changes its picture and tip.
    virtual void ShowIcon(const QIcon& icon, const QString& toolTip) = 0;
    virtual void RemoveIcon() = 0;

signals:
    void clicked(zemtrel::TrayClick click);
};

class QtTrayIcon final : public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject* parent = nullptr);
    void ShowIcon(const QIcon& icon, const QString& toolTip) override;
    void RemoveIcon() override;

private:
    QSystemTrayIcon* icon_;
};

} // namespace zemtrel
