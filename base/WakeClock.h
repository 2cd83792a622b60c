#pragma once

#include <QElapsedTimer>
#include <QTime>
#include <QTimer>
#include <functional>

// What a timed behaviour reads the time from and waits on: the machine's steady clock and a
// precise timer, or a clock that a test moves on by hand, so that what happens when can be
// known to the millisecond whatever the machine's load.
class WakeClock {
public:
    virtual ~WakeClock() = default;
    // Milliseconds since the clock was made.
    virtual qint64 elapsedMs() const = 0;
    // The local time of day, as the user reads it on a wall clock: what the log's lines are
    // stamped with.
    virtual QTime timeOfDay() const = 0;
    // `due` runs once, `ms` from now; a later wait replaces an earlier one that has not run.
    virtual void wakeIn(qint64 ms, std::function<void()> due) = 0;
    // The wait that has not run yet never runs.
    virtual void stop() = 0;
};

class SteadyWakeClock final : public WakeClock {
public:
    SteadyWakeClock();

    qint64 elapsedMs() const override { return m_since.elapsed(); }
    QTime timeOfDay() const override { return QTime::currentTime(); }
    void wakeIn(qint64 ms, std::function<void()> due) override;
    void stop() override;

private:
    QElapsedTimer m_since;
    QTimer m_timer;
    std::function<void()> m_due;
};
