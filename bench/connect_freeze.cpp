// The window's thread during a connect to an address that never answers (a listener whose queue
// is full, so the system drops every connect request): the longest time the thread went without
// turning its event loop, from the press on Connect until the connect has given up. A timer
// that falls due every 5 ms finds the gaps.
#include "LoopbackClient.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(QsClientPlugin)

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: bench-connect-freeze <discovery port> <request port>\n");
        return 2;
    }
    QTcpServer editor;
    editor.setListenBacklogSize(0);
    if (!editor.listen(QHostAddress::LocalHost, 0))
        return 1;
    editor.pauseAccepting();
    QTcpSocket filler;
    filler.connectToHost(QHostAddress::LocalHost, editor.serverPort());
    if (!filler.waitForConnected(5000))
        return 1;

    LoopbackClient loopback(quint16(arguments.at(1).toUInt()), quint16(arguments.at(2).toUInt()));
    MainClient &client = loopback.client;
    if (!loopback.startup.window() || !loopback.start())
        return 1;
    // The attempt's not-found box is answered at once.
    QObject::connect(&loopback.boxes, &QuickMessageBoxes::openTextsChanged, &app, [&] {
        if (!loopback.boxes.openTexts().isEmpty())
            QMetaObject::invokeMethod(&loopback.boxes, &QuickMessageBoxes::accept,
                                      Qt::QueuedConnection);
    });
    client.fields()->setHost(QStringLiteral("127.0.0.1"));
    client.fields()->setPort(QString::number(editor.serverPort()));

    QElapsedTimer sinceTick;
    qint64 longestGapMs = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, &app,
                     [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
    ticks.start(5);
    sinceTick.start();
    QElapsedTimer attempt;
    attempt.start();
    client.press(QStringLiteral("ConnectDisconnect"));
    longestGapMs = std::max(longestGapMs, sinceTick.restart());
    const bool ended = QTest::qWaitFor(
        [&] { return !client.link()->connection().isOpening() && attempt.elapsed() > 1000; },
        TcpConnection::kConnectLimitMs + 5000);
    if (!ended || client.indicatorConnected()) {
        std::fprintf(stderr, "bench-connect-freeze: the attempt did not fail as it should\n");
        return 1;
    }
    std::printf("attempt_ms %lld\nlongest_gap_ms %lld\n", qlonglong(attempt.elapsed()),
                qlonglong(longestGapMs));
    return 0;
}
