#include "link/LocalAddressWatch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

LocalAddressWatch::LocalAddressWatch(QObject *parent) : QObject(parent) {
    // Qt reports network changes only through desktop services that a tablet or a private
    // network namespace may not run; the kernel's routing socket reports every address change.
    m_fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (m_fd < 0)
        return;
    sockaddr_nl groups{};
    groups.nl_family = AF_NETLINK;
    groups.nl_groups = RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&groups), sizeof groups) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalAddressWatch::readReports);
}

LocalAddressWatch::~LocalAddressWatch() {
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void LocalAddressWatch::readReports() {
    // Only that something changed matters: the reports are read to empty the socket, and the
    // listener looks at the addresses as they are now. A report lost to a full socket buffer
    // (ENOBUFS) still means a change.
    char buffer[8192];
    bool anything = false;
    for (;;) {
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n > 0 || (n < 0 && errno == ENOBUFS)) {
            anything = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (anything)
        emit changed();
}
