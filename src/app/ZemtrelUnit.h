#pragma once

#include "app/label_list.h"
#include "app/settings.h"
#include "common/clock.h"
#include "power/batt_log.h"
#include "power/power_sampler.h"
#include "power/sampling_clock.h"
#include "resources/tray_pictures.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QFont;
class QFontMetrics;
class QLabel;
class QMenu;

namespace zemtrel {

struct AxisLabels;
struct GraphInputs;
class Raster;
class FrontWindowProbe;
class GraphImage;
class MessageBoxes;
class PowerSource;
class ProfileStore;
class StatusPanelBar;
class TrayIcon;
enum class TrayClick;

// What the main window needs from the world; all of it is replaced in tests.
struct FormServices {
    Clock& clock;
    PowerSource& power;
    MessageBoxes& messages;
    ProfileStore& profiles;
    TrayIcon& tray;
    FrontWindowProbe& frontWindow;
    std::function<std::string()> dataFolder; // evaluated anew at every use
    std::vector<std::string> arguments;      // command-line parameters after the program path
    std::function<void(std::int64_t milliseconds)> sleep;
};

// The settings dialogs and the About box, opened from the popup menu.
enum class SetupDialog { Time, Color, StatusBar, MenuOperation, Icon, About };

// The main window: the graph, the status bar, the popup menu and the tray icon.
class TZemtrelForm : public QWidget {
    Q_OBJECT
public:
    explicit TZemtrelForm(FormServices services, QWidget* parent = nullptr);
    ~TZemtrelForm() override;

    // Start-up: runs once, before the event loop; shows the window unless it starts hidden.
    void FormCreate();
    // Whether the window may close; false when it only hid into the tray.
    bool FormCloseQuery();

    // Sampling (one tick of Timer1, one power sample, the status bar).
    void Timer1Timer();
    void GetSystemPS();
    void BuildStatusBarPanel();
    void DrawStatusPanel();

    // The graph.
    void DrawAll();
    void ShowYAxis();
    void HideYAxis();
    void CalcImage1Height();
    void MenuShowYAxisClick();
    void MenuShowXAxisClick();

    // The tray.
    void UpdateTrayIcon();
    void DeleteTrayIcon();
    void ChangeFinishClose(bool StayInTaskTrayFlag);
    void MenuExitTrim();
    bool IsTopLevelWindow();
    void TrayIconClicked(TrayClick click);
    void MenuSetupStayInTaskTrayClick();
    void MenuSetupStayInTaskTrayAndHideAtRunClick();
    void MenuSetupStayInTaskTrayAndOpenAtRunClick();
    void MenuFileAddedExitClick();
    void MenuOpenClick();
    void Timer2Timer();
    // The second copy's request: show the window and restore it if minimised.
    void ShowFromSecondInstance();

    // The window and its popup menu.
    void MenuFileExitClick();
    void MenuShowStatusBarClick();
    void MenuSetupStayOnTopClick();
    void Image1DblClick();
    void FormActivate();
    // Logging off: the close that follows saves and ends even while resident.
    void RequestShutdown();
    // Every settings dialog runs inside this: out of the top layer while it is open.
    void RunSetupDialog(const std::function<void()>& showDialog);
    // The dialogs are created after the main window; each registers how it is opened.
    void SetDialog(SetupDialog which, std::function<void()> open);
    void MenuSetupTimeClick();
    void MenuSetupColorClick();
    void MenuSetupStatusBarClick();
    void MenuSetupMenuOperationClick();
    void MenuSetupIconClick();
    void MenuAboutVersionClick();
    // The clock's latest time, as the graph time dialog's "現在" takes it.
    const SystemTime& CurrentSYSTEMTIME() const { return clock_.CurrentSYSTEMTIME(); }
    FileTime CurrentFILETIME() const { return clock_.CurrentFILETIME(); }

    // State shared with the dialogs and read by tests.
    Settings settings;
    BattLogArray battLog;
    std::string LastLogLine;
    bool TrayIconShown = false;
    bool SetupDialogShowing = false;
    bool StartingUp = false;
    bool FirstActivation = false;
    bool ShutdownRequested = false;
    int IconTypeABC = 0;

    const PowerSampler& sampler() const { return *sampler_; }
    const SamplingClock& samplingClock() const { return clock_; }
    QTimer& timer1() { return Timer1; }
    QTimer& timer2() { return Timer2; }
    StatusPanelBar* statusBar() const { return StatusBar1; }
    GraphImage* image1() const { return Image1; }
    QMenu* popupMenu1() const { return PopupMenu1; }
    QMenu* popupMenu2() const { return PopupMenu2; }
    QMenu* menuFile() const { return MenuFile; }
    const std::vector<TLabelItem*>& xLabels() const { return AXLabelList.items(); }
    const std::vector<TLabelItem*>& yLabels() const { return AYLabelList.items(); }
    const QString& trayToolTip() const { return trayToolTip_; }
    bool startsHidden() const { return settings.StayInTaskTrayAndHideAtRun; }

signals:
    // The window agreed to close for good: the program ends.
    void closedForGood();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void EnableMenus(bool enabled);
    void ApplyStayOnTop(bool onTop);
    void ApplyPlacement();
    void ReadSettingsFile();
    void LoadBattLog();
    void MinuteStep();
    void ReportOnce(bool& showing, const QString& text);
    void ClearLabels();
    GraphInputs MakeGraphInputs(const QFontMetrics& labelMetrics) const;
    void ShowGraph(const Raster& picture, const AxisLabels& labels, const QFont& labelFont);
    // Start-up: the empty plot with its scale while the log is still loading.
    void DrawScaleOnly();
    std::string SettingsPath() const;
    void StartMoveOrResize(const QPoint& globalPosition);

    FormServices services_;
    SamplingClock clock_;
    std::unique_ptr<PowerSampler> sampler_;
    TrayIconTable TrayIconTableData;
    QTimer Timer1;
    QTimer Timer2;
    GraphImage* Image1;
    QLabel* DummyLabel1;
    StatusPanelBar* StatusBar1;
    TLabelList AXLabelList;
    TLabelList AYLabelList;

    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* MenuFile = nullptr;
    QMenu* MenuSetup = nullptr;
    QMenu* MenuAbout = nullptr;

public:
    // Popup-menu items, named as the menu names them.
    QAction* MenuFileExit = nullptr;
    QPointer<QAction> MenuFileAddedExit;
    QAction* MenuSetupTime = nullptr;
    QAction* MenuSetupColor = nullptr;
    QAction* MenuSetupStatusBar = nullptr;
    QAction* MenuSetupMenuOperation = nullptr;
    QAction* MenuSetupIcon = nullptr;
    QAction* MenuSetupStayInTaskTray = nullptr;
    QAction* MenuSetupStayInTaskTrayAndHideAtRun = nullptr;
    QAction* MenuSetupStayInTaskTrayAndOpenAtRun = nullptr;
    QAction* MenuShowStatusBar = nullptr;
    QAction* MenuSetupStayOnTop = nullptr;
    QAction* MenuShowYAxis = nullptr;
    QAction* MenuShowXAxis = nullptr;
    QAction* MenuAboutVersion = nullptr;
    QAction* MenuOpen = nullptr;

private:
    // The tray is touched only when its picture or tip really changes.
    TrayIconChoice shownChoice_;
    QString trayToolTip_;
    bool trayUpToDate_ = false;
    std::map<SetupDialog, std::function<void()>> dialogs_;
    bool powerErrorShowing_ = false;
    bool logErrorShowing_ = false;
    bool logFaultReported_ = false; // until the next append that succeeds
};

} // namespace zemtrel
