#include "LinkTestSupport.h"
#include "MessageTexts.h"
#include "PrivateNetwork.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sched.h>

namespace {

using MessageTexts::kNoConnection;
using MessageTexts::kTickFailed;

} // namespace

// A network that fails quietly: the client and the stand-in editor are hosts of their own,
// each plugged into a switch (a bridge in a third namespace), so that the editor's computer can
// drop off the network, and come back, while the client's own link stays up. The link runs in
// this process, moved into the client's namespace, with the program's own ports and broadcast;
// nothing here reaches the host's network.
class LinkSilenceTest : public QObject {
    Q_OBJECT

private:
    PrivateNetwork m_network;
    QString m_clientNs;
    QString m_editorNs;
    QString m_switchNs;
    QString m_clientEnd;
    QString m_editorPort; // the editor's cable, at the switch
    QProcess m_editor;
    QString m_editorOutput;
    std::unique_ptr<LinkUnderTest> m_t;

    static QString editorProgram() { return PrivateNetwork::built("../tools/qs-editor/qs-editor"); }

    void startEditor() {
        m_editor.disconnect(this);
        m_editorOutput.clear();
        connect(&m_editor, &QProcess::readyReadStandardOutput, this, [this] {
            m_editorOutput += QString::fromLocal8Bit(m_editor.readAllStandardOutput());
        });
        m_editor.start(QStringLiteral("ip"),
                       {"netns", "exec", m_editorNs, editorProgram(), "--announce", "10.233.0.2"});
        QVERIFY(m_editor.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(m_editorOutput.contains("listening on TCP port 6000"), 20000);
    }

    void stopEditor() {
        if (m_editor.state() != QProcess::NotRunning) {
            m_editor.kill();
            m_editor.waitForFinished(10000);
        }
        m_editor.disconnect(this);
    }

    // The editor's computer drops off the network, or comes back: its cable at the switch.
    void editorOnNetwork(bool on) {
        QVERIFY2(m_network.ip({"-n", m_switchNs, "link", "set", m_editorPort, on ? "up" : "down"}),
                 qPrintable(m_network.failure()));
    }

    // The lines the editor has received, in order, over all its connections.
    QStringList editorLines() const {
        QStringList lines;
        const QStringList output = m_editorOutput.split('\n');
        for (const QString &line : output) {
            const qsizetype at = line.indexOf(QRegularExpression(" line \\d+: "));
            if (at >= 0)
                lines.append(line.mid(line.indexOf(": ", at) + 2).trimmed());
        }
        return lines;
    }

    // A link with the program's own endpoints, in the client's namespace.
    void startLink() {
        m_t = std::make_unique<LinkUnderTest>(DiscoveryEndpoints());
        QCOMPARE(m_t->link->start(), std::nullopt);
    }

    void waitConnected() {
        QTRY_VERIFY_WITH_TIMEOUT(m_t->indicatorConnected(), 10000);
        QVERIFY(m_t->link->connection().checkOpen().value_or(false));
        m_t->events.clear();
    }

private slots:
    void initTestCase() {
        if (const QString missing = PrivateNetwork::unavailable(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY2(QFileInfo(editorProgram()).isExecutable(), "qs-editor is not built");
        if (!m_network.addSwitch("switch", &m_switchNs) ||
            !m_network.addHost("client", &m_clientNs) ||
            !m_network.addHost("editor", &m_editorNs) ||
            !m_network.plug(m_editorNs, "10.233.0.2/24", m_switchNs, &m_editorPort)) {
            const QString failure = m_network.failure();
            m_network.removeAll();
            QSKIP(qPrintable("network namespaces cannot be made here: " + failure));
        }
        // The client's cable has no address yet: each test gives its own.
        QString clientPort;
        QVERIFY2(m_network.plug(m_clientNs, QString(), m_switchNs, &clientPort),
                 qPrintable(m_network.failure()));
        m_clientEnd = m_network.lastEnd();
        // Only this thread moves; it makes every socket of the link.
        const int ns = ::open(qPrintable("/run/netns/" + m_clientNs), O_RDONLY | O_CLOEXEC);
        QVERIFY(ns >= 0);
        QCOMPARE(::setns(ns, CLONE_NEWNET), 0);
        ::close(ns);
    }

    void init() {
        // The client on the network, with its default route, as a tablet on Wi-Fi.
        QVERIFY2(
            m_network.ip({"-n", m_clientNs, "addr", "flush", "dev", m_clientEnd}) &&
                m_network.ip(
                    {"-n", m_clientNs, "addr", "add", "10.233.0.1/24", "dev", m_clientEnd}) &&
                m_network.ip({"-n", m_clientNs, "route", "replace", "default", "dev", m_clientEnd}),
            qPrintable(m_network.failure()));
        editorOnNetwork(true);
    }

    void cleanup() {
        if (m_t)
            m_t->link->commandLink()->closeSilently();
        m_t.reset();
        stopEditor();
    }

    void cleanupTestCase() {
        cleanup();
        m_network.removeAll();
    }

    void vanishedEditorIsNoticedWhileIdle_data() {
        QTest::addColumn<bool>("editorRestarts");
        QTest::addRow("its network drops and comes back") << false;
        QTest::addRow("its computer goes off, then starts the editor again") << true;
    }

    void vanishedEditorIsNoticedWhileIdle() {
        // The client sits idle; the editor's computer vanishes without a word. The connection
        // ends within the keepalive's limit, as if the editor had closed it: no box. When the
        // computer is back, the client finds the editor by itself, and the next press reaches
        // it once.
        QFETCH(bool, editorRestarts);
        startEditor();
        startLink();
        waitConnected();

        editorOnNetwork(false);
        if (editorRestarts)
            stopEditor();
        QElapsedTimer silence;
        silence.start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_t->indicatorConnected(), 20000);
        const qint64 noticedMs = silence.elapsed();
        qInfo("the vanished editor was noticed after %lld ms", noticedMs);
        QVERIFY(noticedMs >= TcpConnection::kKeepAliveIdleS * 1000);
        QCOMPARE(m_t->events, (QStringList{MessageTexts::disconnectedLog(6000, "10.233.0.2"),
                                           "indicator: not connected", "discovery: started"}));
        QVERIFY(m_t->link->discovery().running());

        if (editorRestarts)
            startEditor();
        editorOnNetwork(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_t->indicatorConnected(), 10000);
        const int before = int(editorLines().size());
        QVERIFY(m_t->link->commandLink()->sendCommand("k1"));
        QTRY_COMPARE_WITH_TIMEOUT(editorLines().mid(before), QStringList{"k1"}, 5000);
        QVERIFY(m_t->boxes.texts.isEmpty());
    }

    void lineInFlightToAVanishedEditorEndsTheConnection() {
        // The editor vanishes just before a line is written without an answer to wait for (the
        // one written on leaving the cursor page). Keepalive does not probe while a line waits
        // for its acknowledgement; the limit on unacknowledged data ends the connection, within
        // about 13 s instead of the system's quarter of an hour.
        startEditor();
        startLink();
        waitConnected();
        editorOnNetwork(false);
        QElapsedTimer silence;
        silence.start();
        QVERIFY(m_t->link->commandLink()->writeLineUnanswered("move_client"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_t->indicatorConnected(), 25000);
        const qint64 noticedMs = silence.elapsed();
        qInfo("the line in flight ended the connection after %lld ms", noticedMs);
        QVERIFY(noticedMs >= TcpConnection::kUnacknowledgedLimitMs - 1000);
        QCOMPARE(m_t->events, (QStringList{MessageTexts::disconnectedLog(6000, "10.233.0.2"),
                                           "indicator: not connected", "discovery: started"}));
    }

    void lineDuringSilenceIsNeverDeliveredLate() {
        // The network goes silent while both run on. A press then fails at the end of its wait
        // (nothing acknowledged the line), with the box of a failed exchange, and the connection
        // is ended so that the line is dropped; the log says that the line had left the device,
        // since the client cannot know whether it got through. The next press finds no
        // connection. When the network is back, the editor is found again, and neither line
        // ever reaches it.
        startEditor();
        startLink();
        waitConnected();
        QVERIFY(m_t->link->commandLink()->sendCommand("k1"));
        QTRY_COMPARE_WITH_TIMEOUT(editorLines(), QStringList{"k1"}, 5000);
        m_t->events.clear();

        editorOnNetwork(false);
        QVERIFY(m_t->link->commandLink()->sendCommand("k2"));
        QCOMPARE(m_t->events, (QStringList{MessageTexts::disconnectedLog(6000, "10.233.0.2"),
                                           "indicator: not connected", "discovery: started",
                                           "log: Line k2 may have been received by the server",
                                           "box: " + kNoConnection}));
        QVERIFY(m_t->link->commandLink()->sendCommand("k3"));
        QCOMPARE(m_t->boxes.texts, (QStringList{kNoConnection, kNoConnection}));

        editorOnNetwork(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_t->indicatorConnected(), 10000);
        QVERIFY(m_t->link->commandLink()->sendCommand("k4"));
        QTRY_COMPARE_WITH_TIMEOUT(editorLines(), (QStringList{"k1", "k4"}), 5000);
        // The system would have sent the lost line again within seconds of the network's
        // return; nothing comes.
        QTest::qWait(3000);
        QCOMPARE(editorLines(), (QStringList{"k1", "k4"}));
    }

    // The line reaches the editor, but nothing comes back for a while: the editor's computer
    // cannot send (its route to the client is a black hole), so neither its acknowledgement nor
    // its answer leaves it until the route is back. Whatever the timing, a press the editor
    // entered is never reported as simply failed: it is accepted, or the log says that the
    // line may have been received.
    void lineWhoseAcknowledgementIsHeldBack_data() {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("not held") << 0 << true;
        // The editor's system sends again as soon as it can, well within the answer's wait.
        QTest::addRow("held half a second") << 500 << true;
        QTest::addRow("held past the answer's wait") << TcpConnection::kReadWaitMs + 500 << false;
    }

    void lineWhoseAcknowledgementIsHeldBack() {
        QFETCH(int, heldMs);
        QFETCH(bool, accepted);
        startEditor();
        startLink();
        waitConnected();
        const QStringList blackHole{"-n", m_editorNs, "route", "add", "blackhole", "10.233.0.1/32"};
        // The route comes back from another process: the press holds this thread meanwhile.
        QProcess routeBack;
        if (heldMs > 0) {
            QVERIFY2(m_network.ip(blackHole), qPrintable(m_network.failure()));
            routeBack.start("sh", {"-c", QString("sleep %1; ip -n %2 route del blackhole "
                                                 "10.233.0.1/32")
                                             .arg(heldMs / 1000.0)
                                             .arg(m_editorNs)});
            QVERIFY(routeBack.waitForStarted(5000));
        }
        QVERIFY(m_t->link->commandLink()->sendCommand("k2"));
        QVERIFY(heldMs == 0 || routeBack.waitForFinished(10000));

        // The editor entered the sign once.
        QTRY_COMPARE_WITH_TIMEOUT(editorLines(), QStringList{"k2"}, 5000);
        const QString mayHave = "log: Line k2 may have been received by the server";
        if (accepted) {
            QVERIFY(m_t->boxes.texts.isEmpty());
            QVERIFY(m_t->indicatorConnected());
            QVERIFY(!m_t->events.contains(mayHave));
        } else {
            // Not claimed lost: the box says there is no connection now, and the log says the
            // line may have got through.
            QCOMPARE(m_t->boxes.texts, QStringList{kNoConnection});
            QVERIFY2(m_t->events.contains(mayHave), qPrintable(m_t->events.join('\n')));
            // The editor is found again, and a later press goes through once.
            QTRY_VERIFY_WITH_TIMEOUT(m_t->indicatorConnected(), 10000);
            QVERIFY(m_t->link->commandLink()->sendCommand("k3"));
            QTRY_COMPARE_WITH_TIMEOUT(editorLines(), (QStringList{"k2", "k3"}), 5000);
        }
        QTest::qWait(500);
        QCOMPARE(editorLines().count("k2"), 1);
    }

    void noNetworkAtStart_data() {
        QTest::addColumn<bool>("boxLeftOpen");
        QTest::addRow("the box answered at once") << false;
        // An unattended tablet on a stand: nobody presses OK.
        QTest::addRow("the box left open") << true;
    }

    void noNetworkAtStart() {
        // A tablet whose Wi-Fi is not up yet: no address, no route. The first request cannot go
        // out and the box says so, once; the requests go on silently, behind the box if it is
        // still open, and once the network is up the editor is found without a restart. A box
        // still open then closes by itself: what it says no longer holds.
        QFETCH(bool, boxLeftOpen);
        startEditor();
        QVERIFY(m_network.ip({"-n", m_clientNs, "addr", "flush", "dev", m_clientEnd}));
        m_network.ip({"-n", m_clientNs, "route", "del", "default"});
        m_t = std::make_unique<LinkUnderTest>(DiscoveryEndpoints());
        if (boxLeftOpen)
            m_t->boxes.leftOpen = QStringList{kTickFailed};
        // The network comes back 4.5 s into the run, whether or not the box is open then (an
        // open box runs the event loop of its own, where this comes due too).
        // Timers of this test's own, which end with it.
        QElapsedTimer sinceNetworkBack;
        bool networkBack = false;
        QTimer networkReturns;
        networkReturns.setSingleShot(true);
        QObject::connect(&networkReturns, &QTimer::timeout, [&] {
            networkBack =
                m_network.ip(
                    {"-n", m_clientNs, "addr", "add", "10.233.0.1/24", "dev", m_clientEnd}) &&
                m_network.ip({"-n", m_clientNs, "route", "replace", "default", "dev", m_clientEnd});
            sinceNetworkBack.start();
        });
        networkReturns.start(4500);
        // A box that never closes by itself is answered at last, so that the test ends.
        QTimer userAnswers;
        userAnswers.setSingleShot(true);
        QObject::connect(&userAnswers, &QTimer::timeout, [&] { m_t->boxes.pressOkOnAll(); });
        userAnswers.start(13000);
        qint64 connectedAfterMs = -1;
        QObject::connect(&m_t->link->connection(), &TcpConnection::opened, [&] {
            connectedAfterMs = sinceNetworkBack.isValid() ? sinceNetworkBack.elapsed() : -1;
        });
        QCOMPARE(m_t->link->start(), std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(m_t->indicatorConnected(), 15000);
        QVERIFY(networkBack);
        // The requests went on, the box open or not: the editor was found within two periods
        // of the network's return.
        QVERIFY2(connectedAfterMs >= 0 && connectedAfterMs <= 2 * DiscoveryEndpoints().periodMs,
                 qPrintable(
                     QString("connected %1 ms after the network came back").arg(connectedAfterMs)));
        QCOMPARE(m_t->boxes.texts, QStringList{kTickFailed});
        // A box still open closes once the connection has opened; an answered one is gone.
        if (!boxLeftOpen) {
            QCOMPARE(m_t->events.filter("box"), QStringList{"box: " + kTickFailed});
            return;
        }
        QCOMPARE(m_t->events.filter("box"),
                 (QStringList{"box: " + kTickFailed, "box closed: " + kTickFailed}));
        const qsizetype opened =
            m_t->events.indexOf(MessageTexts::connectedLog(6000, "10.233.0.2"));
        QVERIFY(opened >= 0 && opened < m_t->events.indexOf("box closed: " + kTickFailed));
    }

    void ownAddressChangeIsFollowed() {
        // A new lease: the address the connection runs from goes away. The connection ends at
        // once, and the editor is found again from the new address.
        startEditor();
        startLink();
        waitConnected();
        QCOMPARE(m_t->link->connection().localAddress(), QHostAddress("10.233.0.1"));
        QVERIFY(
            m_network.ip({"-n", m_clientNs, "addr", "del", "10.233.0.1/24", "dev", m_clientEnd}) &&
            m_network.ip({"-n", m_clientNs, "addr", "add", "10.233.0.11/24", "dev", m_clientEnd}) &&
            m_network.ip({"-n", m_clientNs, "route", "replace", "default", "dev", m_clientEnd}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_t->indicatorConnected(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(m_t->indicatorConnected(), 10000);
        QCOMPARE(m_t->link->connection().localAddress(), QHostAddress("10.233.0.11"));
        QCOMPARE(
            m_t->events,
            (QStringList{MessageTexts::disconnectedLog(6000, "10.233.0.2"),
                         "indicator: not connected", "discovery: started", "discovery: stopped",
                         MessageTexts::connectedLog(6000, "10.233.0.2"), "indicator: connected"}));
        QVERIFY(m_t->link->commandLink()->sendCommand("k1"));
        QTRY_COMPARE_WITH_TIMEOUT(editorLines(), QStringList{"k1"}, 5000);
        QVERIFY(m_t->boxes.texts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LinkSilenceTest)
#include "tst_link_silence.moc"
