// The floor for the whole-process figures: the least a Qt Widgets program does to show a
// small frameless window and keep a 200 ms clock ticking. Zemtrel's own start-up time,
// idle CPU and memory are read against this program on the same display.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPair[2] = {-1, -1};

void OnTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPair[0], &byte, 1);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    // SIGTERM ends the event loop, so the program exits 0 as after a normal close.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPair) == 0) {
        auto* notifier = new QSocketNotifier(signalPair[1], QSocketNotifier::Read, &application);
        QObject::connect(notifier, &QSocketNotifier::activated, &application,
                         &QCoreApplication::quit);
        struct sigaction action {};
        action.sa_handler = OnTerminate;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
    }

    // Zemtrel's window on a first start: frameless, at 16,16, 160 x 120.
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setGeometry(16, 16, 160, 120);

    // The same tick as Zemtrel's sampling clock, doing nothing.
    QTimer clock;
    clock.setInterval(200);
    QObject::connect(&clock, &QTimer::timeout, [] {});
    clock.start();

    window.show();
    return application.exec();
}
