#include "PrivateBusTest.h"
#include "desktop/DesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>
#include <optional>

Q_DECLARE_METATYPE(LookName)

namespace {

using ScreenSaverStandIns::kPatience;

// The desktop portal's settings as a desktop offers them, played by the test on its own bus:
// the appearance keys it holds, read with ReadOne (or, as an older portal, only with Read, which
// wraps the value in a second variant), and the changes it announces.
class StandInPortal : public QDBusVirtualObject {
public:
    enum class Methods { ReadOneAndRead, ReadOnly, Failing };

    Methods methods = Methods::ReadOneAndRead;
    // The keys of org.freedesktop.appearance it knows; a key it does not know is an error.
    QHash<QString, QVariant> values;
    QStringList calls;

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        if (message.interface() != DesktopAppearance::kInterface)
            return false;
        const QString method = message.member();
        const QVariantList arguments = message.arguments();
        const QString key = arguments.value(1).toString();
        calls << method + ' ' + key;
        const bool known =
            arguments.value(0).toString() == DesktopAppearance::kNamespace && values.contains(key);
        if (method == QLatin1String("ReadOne") && methods == Methods::ReadOnly) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "no ReadOne"));
        } else if (methods == Methods::Failing || !known) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.NotFound"), "no such key"));
        } else {
            QVariant value = QVariant::fromValue(QDBusVariant(values.value(key)));
            if (method == QLatin1String("Read"))
                value = QVariant::fromValue(QDBusVariant(value));
            connection.send(message.createReply(value));
        }
        return true;
    }

    QString introspect(const QString &) const override { return {}; }
};

} // namespace

Q_DECLARE_METATYPE(StandInPortal::Methods)

// The look the desktop asks for, from a stand-in portal on a private bus: read at start by either
// method, followed as the desktop announces changes, and the light look whenever the desktop
// gives no preference (no portal, a portal that fails, values it does not define).
class DesktopAppearanceTest : public PrivateBusTest {
    Q_OBJECT

private:
    std::optional<StandInPortal> m_portal;

    QDBusConnection &desktopBus() { return screenSaverBus(); }

    void offerPortal(StandInPortal::Methods methods, const QHash<QString, QVariant> &values) {
        m_portal.emplace();
        m_portal->methods = methods;
        m_portal->values = values;
        QVERIFY(desktopBus().registerVirtualObject(DesktopAppearance::kPath, &*m_portal));
        QVERIFY(desktopBus().registerService(DesktopAppearance::kService));
    }

    void announce(const QString &nameSpace, const QString &key, const QVariant &value) {
        QDBusMessage signal = QDBusMessage::createSignal(
            DesktopAppearance::kPath, DesktopAppearance::kInterface, "SettingChanged");
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(desktopBus().send(signal));
    }

private slots:
    void init() { connectBoth(); }

    void cleanup() {
        disconnectBoth();
        m_portal.reset();
    }

    void theLookAtStart_data() {
        QTest::addColumn<StandInPortal::Methods>("methods");
        QTest::addColumn<QVariant>("colorScheme");
        QTest::addColumn<QVariant>("contrast");
        QTest::addColumn<LookName>("look");

        const auto both = StandInPortal::Methods::ReadOneAndRead;
        const auto readOnly = StandInPortal::Methods::ReadOnly;
        const QVariant none;
        const auto u = [](uint value) { return QVariant::fromValue(value); };
        QTest::newRow("no preference") << both << u(0) << u(0) << LookName::Light;
        QTest::newRow("prefer dark") << both << u(1) << u(0) << LookName::Dark;
        QTest::newRow("prefer light") << both << u(2) << u(0) << LookName::Light;
        QTest::newRow("higher contrast") << both << u(0) << u(1) << LookName::HighContrast;
        QTest::newRow("dark, higher contrast")
            << both << u(1) << u(1) << LookName::HighContrastDark;
        QTest::newRow("light, higher contrast") << both << u(2) << u(1) << LookName::HighContrast;
        QTest::newRow("Read only, dark") << readOnly << u(1) << u(0) << LookName::Dark;
        QTest::newRow("Read only, dark, higher contrast")
            << readOnly << u(1) << u(1) << LookName::HighContrastDark;
        // Keys the portal does not hold, values it does not define or of another type: none.
        QTest::newRow("no contrast key") << both << u(1) << none << LookName::Dark;
        QTest::newRow("no keys") << both << none << none << LookName::Light;
        QTest::newRow("undefined scheme") << both << u(7) << u(0) << LookName::Light;
        QTest::newRow("undefined contrast") << both << u(1) << u(5) << LookName::Dark;
        QTest::newRow("scheme as text")
            << both << QVariant(QStringLiteral("1")) << u(0) << LookName::Light;
    }

    void theLookAtStart() {
        QFETCH(StandInPortal::Methods, methods);
        QFETCH(QVariant, colorScheme);
        QFETCH(QVariant, contrast);
        QFETCH(LookName, look);

        QHash<QString, QVariant> values;
        if (colorScheme.isValid())
            values.insert("color-scheme", colorScheme);
        if (contrast.isValid())
            values.insert("contrast", contrast);
        offerPortal(methods, values);
        DesktopAppearance appearance(programBus());
        QSignalSpy answered(&appearance, &DesktopAppearance::answered);
        QVERIFY(answered.wait(kPatience));
        QVERIFY(appearance.hasAnswered());
        QCOMPARE(appearance.look(), look);
        // Each key asked once by each method the portal made it use.
        const bool fellBack = methods == StandInPortal::Methods::ReadOnly;
        for (const char *key : {"color-scheme", "contrast"})
            QCOMPARE(m_portal->calls.count(QStringLiteral("Read ") + key), fellBack ? 1 : 0);
    }

    // The desktop's changes are followed as they are announced; a change of another namespace
    // or key, or one that leaves the look as it was, is not a change of the look.
    void changesAreFollowed() {
        const auto u = [](uint value) { return QVariant::fromValue(value); };
        offerPortal(StandInPortal::Methods::ReadOneAndRead,
                    {{"color-scheme", u(0)}, {"contrast", u(0)}});
        DesktopAppearance appearance(programBus());
        QSignalSpy answered(&appearance, &DesktopAppearance::answered);
        QVERIFY(answered.wait(kPatience));
        QSignalSpy changed(&appearance, &DesktopAppearance::lookChanged);

        const struct {
            const char *nameSpace;
            const char *key;
            uint value;
            LookName look;
            int changes;
        } steps[] = {
            {"org.freedesktop.appearance", "color-scheme", 1, LookName::Dark, 1},
            {"org.freedesktop.appearance", "contrast", 1, LookName::HighContrastDark, 2},
            {"org.gnome.desktop.interface", "color-scheme", 0, LookName::HighContrastDark, 2},
            {"org.freedesktop.appearance", "accent-color", 0, LookName::HighContrastDark, 2},
            {"org.freedesktop.appearance", "color-scheme", 2, LookName::HighContrast, 3},
            {"org.freedesktop.appearance", "color-scheme", 0, LookName::HighContrast, 3},
            {"org.freedesktop.appearance", "contrast", 0, LookName::Light, 4},
        };
        for (const auto &step : steps) {
            announce(step.nameSpace, step.key, u(step.value));
            // A round trip from the desktop to the program: the signal has arrived after it.
            QVERIFY(ScreenSaverStandIns::roundTrip(desktopBus(), programBus()));
            QTRY_COMPARE_WITH_TIMEOUT(changed.count(), step.changes, kPatience);
            QCOMPARE(appearance.look(), step.look);
        }
    }

    // Without a portal, with one that fails every read, or without a bus: the light look, and
    // the answer comes all the same, so that nothing waits for it.
    void noPreferenceWithoutAnAnswer_data() {
        QTest::addColumn<bool>("portal");
        QTest::addColumn<bool>("bus");

        QTest::newRow("no portal") << false << true;
        QTest::newRow("failing portal") << true << true;
        QTest::newRow("no bus") << false << false;
    }

    void noPreferenceWithoutAnAnswer() {
        QFETCH(bool, portal);
        QFETCH(bool, bus);

        if (portal)
            offerPortal(StandInPortal::Methods::Failing,
                        {{"color-scheme", QVariant::fromValue(1u)}});
        DesktopAppearance appearance(bus ? programBus() : QDBusConnection("not connected"));
        QSignalSpy answered(&appearance, &DesktopAppearance::answered);
        if (bus)
            QVERIFY(answered.wait(kPatience));
        QVERIFY(appearance.hasAnswered());
        QCOMPARE(appearance.look(), LookName::Light);
        if (portal)
            QCOMPARE(m_portal->calls.size(), 2);
    }
};

QTEST_MAIN(DesktopAppearanceTest)
#include "tst_desktop_appearance.moc"
