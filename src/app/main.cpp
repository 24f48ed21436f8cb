#include "app/ZemtrelUnit.h"
#include "app/instance_handshake.h"
#include "app/instance_lock.h"
#include "app/message_boxes.h"
#include "common/clock.h"
#include "power/power_source.h"

#include <QApplication>
#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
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

    std::vector<std::string> parameters;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        parameters.push_back(arguments[i].toStdString());
    }

    SystemClock clock;
    const char* powerRoot = std::getenv("ZEMTREL_POWER_SUPPLY_ROOT");
    PowerSupplyPowerSource power(powerRoot && *powerRoot ? powerRoot : "/sys/class/power_supply");
    QtMessageBoxes messages;
    TZemtrelForm form(
        FormServices{clock, power, messages, parameters, [](std::int64_t milliseconds) {
                         std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
                     }});
    messages.setParent(&form);
    form.FormCreate();
    form.show();

    ShowWindowListener listener;
    QObject::connect(&listener, &ShowWindowListener::showRequested, &form,
                     &TZemtrelForm::ShowFromSecondInstance);
    if (!folder.isEmpty()) {
        listener.Listen(folder);
    }
    return application.exec();
}
