// Leaks made on purpose, to show that the leak checker of the sanitized build reports them
// through the suppressions the test run uses; each test function is run alone, and passes when
// the checker's report at exit names its leak:
//  - in a press handler, whose caller is Qt Quick's event delivery: the sign k1 is tapped with a
//    finger in the real window, and the command's send leaves 4096 bytes that nothing refers to;
//  - in an accessibility factory, which Qt's GUI library calls when a screen reader asks for an
//    object's interface, as it calls the program's own factory for its button groups: 3000
//    bytes. The stacks of both end at their first Qt frame (Qt is built without frame pointers),
//    so a suppression that named a whole Qt library would hide the second.
#include "SceneTest.h"

#include <QAccessible>
#include <QTest>
#include <algorithm>

namespace {

// Written through a volatile pointer, so that the allocation cannot be left out.
char *volatile g_lastAllocation = nullptr;

void leakOnce(int size) {
    char *bytes = new char[size];
    std::fill(bytes, bytes + size, 'k');
    g_lastAllocation = bytes;
    g_lastAllocation = nullptr;
}

const char *const kLeakingName = "leaks when asked for its interface";

int g_factoryLeaks = 0;

QAccessibleInterface *leakingFactory(const QString &, QObject *object) {
    if (object->objectName() == QLatin1String(kLeakingName) && g_factoryLeaks++ == 0)
        leakOnce(3000);
    return nullptr;
}

} // namespace

class LeakReported : public SceneTest {
    Q_OBJECT

private slots:
    void pressHandlerLeaks() {
        s().link.atSend = [](const QString &word) {
            if (word == QStringLiteral("k1"))
                leakOnce(4096);
        };
        const Target sign = s().target(QStringLiteral("k1"));
        QVERIFY(sign);
        tap(sign.centreInScene());
        QTRY_COMPARE(s().link.lines, QStringList{QStringLiteral("sent k1")});
    }

    void accessibilityFactoryLeaks() {
        QAccessible::installFactory(leakingFactory);
        QObject asked;
        asked.setObjectName(QLatin1String(kLeakingName));
        // The interface, if the toolkit makes one for a plain object, belongs to its cache.
        QAccessible::queryAccessibleInterface(&asked);
        QAccessible::removeFactory(leakingFactory);
        QCOMPARE(g_factoryLeaks, 1);
    }
};

QTEST_MAIN(LeakReported)
#include "leak_reported.moc"
