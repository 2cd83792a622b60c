/*
 * Runs one pending callback on a single-shot precise timer and measures elapsed time from
 * construction.
 */
#include "base/WakeClock.h"

#include <algorithm>

SteadyWakeClock::SteadyWakeClock() {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // Taken first: the call may wait again.
        const std::function<void()> due = std::move(m_due);
        // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly.
        m_due = nullptr;
        if (due)
            due();
    });
    m_since.start();
}

void SteadyWakeClock::wakeIn(qint64 ms, std::function<void()> due) {
    m_due = std::move(due);
    // Restarting the timer drops the earlier wait.
    m_timer.start(int(std::max<qint64>(ms, 0)));
}

void SteadyWakeClock::stop() {
    m_timer.stop();
    m_due = nullptr;
}
