// The main window's resident mode: the tray icon, its tip and its mouse commands.
#include "app/ZemtrelUnit.h"

#include "app/front_window_probe.h"
#include "app/tray_icon.h"
#include "app/tray_icons_qt.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace zemtrel {

// Asks the front-window service about this form; the answer is used only for the tip and the
// double-click toggle.
bool TZemtrelForm::IsTopLevelWindow() {
    return services_.frontWindow.IsTopLevelWindow(*this);
}

// Tip cases: single-click mode gives "click for menu"; double-click mode gives "open" while the
// window is not shown, "close" while it is shown and closing is allowed, and an empty tip
// otherwise.
void TZemtrelForm::UpdateTrayIcon() {
    QString toolTip;
    if (!settings.OpenByDoubleClickAtTaskTray) {
        toolTip = QStringLiteral("左クリックでメニュー");
    } else {
        // During start-up the window is not marked visible yet: the at-run switch says
        // whether it is going to be. The look at the window stack costs a dozen X round
        // trips, so a hidden window (most of a resident program's life) skips it.
        const bool mayBeShown = StartingUp ? settings.StayInTaskTrayAndOpenAtRun : isVisible();
        // The && skips the costly IsTopLevelWindow call whenever mayBeShown is false.
        const bool shown = mayBeShown && IsTopLevelWindow();
        if (!shown) {
            toolTip = QStringLiteral("左ダブル・クリックで開く");
        } else if (settings.CloseByDoubleClickAtTaskTray) {
            toolTip = QStringLiteral("左ダブル・クリックで閉じる");
        }
    }
    TrayIconShown = true;
    const TrayIconChoice choice =
        SelectTrayIcon(settings.IconType01, sampler_->StatusText(2), sampler_->StatusText(3),
                       sampler_->TrayIconLevel());
    IconTypeABC = choice.state;
    // The icon is re-sent only after DeleteTrayIcon or when the choice or tip changed, so the
    // per-second calls from Timer1Timer cost nothing while both stay the same.
    if (!trayUpToDate_ || choice != shownChoice_ || toolTip != trayToolTip_) {
        services_.tray.ShowIcon(
            ToCrispIcon(TrayIconTableData[choice.style][choice.state][choice.level]), toolTip);
        shownChoice_ = choice;
        trayToolTip_ = toolTip;
        trayUpToDate_ = true;
    }
    // MenuExitTrim reads TrayIconShown, which is already set true above.
    MenuExitTrim();
}

void TZemtrelForm::DeleteTrayIcon() {
    TrayIconShown = false;
    services_.tray.RemoveIcon();
    // Clearing trayUpToDate_ makes the next UpdateTrayIcon send the icon even if nothing else
    // changed.
    trayUpToDate_ = false;
    MenuExitTrim();
}

void TZemtrelForm::ChangeFinishClose(bool StayInTaskTrayFlag) {
    if (StayInTaskTrayFlag) {
        MenuFileExit->setText(QStringLiteral("閉じる(&C)"));
        UpdateTrayIcon();
    } else {
        MenuFileExit->setText(QStringLiteral("終了(&X)"));
        DeleteTrayIcon();
    }
}

void TZemtrelForm::MenuExitTrim() {
    // MenuFile holds one item, or two with the extra exit; so repeated calls never add a second
    // extra exit and remove it only when it is there.
    const qsizetype items = MenuFile->actions().size();
    if (TrayIconShown && settings.ShowExitMenuInTaskTray) {
        if (items == 1) {
            MenuFileAddedExit = MenuFile->addAction(QStringLiteral("終了(&X)"));
            MenuFileAddedExit->setObjectName(QStringLiteral("MenuFileAddedExit"));
            connect(MenuFileAddedExit, &QAction::triggered, this,
                    &TZemtrelForm::MenuFileAddedExitClick);
        }
    } else if (items == 2) {
        QAction* added = MenuFile->actions().at(1);
        added->setObjectName(QString());
        MenuFile->removeAction(added);
        // It may be the item whose click is running right now.
        added->deleteLater();
    }
}

void TZemtrelForm::TrayIconClicked(TrayClick click) {
    switch (click) {
    case TrayClick::LeftButtonDown:
        // In double-click mode a single press does nothing, and in single-click mode a double
        // click does nothing.
        if (!settings.OpenByDoubleClickAtTaskTray) {
            activateWindow();
            PopupMenu2->popup(QCursor::pos());
        }
        break;
    case TrayClick::LeftDoubleClick:
        if (!settings.OpenByDoubleClickAtTaskTray) {
            break;
        }
        // The window is hidden only if it is visible and in front; any other case brings it
        // forward, restoring it from minimized.
        if (settings.CloseByDoubleClickAtTaskTray && isVisible() && IsTopLevelWindow()) {
            hide();
        } else {
            ShowFromSecondInstance();
        }
        UpdateTrayIcon();
        break;
    case TrayClick::Other:
        break;
    }
}

void TZemtrelForm::MenuSetupStayInTaskTrayClick() {
    // Only the running mode changes and nothing is written; ReadSettings rebuilds StayInTaskTray
    // from the at-run switches.
    settings.StayInTaskTray = !settings.StayInTaskTray;
    MenuSetupStayInTaskTray->setChecked(settings.StayInTaskTray);
    ChangeFinishClose(settings.StayInTaskTray);
}

void TZemtrelForm::MenuSetupStayInTaskTrayAndHideAtRunClick() {
    settings.StayInTaskTrayAndHideAtRun = !settings.StayInTaskTrayAndHideAtRun;
    // The two at-run switches exclude each other: flipping one clears the other, and both are
    // written together.
    settings.StayInTaskTrayAndOpenAtRun = false;
    MenuSetupStayInTaskTrayAndHideAtRun->setChecked(settings.StayInTaskTrayAndHideAtRun);
    MenuSetupStayInTaskTrayAndOpenAtRun->setChecked(false);
    WriteAtRunSwitches(services_.profiles, SettingsPath(), settings.StayInTaskTrayAndHideAtRun,
                       settings.StayInTaskTrayAndOpenAtRun);
}

void TZemtrelForm::MenuSetupStayInTaskTrayAndOpenAtRunClick() {
    settings.StayInTaskTrayAndHideAtRun = false;
    settings.StayInTaskTrayAndOpenAtRun = !settings.StayInTaskTrayAndOpenAtRun;
    MenuSetupStayInTaskTrayAndHideAtRun->setChecked(false);
    MenuSetupStayInTaskTrayAndOpenAtRun->setChecked(settings.StayInTaskTrayAndOpenAtRun);
    WriteAtRunSwitches(services_.profiles, SettingsPath(), settings.StayInTaskTrayAndHideAtRun,
                       settings.StayInTaskTrayAndOpenAtRun);
}

void TZemtrelForm::MenuFileAddedExitClick() {
    // The icon is removed first, so TrayIconShown is already false when close runs.
    DeleteTrayIcon();
    close();
}

void TZemtrelForm::MenuOpenClick() {
    ShowFromSecondInstance();
}

void TZemtrelForm::Timer2Timer() {
    // Stopping first makes Timer2 fire only once per start.
    Timer2.stop();
    if (TrayIconShown) {
        UpdateTrayIcon();
    }
}

void TZemtrelForm::ShowFromSecondInstance() {
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

} // namespace zemtrel
