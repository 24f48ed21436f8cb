#pragma once

#include "app/front_window_probe.h"
#include "app/message_boxes.h"
#include "app/tray_icon.h"
#include "common/clock.h"
#include "power/power_source.h"

#include <QStringList>

#include <functional>

namespace zemtrel::test {

class FakeClock : public Clock {
public:
    SystemTime now;
    FakeClock();
    SystemTime Now() const override { return now; }
    void Set(int year, int month, int day, int hour, int minute, int second, int millis = 0);
    // Moves the clock on by whole seconds (across minutes, hours and days).
    void Advance(int seconds);
};

class FakePowerSource : public PowerSource {
public:
    PowerQuery answer{true, 0, {0, 0, 57, 5025}};
    int queries = 0;
    PowerQuery GetSystemPowerStatus() override {
        ++queries;
        return answer;
    }
};

class FakeMessageBoxes : public MessageBoxes {
public:
    QStringList shown;
    // Runs while a box would be open, like the nested loop of a modal box.
    std::function<void()> whileOpen;
    void ShowPlain(const QString& text) override { Show(text); }
    void ShowInformation(const QString& text) override { Show(text); }

private:
    void Show(const QString& text);
};

class FakeTray : public TrayIcon {
public:
    bool visible = false;
    int updates = 0; // times the icon was added or changed
    QIcon icon;
    QString toolTip;
    void ShowIcon(const QIcon& newIcon, const QString& newToolTip) override {
        visible = true;
        ++updates;
        icon = newIcon;
        toolTip = newToolTip;
    }
    void RemoveIcon() override { visible = false; }
};

class FakeFrontWindow : public FrontWindowProbe {
public:
    bool front = true;
    int asked = 0;
    bool IsTopLevelWindow(const QWidget&) override {
        ++asked;
        return front;
    }
};

} // namespace zemtrel::test
