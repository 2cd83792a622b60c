#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

// Hands the allocator's free pages back to the system once the client has been quiet for a
// while after its last activity (a press, a connection change, a page switch), and then not
// again until something happens: a client left alone wakes for nothing, so that its tablet can
// sleep. Drawing without a graphics card takes and drops tens of kilobytes per frame; the
// allocator keeps the pages they leave free, so without this the resident memory would keep
// the high-water mark of every busy moment although what the client holds does not grow.
// Activity that never pauses still has its pages handed back, at the longest wait.
class FreePagesWhenIdle : public QObject {
    Q_OBJECT

public:
    // release: what hands the pages back (the allocator's trim).
    FreePagesWhenIdle(std::chrono::milliseconds quiet, std::chrono::milliseconds longestWait,
                      std::function<void()> release, QObject *parent = nullptr);

    // Something happened: the pages go back once the client has been quiet for the delay from
    // now, or at the longest wait from the first activity since they last went back.
    void noteActivity();
    // Whether a hand-back is waiting; false once the client rests.
    bool waiting() const { return m_quietFor.isActive(); }

private:
    void release();

    QTimer m_quietFor;
    QTimer m_longestWait;
    std::function<void()> m_release;
};
