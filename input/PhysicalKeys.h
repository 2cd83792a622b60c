#pragma once

#include "base/WakeClock.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class PointerItem;
class QKeyEvent;
class QQuickItem;
class QQuickWindow;

// The keys of a physical keyboard, and so of a page-turn pedal, which is a keyboard to the
// system: on the page shown, a key that the layout table names for it is the on-screen key that
// shows the same action, held down. It goes down on that key as a finger would and stays on it
// until the key comes up: the key shows the finger's look, a key that repeats sends by the
// client's own rule while it is held, and coming up taps it unless it has sent while held. So
// each key's press takes the one path every tap takes, with all that a tap does.
//
// The system's own repeats of a held key are not presses. A hold ends without a press when the
// window loses the keyboard. Keys are the page's only while nothing else has the keyboard: a
// text field keeps every key, and so does an open message box.
class PhysicalKeys : public QObject {
    Q_OBJECT

public:
    // What a hold is timed on: the machine's clock, or one a test moves by hand.
    using Clocks = std::function<std::unique_ptr<WakeClock>()>;

    // Follows the keys the window is given.
    explicit PhysicalKeys(QQuickWindow *window, QObject *parent = nullptr);

    void setClocks(Clocks clocks) { m_clocks = std::move(clocks); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Target {
        QPointer<PointerItem> item;
        int index = -1;
    };

    // True when the key was taken as a press of the page's.
    bool keyDown(const QKeyEvent *event);
    bool keyUp(const QKeyEvent *event);
    void letEveryKeyGo();
    // The page shown, or null while none of the table's pages is.
    QQuickItem *pageShown();
    // Nothing outside the page (a text field, a message box) has the keyboard.
    bool pageHasTheKeyboard(const QQuickItem *page) const;
    // The press target of that name on the page, found once and kept.
    Target targetOn(QQuickItem *page, const QString &control);

    QQuickWindow *m_window;
    Clocks m_clocks;
    // Each page's keys, by the toolkit's key code, with the control each one holds.
    QHash<QString, QHash<int, QString>> m_keys;
    QHash<QString, QPointer<QQuickItem>> m_pages;
    QHash<QString, Target> m_targets;
    // Every key down on a target, with the item that follows it until it comes up.
    QHash<int, QPointer<PointerItem>> m_held;
};
