// The main window's popup menu, its switches, and moving and resizing the frameless window.
#include "app/ZemtrelUnit.h"

#include "app/graph_image.h"
#include "app/status_panel_bar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

namespace zemtrel {
namespace {

// Width of the invisible sizing frame along the window's edges.
constexpr int kSizingFrame = 4;

// Items with a tick never toggle themselves: their handler sets the mark.
QAction* AddTick(QMenu* menu, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // Checkable so the menu can draw a tick; every handler then calls setChecked with the setting
    // it just changed, so the shown mark follows the setting.
    action->setCheckable(true);
    return action;
}

// A plain item with no tick, named the same way as AddTick names its items.
QAction* AddItem(QMenu* menu, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// Builds two popups, both owned by the form: PopupMenu1 with the File, Setup and About submenus
// for the window's context menu, and PopupMenu2 with Open only, which TrayIconClicked shows from
// the tray.
void TZemtrelForm::CreateMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MenuFile = PopupMenu1->addMenu(QStringLiteral("ファイル(&F)"));
    MenuFile->setObjectName(QStringLiteral("MenuFile"));
    // MenuFileExit must stay the only item MenuFile starts with: MenuExitTrim treats one item as
    // "no extra exit yet" and takes index 1 as the extra exit.
    MenuFileExit = AddItem(MenuFile, QStringLiteral("終了(&X)"), "MenuFileExit");

    MenuSetup = PopupMenu1->addMenu(QStringLiteral("設定(&S)"));
    MenuSetup->setObjectName(QStringLiteral("MenuSetup"));
    MenuSetupTime = AddItem(MenuSetup, QStringLiteral("日時(&T)"), "MenuSetupTime");
    MenuSetupColor = AddItem(MenuSetup, QStringLiteral("色(&C)"), "MenuSetupColor");
    MenuSetupStatusBar =
        AddItem(MenuSetup, QStringLiteral("ステータス・バー(&B)"), "MenuSetupStatusBar");
    MenuSetupMenuOperation =
        AddItem(MenuSetup, QStringLiteral("メニューと動作(&M)"), "MenuSetupMenuOperation");
    MenuSetupIcon = AddItem(MenuSetup, QStringLiteral("アイコン(&I)"), "MenuSetupIcon");
    // The separator splits the items that open dialogs from the ticked switches below it.
    MenuSetup->addSeparator()->setObjectName(QStringLiteral("MenuSeparator"));
    MenuSetupStayInTaskTray =
        AddTick(MenuSetup, QStringLiteral("タスク・トレイに常駐(&S)"), "MenuSetupStayInTaskTray");
    MenuSetupStayInTaskTrayAndHideAtRun =
        AddTick(MenuSetup, QStringLiteral("起動時にフォーム非表示で常駐(&R)"),
                "MenuSetupStayInTaskTrayAndHideAtRun");
    MenuSetupStayInTaskTrayAndOpenAtRun =
        AddTick(MenuSetup, QStringLiteral("起動時にフォーム表示で常駐(&O)"),
                "MenuSetupStayInTaskTrayAndOpenAtRun");
    MenuShowStatusBar =
        AddTick(MenuSetup, QStringLiteral("ステータス・バーを表示(&V)"), "MenuShowStatusBar");
    MenuSetupStayOnTop =
        AddTick(MenuSetup, QStringLiteral("常に手前に表示(&A)"), "MenuSetupStayOnTop");
    MenuShowYAxis =
        AddTick(MenuSetup, QStringLiteral("バッテリー残量の数値を表示(&Y)"), "MenuShowYAxis");
    MenuShowXAxis = AddTick(MenuSetup, QStringLiteral("時間軸の数値を表示(&X)"), "MenuShowXAxis");

    MenuAbout = PopupMenu1->addMenu(QStringLiteral("アバウト(&A)"));
    MenuAbout->setObjectName(QStringLiteral("MenuAbout"));
    MenuAboutVersion = AddItem(MenuAbout, QStringLiteral("バージョン(&V)"), "MenuAboutVersion");

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    MenuOpen = AddItem(PopupMenu2, QStringLiteral("開く(&O)"), "MenuOpen");

    // The ticked items' handlers flip their own setting and set the mark; the dialog items go
    // through OpenDialog.
    connect(MenuFileExit, &QAction::triggered, this, &TZemtrelForm::MenuFileExitClick);
    connect(MenuSetupStayInTaskTray, &QAction::triggered, this,
            &TZemtrelForm::MenuSetupStayInTaskTrayClick);
    connect(MenuSetupStayInTaskTrayAndHideAtRun, &QAction::triggered, this,
            &TZemtrelForm::MenuSetupStayInTaskTrayAndHideAtRunClick);
    connect(MenuSetupStayInTaskTrayAndOpenAtRun, &QAction::triggered, this,
            &TZemtrelForm::MenuSetupStayInTaskTrayAndOpenAtRunClick);
    connect(MenuShowStatusBar, &QAction::triggered, this, &TZemtrelForm::MenuShowStatusBarClick);
    connect(MenuSetupStayOnTop, &QAction::triggered, this, &TZemtrelForm::MenuSetupStayOnTopClick);
    connect(MenuShowYAxis, &QAction::triggered, this, &TZemtrelForm::MenuShowYAxisClick);
    connect(MenuShowXAxis, &QAction::triggered, this, &TZemtrelForm::MenuShowXAxisClick);
    connect(MenuOpen, &QAction::triggered, this, &TZemtrelForm::MenuOpenClick);
    connect(MenuSetupTime, &QAction::triggered, this, &TZemtrelForm::MenuSetupTimeClick);
    connect(MenuSetupColor, &QAction::triggered, this, &TZemtrelForm::MenuSetupColorClick);
    connect(MenuSetupStatusBar, &QAction::triggered, this, &TZemtrelForm::MenuSetupStatusBarClick);
    connect(MenuSetupMenuOperation, &QAction::triggered, this,
            &TZemtrelForm::MenuSetupMenuOperationClick);
    connect(MenuSetupIcon, &QAction::triggered, this, &TZemtrelForm::MenuSetupIconClick);
    connect(MenuAboutVersion, &QAction::triggered, this, &TZemtrelForm::MenuAboutVersionClick);
    // The menus start disabled, and only EnableMenus(true) makes them usable.
    EnableMenus(false);
}

// Until start-up has finished the menus stay disabled.
void TZemtrelForm::EnableMenus(bool enabled) {
    // Only the three submenu entries are disabled, not PopupMenu1 itself, so a right click still
    // shows the menu with its entries greyed out.
    for (QMenu* menu : {MenuFile, MenuSetup, MenuAbout}) {
        menu->menuAction()->setEnabled(enabled);
    }
    // MenuOpen is the only item of PopupMenu2, so this disables the whole tray menu.
    MenuOpen->setEnabled(enabled);
}

void TZemtrelForm::contextMenuEvent(QContextMenuEvent* event) {
    // popup returns at once; a chosen item runs later through its triggered signal.
    PopupMenu1->popup(event->globalPos());
}

void TZemtrelForm::MenuFileExitClick() {
    close();
}

void TZemtrelForm::MenuShowStatusBarClick() {
    // isVisibleTo(this) reads whether the bar is set to show even while the form itself is hidden,
    // which isVisible would not; the new setting is its opposite.
    settings.showStatusBar = !StatusBar1->isVisibleTo(this);
    StatusBar1->setVisible(settings.showStatusBar);
    MenuShowStatusBar->setChecked(settings.showStatusBar);
    // The graph's height is recalculated because the bar takes or gives back room, then everything
    // is redrawn at the new size.
    CalcImage1Height();
    DrawAll();
}

void TZemtrelForm::MenuSetupStayOnTopClick() {
    settings.StayOnTop = !settings.StayOnTop;
    MenuSetupStayOnTop->setChecked(settings.StayOnTop);
    ApplyStayOnTop(settings.StayOnTop);
    // Only the StayOnTop key is written to the settings file here; the rest waits for the full
    // save.
    WriteStayOnTop(services_.profiles, SettingsPath(), settings.StayOnTop);
}

void TZemtrelForm::ApplyStayOnTop(bool onTop) {
    // Through the native window, so that a shown window is not hidden and re-created.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    } else {
        // Before the native window exists the flag goes on the widget and takes effect when the
        // window is created.
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

// Drops stay-on-top while a dialog runs, and SetupDialogShowing is true for exactly that span;
// afterwards stay-on-top comes back only if settings.StayOnTop is set at that time, so a dialog
// that changed the setting decides the result.
void TZemtrelForm::RunSetupDialog(const std::function<void()>& showDialog) {
    ApplyStayOnTop(false);
    SetupDialogShowing = true;
    showDialog();
    SetupDialogShowing = false;
    if (settings.StayOnTop) {
        ApplyStayOnTop(true);
    }
}

// A second call for the same dialog replaces the first opener; an empty function is allowed and
// OpenDialog skips it.
void TZemtrelForm::SetDialog(SetupDialog which, std::function<void()> open) {
    dialogs_[which] = std::move(open);
}

namespace {
template <SetupDialog Which> void OpenDialog(TZemtrelForm& form, auto& dialogs) {
    // Nothing happens when no opener was registered for Which or it is empty, so such a menu item
    // does nothing.
    if (const auto found = dialogs.find(Which); found != dialogs.end() && found->second) {
        form.RunSetupDialog(found->second);
    }
}
} // namespace

// Each dialog handler differs only in the SetupDialog key it passes.
void TZemtrelForm::MenuSetupTimeClick() {
    OpenDialog<SetupDialog::Time>(*this, dialogs_);
}

void TZemtrelForm::MenuSetupColorClick() {
    OpenDialog<SetupDialog::Color>(*this, dialogs_);
}

void TZemtrelForm::MenuSetupStatusBarClick() {
    OpenDialog<SetupDialog::StatusBar>(*this, dialogs_);
}

void TZemtrelForm::MenuSetupMenuOperationClick() {
    OpenDialog<SetupDialog::MenuOperation>(*this, dialogs_);
}

void TZemtrelForm::MenuSetupIconClick() {
    OpenDialog<SetupDialog::Icon>(*this, dialogs_);
}

void TZemtrelForm::MenuAboutVersionClick() {
    OpenDialog<SetupDialog::About>(*this, dialogs_);
}

void TZemtrelForm::Image1DblClick() {
    // The window hides on a double click only while the tray icon exists, so there is always a way
    // to bring it back; the tip is refreshed because it depends on whether the window is shown.
    if (TrayIconShown && settings.CloseByDoubleClick) {
        hide();
        UpdateTrayIcon();
    }
}

void TZemtrelForm::FormActivate() {
    // On the first activation the tray tip is refreshed; drawing waits until StartingUp is false.
    if (FirstActivation) {
        if (TrayIconShown) {
            UpdateTrayIcon();
        }
        FirstActivation = false;
    }
    if (!StartingUp) {
        DrawAll();
    }
}

void TZemtrelForm::mousePressEvent(QMouseEvent* event) {
    // Only the left button moves or resizes; the right button is left to contextMenuEvent.
    if (event->button() == Qt::LeftButton) {
        StartMoveOrResize(event->globalPosition().toPoint());
    }
}

void TZemtrelForm::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Image1DblClick();
    }
}

// The frameless window is moved by dragging anywhere and resized by its edges.
void TZemtrelForm::StartMoveOrResize(const QPoint& globalPosition) {
    // Without a native window there is nothing to move, so the press is ignored.
    QWindow* window = windowHandle();
    if (!window) {
        return;
    }
    // Edges are tested in form coordinates; with width 160, x 2 gives LeftEdge and x 157
    // RightEdge, and x 2 with y 118 at height 120 gives LeftEdge|BottomEdge, a diagonal resize.
    const QPoint at = mapFromGlobal(globalPosition);
    Qt::Edges edges;
    if (at.x() < kSizingFrame) {
        edges |= Qt::LeftEdge;
    }
    if (at.x() >= width() - kSizingFrame) {
        edges |= Qt::RightEdge;
    }
    if (at.y() < kSizingFrame) {
        edges |= Qt::TopEdge;
    }
    if (at.y() >= height() - kSizingFrame) {
        edges |= Qt::BottomEdge;
    }
    if (edges) {
        // The window system runs the drag itself, so no mouse-move handling is needed here.
        window->startSystemResize(edges);
    } else {
        window->startSystemMove();
    }
}

bool TZemtrelForm::eventFilter(QObject* watched, QEvent* event) {
    // Presses on other widgets this filter watches start the same move or resize, and returning
    // true keeps the child from seeing the press; the form's own presses go through
    // mousePressEvent instead.
    if (watched != this && watched->isWidgetType()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                StartMoveOrResize(mouse->globalPosition().toPoint());
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                Image1DblClick();
                return true;
            }
        }
    }
    // Every other event and button passes on unchanged.
    return QWidget::eventFilter(watched, event);
}

} // namespace zemtrel
