// The built program asked what it is, as a user asks in a terminal: it answers and ends, and
// nothing else happens. It runs in a private network namespace with a route out, so that a
// broadcast it made would leave and be counted, and with a home folder of its own, so that a
// file it wrote would be seen. The program started without options is the check that both
// would be noticed.

#include "PrivateNetwork.h"
#include "TestFiles.h"
#include "base/Version.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

class CommandLineTest : public QObject {
    Q_OBJECT

private:
    PrivateNetwork m_network;
    QString m_clientNs;

    struct Run {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    static QProcessEnvironment environmentWithHome(const QTemporaryDir &home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

    // `unset` names variables of the environment the client is started without.
    void startClient(QProcess &client, const QTemporaryDir &home, const QStringList &arguments,
                     const QStringList &unset = {}) {
        QProcessEnvironment environment = environmentWithHome(home);
        for (const QString &name : unset)
            environment.remove(name);
        client.setProcessEnvironment(environment);
        client.start(QStringLiteral("ip"), QStringList{"netns", "exec", m_clientNs,
                                                       PrivateNetwork::built("../qs-client")} +
                                               arguments);
    }

    // UDP datagrams sent from the client's namespace so far, IPv4 and IPv6: the kernel's count.
    qint64 datagramsSent() const {
        QProcess p;
        p.start(QStringLiteral("ip"),
                {"netns", "exec", m_clientNs, "cat", "/proc/net/snmp", "/proc/net/snmp6"});
        if (!p.waitForFinished(10000))
            return -1;
        const QString text = QString::fromLatin1(p.readAllStandardOutput());
        // "Udp: InDatagrams NoPorts InErrors OutDatagrams ..." then a line of the values.
        const QStringList lines = text.split('\n');
        qint64 sent = 0;
        for (int i = 0; i + 1 < lines.size(); ++i) {
            if (!lines[i].startsWith("Udp: InDatagrams"))
                continue;
            const QStringList names = lines[i].split(' ');
            const QStringList values = lines[i + 1].split(' ');
            sent += values.value(names.indexOf("OutDatagrams")).toLongLong();
        }
        const QRegularExpression udp6("^Udp6OutDatagrams\\s+(\\d+)$",
                                      QRegularExpression::MultilineOption);
        sent += udp6.match(text).captured(1).toLongLong();
        return sent;
    }

    // Every file and folder under the home, by its path in it.
    static QStringList everythingIn(const QTemporaryDir &home) {
        QStringList found;
        const QDir dir(home.path());
        for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                        QDir::Hidden | QDir::System))
            found.append(entry.fileName());
        return found;
    }

private slots:
    void initTestCase() {
        if (const QString missing = PrivateNetwork::unavailable(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY2(QFileInfo(PrivateNetwork::built("../qs-client")).isExecutable(),
                 "qs-client is not built");
        QString peer;
        // The limited broadcast leaves by the route it finds: the veth to the other host.
        if (!m_network.addHost("cmdline", &m_clientNs) || !m_network.addHost("peer", &peer) ||
            !m_network.join(m_clientNs, "10.232.0.1/24", peer, "10.232.0.2/24") ||
            !m_network.ip(
                {"-n", m_clientNs, "route", "add", "default", "dev", m_network.lastEnd()})) {
            const QString failure = m_network.failure();
            m_network.removeAll();
            QSKIP(qPrintable("network namespaces cannot be made here: " + failure));
        }
    }

    void cleanupTestCase() { m_network.removeAll(); }

    void answersAndEnds_data() {
        QTest::addColumn<QStringList>("arguments");
        // Variables of the environment the client is started without.
        QTest::addColumn<QStringList>("unset");
        QTest::addColumn<int>("exitCode");
        // What standard output and standard error must match (empty: must be empty).
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        const QString usage = "^Usage: qs-client \\[options\\]\\n.*QS Client.*"
                              "-h, --help.*-v, --version";
        const QString version = "^qs-client " + QRegularExpression::escape(QS_VERSION) + "\\n$";
        const QStringList none;
        const QStringList noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                    "QT_QPA_PLATFORM"};
        QTest::addRow("--help") << QStringList{"--help"} << none << 0 << usage << "";
        QTest::addRow("-h") << QStringList{"-h"} << none << 0 << usage << "";
        QTest::addRow("--version") << QStringList{"--version"} << none << 0 << version << "";
        QTest::addRow("-v") << QStringList{"-v"} << none << 0 << version << "";
        QTest::addRow("unknown option") << QStringList{"--frobnicate"} << none << 2 << ""
                                        << "^Unknown option 'frobnicate'\\.\\n\\n" + usage.mid(1);
        // Qt's own options are Qt's: taken beside the program's, with a value or without.
        QTest::addRow("Qt's options and --version")
            << QStringList{"-platform", "offscreen", "-reverse", "--style", "Basic", "--version"}
            << noDisplay << 0 << version << "";
        QTest::addRow("Qt's option and --help")
            << QStringList{"-qwindowgeometry", "400x300", "--help"} << none << 0
            << "^Usage: qs-client \\[options\\]\\n.*Qt's own options \\(-platform, -style.*-h, "
               "--help"
            << "";
        QTest::addRow("Qt's option without its value")
            << QStringList{"-platform"} << none << 2 << ""
            << "^Unknown option 'platform'\\.\\n\\n" + usage.mid(1);
        QTest::addRow("argument") << QStringList{"10.0.0.7"} << none << 2 << ""
                                  << "^Unexpected argument '10\\.0\\.0\\.7'\\.\\n\\n" +
                                         usage.mid(1);
        // No display and no platform chosen: one line that says so, instead of Qt's abort.
        QTest::addRow("no display") << QStringList() << noDisplay << 1 << ""
                                    << "^qs-client: no display to show the window on: neither "
                                       "DISPLAY nor WAYLAND_DISPLAY is set [^\\n]*\\n$";
        QTest::addRow("--help without a display")
            << QStringList{"--help"} << noDisplay << 0 << usage << "";
        // The one option of the client's own: a look it knows, or a clear refusal.
        QTest::addRow("--help names the looks")
            << QStringList{"--help"} << none << 0
            << usage + ".*--look <look>.*light, dark, high-contrast,\\s+high-contrast-dark"
            << "";
        QTest::addRow("--look and --version")
            << QStringList{"--look", "high-contrast", "--version"} << none << 0 << version << "";
        QTest::addRow("unknown look")
            << QStringList{"--look", "sepia"} << none << 2 << ""
            << "^Unknown look 'sepia': the looks are light, dark, high-contrast, "
               "high-contrast-dark\\.\\n\\n" +
                   usage.mid(1);
        QTest::addRow("--look without its value")
            << QStringList{"--look"} << none << 2 << ""
            << "^Missing value after '--look'\\.\\n\\n" + usage.mid(1);
    }

    void answersAndEnds() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, unset);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const qint64 sentBefore = datagramsSent();
        QVERIFY(sentBefore >= 0);

        QProcess client;
        startClient(client, home, arguments, unset);
        QVERIFY(client.waitForFinished(10000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), exitCode);
        const QString said = QString::fromLocal8Bit(client.readAllStandardOutput());
        const QString complained = QString::fromLocal8Bit(client.readAllStandardError());
        const auto matches = [](const QString &pattern, const QString &text) {
            return pattern.isEmpty()
                       ? text.isEmpty()
                       : QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
                             .match(text)
                             .hasMatch();
        };
        QVERIFY2(matches(out, said), qPrintable(said));
        QVERIFY2(matches(err, complained), qPrintable(complained));

        QCOMPARE(datagramsSent(), sentBefore);
        QCOMPARE(everythingIn(home), QStringList());
    }

    // The client started as a user starts it: it broadcasts and, ended, writes its settings;
    // a settings file it will not read is named at start and is never replaced.
    void startedWithoutOptionsBroadcastsAndSaves_data() {
        QTest::addColumn<bool>("fileTooLarge");
        QTest::addColumn<QStringList>("arguments");
        // Variables of the environment the client is started without.
        QTest::addColumn<QStringList>("unset");
        QTest::addRow("no settings file") << false << QStringList() << QStringList();
        QTest::addRow("settings file too large") << true << QStringList() << QStringList();
        // The platform chosen on the command line, as a kiosk's start script may: no display
        // is needed, and Qt takes its options.
        QTest::addRow("Qt's options")
            << false << QStringList{"-platform", "offscreen", "-reverse"}
            << QStringList{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    }

    void startedWithoutOptionsBroadcastsAndSaves() {
        QFETCH(bool, fileTooLarge);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, unset);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString ini = home.filePath("Documents/QS.INI");
        if (fileTooLarge) {
            QVERIFY(QDir(home.path()).mkpath("Documents"));
            QVERIFY(TestFiles::writeTooLarge(ini));
        }
        const QFileInfo before(ini);
        const qint64 sentBefore = datagramsSent();

        QProcess client;
        startClient(client, home, arguments, unset);
        QVERIFY(client.waitForStarted(10000));
        // The first discovery request goes out about two seconds after start.
        QTRY_VERIFY_WITH_TIMEOUT(datagramsSent() > sentBefore, 15000);
        QVERIFY(client.state() == QProcess::Running);
        // `ip netns exec` runs the client in its own place, so the signal reaches the client.
        ::kill(pid_t(client.processId()), SIGTERM);
        QVERIFY(client.waitForFinished(10000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        const QByteArray complained = client.readAllStandardError();

        if (fileTooLarge) {
            QVERIFY2(complained.contains("qs-client: " + ini.toUtf8() +
                                         " was not read: it is larger than a settings file"),
                     complained.constData());
            QCOMPARE(QFileInfo(ini).size(), before.size());
            QCOMPARE(QFileInfo(ini).lastModified(), before.lastModified());
        } else {
            QCOMPARE(TestFiles::read(ini),
                     QByteArray("[Form]\nport=6000\nipserver=127.0.0.1\nScreenOn=1\n"));
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
