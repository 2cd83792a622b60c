/*
 * Runs presses one at a time, in the order submitted. A press submitted while another runs waits
 * for the running loop; one submitted during a touch delivery is posted to the event loop instead.
 */
#include "input/PressQueue.h"

#include <QCoreApplication>
#include <QTimer>

PressQueue &PressQueue::instance() {
    static PressQueue queue;
    return queue;
}

void PressQueue::submit(std::function<void()> press) {
    m_waiting.push_back(std::move(press));
    if (m_running)
        return;
    if (m_touchDeliveries > 0) {
        // One zero-time post serves every press submitted before it fires.
        if (!m_runPosted) {
            m_runPosted = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [this] {
                m_runPosted = false;
                runWaiting();
            });
        }
        return;
    }
    runWaiting();
}

void PressQueue::runWaiting() {
    if (m_running)
        return;
    m_running = true;
    // Clears m_running on leaving, even by an exception.
    struct Done {
        bool &running;
        ~Done() { running = false; }
    } done{m_running};
    while (!m_waiting.empty()) {
        // Taken out before popping, so a press that submits another only appends to the queue.
        std::function<void()> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next();
    }
}
