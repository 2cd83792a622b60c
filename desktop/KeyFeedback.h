#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>

// The feel of a key, as the system's on-screen keyboards give it: for each press the feedback
// daemon (org.sigxcpu.Feedback on the session bus) is asked for its "button-pressed" event, and
// the system's feedback profile decides whether that is a short vibration, a click or nothing.
//
// The daemon is asked only while it runs or can be started by the bus (as the bus's service
// files stood at start); whether it runs is watched, so a daemon that starts or ends later is
// noticed. Nothing here waits for the bus: the request goes
// out and its answer is dropped. Without a bus or a daemon a press is felt as nothing.
class KeyFeedback : public QObject {
    Q_OBJECT

public:
    // appId names the program to the daemon (its desktop file's name), which may choose the
    // feedback by it.
    KeyFeedback(QDBusConnection bus, QString appId, QObject *parent = nullptr);

    // A key was pressed: asks for its feedback when there is someone to ask.
    void keyPressed();

    // The daemon runs, or the bus would start it for a request.
    bool isAvailable() const { return m_running || m_activatable; }

signals:
    void availableChanged();

private:
    void setRunning(bool running);
    void setActivatable(bool activatable);

    QDBusConnection m_bus;
    QString m_appId;
    QDBusServiceWatcher m_watcher;
    bool m_running = false;
    bool m_activatable = false;
};
