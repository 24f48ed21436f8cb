/*
 * Implements the single-instance handshake over a local socket named "ZemtrelMyMes" in the given
 * folder. The running copy listens and answers each "ZemtrelMyMes\n" line with "shown\n" after
 * emitting showRequested. A second copy connects, sends that line and waits for the reply.
 */
#include "app/instance_handshake.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace zemtrel {
namespace {

constexpr char kShowWindowMessage[] = "ZemtrelMyMes\n";
constexpr char kShownReply[] = "shown\n";

} // namespace

QString ShowWindowSocketPath(const QString& folder) {
    return folder + QStringLiteral("/ZemtrelMyMes");
}

ShowWindowListener::ShowWindowListener(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    // UserAccessOption restricts the socket to the current user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &ShowWindowListener::OnNewConnection);
}

bool ShowWindowListener::Listen(const QString& folder) {
    const QString path = ShowWindowSocketPath(folder);
    // We hold the instance lock, so a socket file left here is from a copy that died.
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

void ShowWindowListener::OnNewConnection() {
    // Several connections can be pending for one signal, so all of them are drained.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                // A line that differs from the message is dropped without a reply.
                if (socket->readLine() == kShowWindowMessage) {
                    emit showRequested();
                    socket->write(kShownReply);
                    socket->flush();
                }
            }
            // Anything longer than the message is not ours to wait for.
            if (socket->bytesAvailable() > 64) {
                socket->abort();
            }
        });
    }
}

bool SendShowWindowMessage(const QString& folder, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(ShowWindowSocketPath(folder));
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(kShowWindowMessage);
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    // Each wait may take up to timeoutMs, so the whole exchange can last longer than timeoutMs.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            return false;
        }
    }
    return socket.readLine() == kShownReply;
}

} // namespace zemtrel
