#include "LinkTestSupport.h"
#include "MessageTexts.h"
#include "TestFiles.h"
#include "app/MainClient.h"
#include "desktop/TerminationSignals.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// What `body` writes to standard error.
QByteArray standardErrorOf(const std::function<void()> &body) {
    QTemporaryFile capture;
    if (!capture.open())
        return "(no capture)";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    body();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}

// A clock the test moves by hand, its wall clock at `time` to begin with.
std::unique_ptr<HandClock> clockShowing(QTime time) {
    auto clock = std::make_unique<HandClock>();
    clock->dayTimeAtStart = time;
    return clock;
}

} // namespace

// The window's behaviour with the real link to the editor behind its presses.
class MainClientLinkTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_documents;
    QTcpServer m_editor;

private slots:
    void init() { QVERIFY(m_editor.listen(QHostAddress::LocalHost, 0)); }
    void cleanup() { m_editor.close(); }

    void theWindowSeesTheLink() {
        // What the window's QML binds to: the indicator, and the one press entry of every page.
        const QMetaObject &client = MainClient::staticMetaObject;
        const QMetaProperty indicator =
            client.property(client.indexOfProperty("indicatorConnected"));
        QVERIFY(indicator.isValid() && indicator.hasNotifySignal());
        QCOMPARE(indicator.metaType(), QMetaType::fromType<bool>());
        const int press = client.indexOfMethod("press(QString)");
        QVERIFY(press >= 0);
        QCOMPARE(client.method(press).methodType(), QMetaMethod::Method);
        QCOMPARE(client.method(press).returnMetaType(), QMetaType::fromType<bool>());
    }

    void pressesGoThroughTheRealLink() {
        QStringList events;
        RecordingBoxes boxes(events);
        MainClient client(boxes, SettingsFile(m_documents.path()),
                          LinkUnderTest::loopback(m_editor.serverPort()));
        client.press("move_client");
        client.press("Button3");
        QCOMPARE(events, (QStringList{"box: " + MessageTexts::kNoConnection,
                                      "box: " + MessageTexts::kRefused}));
        QCOMPARE(client.pages()->visiblePage(), QString("Panel1"));
        QVERIFY(client.link()->discovery().running());
    }

    // A connect to an address that does not answer yet (its listener's queue is full, so the
    // system drops the connect's first request and answers only a repeat of it, a second later,
    // once there is room): the window goes on meanwhile, and a key pressed during the connect
    // is sent when the connection opens within a second of the press, else handled as pressed
    // without a connection.
    void pressesWhileConnecting_data() {
        QTest::addColumn<int>("pressAtMs");
        QTest::addColumn<int>("roomAtMs"); // -1: never
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("received");

        const QString noConnection = "box: " + MessageTexts::kNoConnection;
        // The connection opens at the repeat, a second after the connect began.
        QTest::addRow("opens half a second after the press")
            << 500 << 300 << QStringList() << QStringList{"k1"};
        QTest::addRow("opens two seconds after the press")
            << 100 << 1500 << QStringList{noConnection} << QStringList();
        QTest::addRow("never opens")
            << 100 << -1 << QStringList{noConnection, "box: " + MessageTexts::kNotFound}
            << QStringList();
    }

    void pressesWhileConnecting() {
        QFETCH(int, pressAtMs);
        QFETCH(int, roomAtMs);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, received);

        // The editor: a listener that takes one waiting connection at most, held full.
        QTcpServer editor;
        editor.setListenBacklogSize(0);
        QVERIFY(editor.listen(QHostAddress::LocalHost, 0));
        editor.pauseAccepting();
        QTcpSocket filler;
        filler.connectToHost(QHostAddress::LocalHost, editor.serverPort());
        QVERIFY(filler.waitForConnected(5000));
        QStringList receivedLines;
        connect(&editor, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *peer = editor.nextPendingConnection()) {
                connect(peer, &QTcpSocket::readyRead, peer, [peer, &receivedLines] {
                    while (peer->canReadLine()) {
                        receivedLines.append(QString::fromLatin1(peer->readLine().trimmed()));
                        peer->write("ok\r\n");
                    }
                });
            }
        });

        QStringList events;
        RecordingBoxes boxes(events);
        MainClient client(boxes, SettingsFile(m_documents.path()), LinkUnderTest::loopback());
        client.fields()->setHost("127.0.0.1");
        client.fields()->setPort(QString::number(editor.serverPort()));
        QElapsedTimer clock;
        clock.start();
        client.press("ConnectDisconnect");
        // The press has returned at once, and the window takes the next one at once.
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(client.link()->connection().isOpening());
        client.press("martyriesshow");
        QCOMPARE(client.pages()->visiblePage(), QString("Panelmartyries"));
        client.press("Button1");
        QCOMPARE(client.pages()->visiblePage(), QString("Panel1"));

        // The test's own timers, which end with it.
        QTimer keyPress;
        keyPress.setSingleShot(true);
        connect(&keyPress, &QTimer::timeout, this, [&] { client.press("k1"); });
        keyPress.start(pressAtMs);
        QTimer room;
        room.setSingleShot(true);
        connect(&room, &QTimer::timeout, this, [&] { editor.resumeAccepting(); });
        if (roomAtMs >= 0)
            room.start(roomAtMs);
        // Every open ends within the connect's limit; the key's box comes a second after it.
        QTRY_VERIFY_WITH_TIMEOUT(!client.link()->connection().isOpening() && !keyPress.isActive(),
                                 TcpConnection::kConnectLimitMs + 5000);
        QTRY_COMPARE(events.filter("box: "), shown);
        QTRY_COMPARE(receivedLines, received);
        // Nothing more: no line sent late, no second box.
        QTest::qWait(300);
        QCOMPARE(receivedLines, received);
        QCOMPARE(events.filter("box: "), shown);
        QCOMPARE(client.indicatorConnected(), roomAtMs >= 0);
    }

    void secondCopyShowsOnlyItsErrorBox() {
        // Two copies on the same discovery port, ticking every 100 ms. The second cannot take
        // the port; while its error box is open the event loop runs for five periods.
        const int periodMs = 100;
        const DiscoveryEndpoints endpoints = LinkUnderTest::loopback(9, periodMs);
        QStringList firstEvents;
        RecordingBoxes firstBoxes(firstEvents);
        MainClient first(firstBoxes, SettingsFile(m_documents.path()), endpoints);
        QVERIFY(first.start(415, 710));

        QStringList events;
        RecordingBoxes boxes(events);
        MainClient second(boxes, SettingsFile(m_documents.path()), endpoints);
        bool fittedBehindTheBox = false;
        boxes.whileOpen = [&](const QString &) {
            fittedBehindTheBox = second.scaling()->fitted();
            QTest::qWait(5 * periodMs);
        };
        QVERIFY(!second.start(830, 1420));
        QCOMPARE(events,
                 QStringList{"box: Could not bind socket. Address and port are already in use."});
        QVERIFY(fittedBehindTheBox);
        QVERIFY(!second.link()->discovery().running());
        // The first copy goes on as before.
        QVERIFY(first.link()->discovery().running());
        QVERIFY(firstEvents.isEmpty());
    }

    void signalToEndWritesTheSettings_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGINT") << SIGINT;
        QTest::addRow("SIGHUP") << SIGHUP;
    }

    void signalToEndWritesTheSettings() {
        // As the program wires it: the signal reaches the event loop, the close writes the file.
        QFETCH(int, signalNumber);
        QFile::remove(m_documents.filePath("QS.INI"));
        QStringList events;
        RecordingBoxes boxes(events);
        MainClient client(boxes, SettingsFile(m_documents.path()),
                          LinkUnderTest::loopback(m_editor.serverPort()));
        QVERIFY(client.start(415, 710));
        client.fields()->setHost("10.0.0.5");
        TerminationSignals termination;
        int closes = 0;
        connect(&termination, &TerminationSignals::received, &client, [&](int received) {
            QCOMPARE(received, signalNumber);
            ++closes;
            client.closeForTermination();
        });
        QCOMPARE(::raise(signalNumber), 0);
        QTRY_COMPARE(closes, 1);
        QCOMPARE(TestFiles::read(m_documents.filePath("QS.INI")),
                 QByteArray("[Form]\nport=6000\nipserver=10.0.0.5\nScreenOn=1\n"));
        QVERIFY(events.isEmpty());
    }

    void signalToEndThatCannotWrite() {
        // No box, since nobody would answer it: the failure goes to standard error.
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath("plainfile");
        QFile plain(notAFolder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QStringList events;
        RecordingBoxes boxes(events);
        MainClient client(boxes, SettingsFile(notAFolder),
                          LinkUnderTest::loopback(m_editor.serverPort()));
        QVERIFY(client.start(415, 710));
        const QByteArray said = standardErrorOf([&] { client.closeForTermination(); });
        // The values that were lost, named.
        QCOMPARE(said, "qs-client: Unable to write to " +
                           QDir::toNativeSeparators(notAFolder + "/QS.INI").toLocal8Bit() +
                           ". Not saved: ipserver=127.0.0.1, port=6000, ScreenOn=1\n");
        QVERIFY(events.isEmpty());
    }

    // A settings file that cannot be read is told where the user looks, the settings page's
    // log, as well as on standard error.
    void unreadSettingsAreLogged_data() {
        QTest::addColumn<bool>("folderInPlace");
        QTest::addColumn<QString>("said");
        QTest::addRow("a folder in the file's place")
            << true << " could not be read, and it is kept as it is";
        QTest::addRow("too large") << false
                                   << " was not read: it is larger than a settings file can be, "
                                      "and it is kept as it is";
    }

    void unreadSettingsAreLogged() {
        QFETCH(bool, folderInPlace);
        QFETCH(QString, said);
        QTemporaryDir documents;
        QVERIFY(documents.isValid());
        const QString ini = documents.filePath("QS.INI");
        QVERIFY(folderInPlace ? QDir().mkpath(ini) : TestFiles::writeTooLarge(ini));
        QStringList events;
        RecordingBoxes boxes(events);
        MainClient client(boxes, SettingsFile(documents.path()), LinkUnderTest::loopback(),
                          clockShowing(QTime(7, 5, 9)));
        const QByteArray complained = standardErrorOf([&] { client.readSettings(); });
        const QString line = QDir::toNativeSeparators(ini) + said;
        QCOMPARE(client.fields()->log(), "07:05:09 " + line);
        QCOMPARE(complained, "qs-client: " + line.toLocal8Bit() + "\n");
        QVERIFY(events.isEmpty());
    }

    // A log read the morning after says when the editor came and went, and which editor it was:
    // every line starts with the time of day, hours to seconds, and the connection's lines name
    // the editor's address and port.
    void logLinesTellTimeAndEditor() {
        QStringList events;
        RecordingBoxes boxes(events);
        auto ownedClock = clockShowing(QTime(23, 59, 58));
        HandClock &clock = *ownedClock;
        MainClient client(boxes, SettingsFile(m_documents.path()), LinkUnderTest::loopback(),
                          std::move(ownedClock));
        client.fields()->setPort(QString::number(m_editor.serverPort()));
        client.press("ConnectDisconnect");
        QVERIFY(m_editor.waitForNewConnection(10000));
        QTRY_VERIFY(client.indicatorConnected());
        clock.moveOn(3500);
        client.press("ConnectDisconnect");
        QVERIFY(!client.indicatorConnected());
        const QString editor = "127.0.0.1:" + QString::number(m_editor.serverPort());
        QCOMPARE(client.fields()->log(), "23:59:58 Client connected with server " + editor +
                                             "\n00:00:01 Client disconnected from server " +
                                             editor);
        QVERIFY(events.isEmpty());
    }

    void signalBeforeTheSettingsAreReadWritesNothing() {
        QFile::remove(m_documents.filePath("QS.INI"));
        QStringList events;
        RecordingBoxes boxes(events);
        MainClient client(boxes, SettingsFile(m_documents.path()),
                          LinkUnderTest::loopback(m_editor.serverPort()));
        client.closeForTermination();
        QVERIFY(!QFile::exists(m_documents.filePath("QS.INI")));
    }

    void closingTheWindowClosesTheConnectionWithoutLogLine() {
        QStringList events;
        RecordingBoxes boxes(events);
        QTcpSocket *peer = nullptr;
        {
            MainClient client(boxes, SettingsFile(m_documents.path()),
                              LinkUnderTest::loopback(m_editor.serverPort()),
                              clockShowing(QTime(12, 0)));
            client.fields()->setPort(QString::number(m_editor.serverPort()));
            client.link()->connectOrDisconnect();
            QVERIFY(m_editor.waitForNewConnection(10000));
            peer = m_editor.nextPendingConnection();
            QCOMPARE(client.fields()->log(), "12:00:00 Client connected with server 127.0.0.1:" +
                                                 QString::number(m_editor.serverPort()));
            QVERIFY(client.indicatorConnected());
            client.press("move_client");
            client.press("Button3");
            QVERIFY(events.isEmpty());
        }
        // The editor got both lines and then the end of the stream.
        const QByteArray expected = "move_client\r\nmove_client\r\n";
        QByteArray got = peer->readAll();
        while (peer->state() == QAbstractSocket::ConnectedState && peer->waitForReadyRead(10000))
            got += peer->readAll();
        QCOMPARE(got, expected);
        QCOMPARE(peer->state(), QAbstractSocket::UnconnectedState);
    }
};

QTEST_GUILESS_MAIN(MainClientLinkTest)
#include "tst_main_client_link.moc"
