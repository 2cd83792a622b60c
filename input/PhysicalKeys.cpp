#include "input/PhysicalKeys.h"

#include "base/WindowLayout.h"
#include "input/PointerItem.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickWindow>

namespace {

QQuickItem *findNamed(QQuickItem *root, const QString &name) {
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// The item under `root` that holds a target of that name, and the target.
std::pair<PointerItem *, int> findTarget(QQuickItem *root, const QString &name) {
    if (auto *item = qobject_cast<PointerItem *>(root)) {
        const int index = item->targetNamed(name);
        if (index >= 0)
            return {item, index};
    }
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (const auto found = findTarget(child, name); found.first)
            return found;
    }
    return {nullptr, -1};
}

// A key pressed with Ctrl, Alt or Meta is a shortcut of the desktop's or another program's, not
// a key of the page; a keypad's arrows and Shift leave the key what it is.
bool isPlainKey(const QKeyEvent *event) {
    return (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0;
}

} // namespace

PhysicalKeys::PhysicalKeys(QQuickWindow *window, QObject *parent)
    : QObject(parent), m_window(window),
      m_clocks([] { return std::make_unique<SteadyWakeClock>(); }) {
    const WindowLayout &table = WindowLayout::standard();
    for (const QString &page : table.pageNames()) {
        for (const LayoutKey &key : table.keys(page)) {
            const QKeySequence sequence = QKeySequence::fromString(key.key);
            if (sequence.count() != 1)
                qFatal("The layout table's key %s is no key", qPrintable(key.key));
            m_keys[page].insert(sequence[0].key(), key.control);
        }
    }
    m_window->installEventFilter(this);
    // The keys held come up where the window no longer sees them.
    connect(m_window, &QWindow::activeChanged, this, [this] {
        if (!m_window->isActive())
            letEveryKeyGo();
    });
}

bool PhysicalKeys::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyDown(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        return keyUp(static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut:
        letEveryKeyGo();
        return false;
    default:
        return false;
    }
}

bool PhysicalKeys::keyDown(const QKeyEvent *event) {
    const int key = event->key();
    // The system's repeats of a key held on a target are the hold going on, not presses.
    if (m_held.contains(key))
        return true;
    if (event->isAutoRepeat() || !isPlainKey(event))
        return false;
    QQuickItem *page = pageShown();
    if (!page || !pageHasTheKeyboard(page))
        return false;
    const QString control = m_keys.value(page->objectName()).value(key);
    if (control.isEmpty())
        return false;
    const Target target = targetOn(page, control);
    if (!target.item)
        return false;
    if (PointerItem *follower = target.item->holdKey(key, target.index, m_clocks()))
        m_held.insert(key, follower);
    return true;
}

bool PhysicalKeys::keyUp(const QKeyEvent *event) {
    const int key = event->key();
    if (!m_held.contains(key))
        return false;
    if (event->isAutoRepeat())
        return true;
    const QPointer<PointerItem> follower = m_held.take(key);
    if (!follower)
        return true;
    // A box that opened during the hold has the keyboard now: the key comes up on its OK, not
    // on the page behind it.
    QQuickItem *page = pageShown();
    if (page && pageHasTheKeyboard(page))
        follower->releaseKey(key);
    else
        follower->letKeyGo(key);
    return true;
}

void PhysicalKeys::letEveryKeyGo() {
    const QHash<int, QPointer<PointerItem>> held = std::exchange(m_held, {});
    for (auto each = held.cbegin(); each != held.cend(); ++each) {
        if (*each)
            (*each)->letKeyGo(each.key());
    }
}

QQuickItem *PhysicalKeys::pageShown() {
    for (auto page = m_keys.cbegin(); page != m_keys.cend(); ++page) {
        QPointer<QQuickItem> &item = m_pages[page.key()];
        // A page other than the first is made when it is first shown.
        if (!item)
            item = findNamed(m_window->contentItem(), page.key());
        if (item && item->isVisible())
            return item;
    }
    return nullptr;
}

bool PhysicalKeys::pageHasTheKeyboard(const QQuickItem *page) const {
    const QQuickItem *focus = m_window->activeFocusItem();
    if (!focus || focus == m_window->contentItem())
        return true;
    if (focus->flags() & QQuickItem::ItemAcceptsInputMethod)
        return false;
    return focus == page || page->isAncestorOf(focus);
}

PhysicalKeys::Target PhysicalKeys::targetOn(QQuickItem *page, const QString &control) {
    Target &target = m_targets[control];
    if (!target.item) {
        const auto [item, index] = findTarget(page, control);
        target = {item, index};
    }
    return target;
}
