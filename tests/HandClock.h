#pragma once

#include "base/WakeClock.h"

#include <algorithm>
#include <optional>

// A clock that the test moves on by hand: what waits on it runs exactly when the test says the
// time has come, whatever the machine's load.
class HandClock : public WakeClock {
public:
    qint64 elapsedMs() const override { return now; }
    // The wall clock moves with the hand: it showed `dayTimeAtStart` when `now` was 0.
    QTime timeOfDay() const override { return dayTimeAtStart.addMSecs(int(now)); }
    void wakeIn(qint64 ms, std::function<void()> due) override {
        m_wake = Wake{now + ms, std::move(due)};
    }
    void stop() override { m_wake.reset(); }

    // Runs every wait that falls due up to `ms`, each at its own time.
    void moveTo(qint64 ms) {
        while (m_wake && m_wake->atMs <= ms) {
            now = std::max(now, m_wake->atMs);
            const std::function<void()> due = std::move(m_wake->due);
            m_wake.reset();
            due();
        }
        now = std::max(now, ms);
    }
    void moveOn(qint64 ms) { moveTo(now + ms); }

    // A wait that has not run yet.
    bool waiting() const { return m_wake.has_value(); }

    qint64 now = 0;
    QTime dayTimeAtStart{0, 0};

private:
    struct Wake {
        qint64 atMs;
        std::function<void()> due;
    };
    std::optional<Wake> m_wake;
};

// The test's hand clock lent to code that owns the clock it is given (a key's repeat, made anew
// for each hold): the test moves the one clock it keeps.
class BorrowedHandClock : public WakeClock {
public:
    explicit BorrowedHandClock(HandClock &clock) : m_clock(clock) {}

    qint64 elapsedMs() const override { return m_clock.elapsedMs(); }
    QTime timeOfDay() const override { return m_clock.timeOfDay(); }
    void wakeIn(qint64 ms, std::function<void()> due) override {
        m_clock.wakeIn(ms, std::move(due));
    }
    void stop() override { m_clock.stop(); }

private:
    HandClock &m_clock;
};
