/*
 * Keeps, per host-and-port key, when an address last failed and how long it rests: failed() starts
 * or doubles the pause, mayTry() compares it with the clock, succeeded() drops it, and makeRoom()
 * keeps the table at kMostAddresses.
 */
#include "link/FailedAddresses.h"

#include <algorithm>

QString FailedAddresses::key(const QString &host, const QString &port) {
    return host + QLatin1Char('\n') + port;
}

bool FailedAddresses::hasEnded(const Pause &pause) const {
    // Ended only once strictly past the length: since 1000, length 30000 still waits at 31000 and
    // ends at 31001.
    return m_clock.elapsedMs() - pause.sinceMs > pause.lengthMs;
}

bool FailedAddresses::mayTry(const QString &host, const QString &port) const {
    const auto pause = m_paused.constFind(key(host, port));
    return pause == m_paused.constEnd() || hasEnded(*pause);
}

void FailedAddresses::failed(const QString &host, const QString &port) {
    // A known address keeps its entry; only a new one may push another out.
    if (m_paused.size() >= kMostAddresses && !m_paused.contains(key(host, port)))
        makeRoom();
    Pause &pause = m_paused[key(host, port)];
    // A first failure takes m_firstPauseMs; each further one doubles, e.g. 30000, 60000, capped at
    // 480000.
    pause.lengthMs =
        pause.lengthMs == 0 ? m_firstPauseMs : std::min(pause.lengthMs * 2, kLongestPauseMs);
    pause.sinceMs = m_clock.elapsedMs();
}

void FailedAddresses::succeeded(const QString &host, const QString &port) {
    m_paused.remove(key(host, port));
}

void FailedAddresses::makeRoom() {
    // Pauses already over go first; only a still full table loses the oldest.
    m_paused.removeIf([this](QHash<QString, Pause>::iterator entry) { return hasEnded(*entry); });
    if (m_paused.size() < kMostAddresses)
        return;
    const auto oldest =
        std::min_element(m_paused.cbegin(), m_paused.cend(),
                         [](const Pause &a, const Pause &b) { return a.sinceMs < b.sinceMs; });
    m_paused.erase(oldest);
}
