#include "link/FailedAddresses.h"

#include <algorithm>

QString FailedAddresses::key(const QString &host, const QString &port) {
    return host + QLatin1Char('\n') + port;
}

bool FailedAddresses::mayTry(const QString &host, const QString &port) const {
    const auto pause = m_paused.constFind(key(host, port));
    return pause == m_paused.constEnd() || pause->since.hasExpired(pause->lengthMs);
}

void FailedAddresses::failed(const QString &host, const QString &port) {
    if (m_paused.size() >= kMostAddresses && !m_paused.contains(key(host, port)))
        makeRoom();
    Pause &pause = m_paused[key(host, port)];
    pause.lengthMs =
        pause.lengthMs == 0 ? m_firstPauseMs : std::min(pause.lengthMs * 2, kLongestPauseMs);
    pause.since.start();
}

void FailedAddresses::succeeded(const QString &host, const QString &port) {
    m_paused.remove(key(host, port));
}

void FailedAddresses::makeRoom() {
    m_paused.removeIf([](QHash<QString, Pause>::iterator entry) {
        return entry->since.hasExpired(entry->lengthMs);
    });
    if (m_paused.size() < kMostAddresses)
        return;
    const auto oldest =
        std::max_element(m_paused.cbegin(), m_paused.cend(), [](const Pause &a, const Pause &b) {
            return a.since.elapsed() < b.since.elapsed();
        });
    m_paused.erase(oldest);
}
