#include "app/ZemtrelUnit.h"

#include "app/japanese_font.h"
#include "app/message_boxes.h"
#include "app/start_argument.h"
#include "app/status_panel_bar.h"
#include "common/error_text.h"
#include "power/status_texts.h"

#include <QLabel>

namespace zemtrel {

TZemtrelForm::TZemtrelForm(FormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(std::move(services)),
      sampler_(movingAvgMax), Image1(new QWidget(this)),
      DummyLabel1(new QLabel(QStringLiteral("DummyLabel1"), this)),
      StatusBar1(new StatusPanelBar(this)) {
    setObjectName(QStringLiteral("TZemtrelForm"));
    setFont(WindowFont());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoFillBackground(true);
    Image1->setPalette(QPalette(Qt::white));
    // Only measures panel texts in the window's font; never shown.
    DummyLabel1->setObjectName(QStringLiteral("DummyLabel1"));
    DummyLabel1->hide();
    StatusBar1->setFont(StatusBarFont());
    StatusBar1->hide();
    resize(266, 219);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &QTimer::timeout, this, &TZemtrelForm::Timer1Timer);
}

void TZemtrelForm::FormCreate() {
    const StartArgument argument = ParseStartArgument(services_.arguments);
    if (!argument.message.empty()) {
        services_.messages.ShowPlain(QString::fromStdString(argument.message));
    }
    if (argument.delayMilliseconds > 0) {
        services_.sleep(argument.delayMilliseconds);
    }
    StartingUp = true;
    setWindowTitle(QStringLiteral("Zemtrel"));
    clock_.TakeTime(services_.clock.Now());
    sampler_ = PowerSampler(movingAvgMax);
    Timer1.setInterval(200);
    StatusBar1->setVisible(showStatusBar);
    LayOutControls();
    GetSystemPS();
    Timer1Timer();
    BuildStatusBarPanel();
    DrawStatusPanel();
    Timer1.start();
    StartingUp = false;
}

void TZemtrelForm::Timer1Timer() {
    const TickSteps steps = clock_.Tick(services_.clock.Now());
    sampler_.SetDateTimeText(DateTimeText(clock_.CurrentSYSTEMTIME()));
    if (steps.secondStep) {
        GetSystemPS();
        DrawStatusPanel();
    }
}

void TZemtrelForm::GetSystemPS() {
    const PowerQuery query = sampler_.GetSystemPS(services_.power, clock_.CurrentFILETIME());
    if (query.ok || powerErrorShowing_) {
        return;
    }
    // Sampling goes on under the open box; further failures do not stack more boxes.
    powerErrorShowing_ = true;
    services_.messages.ShowPlain(QStringLiteral("GetSystemPowerStatus: ") +
                                 QString::fromStdString(GetErrorText(query.error)));
    powerErrorShowing_ = false;
}

void TZemtrelForm::BuildStatusBarPanel() {
    StatusBar1->ClearPanels();
    for (int i = 0; i < StatusPanelCount(statusBarPanelIndex); ++i) {
        StatusBar1->AddPanel();
    }
}

void TZemtrelForm::DrawStatusPanel() {
    StatusBar1->setFont(StatusBarFont());
    const UnknownFactorOptions options{ShowUnknownFactor1, ShowUnknownFactor2};
    for (int panel = 0; panel < StatusBar1->PanelCount(); ++panel) {
        const auto text =
            StatusPanelText(statusBarPanelIndex[panel], sampler_.StatusTexts(), options);
        const QString shown = text ? QString::fromStdString(*text) : StatusBar1->PanelText(panel);
        // Measured in the window's font, as the hidden label does, although the bar
        // draws in its own font.
        const int width = DummyLabel1->fontMetrics().horizontalAdvance(shown);
        StatusBar1->SetPanel(panel, shown, width + 10);
    }
}

void TZemtrelForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutControls();
}

void TZemtrelForm::LayOutControls() {
    const int statusHeight = StatusBar1->isVisibleTo(this) ? StatusBar1->height() : 0;
    StatusBar1->setGeometry(0, height() - StatusBar1->height(), width(), StatusBar1->height());
    Image1->setGeometry(18, 0, std::max(0, width() - 18),
                        std::max(0, height() - 11 - statusHeight));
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
