#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

// One client per user. The first client to start takes a local socket in the user's runtime
// folder, which only the user can reach; a later start of the same user finds it there, asks the
// running client to bring its window forward, and ends without a window of its own. The
// discovery port cannot tell this apart: another program may hold it too, and that one still
// stops the client with its box.
class SingleClient : public QObject {
    Q_OBJECT

public:
    // The program's socket: "qs-client" in the user's runtime folder. Tests give one of their
    // own.
    static QString userSocket();

    explicit SingleClient(QString socketPath = userSocket(), QObject *parent = nullptr);

    // True when a client already runs: it has been asked to come forward, with this start's
    // activation token (the launcher's, which lets a Wayland compositor hand the focus over;
    // may be empty), and has said that it will. Otherwise this client takes the socket and
    // answers later starts from now on; a socket left by a client that ended without removing
    // it is taken over.
    bool alreadyRuns(const QByteArray &activationToken);

    // The longest a later start waits for the running client's answer.
    static constexpr int kAnswerLimitMs = 5000;

signals:
    // A later start asked for the window, with its activation token.
    void comeForwardAsked(const QByteArray &activationToken);

private:
    bool askRunningClient(const QByteArray &activationToken);
    void answer();

    QString m_socketPath;
    QLocalServer m_server;
};
