#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when this device's own network addresses change: a new Wi-Fi, a new lease, a network
// that went away. The system reports each change as it happens, so nothing is polled and a
// device left alone is not woken.
class LocalAddressWatch : public QObject {
    Q_OBJECT

public:
    explicit LocalAddressWatch(QObject *parent = nullptr);
    ~LocalAddressWatch() override;

    // False where the system offers no such reports; the client then simply does not follow.
    bool isWatching() const { return m_fd >= 0; }

signals:
    // One or more addresses came or went (reported once for the changes read together).
    void changed();

private:
    void readReports();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
