#include "LinkTestSupport.h"
#include "MessageTexts.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTest>

namespace {

using MessageTexts::kNoConnection;
using MessageTexts::kNotFound;
using MessageTexts::kTickFailed;

} // namespace

// Discovery against an editor played by this process: requests go to a socket on 127.0.0.1,
// answers come from it to the client's listening port.
class DiscoveryTest : public QObject {
    Q_OBJECT

private:
    QUdpSocket m_editorUdp;
    QTcpServer m_editorTcp;
    std::unique_ptr<LinkUnderTest> m_t;
    quint16 m_listenPort = 0;

    ServerLink &link() { return *m_t->link; }
    Discovery &discovery() { return m_t->link->discovery(); }
    QStringList &events() { return m_t->events; }

    void answer(const QByteArray &payload) {
        QCOMPARE(m_editorUdp.writeDatagram(payload, QHostAddress::LocalHost, m_listenPort),
                 qint64(payload.size()));
    }

    // Sends one answer and waits (bounded) until the client has taken it.
    void answerAndWait(const QByteArray &payload) {
        answer(payload);
        QTRY_VERIFY(discovery().hasPendingDatagrams());
        QTRY_VERIFY(!discovery().hasPendingDatagrams());
    }

    // One answer, then the end of its round: an answer that does not name the address used
    // last is connected to once the round has given that editor its time to answer too.
    void answerAndEndRound(const QByteArray &payload) {
        answerAndWait(payload);
        discovery().nextRound();
    }

    // The editor's listener has a connection, whether the event loop has taken it already or
    // it is still on its way.
    bool editorAccepted() {
        return m_editorTcp.hasPendingConnections() || m_editorTcp.waitForNewConnection(10000);
    }

    // The editor answers and is connected to; its end of the connection, or null.
    QTcpSocket *connectedThroughDiscovery() {
        answerAndEndRound(editorAddress());
        return editorAccepted() ? m_editorTcp.nextPendingConnection() : nullptr;
    }

    QByteArray editorAddress() const {
        return "127.0.0.1m" + QByteArray::number(m_editorTcp.serverPort());
    }

private slots:
    void init() {
        QVERIFY(m_editorUdp.bind(QHostAddress::LocalHost, 0));
        QVERIFY(m_editorTcp.listen(QHostAddress::LocalHost, 0));
        m_listenPort = freeUdpPort();
        DiscoveryEndpoints endpoints = LinkUnderTest::loopback(m_editorUdp.localPort(), 3600000);
        endpoints.listenPort = m_listenPort;
        m_t = std::make_unique<LinkUnderTest>(endpoints);
        QCOMPARE(link().start(), std::nullopt);
        QVERIFY(discovery().running());
        QVERIFY(discovery().isOpen());
        events().clear();
    }

    void cleanup() {
        m_t.reset();
        m_editorUdp.close();
        m_editorTcp.close();
    }

    void tickSendsTheRequestFromTheListeningPort() {
        discovery().nextRound();
        QVERIFY(m_editorUdp.waitForReadyRead(10000));
        const QNetworkDatagram request = m_editorUdp.receiveDatagram();
        QCOMPARE(request.data(), QByteArray("qs"));
        QCOMPARE(request.senderPort(), int(m_listenPort));
        QCOMPARE(events(), QStringList());
    }

    void answerConnects() {
        answerAndWait(editorAddress());
        // Another editor, the one used last, may still answer in this round.
        QCOMPARE(events(), QStringList());
        QCOMPARE(m_t->fields.port(), QString("6000"));
        discovery().nextRound();
        QCOMPARE(m_t->fields.host(), QString("127.0.0.1"));
        QCOMPARE(m_t->fields.port(), QString::number(m_editorTcp.serverPort()));
        QVERIFY(editorAccepted());
        QCOMPARE(events(), (QStringList{"discovery: stopped",
                                        MessageTexts::connectedLog(m_editorTcp.serverPort()),
                                        "indicator: connected"}));
    }

    void answersThatFail_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        // The log's line of the failed connect.
        QTest::addColumn<QString>("logged");
        using MessageTexts::badPortLog;
        QTest::addRow("no host") << QByteArray("m6000") << ""
                                 << "6000"
                                 << MessageTexts::notConnectedLog("", "6000", "Host not assigned.");
        QTest::addRow("no port") << QByteArray("10.0.0.1m") << "10.0.0.1"
                                 << "" << badPortLog("");
        QTest::addRow("m inside a host name") << QByteArray("homepcm6000") << "ho"
                                              << "epcm6000" << badPortLog("epcm6000");
        QTest::addRow("line end after the port") << QByteArray("127.0.0.1m6000\r\n") << "127.0.0.1"
                                                 << "6000\r\n"
                                                 << badPortLog("6000\\r\\n");
        QTest::addRow("byte above 0x7F")
            << QByteArray("127.0.0.1m60\xe9") << "127.0.0.1" << QString("60") + QChar(0xFFFD)
            << badPortLog(QString("60") + QChar(0xFFFD));
        QTest::addRow("second m stays in the port") << QByteArray("127.0.0.1m60m0") << "127.0.0.1"
                                                    << "60m0" << badPortLog("60m0");
    }

    void answersThatFail() {
        QFETCH(QByteArray, payload);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, logged);
        answerAndEndRound(payload);
        QCOMPARE(m_t->fields.host(), host);
        QCOMPARE(m_t->fields.port(), port);
        // The log says why, the box once, then discovery goes on looking in the background.
        QCOMPARE(events(), (QStringList{"discovery: stopped", logged, "box: " + kNotFound,
                                        "discovery: started"}));
        // The endpoint stays open: a later answer still connects.
        answerAndEndRound(editorAddress());
        QVERIFY(m_t->indicatorConnected());
    }

    void answersThatChangeNothing_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addRow("no m") << QByteArray("ok");
        QTest::addRow("empty datagram") << QByteArray();
        QTest::addRow("upper-case M") << QByteArray("10.0.0.1M6000");
        QTest::addRow("21 bytes") << QByteArray("127.0.0.1m") + QByteArray(11, '0');
        QTest::addRow("a kilobyte") << QByteArray(1024, 'm');
    }

    void answersThatChangeNothing() {
        QFETCH(QByteArray, payload);
        answerAndWait(payload);
        // Past the settle time and the round's end: an answer taken would have been connected
        // to by now, or at least tried.
        m_t->clock->moveOn(ServerLink::kSettleMs);
        discovery().nextRound();
        QCOMPARE(m_t->fields.host(), QString("127.0.0.1"));
        QCOMPARE(m_t->fields.port(), QString("6000"));
        QCOMPARE(events(), QStringList());
        QVERIFY(discovery().running());
    }

    void answerOfTwentyBytes() {
        // The port with leading zeros fills the answer up to exactly 20 bytes.
        const QByteArray payload =
            "127.0.0.1m" + QByteArray::number(m_editorTcp.serverPort()).rightJustified(10, '0');
        QCOMPARE(payload.size(), 20);
        answerAndEndRound(payload);
        QVERIFY(editorAccepted());
        QVERIFY(m_t->indicatorConnected());
    }

    void answerWhileConnected() {
        QTcpSocket *peer = connectedThroughDiscovery();
        QVERIFY(peer);
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        // The connection button while connected: discovery runs again.
        link().searchAgain();
        discovery().nextRound();
        events().clear();

        answerAndEndRound("127.0.0.1m" + QByteArray::number(other.serverPort()));
        // The fields keep the address of the editor connected to, nothing is shown, discovery
        // stops, and the connection goes on with its old peer.
        QCOMPARE(m_t->fields.port(), QString::number(m_editorTcp.serverPort()));
        QCOMPARE(events(), QStringList{"discovery: stopped"});
        QVERIFY(link().commandLink()->writeLineUnanswered("k1"));
        QCOMPARE(receivedBy(peer, 4), QByteArray("k1\r\n"));
        QVERIFY(!other.hasPendingConnections());
    }

    // Connected to one editor, the user types another's address and presses Connect: the
    // connection goes there. When it cannot be made, what the user typed stays in the fields,
    // and the editor discovery finds meanwhile is connected to and named by the log alone.
    void typedAddressThatFailsStaysTyped() {
        QTcpSocket *peer = connectedThroughDiscovery();
        QVERIFY(peer);
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost, 0));
        const QString typedPort = QString::number(gone.serverPort());
        gone.close();
        const quint16 editorPort = m_editorTcp.serverPort();
        events().clear();

        m_t->fields.setPort(typedPort);
        link().connectOrDisconnect();
        QTRY_COMPARE(m_t->boxes.texts, QStringList{kNotFound});
        // The editor connected to before heard the connection end.
        QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
        answerAndEndRound(editorAddress());
        QVERIFY(editorAccepted());
        QCOMPARE(events(),
                 (QStringList{MessageTexts::disconnectedLog(editorPort), "indicator: not connected",
                              "discovery: started", "discovery: stopped",
                              MessageTexts::notConnectedLog("127.0.0.1", typedPort,
                                                            MessageTexts::kRefusedConnect),
                              "box: " + kNotFound, "discovery: started", "discovery: stopped",
                              MessageTexts::connectedLog(editorPort), "indicator: connected"}));
        QCOMPARE(m_t->fields.host(), QString("127.0.0.1"));
        QCOMPARE(m_t->fields.port(), typedPort);

        // Once the user presses the connection button, what discovery finds is shown again.
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        m_editorTcp.nextPendingConnection()->disconnectFromHost();
        QTRY_VERIFY(!m_t->indicatorConnected());
        QCOMPARE(m_t->fields.port(), typedPort);
        link().searchAgain();
        discovery().nextRound();
        answerAndEndRound("127.0.0.1m" + QByteArray::number(other.serverPort()));
        QVERIFY(other.hasPendingConnections() || other.waitForNewConnection(10000));
        QCOMPARE(m_t->fields.port(), QString::number(other.serverPort()));
    }

    void answerWhileAnotherHandlersBoxIsOpen() {
        // A press with no connection shows its box; the editor used last answers meanwhile.
        m_t->fields.setPort(QString::number(m_editorTcp.serverPort()));
        m_t->boxes.whileOpen = [this](const QString &) {
            answer(editorAddress());
            QTRY_VERIFY(m_t->indicatorConnected());
        };
        QVERIFY(link().commandLink()->sendCommand("k1"));
        // The rest of the press runs once its box is closed, over the new connection.
        QCOMPARE(events(), (QStringList{"box: " + kNoConnection, "discovery: stopped",
                                        MessageTexts::connectedLog(m_editorTcp.serverPort()),
                                        "indicator: connected", "discovery: started",
                                        "indicator: not connected"}));
        QVERIFY(link().connection().checkOpen().value_or(false));
    }

    void nextAnswerWaitsForTheHandlerBefore() {
        // The address used last is answered for, its connect fails and shows its box; a second
        // answer that comes while that box is open is handled only after the first handler has
        // returned.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 closedPort = closed.serverPort();
        closed.close();
        m_t->fields.setPort(QString::number(closedPort));
        connect(&discovery(), &Discovery::answerTaken, this,
                [this](const QString &host, const QString &port) {
                    events().append("answer: " + host + ":" + port);
                });
        m_t->boxes.whileOpen = [this](const QString &) {
            m_t->boxes.whileOpen = nullptr;
            answer(editorAddress());
            QTRY_VERIFY(discovery().hasPendingDatagrams());
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
            events().append("box closed");
        };
        answer("127.0.0.1m" + QByteArray::number(closedPort));
        QTRY_VERIFY(events().contains("box closed"));
        QTRY_VERIFY(!discovery().hasPendingDatagrams());
        discovery().nextRound();
        QVERIFY(m_t->indicatorConnected());
        const QString editorPort = QString::number(m_editorTcp.serverPort());
        // Each answer is recorded once its handler has returned.
        QCOMPARE(
            events(),
            (QStringList{"discovery: stopped",
                         MessageTexts::notConnectedLog("127.0.0.1", QString::number(closedPort),
                                                       MessageTexts::kRefusedConnect),
                         "box: " + kNotFound, "box closed", "discovery: started",
                         "answer: 127.0.0.1:" + QString::number(closedPort),
                         "answer: 127.0.0.1:" + editorPort, "discovery: stopped",
                         MessageTexts::connectedLog(m_editorTcp.serverPort()),
                         "indicator: connected"}));
    }

    void userDisconnectSticks_data() {
        QTest::addColumn<bool>("byConnectButton");
        QTest::addRow("connected again by Connect Disconnect") << true;
        QTest::addRow("found again after the connection button") << false;
    }

    void userDisconnectSticks() {
        // The user disconnects: the editor's answers, a press and the rounds that pass change
        // nothing, until the user asks for the editor again.
        QFETCH(bool, byConnectButton);
        answerAndEndRound(editorAddress());
        QVERIFY(editorAccepted());
        link().connectOrDisconnect();
        events().clear();
        answerAndEndRound(editorAddress());
        QVERIFY(link().commandLink()->sendCommand("k1"));
        discovery().nextRound();
        QCOMPARE(events(), QStringList{"box: " + kNoConnection});
        QVERIFY(!discovery().running());
        QVERIFY(!m_t->indicatorConnected());

        events().clear();
        if (byConnectButton) {
            link().connectOrDisconnect();
        } else {
            link().searchAgain();
            discovery().nextRound();
            // The fields hold the editor used last: its answer is taken at once.
            answerAndWait(editorAddress());
        }
        QVERIFY(m_t->indicatorConnected());
        QVERIFY(events().endsWith("indicator: connected"));
    }

    void editorUsedLastWinsTheRound_data() {
        QTest::addColumn<bool>("usedLastAnswers");
        QTest::addRow("the editor used last answers second") << true;
        QTest::addRow("only another editor answers") << false;
    }

    void editorUsedLastWinsTheRound() {
        // Two editors on the network; the settings name the one used last. Another answers
        // first in the round.
        QFETCH(bool, usedLastAnswers);
        QTcpServer another;
        QVERIFY(another.listen(QHostAddress::LocalHost, 0));
        m_t->fields.setPort(QString::number(m_editorTcp.serverPort()));
        answerAndWait("127.0.0.1m" + QByteArray::number(another.serverPort()));
        if (usedLastAnswers)
            answerAndWait(editorAddress());
        discovery().nextRound();
        QTcpServer &chosen = usedLastAnswers ? m_editorTcp : another;
        QTcpServer &passedOver = usedLastAnswers ? another : m_editorTcp;
        QVERIFY(chosen.hasPendingConnections() || chosen.waitForNewConnection(10000));
        QVERIFY(!passedOver.hasPendingConnections());
        QCOMPARE(m_t->fields.port(), QString::number(chosen.serverPort()));
        QCOMPARE(events(),
                 (QStringList{"discovery: stopped", MessageTexts::connectedLog(chosen.serverPort()),
                              "indicator: connected"}));
        // The next round has nothing left over to connect to.
        discovery().nextRound();
        QVERIFY(!passedOver.waitForNewConnection(200));
    }

    // Editors on one network answer within milliseconds of the request: once a round's first
    // answer has come, the editor used last has the settle time to answer too, and then the
    // first answer is connected to, without waiting for the round to end.
    void answersSettleAfterTheFirst_data() {
        QTest::addColumn<int>("usedLastAnswersAtMs"); // -1: it never answers
        QTest::addColumn<bool>("usedLastIsTaken");
        QTest::addRow("one editor, not the one used last") << -1 << false;
        QTest::addRow("the editor used last answers 250 ms after another") << 250 << true;
        QTest::addRow("the editor used last answers at once after another") << 0 << true;
    }

    void answersSettleAfterTheFirst() {
        QFETCH(int, usedLastAnswersAtMs);
        QFETCH(bool, usedLastIsTaken);
        HandClock &clock = *m_t->clock;
        QTcpServer another;
        QVERIFY(another.listen(QHostAddress::LocalHost, 0));
        m_t->fields.setPort(QString::number(m_editorTcp.serverPort()));

        answerAndWait("127.0.0.1m" + QByteArray::number(another.serverPort()));
        QCOMPARE(events(), QStringList());
        if (usedLastAnswersAtMs >= 0) {
            clock.moveTo(usedLastAnswersAtMs);
            QCOMPARE(events(), QStringList());
            answerAndWait(editorAddress());
        }
        // Nothing before the settle time has passed since the first answer, unless the editor
        // used last has answered.
        clock.moveTo(ServerLink::kSettleMs - 1);
        QCOMPARE(events().isEmpty(), !usedLastIsTaken);
        clock.moveTo(ServerLink::kSettleMs);

        QTcpServer &chosen = usedLastIsTaken ? m_editorTcp : another;
        QTcpServer &passedOver = usedLastIsTaken ? another : m_editorTcp;
        QVERIFY(chosen.hasPendingConnections() || chosen.waitForNewConnection(10000));
        QCOMPARE(m_t->fields.port(), QString::number(chosen.serverPort()));
        QCOMPARE(events(),
                 (QStringList{"discovery: stopped", MessageTexts::connectedLog(chosen.serverPort()),
                              "indicator: connected"}));
        // Neither a later moment nor the round's end makes a second connect.
        QVERIFY(!clock.waiting());
        discovery().nextRound();
        QVERIFY(!passedOver.waitForNewConnection(200));
    }

    void failedAddressIsLeftAloneForAWhile() {
        // An editor announces a port where nothing listens. Its connect fails once with the box;
        // the same answer in the next rounds is not connected to again until its pause (here
        // 400 ms) has passed, then fails without a box, and its pause doubles.
        m_t.reset();
        DiscoveryEndpoints endpoints = LinkUnderTest::loopback(m_editorUdp.localPort());
        endpoints.listenPort = m_listenPort;
        endpoints.retryAfterFailureMs = 400;
        m_t = std::make_unique<LinkUnderTest>(endpoints);
        QCOMPARE(link().start(), std::nullopt);
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QByteArray stale = "127.0.0.1m" + QByteArray::number(closed.serverPort());
        const QString refused = MessageTexts::notConnectedLog(
            "127.0.0.1", QString::number(closed.serverPort()), MessageTexts::kRefusedConnect);
        closed.close();
        events().clear();
        const QStringList attempt{"discovery: stopped", refused, "discovery: started"};

        // The pauses run on the link's clock, which only this test moves on.
        HandClock &clock = *m_t->clock;
        answerAndEndRound(stale);
        QCOMPARE(events(), (QStringList{"discovery: stopped", refused, "box: " + kNotFound,
                                        "discovery: started"}));
        events().clear();
        clock.moveOn(400);
        answerAndEndRound(stale);
        QCOMPARE(events(), QStringList());
        clock.moveOn(1);
        answerAndEndRound(stale);
        QCOMPARE(events(), attempt);
        events().clear();
        // Doubled: 800 ms from this failure.
        clock.moveOn(800);
        answerAndEndRound(stale);
        QCOMPARE(events(), QStringList());
        clock.moveOn(1);
        answerAndEndRound(stale);
        QCOMPARE(events(), attempt);
        // Another editor is connected to at once all the while.
        events().clear();
        answerAndEndRound(editorAddress());
        QVERIFY(m_t->indicatorConnected());
        QVERIFY(m_t->boxes.texts.size() == 1);
    }

    void askingAgainEndsThePauseOfAFailedAddress() {
        // The editor's computer dropped the connect (a firewall, a restart); the editor then
        // listens there again while its address is left alone. The user's press on the plug is
        // one attempt, not a loop: the address is tried at once.
        QTcpServer editor;
        QVERIFY(editor.listen(QHostAddress::LocalHost, 0));
        const quint16 port = editor.serverPort();
        const QByteArray address = "127.0.0.1m" + QByteArray::number(port);
        editor.close();
        answerAndEndRound(address);
        QVERIFY(events().contains("box: " + kNotFound));

        QVERIFY(editor.listen(QHostAddress::LocalHost, port));
        events().clear();
        answerAndEndRound(address);
        QVERIFY(!editor.waitForNewConnection(200));
        QCOMPARE(events(), QStringList());

        link().searchAgain();
        discovery().nextRound();
        answerAndEndRound(address);
        QVERIFY(editor.hasPendingConnections() || editor.waitForNewConnection(10000));
        QVERIFY(m_t->indicatorConnected());
    }

    void manyAnswersMakeOneConnectEachRound_data() {
        QTest::addColumn<int>("before");    // failing answers waiting when the round ends
        QTest::addColumn<int>("whileOpen"); // failing answers sent while its box is open
        QTest::addRow("100 answers xm0") << 100 << 0;
        QTest::addRow("1 answer, 99 more while its box is open") << 1 << 99;
    }

    void manyAnswersMakeOneConnectEachRound() {
        // Answers announcing port 0 fail at once. However many come, a round ends in one
        // connect, to its first answer, and one box is shown for them all; the answers that
        // come while that box is open make the next round's connect, which shows none.
        QFETCH(int, before);
        QFETCH(int, whileOpen);
        int sent = 0;
        auto sendFailing = [&](int count) {
            for (int i = 0; i < count; ++i)
                answer("x" + QByteArray::number(sent++) + "m0");
        };
        m_t->boxes.whileOpen = [&](const QString &) {
            if (whileOpen == 0)
                return;
            sendFailing(whileOpen);
            whileOpen = 0;
            QTRY_VERIFY(discovery().hasPendingDatagrams());
            QTRY_VERIFY(!discovery().hasPendingDatagrams());
        };
        sendFailing(before);
        QVERIFY(discovery().hasPendingDatagrams());
        QTRY_VERIFY(!discovery().hasPendingDatagrams());
        QCOMPARE(events(), QStringList());
        discovery().nextRound();
        QCOMPARE(sent, 100);
        QCOMPARE(m_t->fields.host(), QString("x0"));
        const QString portZero = MessageTexts::badPortLog("0");
        const QStringList quietAttempt{"discovery: stopped", portZero, "discovery: started"};
        QCOMPARE(events(), (QStringList{"discovery: stopped", portZero, "box: " + kNotFound,
                                        "discovery: started"}));

        events().clear();
        discovery().nextRound();
        QCOMPARE(events(), before == 1 ? quietAttempt : QStringList());
        QCOMPARE(m_t->fields.host(), QString(before == 1 ? "x1" : "x0"));

        // The editor answers in a later round and is connected to, without a box.
        events().clear();
        answerAndEndRound(editorAddress());
        QCOMPARE(events(), (QStringList{"discovery: stopped",
                                        MessageTexts::connectedLog(m_editorTcp.serverPort()),
                                        "indicator: connected"}));
        QCOMPARE(m_t->boxes.texts.size(), 1);
    }

    void secondCopyCannotBind() {
        DiscoveryEndpoints same = LinkUnderTest::loopback(m_editorUdp.localPort());
        same.listenPort = m_listenPort;
        LinkUnderTest second(same);
        QCOMPARE(second.link->start(),
                 std::optional<QString>("Could not bind socket. Address and port are already "
                                        "in use."));
        QVERIFY(!second.link->discovery().isOpen());
        // No tick falls due while the error box is shown.
        QVERIFY(!second.link->discovery().running());
        // Not even a socket that asks to share the address gets the port: address reuse is
        // off on the client's socket.
        QUdpSocket sharing;
        QVERIFY(!sharing.bind(QHostAddress(QHostAddress::AnyIPv4), m_listenPort,
                              QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
        QCOMPARE(sharing.error(), QAbstractSocket::AddressInUseError);
    }

    void restartReopensAtTheNextTick() {
        answerAndEndRound(editorAddress());
        QVERIFY(editorAccepted());
        events().clear();
        link().searchAgain();
        QVERIFY(!discovery().isOpen());
        QCOMPARE(events(), QStringList{"discovery: started"});
        // The connection is not touched.
        QVERIFY(link().connection().checkOpen().value_or(false));
        discovery().nextRound();
        QVERIFY(discovery().isOpen());
        QVERIFY(m_editorUdp.waitForReadyRead(10000));
        QCOMPARE(m_editorUdp.receiveDatagram().data(), QByteArray("qs"));
    }

    void tickFailureShownOnceThenTheSearchGoesOn() {
        // The endpoint is closed and its port taken by another socket: the tick cannot reopen.
        link().searchAgain();
        QUdpSocket squatter;
        QVERIFY(squatter.bind(QHostAddress(QHostAddress::AnyIPv4), m_listenPort,
                              QAbstractSocket::DontShareAddress));
        DiscoveryEndpoints fast = LinkUnderTest::loopback(m_editorUdp.localPort(), 10);
        fast.listenPort = m_listenPort;
        LinkUnderTest t(fast);
        // The ticks of the discovery timer, counted while the box is open.
        bool boxOpen = false;
        int ticksWhileOpen = 0;
        connect(&t.link->discovery(), &Discovery::roundEnded, this, [&] {
            if (boxOpen)
                ++ticksWhileOpen;
        });
        t.boxes.whileOpen = [&](const QString &) {
            // The search goes on behind the box: the timer's own ticks fall due and run, and
            // none of them opens a second box.
            boxOpen = true;
            QTRY_VERIFY(ticksWhileOpen > 3);
            for (int i = 0; i < 5; ++i)
                t.link->discovery().nextRound();
            boxOpen = false;
        };
        t.link->discovery().start();
        QTRY_VERIFY(ticksWhileOpen > 3);
        // Once the box is closed the requests go on, failing silently, for as long as the
        // port is taken.
        QTest::qWait(100);
        QCOMPARE(t.events, (QStringList{"discovery: started", "box: " + kTickFailed}));
        QVERIFY(t.link->discovery().running());
        QVERIFY(!t.link->discovery().isOpen());

        // The port comes free: the next tick opens the endpoint and the request goes out.
        squatter.close();
        QTRY_VERIFY(t.link->discovery().isOpen());
        QVERIFY(m_editorUdp.waitForReadyRead(10000));
        QCOMPARE(m_editorUdp.receiveDatagram().data(), QByteArray("qs"));

        // Once requests have gone out again, a new failure is shown again.
        t.link->searchAgain();
        QVERIFY(squatter.bind(QHostAddress(QHostAddress::AnyIPv4), m_listenPort,
                              QAbstractSocket::DontShareAddress));
        QTRY_COMPARE(t.boxes.texts.size(), 2);
        QCOMPARE(t.boxes.texts.last(), kTickFailed);
        QVERIFY(t.link->discovery().running());
    }

    void editorThatRestartsIsFoundAgain() {
        // Requests every 100 ms, which the editor answers while it runs. It stops: the client
        // notices at once and looks for it; it comes back on its port: the next answer
        // connects, and the next press reaches it once, with nothing shown on the way.
        m_t.reset();
        DiscoveryEndpoints fast = LinkUnderTest::loopback(m_editorUdp.localPort(), 100);
        fast.listenPort = m_listenPort;
        m_t = std::make_unique<LinkUnderTest>(fast);
        QCOMPARE(link().start(), std::nullopt);
        bool editorRuns = true;
        QObject responder;
        connect(&m_editorUdp, &QUdpSocket::readyRead, &responder, [&] {
            while (m_editorUdp.hasPendingDatagrams()) {
                const QNetworkDatagram request = m_editorUdp.receiveDatagram();
                if (editorRuns && request.data() == "qs")
                    m_editorUdp.writeDatagram(editorAddress(), request.senderAddress(),
                                              quint16(request.senderPort()));
            }
        });
        QTRY_VERIFY(m_t->indicatorConnected());
        QVERIFY(editorAccepted());
        const quint16 tcpPort = m_editorTcp.serverPort();
        QTcpSocket *peer = m_editorTcp.nextPendingConnection();
        events().clear();

        editorRuns = false;
        m_editorTcp.close();
        peer->disconnectFromHost();
        QTRY_VERIFY_WITH_TIMEOUT(!m_t->indicatorConnected(), 1000);
        QTest::qWait(300);
        QVERIFY(!m_t->indicatorConnected());

        QVERIFY(m_editorTcp.listen(QHostAddress::LocalHost, tcpPort));
        editorRuns = true;
        QTRY_VERIFY_WITH_TIMEOUT(m_editorTcp.hasPendingConnections(), 1000);
        QTRY_VERIFY(m_t->indicatorConnected());
        QCOMPARE(events(), (QStringList{MessageTexts::disconnectedLog(m_editorTcp.serverPort()),
                                        "indicator: not connected", "discovery: started",
                                        "discovery: stopped",
                                        MessageTexts::connectedLog(m_editorTcp.serverPort()),
                                        "indicator: connected"}));
        peer = m_editorTcp.nextPendingConnection();
        peer->write("ok\r\n");
        QVERIFY(peer->waitForBytesWritten(10000));
        QVERIFY(link().commandLink()->sendCommand("k1"));
        QCOMPARE(receivedBy(peer, 4), QByteArray("k1\r\n"));
        QVERIFY(!peer->waitForReadyRead(200));
        QVERIFY(m_t->boxes.texts.isEmpty());
    }

    void requestGoesToEveryNetworkAskedAtEachTick() {
        // Beside the main request address, each tick sends to the addresses the machine's
        // networks give at that moment: here a second editor socket on 127.0.0.2, then none.
        // An address that cannot be sent to (IPv6, from the IPv4 socket) is skipped quietly.
        QUdpSocket second;
        QVERIFY(second.bind(QHostAddress("127.0.0.2"), m_editorUdp.localPort()));
        const QList<QList<QHostAddress>> networks{
            {QHostAddress::LocalHostIPv6, QHostAddress("127.0.0.2")}, {}};
        int asked = 0;
        m_t.reset();
        DiscoveryEndpoints endpoints = LinkUnderTest::loopback(m_editorUdp.localPort());
        endpoints.listenPort = m_listenPort;
        endpoints.moreRequestAddresses = [&] { return networks.value(asked++); };
        m_t = std::make_unique<LinkUnderTest>(endpoints);
        QCOMPARE(link().start(), std::nullopt);
        events().clear();

        for (int tick = 0; tick < 2; ++tick) {
            discovery().nextRound();
            QVERIFY(m_editorUdp.waitForReadyRead(10000));
            const QNetworkDatagram request = m_editorUdp.receiveDatagram();
            QCOMPARE(request.data(), QByteArray("qs"));
            QCOMPARE(request.senderPort(), int(m_listenPort));
        }
        QCOMPARE(asked, 2);
        QVERIFY(second.hasPendingDatagrams() || second.waitForReadyRead(10000));
        const QNetworkDatagram extra = second.receiveDatagram();
        QCOMPARE(extra.data(), QByteArray("qs"));
        QCOMPARE(extra.senderPort(), int(m_listenPort));
        // The second tick's list was empty: nothing more reached 127.0.0.2.
        QVERIFY(!second.waitForReadyRead(200));
        QCOMPARE(events(), QStringList());
        QVERIFY(discovery().running());
    }

    void burstOfDatagramsStaysBounded() {
        // Thousands of stray datagrams, too long or without m; the system drops what does not
        // fit its buffer. Afterwards a real answer still connects.
        for (int i = 0; i < 3000; ++i)
            m_editorUdp.writeDatagram(i % 2 ? QByteArray(21 + i % 500, char('a' + i % 26))
                                            : QByteArray::number(i).repeated(1 + i % 3),
                                      QHostAddress::LocalHost, m_listenPort);
        QTRY_VERIFY(!discovery().hasPendingDatagrams());
        QCOMPARE(events(), QStringList());
        answerAndEndRound(editorAddress());
        QVERIFY(m_t->indicatorConnected());
    }
};

QTEST_GUILESS_MAIN(DiscoveryTest)
#include "tst_discovery.moc"
