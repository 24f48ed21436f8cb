#include "app/ZemtrelUnit.h"
#include "app/front_window_probe.h"
#include "app/instance_handshake.h"
#include "app/instance_lock.h"
#include "app/message_boxes.h"
#include "app/termination_signals.h"
#include "app/tray_icon.h"
#include "app/tray_icons_qt.h"
#include "common/clock.h"
#include "common/data_folder.h"
#include "common/profile_file.h"
#include "dialogs/AboutUnit.h"
#include "dialogs/Setup2Unit.h"
#include "dialogs/Setup3Unit.h"
#include "dialogs/Setup4Unit.h"
#include "dialogs/Setup5Unit1.h"
#include "graph/Setup1Unit.h"
#include "power/power_source.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSessionManager>

#include <chrono>
#include <thread>

using namespace zemtrel;

int main(int argc, char* argv[]) {
    const QString folder = QString::fromStdString(PrivateRuntimeFolder());
    InstanceLock instanceLock(folder.toStdString());
    if (instanceLock.TryAcquire() == InstanceLock::Result::HeldByAnother) {
        // Another copy runs: ask it to show its window. When it is still in its
        // start delay nobody listens yet, and this copy ends quietly all the same.
        QCoreApplication application(argc, argv);
        SendShowWindowMessage(folder, 5000);
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zemtrel"));
    // Task bars and window switchers match the installed desktop entry and show our icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("zemtrel"));
    QApplication::setWindowIcon(ProgramIcon());
    // Hiding into the tray closes no window for good; only the main window's close does.
    QApplication::setQuitOnLastWindowClosed(false);

    std::vector<std::string> parameters;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        parameters.push_back(arguments[i].toStdString());
    }

    SystemClock clock;
    PowerSupplyPowerSource power;
    QtMessageBoxes messages;
    DiskProfileStore profiles;
    QtTrayIcon tray;
    const std::unique_ptr<FrontWindowProbe> frontWindow = CreateFrontWindowProbe();
    TZemtrelForm form(FormServices{clock, power, messages, profiles, tray, *frontWindow,
                                   [] { return GetDataFolder(); }, parameters,
                                   [](std::int64_t milliseconds) {
                                       std::this_thread::sleep_for(
                                           std::chrono::milliseconds(milliseconds));
                                   }});
    messages.setParent(&form);
    QObject::connect(&form, &TZemtrelForm::closedForGood, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A log-off during a start-up message box closes the window before the event loop
    // runs, when quitting does nothing: remember it and end after the start-up instead.
    bool closedDuringStartUp = false;
    QObject::connect(&form, &TZemtrelForm::closedForGood, &form, [&closedDuringStartUp, &messages] {
        closedDuringStartUp = true;
        messages.CloseOpenBoxes();
    });

    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &form,
                     &TZemtrelForm::RequestShutdown);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.RequestShutdown(); });

    form.FormCreate();
    if (closedDuringStartUp) {
        return 0;
    }

    // The dialogs come after the main window, in this order, and live as long as it.
    TSetup1Form setup1(form, messages);
    TAboutForm about(messages);
    TSetup2Form setup2(form);
    TSetup3Form setup3(form);
    TSetup4Form setup4(form);
    TSetup5Form setup5(form);
    form.SetDialog(SetupDialog::Time, [&] { setup1.Execute(); });
    form.SetDialog(SetupDialog::About, [&] { about.Execute(); });
    form.SetDialog(SetupDialog::Color, [&] { setup2.Execute(); });
    form.SetDialog(SetupDialog::StatusBar, [&] { setup3.Execute(); });
    form.SetDialog(SetupDialog::MenuOperation, [&] { setup4.Execute(); });
    form.SetDialog(SetupDialog::Icon, [&] { setup5.Execute(); });

    ShowWindowListener listener;
    QObject::connect(&listener, &ShowWindowListener::showRequested, &form,
                     &TZemtrelForm::ShowFromSecondInstance);
    if (!folder.isEmpty()) {
        listener.Listen(folder);
    }
    return application.exec();
}
