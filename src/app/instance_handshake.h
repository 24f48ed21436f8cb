#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace zemtrel {

// Receiving side of "ZemtrelMyMes": a local socket in the user's private folder.
// The caller shows the window in its slot for showRequested; the reply is sent
// after that slot has returned.
class ShowWindowListener : public QObject {
    Q_OBJECT
public:
    explicit ShowWindowListener(QObject* parent = nullptr);
    bool Listen(const QString& folder);

signals:
    void showRequested();

private:
    void OnNewConnection();
    QLocalServer* server_;
};

// Sending side: asks the running copy to show its window and waits, at most
// timeoutMs, for it to answer. False when nobody listens (still starting up).
bool SendShowWindowMessage(const QString& folder, int timeoutMs);

QString ShowWindowSocketPath(const QString& folder);

} // namespace zemtrel
