#include "PageScene.h"
#include "PrivateBusTest.h"
#include "desktop/KeyFeedback.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

using ScreenSaverStandIns::kPatience;

namespace {

const QString kDaemon = QStringLiteral("/usr/libexec/feedbackd");
const QString kAppId = QStringLiteral("org.qsclient.qsclient");

// The real feedback daemon on the test's private bus, with no haptic device and settings kept
// in memory; it logs every event it is asked for ("Event 'button-pressed' for 'APP' from ...").
class FeedbackDaemon {
public:
    ~FeedbackDaemon() { stop(); }

    // False when it did not take its name on the bus within the test's patience.
    bool start(const QString &busAddress) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        environment.insert(QStringLiteral("G_MESSAGES_DEBUG"), QStringLiteral("all"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // A test that is killed takes the daemon with it.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start(kDaemon, {});
        m_log.clear();
        return m_process.waitForStarted(kPatience) &&
               QTest::qWaitFor([this] { return log().contains("was acquired"); }, kPatience);
    }

    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(kPatience))
            m_process.kill();
        m_process.waitForFinished(kPatience);
    }

    // All it has logged so far.
    const QByteArray &log() {
        m_log += m_process.readAll();
        return m_log;
    }

    // The key feedback events asked for by an app, as the daemon logged them.
    int keyEventsFor(const QString &app) {
        const QRegularExpression event(QStringLiteral("Event 'button-pressed' for '%1' ")
                                           .arg(QRegularExpression::escape(app)));
        return int(QString::fromUtf8(log()).count(event));
    }

private:
    QProcess m_process;
    QByteArray m_log;
};

} // namespace

Q_DECLARE_METATYPE(QList<QPointF>)

// A key's press felt as the system's keyboards give it: the real feedback daemon on a private
// bus is asked once for every tap of a finger on a key, never for a touch beside the keys nor
// for a held key's repeats; without the daemon the presses are what they always were.
class SceneKeyFeedbackTest : public PrivateBusTest {
    Q_OBJECT

    FeedbackDaemon m_daemon;
    int m_sentinels = 0;

    // Waits until every request the client has made so far has reached the daemon: a request of
    // the test's own sent after them on the same connection is logged after them.
    bool daemonHasCaughtUp() {
        const QString sentinel = QStringLiteral("test.sentinel%1").arg(++m_sentinels);
        // Queued, so that it goes after the client's own requests still queued for the event
        // loop.
        QMetaObject::invokeMethod(
            this,
            [this, sentinel] {
                QDBusMessage trigger = QDBusMessage::createMethodCall(
                    QStringLiteral("org.sigxcpu.Feedback"), QStringLiteral("/org/sigxcpu/Feedback"),
                    QStringLiteral("org.sigxcpu.Feedback"), QStringLiteral("TriggerFeedback"));
                trigger << sentinel << QStringLiteral("button-pressed") << QVariantMap() << -1;
                programBus().send(trigger);
            },
            Qt::QueuedConnection);
        return QTest::qWaitFor([&] { return m_daemon.keyEventsFor(sentinel) == 1; }, kPatience);
    }

    static KeyFeedback *feedbackOf(const PageScene &s) {
        return s.client->findChild<KeyFeedback *>();
    }

private slots:
    void initTestCase() {
        PrivateBusTest::initTestCase();
        if (!QFileInfo(kDaemon).isExecutable())
            QSKIP("feedbackd is not installed (tools/install-deps installs it)");
        // The app id the client names itself by, as the program sets it.
        QGuiApplication::setDesktopFileName(kAppId);
    }

    void init() {
        failOnEveryWarning();
        connectBoth();
    }

    void cleanup() {
        m_daemon.stop();
        disconnectBoth();
    }

    // What a finger does on the keyboard page and what the daemon is asked for it: once per tap
    // on any key that acts, once for a held key however often it repeats, never for a touch
    // where there is no key.
    void oneRequestPerTap_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("taps");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("requests");

        QTest::newRow("a sign, tapped three times") << "k1" << 3 << 0 << 3;
        QTest::newRow("a modifier sign") << "a19" << 1 << 0 << 1;
        QTest::newRow("backspace, tapped") << "SpeedButton35" << 2 << 0 << 2;
        // Sends at half a second and every tenth after: one request, for its first send.
        QTest::newRow("backspace, held 1.2 s") << "SpeedButton35" << 1 << 1200 << 1;
        QTest::newRow("a set key") << "enallagianavasi" << 2 << 0 << 2;
        QTest::newRow("a page key") << "martyriesshow" << 1 << 0 << 1;
        QTest::newRow("a touch beside the keys") << "" << 3 << 0 << 0;
    }

    void oneRequestPerTap() {
        QFETCH(QString, key);
        QFETCH(int, taps);
        QFETCH(int, holdMs);
        QFETCH(int, requests);

        QVERIFY(m_daemon.start(busAddress()));
        PageScene s;
        QVERIFY2(s.window(), qPrintable(s.scene->errors()));
        QVERIFY(s.showAtRestoredSize());
        s.client->giveKeyFeedbackThrough(programBus());
        QTRY_VERIFY_WITH_TIMEOUT(feedbackOf(s)->isAvailable(), kPatience);

        // Beside the key, on the blank tool column.
        const QPointF at =
            key.isEmpty() ? s.onPage(QStringLiteral("Panel1"), QPointF(390, 680)) : s.centreOf(key);
        for (int i = 0; i < taps; ++i) {
            fingerDown(s.window(), 0, at);
            if (holdMs > 0) {
                // Held until the key has repeated, then lifted.
                QTRY_VERIFY_WITH_TIMEOUT(s.link.lines.size() >= 3, holdMs + kPatience);
            }
            fingerUp(s.window(), 0, at);
        }
        QVERIFY(daemonHasCaughtUp());
        QCOMPARE(m_daemon.keyEventsFor(kAppId), requests);
        // The keys did what they always do.
        if (key.isEmpty())
            QCOMPARE(s.link.lines, QStringList());
        if (key == "k1")
            QCOMPARE(s.link.lines, QStringList(3, QStringLiteral("sent k1")));
    }

    // A daemon that starts after the client is asked from then on, and one that ends is no
    // longer asked; the keys send as before throughout.
    void theDaemonIsFollowed() {
        PageScene s;
        QVERIFY2(s.window(), qPrintable(s.scene->errors()));
        QVERIFY(s.showAtRestoredSize());
        s.client->giveKeyFeedbackThrough(programBus());
        KeyFeedback *feedback = feedbackOf(s);
        QVERIFY(feedback);
        const QPointF k1 = s.centreOf(QStringLiteral("k1"));

        // None yet: the tap is only a tap.
        QTest::qWait(200);
        QVERIFY(!feedback->isAvailable());
        tapAt(s.window(), k1);
        QCOMPARE(s.link.lines, QStringList{QStringLiteral("sent k1")});

        QVERIFY(m_daemon.start(busAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(feedback->isAvailable(), kPatience);
        tapAt(s.window(), k1);
        QVERIFY(daemonHasCaughtUp());
        QCOMPARE(m_daemon.keyEventsFor(kAppId), 1);

        m_daemon.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!feedback->isAvailable(), kPatience);
        tapAt(s.window(), k1);
        QCOMPARE(s.link.lines, QStringList(3, QStringLiteral("sent k1")));
    }
};

QTEST_MAIN(SceneKeyFeedbackTest)
#include "tst_scene_key_feedback.moc"
