#pragma once

#include "base/WakeClock.h"

#include <QHash>
#include <QString>

// Editor addresses whose connect has failed, each left alone for a while before discovery may
// try it again: an editor that announces an address this device cannot reach (another network,
// a firewall) would otherwise freeze the window in a connect attempt at every answer. The pause
// doubles with each further failure of the same address, up to kLongestPauseMs.
class FailedAddresses {
public:
    static constexpr qint64 kLongestPauseMs = 8 * 60 * 1000;
    // Answers may name any address; beyond this many, pauses that have ended are forgotten,
    // and then the oldest.
    static constexpr qsizetype kMostAddresses = 64;

    // The pauses are timed on `clock`, which outlives this.
    FailedAddresses(qint64 firstPauseMs, const WakeClock &clock)
        : m_firstPauseMs(firstPauseMs), m_clock(clock) {}

    // Whether the address (host and port as announced or typed) may be tried now.
    bool mayTry(const QString &host, const QString &port) const;
    void failed(const QString &host, const QString &port);
    // The address worked: it is tried at once from now on.
    void succeeded(const QString &host, const QString &port);
    // Something changed that may make every address reachable again (this device's own
    // addresses): every pause ends.
    void forgetAll() { m_paused.clear(); }

private:
    struct Pause {
        qint64 sinceMs = 0;
        qint64 lengthMs = 0;
    };
    bool hasEnded(const Pause &pause) const;
    void makeRoom();
    static QString key(const QString &host, const QString &port);

    qint64 m_firstPauseMs;
    const WakeClock &m_clock;
    QHash<QString, Pause> m_paused;
};
