#pragma once

#include "input/PointerTracker.h"
#include "input/PressQueue.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

// An item whose targets the mouse and the fingers press: it hands every pointer event it is
// given to its PointerTracker, and tells the tracker of its targets (PointerTracker::Targets).
// The press targets of the window (PressArea, ButtonGroup) and the page that takes its members'
// presses (PressSurface) are all one.
class PointerItem : public QQuickItem, protected PointerTracker::Targets {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PointerItem(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    // The item's target of that name, or -1: what a key of a keyboard presses (PhysicalKeys).
    virtual int targetNamed(const QString &name) const {
        Q_UNUSED(name);
        return -1;
    }
    // A key of a keyboard goes down on one of the item's targets, as a finger would
    // (PointerTracker::keyDown). Returns the item that follows the key until it comes up: this
    // one, or the page that gathers its presses; null where a tap would not reach the target
    // (hidden, or taking no presses), and then the key does nothing.
    virtual PointerItem *holdKey(int key, int target, std::unique_ptr<WakeClock> clock) {
        m_pointers.keyDown(key, target, std::move(clock));
        return this;
    }
    void releaseKey(int key) { m_pointers.keyUp(key); }
    void letKeyGo(int key) { m_pointers.letKeyGo(key); }

protected:
    void mousePressEvent(QMouseEvent *event) override { m_pointers.mousePress(event); }
    void mouseMoveEvent(QMouseEvent *event) override { m_pointers.mouseMove(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { m_pointers.mouseRelease(event); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { m_pointers.mouseDoubleClick(event); }
    void mouseUngrabEvent() override { m_pointers.mouseUngrab(); }
    void touchEvent(QTouchEvent *event) override {
        const PressQueue::TouchDelivery delivering;
        m_pointers.touch(event);
    }
    // Which finger was lost is followed through its device (PointerTracker).
    void touchUngrabEvent() override {}
    void hoverEnterEvent(QHoverEvent *event) override { m_pointers.hover(event); }
    void hoverMoveEvent(QHoverEvent *event) override { m_pointers.hover(event); }
    void hoverLeaveEvent(QHoverEvent *) override { m_pointers.hoverLeave(); }

    PointerTracker m_pointers{this, *this};
};
