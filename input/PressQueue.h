#pragma once

#include <deque>
#include <functional>

// Presses run one at a time, in the order they end. A handler can wait a long time (a message
// box runs its own event loop until the user presses OK), and meanwhile a second finger that was
// already down can lift; its press must not run inside the first one's handler, so it waits
// here and runs once the first handler has returned.
class PressQueue {
public:
    // The queue of the user-interface thread, which runs every press handler.
    static PressQueue &instance();

    // Runs the press now, or, while another press is running, after it and every press queued
    // before it; a press that ends with a finger's lift runs as soon as that touch has been
    // delivered (see TouchDelivery).
    void submit(std::function<void()> press);

    // A press is running: outside of its handler, that means it waits in a message box.
    bool isRunning() const { return m_running; }

    // Held while the window delivers a touch to a press target. A press that ends with it runs
    // right after the delivery instead of inside it: the system counts a finger as on the screen
    // until its lift has been delivered, so a message box opened inside that delivery would take
    // the next tap (on its OK) as that finger moving, not as a new touch, and lose it.
    class TouchDelivery {
    public:
        TouchDelivery() { ++instance().m_touchDeliveries; }
        ~TouchDelivery() { --instance().m_touchDeliveries; }
        TouchDelivery(const TouchDelivery &) = delete;
        TouchDelivery &operator=(const TouchDelivery &) = delete;
    };

private:
    void runWaiting();

    std::deque<std::function<void()>> m_waiting;
    bool m_running = false;
    bool m_runPosted = false;
    int m_touchDeliveries = 0;
};
