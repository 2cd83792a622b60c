// The link under the faults an editor or the network may bring: answers cut by a reset or a
// close, answers in single bytes, lines of a megabyte and lines without end, answers that never
// come, and floods of datagrams at the discovery port. After each fault the next press must do
// what the command exchange says, and the memory must stay flat. Everything runs on loopback;
// every editor and every flood is bounded and stops by itself.
#include "LinkTestSupport.h"
#include "MessageTexts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QS_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef QS_ADDRESS_SANITIZER
#define QS_ADDRESS_SANITIZER 0
#endif

namespace {

using MessageTexts::kNoConnection;
using MessageTexts::kNotFound;
using MessageTexts::kRefused;

// What the user sees when a read or write fails: discovery and the picture first, the box last.
const QStringList kFailurePath{"discovery: started", "indicator: not connected",
                               "box: " + kNoConnection};

// The resident memory of this process, in kB.
qint64 residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression vmRss(QStringLiteral("^VmRSS:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = vmRss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// How the editor answers one command line.
struct Answer {
    enum class End { Stay, Close, Reset };
    QByteArray bytes = "ok\r\n";
    // Pause after each single byte; 0 sends the answer in one piece.
    int byteGapMs = 0;
    End end = End::Stay;
    // Bytes of one line without end, sent until the client goes away or the editor stops.
    bool endless = false;

    static Answer ok() { return {}; }
    static Answer of(QByteArray bytes, End end = End::Stay) { return {std::move(bytes), 0, end}; }
    static Answer silent() { return of(QByteArray()); }
    static Answer singleBytes(QByteArray bytes) { return {std::move(bytes), 20, End::Stay}; }
    static Answer endlessLine() { return {QByteArray(), 0, End::Stay, true}; }
};

} // namespace

Q_DECLARE_METATYPE(Answer)

namespace {

// An editor on 127.0.0.1 in a thread of its own, so that it answers while the client's press
// blocks this thread: the n-th command line it receives (over all connections) gets the n-th
// answer of its script, later lines "ok".
class ScriptedEditor {
public:
    explicit ScriptedEditor(QList<Answer> script) : m_script(std::move(script)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener >= 0 &&
            ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
            ::listen(m_listener, 4) == 0 &&
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
    }

    ~ScriptedEditor() {
        m_stop = true;
        m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    quint16 port() const { return m_port; }

    QList<QByteArray> lines() const {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    void run() {
        int connection = -1;
        QByteArray input;
        while (!m_stop) {
            pollfd p[2] = {{m_listener, POLLIN, 0}, {connection, POLLIN, 0}};
            if (::poll(p, connection >= 0 ? 2 : 1, 50) <= 0)
                continue;
            if (p[0].revents & POLLIN) {
                if (connection >= 0)
                    ::close(connection);
                connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                const int on = 1;
                ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                input.clear();
                continue;
            }
            if (connection < 0 || !(p[1].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char bytes[4096];
            const ssize_t n = ::recv(connection, bytes, sizeof bytes, 0);
            if (n <= 0) {
                ::close(connection);
                connection = -1;
                continue;
            }
            input.append(bytes, n);
            qsizetype lf;
            while (connection >= 0 && (lf = input.indexOf('\n')) >= 0) {
                const QByteArray line = input.left(lf + 1);
                input.remove(0, lf + 1);
                qsizetype index;
                {
                    QMutexLocker lock(&m_mutex);
                    m_lines.append(line);
                    index = m_lines.size() - 1;
                }
                answer(connection, index < m_script.size() ? m_script.at(index) : Answer::ok());
            }
        }
        if (connection >= 0)
            ::close(connection);
    }

    // Sends what the client takes; gives up when the client has gone or the editor stops, so
    // that a client that no longer reads never holds the editor up.
    bool send(int connection, const char *bytes, qsizetype size) {
        while (size > 0) {
            pollfd p{connection, POLLOUT, 0};
            if (m_stop)
                return false;
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = ::send(connection, bytes, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            if (n <= 0)
                return false;
            bytes += n;
            size -= n;
        }
        return true;
    }

    void answer(int &connection, const Answer &a) {
        if (a.endless) {
            // One line without end, for as long as the client takes it; the editor's own
            // life bounds it.
            const QByteArray chunk(64 * 1024, 'z');
            while (send(connection, chunk.constData(), chunk.size())) {
            }
            return;
        }
        if (a.byteGapMs == 0) {
            send(connection, a.bytes.constData(), a.bytes.size());
        } else {
            for (const char b : a.bytes) {
                send(connection, &b, 1);
                std::this_thread::sleep_for(std::chrono::milliseconds(a.byteGapMs));
            }
        }
        if (a.end == Answer::End::Stay)
            return;
        if (a.end == Answer::End::Reset) {
            struct linger hard {
                1, 0
            };
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        }
        ::close(connection);
        connection = -1;
    }

    const QList<Answer> m_script;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable QMutex m_mutex;
    QList<QByteArray> m_lines;
    std::thread m_thread;
};

} // namespace

class LinkFaultsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LinkUnderTest> m_t;

    ServerLink &link() { return *m_t->link; }
    QStringList &events() { return m_t->events; }

    // Connects through the settings page's button; every test's event list then starts empty.
    bool connectTo(quint16 port) {
        m_t->fields.setHost("127.0.0.1");
        m_t->fields.setPort(QString::number(port));
        link().connectOrDisconnect();
        const bool connected = m_t->indicatorConnected() && !link().discovery().running();
        events().clear();
        return connected;
    }

    // The rows of a table name the editor "{editor}": its port is known only once it listens.
    static QStringList naming(QStringList events, quint16 port) {
        return events.replaceInStrings("{editor}", "127.0.0.1:" + QString::number(port));
    }

    // A press of a sign key: the word goes out and the answer is judged.
    QStringList press(const QString &word) {
        events().clear();
        if (!link().commandLink()->sendCommand(word))
            events().append("press ended in the error box");
        return events();
    }

    // Many megabytes have gone through the client between the two readings; an input that grew
    // with them would break this generous bound. Under AddressSanitizer freed memory is held
    // back from reuse on purpose, so there only the bound of the input itself is checked.
    static void expectFlat(qint64 beforeKb, qint64 afterKb) {
        QVERIFY(beforeKb > 0 && afterKb > 0);
#if !QS_ADDRESS_SANITIZER
        QVERIFY2(afterKb - beforeKb < 24 * 1024,
                 qPrintable(QString("%1 kB before, %2 kB after").arg(beforeKb).arg(afterKb)));
#endif
    }

    static QString built(const QString &relativePath) {
        return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(relativePath);
    }

    // Starts qs-editor on 127.0.0.1 with a port of the system's choosing; that port, or 0.
    static quint16 startStandInEditor(QProcess &editor, const QStringList &options,
                                      QByteArray &output) {
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.start(built("../tools/qs-editor/qs-editor"),
                     QStringList{"--bind", "127.0.0.1", "--tcp-port", "0", "--no-discovery"} +
                         options);
        if (!editor.waitForStarted(10000))
            return 0;
        const QRegularExpression listening(
            QStringLiteral("(listening|dropping connections) on TCP port (\\d+)"));
        QRegularExpressionMatch match;
        while (!(match = listening.match(QString::fromLatin1(output))).hasMatch() &&
               editor.waitForReadyRead(10000))
            output += editor.readAllStandardOutput();
        return match.hasMatch() ? quint16(match.captured(2).toUInt()) : 0;
    }

    static void stopStandInEditor(QProcess &editor) {
        editor.kill();
        QVERIFY(editor.waitForFinished(10000));
    }

private slots:
    void init() {
        m_t = std::make_unique<LinkUnderTest>(LinkUnderTest::loopback());
    }

    void cleanup() {
        m_t.reset();
    }

    void faultThenNextPress_data() {
        QTest::addColumn<Answer>("fault");
        QTest::addColumn<QStringList>("faultPress");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("nextPress");
        QTest::addColumn<QList<QByteArray>>("editorGot");

        const QStringList accepted;
        const QList<QByteArray> both{"k1\r\n", "k2\r\n"};
        QTest::addRow("reset in the middle of an answer line")
            << Answer::of("o", Answer::End::Reset) << kFailurePath << "ok"
            << QStringList{"box: " + kNoConnection} << QList<QByteArray>{"k1\r\n"};
        QTest::addRow("close in the middle of an answer line")
            << Answer::of("o", Answer::End::Close) << kFailurePath << "ok"
            << QStringList{"box: " + kNoConnection} << QList<QByteArray>{"k1\r\n"};
        QTest::addRow("answer in single bytes")
            << Answer::singleBytes("ok\r\n") << accepted << "x" << accepted << both;
        QTest::addRow("refusal in single bytes")
            << Answer::singleBytes("no\r\n")
            << QStringList{"box: " + kRefused, "log: Client disconnected from server {editor}",
                           "indicator: not connected", "discovery: started"}
            << "x" << QStringList{"box: " + kNoConnection} << QList<QByteArray>{"k1\r\n"};
        QTest::addRow("line of one megabyte") << Answer::of(QByteArray(1 << 20, 'a') + "\r\n")
                                              << kFailurePath << "ok" << accepted << both;
        QTest::addRow("line of one megabyte without line end, then the answer")
            << Answer::of(QByteArray(1 << 20, '\xe9') + "\nok\r\n") << kFailurePath << "ok"
            << accepted << both;
        QTest::addRow("answer that never comes")
            << Answer::silent() << accepted << "x" << accepted << both;
    }

    void faultThenNextPress() {
        QFETCH(Answer, fault);
        QFETCH(QStringList, faultPress);
        QFETCH(QString, label);
        QFETCH(QStringList, nextPress);
        QFETCH(QList<QByteArray>, editorGot);
        ScriptedEditor editor({fault});
        QVERIFY(connectTo(editor.port()));
        faultPress = naming(faultPress, editor.port());

        QCOMPARE(press("k1"), faultPress);
        QCOMPARE(link().exchange().reply(), label);
        QVERIFY(link().connection().bufferedBytes() <= TcpConnection::kLargestInput);
        QCOMPARE(press("k2"), nextPress);
        QVERIFY(link().connection().bufferedBytes() <= TcpConnection::kLargestInput);
        QTRY_COMPARE(editor.lines(), editorGot);
        // Never a log line but the refusal's own.
        QVERIFY(!m_t->fields.log().contains("disconnected") ||
                faultPress.contains(MessageTexts::disconnectedLog(editor.port())));

        // Where the connection is gone, Connect opens a new one and presses work again.
        if (!link().connection().checkOpen().value_or(false)) {
            events().clear();
            link().connectOrDisconnect();
            QCOMPARE(events(),
                     (QStringList{"discovery: stopped", MessageTexts::connectedLog(editor.port()),
                                  "indicator: connected"}));
            QCOMPARE(press("k3"), QStringList());
            QTRY_COMPARE(editor.lines().last(), QByteArray("k3\r\n"));
        }
    }

    void repeatedFaultKeepsMemoryFlat_data() {
        QTest::addColumn<QList<Answer>>("round");
        QTest::addColumn<int>("pressesPerRound");
        QTest::addColumn<QStringList>("roundEvents");
        // The answers of one round, and what a round's presses show once the first round has
        // changed the picture and started discovery.
        QTest::addRow("lines of one megabyte")
            << QList<Answer>{Answer::of(QByteArray(1 << 20, 'a') + "\r\n"), Answer::ok()} << 2
            << QStringList{"box: " + kNoConnection};
        // Each round connects again: its first press takes the whole failure path.
        QTest::addRow("answers cut by a reset")
            << QList<Answer>{Answer::of(QByteArray(2000, 'r'), Answer::End::Reset)} << 2
            << kFailurePath + QStringList{"box: " + kNoConnection};
        // One line without end: every press fails, none is held up for long.
        QTest::addRow("a line without end")
            << QList<Answer>{Answer::endlessLine()} << 1 << QStringList{"box: " + kNoConnection};
    }

    void repeatedFaultKeepsMemoryFlat() {
        QFETCH(QList<Answer>, round);
        QFETCH(int, pressesPerRound);
        QFETCH(QStringList, roundEvents);
        const int rounds = 12;
        QList<Answer> script;
        for (int i = 0; i < rounds; ++i)
            script += round;
        ScriptedEditor editor(script);
        qint64 before = 0;
        for (int i = 0; i < rounds; ++i) {
            if (!link().connection().checkOpen().value_or(false))
                QVERIFY(connectTo(editor.port()));
            QStringList seen;
            for (int p = 0; p < pressesPerRound; ++p) {
                seen += press(QStringLiteral("k%1").arg(p + 1));
                QVERIFY(link().connection().bufferedBytes() <= TcpConnection::kLargestInput);
            }
            if (i > 0)
                QCOMPARE(seen, roundEvents);
            if (i == 1)
                before = residentKb();
        }
        expectFlat(before, residentKb());
    }

    void standInEditorOptions_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("firstPress");
        QTest::addColumn<QStringList>("nextPress");
        QTest::addColumn<int>("linesRead"); // command lines the editor reports having read
        const QStringList accepted;
        const QStringList noConnection{"box: " + kNoConnection};
        const QStringList refused{"box: " + kRefused,
                                  "log: Client disconnected from server {editor}",
                                  "indicator: not connected", "discovery: started"};
        QTest::addRow("--split") << QStringList{"--split"} << accepted << accepted << 2;
        QTest::addRow("--silent") << QStringList{"--silent"} << accepted << accepted << 2;
        QTest::addRow("--delay") << QStringList{"--delay", "1300"} << accepted << accepted << 2;
        QTest::addRow("--long-line")
            << QStringList{"--long-line", "1048576"} << kFailurePath << noConnection << 2;
        QTest::addRow("--reset-after")
            << QStringList{"--reset-after", "1"} << kFailurePath << noConnection << 1;
        QTest::addRow("--close-after")
            << QStringList{"--close-after", "1"} << kFailurePath << noConnection << 1;
        QTest::addRow("--answer") << QStringList{"--answer", "NO"} << refused << noConnection << 1;
        // A byte every 300 ms: each wait of the read gets the next byte, and the line comes
        // whole after about a second.
        QTest::addRow("--trickle")
            << QStringList{"--trickle", "300", "--answer", "NO"} << refused << noConnection << 1;
        // The second line goes out, but nothing answers it and nothing reads it.
        QTest::addRow("--vanish-after")
            << QStringList{"--vanish-after", "1"} << accepted << accepted << 1;
    }

    void standInEditorOptions() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, firstPress);
        QFETCH(QStringList, nextPress);
        QFETCH(int, linesRead);
        if (!QFileInfo(built("../tools/qs-editor/qs-editor")).isExecutable())
            QSKIP("qs-editor is not built");
        QProcess editor;
        QByteArray output;
        const quint16 port = startStandInEditor(editor, options, output);
        QVERIFY2(port != 0, output.constData());

        QVERIFY(connectTo(port));
        QCOMPARE(press("k1"), naming(firstPress, port));
        QCOMPARE(press("k2"), nextPress);
        QVERIFY(link().connection().bufferedBytes() <= TcpConnection::kLargestInput);
        // The editor reads every line the client sent before it meets the connection's end:
        // once it has told of the end (or of the reset or vanishing that ends its reading), it
        // has told of every line it will ever read.
        link().commandLink()->closeSilently();
        const QRegularExpression ended(QStringLiteral(" (closed|reset|vanishing)\n"));
        QString told = QString::fromLatin1(output);
        QTRY_VERIFY((told += QString::fromLatin1(editor.readAllStandardOutput())).contains(ended));
        QCOMPARE(told.count(QRegularExpression(QStringLiteral(" line \\d+: "))), linesRead);
        stopStandInEditor(editor);
    }

    void standInEditorThatDrops() {
        // Nothing answers the connect: it fails after its time limit, as a refused one does.
        if (!QFileInfo(built("../tools/qs-editor/qs-editor")).isExecutable())
            QSKIP("qs-editor is not built");
        QProcess editor;
        QByteArray output;
        const quint16 port = startStandInEditor(editor, {"--drop"}, output);
        QVERIFY2(port != 0, output.constData());
        QVERIFY(output.contains("dropping connections"));

        m_t->fields.setHost("127.0.0.1");
        m_t->fields.setPort(QString::number(port));
        QElapsedTimer clock;
        clock.start();
        link().connectOrDisconnect();
        QVERIFY(events().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(
            events(),
            (QStringList{MessageTexts::notConnectedLog("127.0.0.1", QString::number(port),
                                                       MessageTexts::kUnansweredConnect),
                         "box: " + kNotFound, "discovery: started"}),
            TcpConnection::kConnectLimitMs + 5000);
        const qint64 took = clock.elapsed();
        QVERIFY2(took >= TcpConnection::kConnectLimitMs &&
                     took < TcpConnection::kConnectLimitMs + 1000,
                 qPrintable(QString("gave up after %1 ms").arg(took)));
        output += editor.readAllStandardOutput();
        QVERIFY(!output.contains("connection from"));
        stopStandInEditor(editor);
    }

    void datagramFloodWhilePressing() {
        ScriptedEditor editor({});
        const DiscoveryEndpoints endpoints = LinkUnderTest::loopback();
        const quint16 listenPort = endpoints.listenPort;
        m_t = std::make_unique<LinkUnderTest>(endpoints);
        QCOMPARE(link().start(), std::nullopt);
        QVERIFY(connectTo(editor.port()));

        // A port where nobody listens, for the answers that announce it.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QByteArray refusedPort = QByteArray::number(closed.serverPort());
        closed.close();
        const QByteArray refusedAnswer = "127.0.0.1m" + refusedPort;

        const qint64 before = residentKb();
        std::atomic<bool> flooding{true};
        std::thread flood([&] {
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(listenPort);
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            for (int i = 0; i < 100000; ++i) {
                // Junk of every kind: too long, without m, empty, high bytes; every tenth a
                // valid answer announcing the refused port.
                QByteArray datagram;
                switch (i % 10) {
                case 0:
                    datagram = refusedAnswer;
                    break;
                case 1:
                    datagram = QByteArray(21 + i % 1400, 'm');
                    break;
                case 2:
                    break;
                case 3:
                    datagram = QByteArray(20, char(0x80 + i % 128));
                    break;
                case 4:
                    datagram = "10.0.0.1M6000";
                    break;
                default:
                    datagram = QByteArray::number(i).repeated(1 + i % 4);
                    break;
                }
                ::sendto(fd, datagram.constData(), size_t(datagram.size()), 0,
                         reinterpret_cast<sockaddr *>(&to), sizeof to);
            }
            ::close(fd);
            flooding = false;
        });

        // Presses go on meanwhile; between them the flood is handled.
        int presses = 0;
        QStringList seen;
        while (flooding || presses < 20) {
            seen += press(QStringLiteral("k%1").arg(presses++ % 9 + 1));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        flood.join();
        QTRY_VERIFY(!link().discovery().hasPendingDatagrams());
        // Every press accepted, nothing shown, the connection and the address fields untouched.
        QCOMPARE(seen, QStringList());
        QCOMPARE(m_t->fields.port(), QString::number(editor.port()));
        QTRY_COMPARE(editor.lines().size(), presses);
        QVERIFY(m_t->indicatorConnected());
        QVERIFY(!link().discovery().running());
        QCOMPARE(press("k1"), QStringList());

        // With the connection closed and discovery started again by the connection button, one
        // more such answer leads to the failed connect at the end of its round.
        link().connectOrDisconnect();
        QCOMPARE(events(), (QStringList{MessageTexts::disconnectedLog(editor.port()),
                                        "indicator: not connected"}));
        link().searchAgain();
        link().discovery().nextRound();
        events().clear();
        QUdpSocket sender;
        QCOMPARE(sender.writeDatagram(refusedAnswer, QHostAddress::LocalHost, listenPort),
                 qint64(refusedAnswer.size()));
        QTRY_VERIFY(link().discovery().hasPendingDatagrams());
        QTRY_VERIFY(!link().discovery().hasPendingDatagrams());
        link().discovery().nextRound();
        QCOMPARE(events(), (QStringList{"discovery: stopped",
                                        MessageTexts::notConnectedLog(
                                            "127.0.0.1", QString::fromLatin1(refusedPort),
                                            MessageTexts::kRefusedConnect),
                                        "box: " + kNotFound, "discovery: started"}));
        QCOMPARE(m_t->fields.host(), QString("127.0.0.1"));
        QCOMPARE(m_t->fields.port(), QString::fromLatin1(refusedPort));

        expectFlat(before, residentKb());
    }
};

QTEST_GUILESS_MAIN(LinkFaultsTest)
#include "tst_link_faults.moc"
