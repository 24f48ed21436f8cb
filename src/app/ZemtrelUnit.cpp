#include "app/ZemtrelUnit.h"

#include "app/japanese_font.h"
#include "app/message_boxes.h"
#include "app/start_argument.h"
#include "common/error_text.h"
#include "power/status_texts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zemtrel {

TZemtrelForm::TZemtrelForm(FormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(std::move(services)),
      sampler_(movingAvgMax), statusLabel_(new QLabel(this)) {
    setObjectName(QStringLiteral("TZemtrelForm"));
    setFont(WindowFont());
    resize(266, 219);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(statusLabel_);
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
    GetSystemPS();
    Timer1Timer();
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

void TZemtrelForm::DrawStatusPanel() {
    QStringList lines;
    for (int index = 1; index <= 6; ++index) {
        lines << QString::fromStdString(sampler_.StatusText(index));
    }
    statusLabel_->setText(lines.join(QLatin1Char('\n')));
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
