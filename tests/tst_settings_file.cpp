/*
 * Tests how SettingsFile reads QS.INI into ClientFields and writes the fields back: the defaults
 * when nothing can be read, how port, ipserver and ScreenOn values in the [Form] section are
 * parsed, how the write keeps foreign lines, line endings and a byte-order mark, which ports it
 * refuses, and how failed writes leave the old file as it was. Each test writes the file's raw
 * bytes with TestFiles::write, calls read or write on a SettingsFile made for the temporary
 * folder, then compares the fields or the bytes on disk. The location tests also change HOME and
 * XDG_CONFIG_HOME to see which folder a default SettingsFile picks, with EnvironmentVariable
 * putting both back afterwards.
 */
#include "TestFiles.h"
#include "base/ClientFields.h"
#include "base/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Sets an environment variable back to what it was (or unsets it) when it goes out of scope.
class EnvironmentVariable {
public:
    // Takes its snapshot when constructed, so it must be made before the test changes the
    // variable; qgetenv gives an empty array for an unset variable, which is why whether it was
    // set is kept on its own.
    explicit EnvironmentVariable(const char *name)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
    // A failing QCOMPARE returns from the test function, so the variable is put back on that path
    // too, before any later test runs.
    ~EnvironmentVariable() {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    // Tells an unset variable from one set to empty; the "HOME empty" and "HOME missing" rows
    // depend on that difference.
    bool m_wasSet;
    QByteArray m_value;
};

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private:
    // One folder for the whole object: init removes only QS.INI, so other entries made by earlier
    // tests (plainfile, home, config, new/Documents) stay for later ones.
    QTemporaryDir m_dir;
    QString iniPath() const { return m_dir.filePath("QS.INI"); }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        // QFile::remove does nothing when there is no file, and it does not remove a folder named
        // QS.INI; fileNotReadIsNamedAndNeverReplaced removes its own folder for that reason.
        QFile::remove(iniPath());
    }

    void pathIsTheDocumentsFolderAndTheName() {
        // The path is the folder plus /QS.INI in native separators, the same form the failure
        // messages use.
        QCOMPARE(SettingsFile(m_dir.path()).path(), QDir::toNativeSeparators(iniPath()));
    }

    void noFileGivesTheDefaults() {
        ClientFields fields;
        // The fields start with other values, so the comparisons show that read overwrites them
        // with the defaults instead of leaving them alone.
        fields.setHost("x");
        fields.setPort("1");
        SettingsFile(m_dir.path()).read(fields);
        QCOMPARE(fields.port(), QString("6000"));
        QCOMPARE(fields.host(), QString("127.0.0.1"));
        QVERIFY(fields.screenOn());
    }

    // Each row is a file's bytes and the fields expected after reading it: ports in hex are
    // converted (0x1770 is 6000, $10 is 16, x1F is 31), unparsable ports fall back to 6000, and -1
    // and 99999 are kept because reading checks no range.
    void readValues_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("screenOn");

        auto form = [](const QByteArray &body) { return "[Form]\n" + body; };
        QTest::addRow("0x1770") << form("port=0x1770\n") << "6000"
                                << "127.0.0.1" << true;
        QTest::addRow("$10") << form("port=$10\n") << "16"
                             << "127.0.0.1" << true;
        QTest::addRow("abc") << form("port=abc\n") << "6000"
                             << "127.0.0.1" << true;
        QTest::addRow("empty port") << form("port=\n") << "6000"
                                    << "127.0.0.1" << true;
        QTest::addRow("-1") << form("port=-1\n") << "-1"
                            << "127.0.0.1" << true;
        QTest::addRow("99999") << form("port=99999\n") << "99999"
                               << "127.0.0.1" << true;
        QTest::addRow("0x alone") << form("port=0x\n") << "6000"
                                  << "127.0.0.1" << true;
        QTest::addRow("x digits") << form("port=x1F\n") << "31"
                                  << "127.0.0.1" << true;
        // Only a value that parses to zero turns the screen option off (0 and 0x0); 2 and -1 leave
        // it on, and "yes" cannot be parsed, so the field keeps what it had, which is on by
        // default.
        QTest::addRow("ScreenOn 0") << form("ScreenOn=0\n") << "6000"
                                    << "127.0.0.1" << false;
        QTest::addRow("ScreenOn 2") << form("ScreenOn=2\n") << "6000"
                                    << "127.0.0.1" << true;
        QTest::addRow("ScreenOn -1") << form("ScreenOn=-1\n") << "6000"
                                     << "127.0.0.1" << true;
        QTest::addRow("ScreenOn yes") << form("ScreenOn=yes\n") << "6000"
                                      << "127.0.0.1" << true;
        QTest::addRow("ScreenOn 0x0") << form("ScreenOn=0x0\n") << "6000"
                                      << "127.0.0.1" << false;
        QTest::addRow("empty ipserver") << form("ipserver=\n") << "6000"
                                        << "" << true;
        // A value of two quotes is an empty one; a lone quote is the value itself.
        QTest::addRow("ipserver two quotes") << form("ipserver=\"\"\n") << "6000"
                                             << "" << true;
        QTest::addRow("ipserver one quote") << form("ipserver=\"\n") << "6000"
                                            << "\"" << true;
        QTest::addRow("host kept as typed") << form("ipserver=qs-host.lan\n") << "6000"
                                            << "qs-host.lan" << true;
        // Section and key names match in any case, blanks around names and values are dropped,
        // surrounding quotes are stripped, and CRLF line ends are read like LF.
        QTest::addRow("names any case, blanks, quotes")
            << QByteArray("[form]\r\n  PORT = 7000 \r\nIpServer=\"10.0.0.2\"\r\n") << "7000"
            << "10.0.0.2" << true;
        // The first of two equal keys wins, so port=1 rather than 2.
        QTest::addRow("first of repeated keys") << form("port=1\nport=2\n") << "1"
                                                << "127.0.0.1" << true;
        // Keys outside a [Form] section are ignored in both of these rows.
        QTest::addRow("no section") << QByteArray("port=7000\n") << "6000"
                                    << "127.0.0.1" << true;
        QTest::addRow("other section only") << QByteArray("[Other]\nport=7000\n") << "6000"
                                            << "127.0.0.1" << true;
        // The explicit length keeps the zero bytes, which would otherwise end the literal at its
        // first byte; unreadable bytes must not break reading the rest.
        QTest::addRow("binary garbage") << QByteArray("\x00\xff\xfe[\x01]=\x80\n\x00", 11) << "6000"
                                        << "127.0.0.1" << true;
        QTest::addRow("key after garbage")
            << QByteArray("\xff\xfe\x00\n[Form]\nport=8000\n", 22) << "8000"
            << "127.0.0.1" << true;
        // A byte-order mark at the very start is skipped, so the section behind it is found;
        // anywhere else it is ordinary text and the header beside it is not recognised.
        QTest::addRow("byte-order mark before the section")
            << QByteArray("\xEF\xBB\xBF[Form]\r\nport=7000\r\nipserver=10.0.0.3\r\n") << "7000"
            << "10.0.0.3" << true;
        QTest::addRow("byte-order mark in the middle is text")
            << QByteArray("[Other]\n\xEF\xBB\xBF[Form]\nport=7000\n") << "6000"
            << "127.0.0.1" << true;
    }

    void readValues() {
        QFETCH(QByteArray, file);
        QFETCH(QString, port);
        QFETCH(QString, host);
        QFETCH(bool, screenOn);
        QVERIFY(TestFiles::write(iniPath(), file));
        ClientFields fields;
        // A file that was read is not named to the user.
        QCOMPARE(SettingsFile(m_dir.path()).read(fields), std::nullopt);
        QCOMPARE(fields.port(), port);
        QCOMPARE(fields.host(), host);
        QCOMPARE(fields.screenOn(), screenOn);
    }

    void screenOnDefaultIsTheBoxAsItIs() {
        QVERIFY(TestFiles::write(iniPath(), "[Form]\nScreenOn=maybe\n"));
        ClientFields fields;
        fields.setScreenOn(false);
        SettingsFile(m_dir.path()).read(fields);
        QVERIFY(!fields.screenOn());
    }

    // A 3000-character host is read back cut to 2047 characters, while a 4 MiB line in another
    // section is read and written back byte for byte.
    void longValuesAreCutAndHugeLinesRead() {
        const QByteArray longHost(3000, 'h');
        const QByteArray hugeLine(4 * 1024 * 1024, 'z');
        QVERIFY(TestFiles::write(iniPath(), "[Other]\nblob=" + hugeLine +
                                                "\n[Form]\nipserver=" + longHost + "\n"));
        ClientFields fields;
        SettingsFile(m_dir.path()).read(fields);
        QCOMPARE(fields.host(), QString(2047, 'h'));

        // The close still writes the three keys and keeps the huge foreign line untouched.
        fields.setHost("10.0.0.9");
        QCOMPARE(SettingsFile(m_dir.path()).write(fields), std::nullopt);
        const QByteArray written = TestFiles::read(iniPath());
        QVERIFY(written.contains("blob=" + hugeLine + "\n"));
        QVERIFY(written.contains("ipserver=10.0.0.9\n"));
    }

    // With no file, read leaves the defaults and write creates a file that holds only the [Form]
    // section and its three keys, with LF line ends.
    void freshStartWritesExactlyFourLines() {
        ClientFields fields;
        SettingsFile file(m_dir.path());
        file.read(fields);
        QCOMPARE(file.write(fields), std::nullopt);
        QCOMPARE(TestFiles::read(iniPath()),
                 QByteArray("[Form]\nport=6000\nipserver=127.0.0.1\nScreenOn=1\n"));
    }

    // Trailing or inner blanks, an empty value and letters are all refused; leading blanks are
    // accepted, as foreignLinesAreKept shows with "  42".
    void writeRefusesNonConformingPort_data() {
        QTest::addColumn<QString>("port");
        QTest::addRow("trailing blank") << "6000 ";
        QTest::addRow("inner blank") << "60 00";
        QTest::addRow("empty") << "";
        QTest::addRow("letters") << "abc";
    }

    void writeRefusesNonConformingPort() {
        QFETCH(QString, port);
        QVERIFY(TestFiles::write(iniPath(), "[Form]\nport=1234\n"));
        ClientFields fields;
        fields.setPort(port);
        SettingsFile file(m_dir.path());
        // The message quotes the port as typed, and the file on disk stays exactly as it was.
        QCOMPARE(file.write(fields), QString("'%1' is not a valid integer value").arg(port));
        QCOMPARE(TestFiles::read(iniPath()), QByteArray("[Form]\nport=1234\n"));

        // Once the field is corrected the close writes all three keys.
        fields.setPort("$1770");
        fields.setScreenOn(false);
        QCOMPARE(file.write(fields), std::nullopt);
        QCOMPARE(TestFiles::read(iniPath()),
                 QByteArray("[Form]\nport=6000\nipserver=127.0.0.1\nScreenOn=0\n"));
    }

    // Comments, other sections, blank lines and CRLF ends survive; the [FORM] header is matched in
    // any case and Port=99 is replaced where it stands as port=42.
    void foreignLinesAreKept() {
        const QByteArray before = "; written by hand\r\n[Other]\r\nport=1\r\n\r\n[FORM]\r\n"
                                  "extra = keep me\r\nPort=99\r\n\r\n[Last]\r\nz=1";
        QVERIFY(TestFiles::write(iniPath(), before));
        ClientFields fields;
        fields.setPort("  42");
        fields.setHost("");
        QCOMPARE(SettingsFile(m_dir.path()).write(fields), std::nullopt);
        // The missing keys go straight after the section's last key, ahead of the blank line
        // before [Last], and the last line keeps having no line end; an empty host is written as
        // ipserver= with nothing after it.
        QCOMPARE(TestFiles::read(iniPath()),
                 QByteArray("; written by hand\r\n[Other]\r\nport=1\r\n\r\n[FORM]\r\n"
                            "extra = keep me\r\nport=42\r\nipserver=\r\nScreenOn=1\r\n\r\n"
                            "[Last]\r\nz=1"));

        // What was written reads back as written.
        ClientFields again;
        SettingsFile(m_dir.path()).read(again);
        QCOMPARE(again.port(), QString("42"));
        QCOMPARE(again.host(), QString(""));
    }

    void byteOrderMarkIsKept_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray mark = "\xEF\xBB\xBF";
        QTest::addRow("before the section")
            << mark + "[Form]\r\nport=7000\r\nipserver=old\r\n"
            << mark + "[Form]\r\nport=6000\r\nipserver=10.0.0.3\r\nScreenOn=1\r\n";
        QTest::addRow("before another section")
            << mark + "[Other]\nkeep=1\n"
            << mark + "[Other]\nkeep=1\n[Form]\nport=6000\nipserver=10.0.0.3\nScreenOn=1\n";
        QTest::addRow("alone") << mark
                               << mark + "[Form]\nport=6000\nipserver=10.0.0.3\nScreenOn=1\n";
    }

    // In the "alone" and "before another section" rows no [Form] section exists, so one is added
    // at the end with LF ends, the mark staying first.
    void byteOrderMarkIsKept() {
        // The section behind the mark is found, so the close replaces its keys instead of
        // adding a second section; the mark stays in front.
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QVERIFY(TestFiles::write(iniPath(), before));
        ClientFields fields;
        fields.setPort("6000");
        fields.setHost("10.0.0.3");
        QCOMPARE(SettingsFile(m_dir.path()).write(fields), std::nullopt);
        QCOMPARE(TestFiles::read(iniPath()), after);
    }

    // The file ends in a lone CR: the final line is completed to CRLF, and the missing port and
    // ipserver keys are added after it with the same CRLF ends.
    void fileCutAfterCarriageReturn() {
        QVERIFY(TestFiles::write(iniPath(), "[Other]\r\nkeep=1\r\n[Form]\r\nScreenOn=0\r"));
        ClientFields fields;
        SettingsFile file(m_dir.path());
        file.read(fields);
        QVERIFY(!fields.screenOn());
        QCOMPARE(file.write(fields), std::nullopt);
        QCOMPARE(TestFiles::read(iniPath()),
                 QByteArray("[Other]\r\nkeep=1\r\n[Form]\r\nScreenOn=0\r\n"
                            "port=6000\r\nipserver=127.0.0.1\r\n"));
    }

    // CR and LF are removed from the host on write, so a typed value can never start a new line or
    // section in the file.
    void lineBreaksInTheHostCannotAddLines() {
        ClientFields fields;
        fields.setHost("10.0.0.1\r\n[Form]\r\nport=1");
        QCOMPARE(SettingsFile(m_dir.path()).write(fields), std::nullopt);
        QCOMPARE(TestFiles::read(iniPath()),
                 QByteArray("[Form]\nport=6000\nipserver=10.0.0.1[Form]port=1\nScreenOn=1\n"));
    }

    // The write creates missing folders, two levels deep in this case, before writing the file.
    void missingDocumentsFolderIsCreated() {
        const QString folder = m_dir.filePath("new/Documents");
        ClientFields fields;
        QCOMPARE(SettingsFile(folder).write(fields), std::nullopt);
        QVERIFY(QFile::exists(folder + "/QS.INI"));
    }

    // SIGXFSZ is ignored so that a write past the size limit fails with an error instead of ending
    // the test process; the 4096-character host makes the new text far larger than the 1024-byte
    // limit.
    void failedWriteLeavesTheOldFileWhole() {
        // A limit on the size of written files fails the write part-way, as a full disk does,
        // for root too.
        const QByteArray before = "[Other]\nkeep=1\n[Form]\nport=7000\nipserver=old\nScreenOn=0\n";
        QVERIFY(TestFiles::write(iniPath(), before));
        ClientFields fields;
        fields.setHost(QString(4096, 'n'));

        ::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto failure = SettingsFile(m_dir.path()).write(fields);
        // The limit is put back before any check, because a failing QCOMPARE returns at once and
        // would leave every later test capped at 1024 bytes.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);

        QCOMPARE(failure,
                 QString("Unable to write to %1").arg(QDir::toNativeSeparators(iniPath())));
        QCOMPARE(TestFiles::read(iniPath()), before);
        // Only QS.INI is left in the folder, so whatever the failed write made beside it was
        // removed.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"QS.INI"});
    }

    void unwritableFolderFailsAndKeepsTheFile() {
        // A file where the folder should be: nothing can be created inside it, for root too.
        const QString notAFolder = m_dir.filePath("plainfile");
        QVERIFY(TestFiles::write(notAFolder, "x"));
        ClientFields fields;
        const QString expectedPath = QDir::toNativeSeparators(notAFolder + "/QS.INI");
        QCOMPARE(SettingsFile(notAFolder).write(fields),
                 QString("Unable to write to %1").arg(expectedPath));
        QCOMPARE(TestFiles::read(notAFolder), QByteArray("x"));
    }

    void locationWithoutUsableHome_data() {
        // H and C in the folder column are placeholders that are swapped for the test's own
        // folders by the leading-letter replacements in locationWithoutUsableHome.
        QTest::addColumn<QByteArray>("home"); // a null array: HOME is missing
        QTest::addColumn<bool>("configHomeSet");
        QTest::addColumn<QString>("folder"); // H: the test's home, C: its XDG_CONFIG_HOME
        // The folder every version of the program has kept its settings in.
        const QString app = QStringLiteral("QSclient");
        // When getpwuid finds no account, accountHome is empty and the last row expects a path
        // that starts at /.config.
        const passwd *account = ::getpwuid(::geteuid());
        const QString accountHome = account ? QString::fromLocal8Bit(account->pw_dir) : QString();

        // Only an absolute HOME other than / is used; an empty, missing, root or relative HOME
        // falls back to XDG_CONFIG_HOME/QSclient, and without that variable to the account's
        // home/.config/QSclient.
        QTest::addRow("HOME set: its documents folder")
            << QByteArray("H") << false << "H/Documents";
        QTest::addRow("HOME empty: the configuration folder")
            << QByteArray("") << true << "C/" + app;
        QTest::addRow("HOME missing: the configuration folder")
            << QByteArray() << true << "C/" + app;
        QTest::addRow("HOME the root: the configuration folder")
            << QByteArray("/") << true << "C/" + app;
        QTest::addRow("HOME relative: the configuration folder")
            << QByteArray("relative/home") << true << "C/" + app;
        QTest::addRow("HOME empty, no XDG_CONFIG_HOME: the account's home")
            << QByteArray("") << false << accountHome + "/.config/" + app;
    }

    void locationWithoutUsableHome() {
        QFETCH(QByteArray, home);
        QFETCH(bool, configHomeSet);
        QFETCH(QString, folder);
        const QString testHome = m_dir.filePath("home");
        const QString configHome = m_dir.filePath("config");
        folder.replace(QRegularExpression("^H"), testHome)
            .replace(QRegularExpression("^C"), configHome);

        const EnvironmentVariable savedHome("HOME");
        const EnvironmentVariable savedConfigHome("XDG_CONFIG_HOME");
        if (home.isNull())
            qunsetenv("HOME");
        else
            qputenv("HOME", home == "H" ? testHome.toLocal8Bit() : home);
        if (configHomeSet)
            qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
        else
            qunsetenv("XDG_CONFIG_HOME");

        // The default constructor picks the folder from the environment as it is when the object
        // is made.
        const SettingsFile settings;
        QCOMPARE(settings.path(), QDir::toNativeSeparators(folder + "/QS.INI"));
        // Where the folder is the test's own, the close writes there and the start reads it back.
        if (!folder.startsWith(m_dir.path()))
            return;
        ClientFields fields;
        fields.setHost("10.0.0.4");
        QCOMPARE(settings.write(fields), std::nullopt);
        ClientFields again;
        settings.read(again);
        QCOMPARE(again.host(), QString("10.0.0.4"));
    }

    void fileNotReadIsNamedAndNeverReplaced_data() {
        QTest::addColumn<bool>("folderInPlace");
        QTest::addColumn<QString>("why");
        // A folder in the file's place cannot be read as a file.
        QTest::addRow("folder in its place") << true << "could not be read";
        // Far larger than a settings file can be: not read whole, so its lines could not be kept.
        QTest::addRow("larger than a settings file")
            << false << "it is larger than a settings file";
    }

    void fileNotReadIsNamedAndNeverReplaced() {
        QFETCH(bool, folderInPlace);
        QFETCH(QString, why);
        if (folderInPlace) {
            QVERIFY(QDir(m_dir.path()).mkpath("QS.INI"));
        } else {
            QVERIFY(TestFiles::writeTooLarge(iniPath()));
        }
        const QFileInfo before(iniPath());

        ClientFields fields;
        const auto notRead = SettingsFile(m_dir.path()).read(fields);
        QVERIFY(notRead.has_value());
        // The message starts with the native path and a space and gives the reason; the fields
        // keep their defaults.
        QVERIFY2(notRead->startsWith(QDir::toNativeSeparators(iniPath()) + " "),
                 qPrintable(*notRead));
        QVERIFY2(notRead->contains(why), qPrintable(*notRead));
        QCOMPARE(fields.port(), QString("6000"));

        // It must not be replaced by a file that lost its lines.
        QCOMPARE(SettingsFile(m_dir.path()).write(fields),
                 "Unable to write to " + QDir::toNativeSeparators(iniPath()));
        const QFileInfo after(iniPath());
        QCOMPARE(after.isDir(), folderInPlace);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.lastModified(), before.lastModified());
        // init cannot remove a folder named QS.INI, so it is removed here to leave a clean slate
        // for later tests.
        if (folderInPlace)
            QVERIFY(QDir(m_dir.path()).rmdir("QS.INI"));
    }
};

// Runs the tests without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
