/*
 * The main window of a frameless Qt program. The constructor builds the graph image, a hidden
 * measuring label and the status bar, and wires the two timers, the tray icon and activation
 * changes. FormCreate then runs the start-up sequence: arguments, settings, placement, a power
 * sample, the log load and the first drawing. A guard object ends that sequence by enabling the
 * menus and starting the 200 ms clock. Closing either hides the window to the tray or saves the
 * normal rectangle to the settings file, and resizing redoes the layout.
 */
#include "app/ZemtrelUnit.h"

#include "app/graph_image.h"
#include "app/japanese_font.h"
#include "app/message_boxes.h"
#include "app/start_argument.h"
#include "app/status_panel_bar.h"
#include "app/tray_icon.h"
#include "graph/plot_layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace zemtrel {

// The sampler made here uses the value of settings at construction; FormCreate replaces it once
// the settings file has been read.
TZemtrelForm::TZemtrelForm(FormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(std::move(services)),
      sampler_(std::make_unique<PowerSampler>(settings.movingAvgMax)), Image1(new GraphImage(this)),
      DummyLabel1(new QLabel(QStringLiteral("DummyLabel1"), this)),
      StatusBar1(new StatusPanelBar(this)) {
    setObjectName(QStringLiteral("TZemtrelForm"));
    setFont(WindowFont());
    setMinimumSize(kMinimumClientSide, kMinimumClientSide);
    // Only measures panel texts in the window's font; never shown.
    DummyLabel1->setObjectName(QStringLiteral("DummyLabel1"));
    DummyLabel1->hide();
    StatusBar1->setFont(StatusBarFont());
    StatusBar1->hide();
    Image1->setGeometry(18, 0, 248, 177);
    // Presses and double-clicks on the graph and the status bar act as on the window.
    Image1->installEventFilter(this);
    StatusBar1->installEventFilter(this);
    resize(266, 219);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &QTimer::timeout, this, &TZemtrelForm::Timer1Timer);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(100);
    Timer2.setSingleShot(true);
    connect(&Timer2, &QTimer::timeout, this, &TZemtrelForm::Timer2Timer);
    // A click on the tray icon goes to TrayIconClicked; activation changes only arm the
    // single-shot 100 ms Timer2.
    connect(&services_.tray, &TrayIcon::clicked, this, &TZemtrelForm::TrayIconClicked);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
        // Activation changed: refresh the tray's tip shortly (a running timer is not restarted).
        if (!Timer2.isActive()) {
            Timer2.start();
        }
    });
    CreateMenus();
}

TZemtrelForm::~TZemtrelForm() = default;

std::string TZemtrelForm::SettingsPath() const {
    return SettingsFilePath(services_.dataFolder());
}

// FinalStep's destructor runs however FormCreate returns, including by an exception, so the menus
// are always enabled, Timer1 started and StartingUp cleared at its end.
void TZemtrelForm::FormCreate() {
    struct FinalStep {
        TZemtrelForm& form;
        ~FinalStep() {
            form.EnableMenus(true);
            form.Timer1.start();
            form.StartingUp = false;
        }
    } finalStep{*this};

    const StartArgument argument = ParseStartArgument(services_.arguments);
    if (!argument.message.empty()) {
        services_.messages.ShowPlain(QString::fromStdString(argument.message));
    }
    // The start delay comes before anything is read, placed or shown.
    if (argument.delayMilliseconds > 0) {
        services_.sleep(argument.delayMilliseconds);
    }
    StartingUp = true;
    TrayIconTableData = LoadTrayIconTable();
    FirstActivation = true;
    setWindowTitle(QStringLiteral("Zemtrel"));
    clock_.TakeTime(services_.clock.Now());
    Timer1.setInterval(200);

    ReadSettingsFile();
    // Rebuilt so its size follows the movingAvgMax just read from the file.
    sampler_ = std::make_unique<PowerSampler>(settings.movingAvgMax);
    ApplyStayOnTop(settings.StayOnTop);
    CalcImage1Height();
    if (settings.ShowYAxis) {
        ShowYAxis();
    } else {
        HideYAxis();
    }
    ApplyPlacement();
    ChangeFinishClose(settings.StayInTaskTray);

    StatusBar1->setVisible(settings.showStatusBar);
    MenuShowStatusBar->setChecked(settings.showStatusBar);
    // Recomputed after the status bar's visibility is applied.
    CalcImage1Height();
    GetSystemPS();
    // The scale alone is drawn before the log loads, and the whole graph only after it.
    DrawScaleOnly();
    LoadBattLog();
    DrawAll();
    Timer1Timer();
    BuildStatusBarPanel();
    DrawStatusPanel();
}

void TZemtrelForm::ReadSettingsFile() {
    settings = ReadSettings(services_.profiles, SettingsPath());
    MenuSetupStayInTaskTray->setChecked(settings.StayInTaskTray);
    MenuSetupStayInTaskTrayAndHideAtRun->setChecked(settings.StayInTaskTrayAndHideAtRun);
    MenuSetupStayInTaskTrayAndOpenAtRun->setChecked(settings.StayInTaskTrayAndOpenAtRun);
    MenuSetupStayOnTop->setChecked(settings.StayOnTop);
    MenuShowXAxis->setChecked(settings.ShowXAxis);
    MenuShowYAxis->setChecked(settings.ShowYAxis);
}

// The saved normal rectangle, maximised when asked for, hidden for a hidden start.
void TZemtrelForm::ApplyPlacement() {
    // A hand-edited size beyond the desktop would only cost a graph image of gigabytes.
    int width = settings.Width;
    int height = settings.Height;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize desktop = screen->virtualSize();
        // Each side is capped at the virtual desktop, but never below 32: a saved 5000 x 3000 on a
        // 1920 x 1080 desktop becomes 1920 x 1080.
        width = std::min(width, std::max(desktop.width(), 32));
        height = std::min(height, std::max(desktop.height(), 32));
    }
    setGeometry(settings.Left, settings.Top, width, height);
    // A hidden start is placed but left unshown.
    if (settings.StayInTaskTrayAndHideAtRun) {
        return;
    }
    // Only the value 2 maximises; any other value shows the window at its normal size.
    if (settings.WindowState == 2) {
        showMaximized();
    } else {
        show();
    }
}

bool TZemtrelForm::FormCloseQuery() {
    // While the tray icon is shown and no shutdown is asked for, a close only hides the window and
    // is refused, so nothing is saved.
    if (TrayIconShown && !ShutdownRequested) {
        hide();
        UpdateTrayIcon();
        return false;
    }
    ClearLabels();
    // The unmaximised rectangle is saved when Qt has one, so a maximised window still stores its
    // normal size.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    SaveSettings(services_.profiles, SettingsPath(), settings, normal.left(), normal.top(),
                 normal.width(), normal.height());
    return true;
}

void TZemtrelForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // Emitted only for an accepted close, never for a hide to the tray.
    emit closedForGood();
}

void TZemtrelForm::RequestShutdown() {
    // Set before close() so that FormCloseQuery saves and accepts even with the tray icon shown.
    ShutdownRequested = true;
    close();
}

void TZemtrelForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layout follows the new size; the minimum size keeps it at least 32 x 32.
    StatusBar1->setGeometry(0, height() - StatusBar1->height(), width(), StatusBar1->height());
    if (settings.ShowYAxis) {
        ShowYAxis();
    } else {
        HideYAxis();
    }
    CalcImage1Height();
    // During start-up FormCreate draws by itself, so resizes then skip the redraw.
    if (!StartingUp) {
        DrawAll();
    }
}

bool TZemtrelForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QWidget::event(event);
}

// showing is true only while ShowPlain runs, so a call with the same flag in that time returns
// without a box; a different flag can still show one.
void TZemtrelForm::ReportOnce(bool& showing, const QString& text) {
    if (showing) {
        return;
    }
    // The clock keeps ticking under the open box; the same fault does not stack boxes.
    showing = true;
    services_.messages.ShowPlain(text);
    showing = false;
}

} // namespace zemtrel
