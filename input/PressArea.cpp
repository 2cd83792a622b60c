/*
 * Implements the press area. Pointer events reach its PointerTracker, or, once componentComplete
 * joins it to a page, the page's own. Taps and Space releases become click(), which queues
 * runPress on the PressQueue, where the receiver runs the press or `clicked` is emitted. Every
 * change the tracker or page reports goes through stateChanged, which signals only what differs
 * from the last signalled values.
 */
#include "input/PressArea.h"

#include "base/WindowLayout.h"
#include "drawing/TablePlace.h"
#include "input/PressQueue.h"

PressArea::PressArea(QQuickItem *parent) : PointerItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

bool PressArea::contains(const QPointF &point) const {
    return PointerTracker::covers(size(), point);
}

void PressArea::setHoverEnabled(bool enabled) {
    if (enabled == m_hoverEnabled)
        return;
    m_hoverEnabled = enabled;
    // On a page, the page follows the mouse pointer, so the area itself takes no hover events.
    setAcceptHoverEvents(enabled && !m_surface);
    if (!enabled)
        m_pointers.forgetMouseOver();
    emit hoverEnabledChanged();
}

void PressArea::setReceiver(PressReceiver *receiver) {
    if (m_receiver == receiver)
        return;
    m_receiver = receiver;
    emit receiverChanged();
}

void PressArea::click() {
    // The guard lets a press queued for an area destroyed before it runs do nothing.
    PressQueue::instance().submit([area = QPointer<PressArea>(this)] {
        if (area)
            area->runPress();
    });
}

bool PressArea::tapsReach() const {
    // A page member is disabled for good as it joins, so the page's takesPresses decides instead
    // of isEnabled.
    return isVisible() && (m_surface ? m_surface->takesPresses() : isEnabled());
}

void PressArea::clickWhereTapsReach() {
    if (tapsReach())
        click();
}

PointerItem *PressArea::holdKey(int key, int target, std::unique_ptr<WakeClock> clock) {
    // The area's only target is 0; returning null leaves the key doing nothing.
    if (target != 0 || !tapsReach())
        return nullptr;
    if (m_surface)
        return m_surface->holdMemberKey(*this, key, target, std::move(clock));
    return PointerItem::holdKey(key, target, std::move(clock));
}

void PressArea::showTargets(const QList<int> &shown) {
    m_shownByPage = !shown.isEmpty();
    stateChanged();
}

void PressArea::showPressing(bool pressing) {
    m_pressedByPage = pressing;
    stateChanged();
}

bool PressArea::runPress(bool again) {
    if (m_receiver)
        return again ? m_receiver->pressAgain(objectName()) : m_receiver->press(objectName());
    emit clicked();
    return true;
}

KeyRepeat::Press PressArea::heldPress(int) {
    if (!m_repeatsWhenHeld)
        return {};
    return [area = QPointer<PressArea>(this)](bool again) {
        // An area gone by the time of a send reports true, as a press that showed no message box.
        return area ? area->runPress(again) : true;
    };
}

void PressArea::stateChanged() {
    const bool hovered = isHovered();
    const bool pressed = isPressed();
    const bool hoveredChanges = hovered != m_hovered;
    const bool pressedChanges = pressed != m_pressed;
    // Both values are stored before either signal goes out, so a handler that calls back in sees
    // them current and nothing is signalled twice.
    m_hovered = hovered;
    m_pressed = pressed;
    if (hoveredChanges)
        emit hoveredChanged();
    if (pressedChanges)
        emit pressedChanged();
}

void PressArea::keyPressEvent(QKeyEvent *event) {
    // Auto-repeats are ignored, so holding Space clicks once, on its release.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    m_keyDown = true;
    stateChanged();
}

void PressArea::keyReleaseEvent(QKeyEvent *event) {
    // A release whose press was not seen, or was cancelled by hiding the area, does not click.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !m_keyDown) {
        event->ignore();
        return;
    }
    m_keyDown = false;
    stateChanged();
    click();
}

void PressArea::itemChange(ItemChange change, const ItemChangeData &value) {
    // A hidden or disabled area forgets the pointers on it: it takes no press, and its hover
    // look must not wait for it to show again.
    // A member of a page is disabled for good as it joins, and its pointers are the page's.
    if (change == ItemVisibleHasChanged && !value.boolValue && m_surface) {
        m_keyDown = false;
        m_surface->letGo(*this);
    } else if ((change == ItemVisibleHasChanged && !value.boolValue) ||
               (change == ItemEnabledHasChanged && !value.boolValue && !m_surface)) {
        m_keyDown = false;
        m_pointers.forget();
    }
    QQuickItem::itemChange(change, value);
}

void PressArea::componentComplete() {
    QQuickItem::componentComplete();
    // The page, if any, is joined before the layout is read, so its pointers follow the area from
    // the start.
    m_surface = PressSurface::join(this, *this);
    if (m_surface)
        setAcceptHoverEvents(false);
    if (objectName().isEmpty())
        return;
    const LayoutMember *member = WindowLayout::standard().member(objectName());
    // A name the table lacks, or one naming a group, leaves the area as written.
    if (!member || member->kind == QLatin1String("group"))
        return;
    TablePlace::place(this, *member);
    m_repeatsWhenHeld = member->repeats;
    if (!member->text.isEmpty())
        setProperty("text", member->caption());
}
