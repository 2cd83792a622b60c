#pragma once

#include "base/WakeClock.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <limits>
#include <memory>

// A key held down that repeats, as a key of a keyboard does: held past half a second it sends
// at that moment, and then every tenth of a second for as long as its pointer stays on it. One
// is made for each pointer (the mouse, each finger) that goes down on a key that repeats, and
// ended when that pointer lifts, slides off the key or is taken away.
//
// Each send is a whole press, run through the PressQueue. A press that showed the user a message
// box (the editor refused the word, there is no connection) ends the repeat: the user has to
// read it, and a key must not go on sending behind it. So does a send that falls due while
// another press waits for its box to be closed.
class KeyRepeat : public QObject {
    Q_OBJECT

public:
    static constexpr int kDelayMs = 500;
    static constexpr int kIntervalMs = 100;

    // Runs one press of the key; false when it showed a message box. `again` is true for every
    // send of a hold after its first.
    using Press = std::function<bool(bool again)>;

    // The hold is timed from now, on the clock given.
    KeyRepeat(Press press, QObject *parent,
              std::unique_ptr<WakeClock> clock = std::make_unique<SteadyWakeClock>());

    // The key has sent while held, so its release sends nothing.
    bool hasSent() const { return m_sent > 0; }
    // The key is sending while held, and shows its hover look.
    bool isRepeating() const { return m_sent > 0 && !m_ended; }
    // Nothing more is sent.
    void end();

signals:
    void repeatingChanged();

private:
    void send();

    Press m_press;
    std::unique_ptr<WakeClock> m_clock;
    qint64 m_nextDueMs = kDelayMs;
    int m_sent = 0;
    bool m_ended = false;
};

// The repeats of one press target, one for each pointer held on a key of it that repeats.
class KeyRepeats {
public:
    // The mouse among the pointers; fingers are known by their own ids.
    static constexpr int kMouse = std::numeric_limits<int>::min();

    // `changed` runs whenever whether a pointer's key is repeating changes.
    KeyRepeats(QObject *owner, std::function<void()> changed)
        : m_owner(owner), m_changed(std::move(changed)) {}

    // The hold is timed on `clock`, or on the machine's own clock when none is given.
    void start(int pointer, KeyRepeat::Press press, std::unique_ptr<WakeClock> clock = nullptr);
    // The pointer slid off the key: it sends no more, even if it comes back.
    void stop(int pointer);
    // The pointer lifted or was taken away. True when its key has sent while held, so that its
    // release sends nothing.
    bool end(int pointer);
    void endAll();
    bool isRepeating(int pointer) const;
    bool anyRepeating() const;

private:
    QObject *m_owner;
    std::function<void()> m_changed;
    // Owned by m_owner as their parent, and so gone with it.
    QHash<int, KeyRepeat *> m_held;
};
