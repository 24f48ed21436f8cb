#pragma once

#include "common/clock.h"
#include "power/power_sampler.h"
#include "power/sampling_clock.h"
#include "power/status_panels.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace zemtrel {

class StatusPanelBar;

class MessageBoxes;
class PowerSource;

// What the main window needs from the world; all of it is replaced in tests.
struct FormServices {
    Clock& clock;
    PowerSource& power;
    MessageBoxes& messages;
    std::vector<std::string> arguments; // command-line parameters after the program path
    std::function<void(std::int64_t milliseconds)> sleep;
};

// The main window.
class TZemtrelForm : public QWidget {
    Q_OBJECT
public:
    explicit TZemtrelForm(FormServices services, QWidget* parent = nullptr);

    // Start-up: runs once, before the event loop.
    void FormCreate();
    // One tick of the sampling clock (Timer1, 200 ms).
    void Timer1Timer();
    // One power sample into the status texts.
    void GetSystemPS();
    // Rebuilds the status-bar panels from statusBarPanelIndex.
    void BuildStatusBarPanel();
    // Sets every panel's text and width from the latest texts.
    void DrawStatusPanel();
    // The second copy's request: show the window and bring it back if minimised.
    void ShowFromSecondInstance();

    const PowerSampler& sampler() const { return sampler_; }
    const SamplingClock& samplingClock() const { return clock_; }
    QTimer& timer1() { return Timer1; }
    StatusPanelBar* statusBar() const { return StatusBar1; }

    // Settings fields (read from the settings file once it exists).
    int movingAvgMax = 180;
    PanelCodes statusBarPanelIndex{1, 2, 3, 4, 5, 6};
    bool ShowUnknownFactor1 = false;
    bool ShowUnknownFactor2 = false;
    bool showStatusBar = true;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutControls();

    FormServices services_;
    SamplingClock clock_;
    PowerSampler sampler_;
    QTimer Timer1;
    QWidget* Image1;
    QLabel* DummyLabel1;
    StatusPanelBar* StatusBar1;
    bool StartingUp = false;
    bool powerErrorShowing_ = false;
};

} // namespace zemtrel
