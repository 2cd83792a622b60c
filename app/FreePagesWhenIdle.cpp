/*
 * Calls the release function once either the quiet timer, restarted by every activity, or the
 * longest-wait timer, started by the first activity after a release, runs out.
 */
#include "app/FreePagesWhenIdle.h"

FreePagesWhenIdle::FreePagesWhenIdle(std::chrono::milliseconds quiet,
                                     std::chrono::milliseconds longestWait,
                                     std::function<void()> release, QObject *parent)
    : QObject(parent), m_release(std::move(release)) {
    for (QTimer *timer : {&m_quietFor, &m_longestWait}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &FreePagesWhenIdle::release);
    }
    m_quietFor.setInterval(quiet);
    m_longestWait.setInterval(longestWait);
}

void FreePagesWhenIdle::noteActivity() {
    m_quietFor.start();
    // Left running when already active, so activity that never pauses still releases at the
    // longest wait.
    if (!m_longestWait.isActive())
        m_longestWait.start();
}

void FreePagesWhenIdle::release() {
    // Stopping both keeps the other timer from releasing a second time for the same activity.
    m_quietFor.stop();
    m_longestWait.stop();
    m_release();
}
