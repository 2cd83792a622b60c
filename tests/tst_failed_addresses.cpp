#include "HandClock.h"
#include "link/FailedAddresses.h"

#include <QTest>

// The pauses of addresses whose connect failed, on a clock the test moves on: each doubles with
// every further failure up to its ceiling, a success ends it, a change of this device's
// network ends them all, and however many addresses answers name, only so many are kept.
class FailedAddressesTest : public QObject {
    Q_OBJECT

private slots:
    void pausesDoubleUpToTheirCeiling() {
        HandClock clock;
        FailedAddresses failed(30000, clock);
        qint64 expected = 30000;
        for (int failure = 1; failure <= 12; ++failure) {
            failed.failed("10.0.0.5", "6000");
            const qint64 from = clock.now;
            clock.moveTo(from + expected);
            QVERIFY2(!failed.mayTry("10.0.0.5", "6000"), qPrintable(QString::number(failure)));
            clock.moveTo(from + expected + 1);
            QVERIFY2(failed.mayTry("10.0.0.5", "6000"), qPrintable(QString::number(failure)));
            expected = std::min(expected * 2, FailedAddresses::kLongestPauseMs);
        }
        // Twelve failures reach the ceiling of eight minutes and stay there.
        QCOMPARE(expected, FailedAddresses::kLongestPauseMs);
    }

    void successAndANewNetworkEndPauses() {
        HandClock clock;
        FailedAddresses failed(400, clock);
        failed.failed("10.0.0.5", "6000");
        failed.failed("10.0.0.6", "6000");
        QVERIFY(!failed.mayTry("10.0.0.5", "6000"));
        // The port is part of the address.
        QVERIFY(failed.mayTry("10.0.0.5", "6001"));
        failed.succeeded("10.0.0.5", "6000");
        QVERIFY(failed.mayTry("10.0.0.5", "6000"));
        // A success starts the next failure's pause from the first length again.
        failed.failed("10.0.0.5", "6000");
        clock.moveOn(401);
        QVERIFY(failed.mayTry("10.0.0.5", "6000"));
        QVERIFY(failed.mayTry("10.0.0.6", "6000"));

        failed.failed("10.0.0.6", "6000");
        QVERIFY(!failed.mayTry("10.0.0.6", "6000"));
        failed.forgetAll();
        QVERIFY(failed.mayTry("10.0.0.6", "6000"));
    }

    void onlySoManyAddressesAreKept_data() {
        QTest::addColumn<bool>("oldestPauseEnded");
        QTest::addRow("every pause still running: the oldest goes") << false;
        QTest::addRow("pauses that have ended go first") << true;
    }

    void onlySoManyAddressesAreKept() {
        QFETCH(bool, oldestPauseEnded);
        HandClock clock;
        FailedAddresses failed(1000, clock);
        // The first address failed twice, so its pause runs longest; the others once.
        failed.failed("10.0.1.0", "6000");
        failed.failed("10.0.1.0", "6000");
        for (int i = 1; i < FailedAddresses::kMostAddresses; ++i) {
            clock.moveOn(1);
            failed.failed(QString("10.0.1.%1").arg(i), "6000");
        }
        if (oldestPauseEnded)
            clock.moveOn(1001);
        for (int i = 0; i < FailedAddresses::kMostAddresses; ++i) {
            QCOMPARE(failed.mayTry(QString("10.0.1.%1").arg(i), "6000"), oldestPauseEnded && i > 0);
        }
        // One more: room is made for it.
        failed.failed("10.0.2.0", "6000");
        QVERIFY(!failed.mayTry("10.0.2.0", "6000"));
        // Without ended pauses the oldest failure (the first address's) is forgotten; with them,
        // only those are, and the first address's longer pause stays.
        QCOMPARE(failed.mayTry("10.0.1.0", "6000"), !oldestPauseEnded);
        QCOMPARE(failed.mayTry("10.0.1.1", "6000"), oldestPauseEnded);
    }
};

QTEST_GUILESS_MAIN(FailedAddressesTest)
#include "tst_failed_addresses.moc"
