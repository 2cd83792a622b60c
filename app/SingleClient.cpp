#include "app/SingleClient.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// What the running client answers once it has brought its window forward.
const QByteArray kForward = QByteArrayLiteral("forward\n");

} // namespace

QString SingleClient::userSocket() {
    // The runtime folder is the user's own (mode 0700), so no other user can take the name or
    // reach the socket.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("qs-client"));
}

SingleClient::SingleClient(QString socketPath, QObject *parent)
    : QObject(parent), m_socketPath(std::move(socketPath)) {
    // No socket options: with them the socket is made aside and renamed into place, over the
    // running client's socket; bound where it stands, the second bind fails, which is what
    // tells that a client runs. The runtime folder keeps other users out.
    connect(&m_server, &QLocalServer::newConnection, this, &SingleClient::answer);
}

bool SingleClient::alreadyRuns(const QByteArray &activationToken) {
    // Listening first decides between two starts at the same moment: only one can bind.
    if (m_server.listen(m_socketPath))
        return false;
    if (askRunningClient(activationToken))
        return true;
    // Nobody answers on the socket: its client ended without removing it.
    QLocalServer::removeServer(m_socketPath);
    return !m_server.listen(m_socketPath) && askRunningClient(activationToken);
}

bool SingleClient::askRunningClient(const QByteArray &activationToken) {
    QLocalSocket running;
    running.connectToServer(m_socketPath);
    if (!running.waitForConnected(kAnswerLimitMs))
        return false;
    running.write(activationToken + '\n');
    QByteArray answered;
    while (!answered.endsWith('\n') && running.waitForReadyRead(kAnswerLimitMs))
        answered += running.readAll();
    return answered == kForward;
}

void SingleClient::answer() {
    while (QLocalSocket *later = m_server.nextPendingConnection()) {
        connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
        connect(later, &QLocalSocket::readyRead, this, [this, later] {
            if (!later->canReadLine())
                return;
            const QByteArray token = later->readLine().trimmed();
            emit comeForwardAsked(token);
            later->write(kForward);
            later->disconnectFromServer();
        });
    }
}
