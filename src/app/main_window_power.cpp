// The main window's sampling clock, status bar and battery log.
#include "app/ZemtrelUnit.h"

#include "app/japanese_font.h"
#include "app/message_boxes.h"
#include "app/status_panel_bar.h"
#include "common/error_text.h"
#include "power/battery_log_line.h"
#include "power/log_loader.h"
#include "power/log_writer.h"
#include "power/status_panels.h"
#include "power/status_texts.h"

#include <QCoreApplication>

#include <QLabel>
#include <cerrno>

namespace zemtrel {

void TZemtrelForm::Timer1Timer() {
    const TickSteps steps = clock_.Tick(services_.clock.Now());
    sampler_->SetDateTimeText(DateTimeText(clock_.CurrentSYSTEMTIME()));
    if (steps.secondStep) {
        GetSystemPS();
        DrawStatusPanel();
        if (TrayIconShown) {
            UpdateTrayIcon();
        }
    }
    if (steps.minuteStep) {
        MinuteStep();
    }
}

void TZemtrelForm::GetSystemPS() {
    const PowerQuery query = sampler_->GetSystemPS(services_.power, clock_.CurrentFILETIME());
    if (!query.ok) {
        ReportOnce(powerErrorShowing_, QStringLiteral("GetSystemPowerStatus: ") +
                                           QString::fromStdString(GetErrorText(query.error)));
    }
}

// One log line a minute. When the line cannot be written the in-memory log and the
// graph wait for the next minute, which tries again. A fault is reported once until an
// append succeeds again: a full disk must not bring up a box every minute for days.
void TZemtrelForm::MinuteStep() {
    const BattLogAppend append = AddBatteryLogToCsv(
        services_.dataFolder(), clock_.CurrentSYSTEMTIME(), sampler_->StatusText(2),
        sampler_->StatusText(3), sampler_->StatusText(4), sampler_->StatusText(5),
        settings.makeEndlessLog);
    LastLogLine = append.LastLogLine;
    // The graph shows what LOGBatt.csv holds, also when only the endless log failed; it
    // takes the line before any report, whose box lets later minutes run meanwhile.
    if (append.battLogWritten) {
        if (const auto entry = ParseBattLogLine(LastLogLine)) {
            battLog.Append(*entry);
        }
        DrawAll();
    }
    if (!append.error) {
        logFaultReported_ = false;
    } else if (!logFaultReported_) {
        logFaultReported_ = true;
        ReportOnce(logErrorShowing_, QString::fromStdString(append.error->path) +
                                         QStringLiteral(": ") +
                                         QString::fromStdString(GetErrorText(append.error->error)));
    }
}

void TZemtrelForm::LoadBattLog() {
    const LogLoadReport report = CsvToBattLogArrayAndTrim(
        services_.dataFolder(), clock_.CurrentFILETIME(), settings.deleteTimer, battLog, [] {
            // Keep the window painting during a long load.
            QCoreApplication::processEvents();
        });
    if (report.linesLeftOut > 0) {
        QString text =
            QStringLiteral("LOGBatt.csv の %1 行は読み取れないため、グラフから除外しました"
                           "(最初は %2 行目)。")
                .arg(report.linesLeftOut)
                .arg(report.firstLeftOutLine);
        text += report.damagedLinesDropped > 0
                    ? QStringLiteral(
                          "そのうち %1 行は保存期間より古いため、ファイルからも削除しました。")
                          .arg(report.damagedLinesDropped)
                    : QStringLiteral("これらの行はファイルに残っています。");
        services_.messages.ShowInformation(text);
    }
    // A log another program holds right now is simply trimmed at the next start.
    if (report.error && report.error->error != EWOULDBLOCK && report.error->error != EAGAIN) {
        services_.messages.ShowInformation(
            QString::fromStdString(report.error->path) + QStringLiteral(": ") +
            QString::fromStdString(GetErrorText(report.error->error)));
    }
}

void TZemtrelForm::BuildStatusBarPanel() {
    StatusBar1->ClearPanels();
    PanelCodes codes;
    std::copy(settings.statusBarPanelIndex.begin(), settings.statusBarPanelIndex.end(),
              codes.begin());
    for (int i = 0; i < StatusPanelCount(codes); ++i) {
        StatusBar1->AddPanel();
    }
}

void TZemtrelForm::DrawStatusPanel() {
    StatusBar1->setFont(StatusBarFont());
    const UnknownFactorOptions options{settings.ShowUnknownFactor1, settings.ShowUnknownFactor2};
    for (int panel = 0; panel < StatusBar1->PanelCount(); ++panel) {
        const auto text =
            StatusPanelText(settings.statusBarPanelIndex[panel], sampler_->StatusTexts(), options);
        const QString shown = text ? QString::fromStdString(*text) : StatusBar1->PanelText(panel);
        // Measured in the window's font, as the hidden label does, although the bar
        // draws in its own font.
        const int width = DummyLabel1->fontMetrics().horizontalAdvance(shown);
        StatusBar1->SetPanel(panel, shown, width + 10);
    }
}

} // namespace zemtrel
