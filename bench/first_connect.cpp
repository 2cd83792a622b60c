// The first moments: the time from the first discovery answer to the connection opened, for a
// client started as a new user starts it (no settings file, so the saved address is the
// default, where no editor runs) and one editor on the network that answers at once. The
// client waits the settle time for the editor it used last, then connects.
#include "LoopbackClient.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QTest>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(QsClientPlugin)

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: bench-first-connect <discovery port> <editor's UDP port>\n");
        return 2;
    }
    LoopbackClient loopback(quint16(arguments.at(1).toUInt()), quint16(arguments.at(2).toUInt()));
    MainClient &client = loopback.client;
    ServerLink &link = *client.link();

    QElapsedTimer sinceFirstAnswer;
    qint64 connectedAfterMs = -1;
    QObject::connect(&link.discovery(), &Discovery::answerTaken, &app, [&] {
        if (!sinceFirstAnswer.isValid())
            sinceFirstAnswer.start();
    });
    QObject::connect(&link.connection(), &TcpConnection::opened, &app, [&] {
        if (sinceFirstAnswer.isValid())
            connectedAfterMs = sinceFirstAnswer.elapsed();
    });
    if (!loopback.startup.window() || !loopback.start())
        return 1;
    if (!QTest::qWaitFor([&] { return connectedAfterMs >= 0; }, 10000)) {
        std::fprintf(stderr, "bench-first-connect: no connection within 10 s of the start\n");
        return 1;
    }
    std::printf("first_answer_to_connected_ms %lld\n", qlonglong(connectedAfterMs));
    return 0;
}
