// Free pages go back to the system once, a quiet while after the last activity, and no timer
// is left running while the client rests.

#include "app/FreePagesWhenIdle.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

// The soonest a timer of that interval may be seen to fire: a coarse timer may fire up to 5 %
// early, and the clock counts whole milliseconds, so one more may seem lost at each end.
constexpr qint64 earliest(int intervalMs) {
    return qint64(intervalMs) * 95 / 100 - 2;
}

class FreePagesWhenIdleTest : public QObject {
    Q_OBJECT

private slots:
    void onceAfterTheLastActivity_data() {
        QTest::addColumn<QList<int>>("gapsMs"); // between one activity and the next
        QTest::addColumn<int>("handedBack");

        QTest::addRow("one activity") << QList<int>{} << 1;
        QTest::addRow("a burst of activity") << QList<int>{50, 50, 50, 50, 50} << 1;
        QTest::addRow("two bursts apart") << QList<int>{50, 1500, 50} << 2;
    }

    void onceAfterTheLastActivity() {
        QFETCH(QList<int>, gapsMs);
        QFETCH(int, handedBack);
        constexpr int kQuietMs = 500;
        QElapsedTimer clock;
        clock.start();
        QList<qint64> activities;
        QList<qint64> releases;
        FreePagesWhenIdle freePages(std::chrono::milliseconds(kQuietMs), std::chrono::minutes(1),
                                    [&] { releases.append(clock.elapsed()); });
        QVERIFY(!freePages.waiting());

        const auto activity = [&] {
            activities.append(clock.elapsed());
            freePages.noteActivity();
        };
        activity();
        for (int gap : gapsMs) {
            QTest::qWait(gap);
            activity();
        }
        QVERIFY(freePages.waiting());
        QTRY_COMPARE_WITH_TIMEOUT(releases.size(), handedBack, 5000);
        QVERIFY(!freePages.waiting());
        // Nothing more while the client rests.
        QTest::qWait(3 * kQuietMs);
        QCOMPARE(releases.size(), handedBack);

        // Each hand-back came a quiet while after the activity before it, never during one.
        for (qint64 release : std::as_const(releases)) {
            qint64 lastBefore = -1;
            for (qint64 at : std::as_const(activities))
                if (at <= release)
                    lastBefore = at;
            QVERIFY(lastBefore >= 0);
            QVERIFY2(release - lastBefore >= earliest(kQuietMs),
                     qPrintable(QString("%1 ms after an activity").arg(release - lastBefore)));
        }
    }

    // Activity that never pauses for the quiet while still has its pages handed back, at the
    // longest wait.
    void steadyActivityAtTheLongestWait() {
        constexpr int kQuietMs = 400;
        constexpr int kLongestMs = 1000;
        QElapsedTimer clock;
        clock.start();
        QList<qint64> releases;
        FreePagesWhenIdle freePages(std::chrono::milliseconds(kQuietMs),
                                    std::chrono::milliseconds(kLongestMs),
                                    [&] { releases.append(clock.elapsed()); });
        qint64 lastActivity = 0;
        while (clock.elapsed() < 3 * kLongestMs) {
            lastActivity = clock.elapsed();
            freePages.noteActivity();
            QTest::qWait(100);
        }
        // Once the activity has ended the pages go back once more, and then nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!freePages.waiting(), 5000);
        QTest::qWait(2 * kLongestMs);
        const int afterTheLast = int(std::count_if(releases.cbegin(), releases.cend(),
                                                   [=](qint64 at) { return at >= lastActivity; }));
        QCOMPARE(afterTheLast, 1);
        const qsizetype duringActivity = releases.size() - 1;
        QVERIFY2(duringActivity >= 1, "nothing handed back while the activity went on");
        // Never sooner than the longest wait after the one before, while the activity went on.
        for (qsizetype i = 1; i < duringActivity; ++i)
            QVERIFY(releases[i] - releases[i - 1] >= earliest(kLongestMs));
    }
};

QTEST_GUILESS_MAIN(FreePagesWhenIdleTest)
#include "tst_free_pages_when_idle.moc"
