#include "HandClock.h"
#include "input/KeyRepeat.h"
#include "input/PressQueue.h"

#include <QTest>
#include <memory>
#include <optional>

// A held key on a clock that the test moves on: the times of its sends are exact, whatever the
// machine's load. (The window's tests hold keys on the real clock, and can only bound them.)
namespace {

// How a press of the held key goes: how long it keeps the user-interface thread, and whether
// it shows a box.
struct PressOutcome {
    qint64 tookMs = 0;
    bool wentThrough = true;
};

} // namespace

Q_DECLARE_METATYPE(QList<qint64>)

class KeyRepeatTest : public QObject {
    Q_OBJECT

private slots:
    void sends_data() {
        QTest::addColumn<qint64>("heldMs");
        // The send (counted from one) that takes 250 ms, and the one that shows a box; 0: none.
        QTest::addColumn<int>("slowSend");
        QTest::addColumn<int>("refusedSend");
        QTest::addColumn<QList<qint64>>("sentAtMs");

        QTest::newRow("released before half a second") << qint64(499) << 0 << 0 << QList<qint64>{};
        QTest::newRow("held to half a second") << qint64(500) << 0 << 0 << QList<qint64>{500};
        QTest::newRow("held 0.75 s") << qint64(750) << 0 << 0 << QList<qint64>{500, 600, 700};
        QTest::newRow("held 1.25 s")
            << qint64(1250) << 0 << 0 << QList<qint64>{500, 600, 700, 800, 900, 1000, 1100, 1200};
        // A send that falls behind is not made up for with a burst: the next comes a tenth of a
        // second after it ends, as it is due by then.
        QTest::newRow("the second send slow")
            << qint64(1100) << 2 << 0 << QList<qint64>{500, 600, 850, 950, 1050};
        QTest::newRow("the first send slow")
            << qint64(1000) << 1 << 0 << QList<qint64>{500, 750, 850, 950};
        // A refused send ends the repeat with its box; the key sends nothing more.
        QTest::newRow("the third send refused")
            << qint64(1250) << 0 << 3 << QList<qint64>{500, 600, 700};
        QTest::newRow("the first send refused") << qint64(1250) << 0 << 1 << QList<qint64>{500};
    }

    void sends() {
        QFETCH(qint64, heldMs);
        QFETCH(int, slowSend);
        QFETCH(int, refusedSend);
        QFETCH(QList<qint64>, sentAtMs);

        auto owned = std::make_unique<HandClock>();
        HandClock &clock = *owned;
        QList<qint64> sent;
        // Whether each send was told it is a later send of the hold (no new touch to feel).
        QList<bool> toldAgain;
        const auto press = [&](bool again) {
            sent.append(clock.now);
            toldAgain.append(again);
            if (sent.size() == slowSend)
                clock.now += 250;
            return sent.size() != refusedSend;
        };
        QObject owner;
        KeyRepeat repeat(press, &owner, std::move(owned));
        clock.moveTo(heldMs);
        QCOMPARE(sent, sentAtMs);
        QList<bool> laterSends(sentAtMs.size(), true);
        if (!laterSends.isEmpty())
            laterSends.first() = false;
        QCOMPARE(toldAgain, laterSends);
        QCOMPARE(repeat.hasSent(), !sentAtMs.isEmpty());
        QCOMPARE(repeat.isRepeating(), !sentAtMs.isEmpty() && refusedSend == 0);

        // Released: nothing more, however long the clock runs on.
        repeat.end();
        QVERIFY(!repeat.isRepeating());
        clock.moveTo(heldMs + 5000);
        QCOMPARE(sent, sentAtMs);
    }

    // Whether the key repeats is told when it starts and when it ends, once each.
    void repeatingChangesAreTold() {
        auto owned = std::make_unique<HandClock>();
        HandClock &clock = *owned;
        QObject owner;
        KeyRepeat repeat([](bool) { return true; }, &owner, std::move(owned));
        int told = 0;
        connect(&repeat, &KeyRepeat::repeatingChanged, this, [&] { ++told; });
        clock.moveTo(499);
        QCOMPARE(told, 0);
        clock.moveTo(800);
        QCOMPARE(told, 1);
        QVERIFY(repeat.isRepeating());
        repeat.end();
        repeat.end();
        QCOMPARE(told, 2);
    }

    // A send that falls due while another press waits in its message box ends the repeat
    // instead of sending behind the box.
    void aSendDueBehindABoxEndsTheRepeat() {
        auto owned = std::make_unique<HandClock>();
        HandClock &clock = *owned;
        QObject owner;
        int sent = 0;
        KeyRepeat repeat(
            [&](bool) {
                ++sent;
                return true;
            },
            &owner, std::move(owned));
        clock.moveTo(600);
        QCOMPARE(sent, 2);
        // Another key's press shows a box; while it is open the event loop runs the clock on.
        PressQueue::instance().submit([&] { clock.moveTo(900); });
        QCOMPARE(sent, 2);
        QVERIFY(!repeat.isRepeating());
        clock.moveTo(2000);
        QCOMPARE(sent, 2);
    }

    // Each pointer holds its own repeat: one lifted ends its own, and the other's goes on.
    void eachPointerRepeatsOnItsOwn() {
        QObject owner;
        int changes = 0;
        KeyRepeats repeats(&owner, [&] { ++changes; });
        const int finger = 1;
        repeats.start(KeyRepeats::kMouse, [](bool) { return true; });
        repeats.start(finger, [](bool) { return true; });
        QTRY_VERIFY(repeats.isRepeating(KeyRepeats::kMouse) && repeats.isRepeating(finger));
        QVERIFY(repeats.end(finger));
        QVERIFY(!repeats.isRepeating(finger));
        QVERIFY(repeats.isRepeating(KeyRepeats::kMouse));
        QVERIFY(repeats.anyRepeating());
        repeats.stop(KeyRepeats::kMouse);
        QVERIFY(!repeats.anyRepeating());
        QVERIFY(repeats.end(KeyRepeats::kMouse));
        QVERIFY(!repeats.end(KeyRepeats::kMouse));
        QCOMPARE(changes, 4);
    }
};

QTEST_GUILESS_MAIN(KeyRepeatTest)
#include "tst_key_repeat.moc"
