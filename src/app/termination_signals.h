#pragma once

#include <QObject>

class QSocketNotifier;

namespace zemtrel {

// SIGTERM and SIGHUP (logging off, shutting down) arrive here through the event loop,
// never inside the signal handler.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zemtrel
