#include "link/TcpConnection.h"

#include "link/WireText.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

TcpConnection::TcpConnection(QObject *parent) : QObject(parent) {
    m_connectLimit.setSingleShot(true);
    // Exactly the limit: a coarse timer may end it up to 5 % early.
    m_connectLimit.setTimerType(Qt::PreciseTimer);
    connect(&m_connectLimit, &QTimer::timeout, this, [this] {
        if (m_opening)
            failOpen(QStringLiteral("No answer within %1 s").arg(kConnectLimitMs / 1000));
    });
}

TcpConnection::~TcpConnection() {
    closeSilently();
}

std::optional<bool> TcpConnection::checkOpen() {
    if (m_fd < 0 || m_opening)
        return false;
    // With a full backlog the bytes stay with the system; the editor's close behind them is then
    // noticed once reads have taken the lines before it.
    if (m_lines.size() < kBacklogLimit && receiveOnce(0) == Receive::Error)
        return std::nullopt;
    return m_fd >= 0;
}

void TcpConnection::open(const QString &host, quint16 port) {
    const auto refuse = [this](const QString &text) {
        fail(text);
        emit openFailed();
    };
    const std::optional<bool> open = checkOpen();
    if (!open) {
        emit openFailed();
        return;
    }
    if (*open)
        return refuse(QStringLiteral("Already connected."));
    if (m_opening)
        return refuse(QStringLiteral("Already connecting."));
    if (host.isEmpty())
        return refuse(QStringLiteral("Host not assigned."));
    if (port == 0)
        return refuse(QStringLiteral("Port not assigned."));

    m_lines.clear();
    m_peerClosed = false;
    m_opening = true;
    // The host itself when it is an IPv4 address, otherwise the first IPv4 address the system's
    // resolver gives for it, looked up in the background.
    QHostAddress literal;
    if (literal.setAddress(host) && literal.protocol() == QAbstractSocket::IPv4Protocol) {
        connectTo(literal, port);
        return;
    }
    m_lookupId = QHostInfo::lookupHost(host, this, [this, host, port](const QHostInfo &info) {
        if (!m_opening || info.lookupId() != m_lookupId)
            return;
        m_lookupId = -1;
        for (const QHostAddress &address : info.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                connectTo(address, port);
                return;
            }
        }
        failOpen(QStringLiteral("Host not found: %1").arg(host));
    });
}

void TcpConnection::connectTo(const QHostAddress &address, quint16 port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0)
        return failOpen(systemErrorText(errno));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0)
        return failOpen(systemErrorText(errno));
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port);
    remote.sin_addr.s_addr = htonl(address.toIPv4Address());
    // An interrupted connect goes on in the background, as one in progress does.
    if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&remote), sizeof remote) != 0 &&
        errno != EINPROGRESS && errno != EINTR)
        return failOpen(systemErrorText(errno));
    // A connect the system has completed already (an editor on this machine, a refusal from
    // it) ends the open at once, without a turn of the event loop.
    pollfd p{m_fd, POLLOUT, 0};
    if (::poll(&p, 1, 0) > 0)
        return finishConnect();
    // An address that never answers (an editor behind a firewall that drops its port, an
    // announced address that cannot be reached) would otherwise be tried for the system's own
    // limit, over two minutes: it is given up after kConnectLimitMs, as if it had been refused.
    m_connectWatch = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
    connect(m_connectWatch, &QSocketNotifier::activated, this, &TcpConnection::finishConnect);
    m_connectLimit.start(kConnectLimitMs);
}

void TcpConnection::finishConnect() {
    if (!m_opening || m_fd < 0)
        return;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (error != 0)
        return failOpen(systemErrorText(error));
    // Sends and the answer wait block again, as every exchange expects.
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !watchForSilence())
        return failOpen(systemErrorText(errno));
    putConnectWatchAway();
    m_opening = false;
    emit opened();
    updateIdleWatch();
}

void TcpConnection::failOpen(const QString &text) {
    dropOpen();
    fail(text);
    emit openFailed();
}

void TcpConnection::dropOpen() {
    if (!m_opening)
        return;
    m_opening = false;
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
    putConnectWatchAway();
    closeSocket();
}

void TcpConnection::putConnectWatchAway() {
    m_connectLimit.stop();
    if (!m_connectWatch)
        return;
    // Put away later: the watch's own signal may be what ends the open.
    m_connectWatch->setEnabled(false);
    m_connectWatch->deleteLater();
    m_connectWatch = nullptr;
}

bool TcpConnection::watchForSilence() {
    // The editor's system answers the probes by itself; nothing of the command lines changes.
    const int on = 1;
    const int idle = kKeepAliveIdleS;
    const int interval = kKeepAliveIntervalS;
    const int probes = kKeepAliveProbes;
    const unsigned int unacknowledged = kUnacknowledgedLimitMs;
    return ::setsockopt(m_fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) == 0 &&
           ::setsockopt(m_fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle) == 0 &&
           ::setsockopt(m_fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval) == 0 &&
           ::setsockopt(m_fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes) == 0 &&
           ::setsockopt(m_fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &unacknowledged,
                        sizeof unacknowledged) == 0;
}

void TcpConnection::abort() {
    if (m_opening)
        return dropOpen();
    if (m_fd < 0)
        return;
    // A zero linger makes the close a reset, and the system drops what it still holds to send.
    const linger hard{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    putIdleWatchAway();
    ::close(m_fd);
    m_fd = -1;
    emit closed();
}

qsizetype TcpConnection::sendQueueBytes(unsigned long request) const {
    int bytes = 0;
    if (m_fd < 0 || ::ioctl(m_fd, request, &bytes) != 0)
        return 0;
    return bytes;
}

qsizetype TcpConnection::unacknowledgedBytes() const {
    return sendQueueBytes(SIOCOUTQ);
}

qsizetype TcpConnection::unsentBytes() const {
    return sendQueueBytes(SIOCOUTQNSD);
}

QHostAddress TcpConnection::localAddress() const {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (m_fd < 0 || m_opening ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&local), &length) != 0)
        return {};
    return QHostAddress(ntohl(local.sin_addr.s_addr));
}

void TcpConnection::close() {
    if (m_opening)
        return dropOpen();
    // A close by the editor is noticed first, so that it raises no event; a failing receive
    // changes nothing here.
    checkOpen();
    if (m_fd < 0)
        return;
    closeSocket();
    emit closed();
}

void TcpConnection::closeSilently() {
    dropOpen();
    closeSocket();
}

bool TcpConnection::writeLine(const QString &text) {
    if (m_fd < 0 || m_opening)
        return fail(QStringLiteral("Not connected."));
    QByteArray bytes = WireText::encode(text);
    bytes.append("\r\n");
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(systemErrorText(errno));
        }
        sent += n;
    }
    return true;
}

std::optional<QString> TcpConnection::readLine() {
    int dropReceives = 0;
    for (;;) {
        QString line;
        switch (m_lines.take(&line)) {
        case AnswerLines::Next::Line:
            return line;
        case AnswerLines::Next::TooLong:
            fail(QStringLiteral("The answer line is longer than %1 bytes.").arg(kLongestLine));
            return std::nullopt;
        case AnswerLines::Next::Incomplete:
            break;
        }
        if (m_peerClosed || m_fd < 0) {
            fail(QStringLiteral("Connection closed."));
            return std::nullopt;
        }
        // An editor that never ends the line it is sending holds no read up for longer than
        // this many receives.
        if (m_lines.dropping() && dropReceives++ == kDropReceives) {
            fail(QStringLiteral("The answer line is longer than %1 bytes.").arg(kLongestLine));
            return std::nullopt;
        }
        switch (receiveOnce(kReadWaitMs)) {
        case Receive::Data:
            break;
        case Receive::NothingWaiting:
            // Accepted as an empty answer; the part of a line that came stays buffered.
            return QString();
        case Receive::EndOfStream:
            fail(QStringLiteral("Connection closed gracefully."));
            return std::nullopt;
        case Receive::Error:
            return std::nullopt;
        }
    }
}

TcpConnection::Receive TcpConnection::receiveOnce(int waitMs) {
    pollfd p{m_fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&p, 1, waitMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) {
        fail(systemErrorText(errno));
        return Receive::Error;
    }
    if (ready == 0)
        return Receive::NothingWaiting;

    m_received.resize(kReceiveSize);
    ssize_t n;
    do {
        n = ::recv(m_fd, m_received.data(), kReceiveSize, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    const int error = errno;
    if (n > 0)
        m_lines.append(m_received.constData(), n);
    if (n > 0)
        return Receive::Data;
    if (n == 0) {
        m_peerClosed = true;
        closeSocket();
        return Receive::EndOfStream;
    }
    if (error == EAGAIN || error == EWOULDBLOCK)
        return Receive::NothingWaiting;
    fail(systemErrorText(error));
    return Receive::Error;
}

TcpConnection::InUse::InUse(TcpConnection &connection) : m_connection(connection) {
    ++m_connection.m_actionsInUse;
    m_connection.updateIdleWatch();
}

TcpConnection::InUse::~InUse() {
    --m_connection.m_actionsInUse;
    m_connection.updateIdleWatch();
}

void TcpConnection::updateIdleWatch() {
    const bool watch =
        m_fd >= 0 && !m_opening && m_actionsInUse == 0 && m_lines.size() < kBacklogLimit;
    if (!watch) {
        if (m_idleWatch)
            m_idleWatch->setEnabled(false);
        return;
    }
    if (!m_idleWatch || m_idleWatch->socket() != m_fd) {
        putIdleWatchAway();
        m_idleWatch = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_idleWatch, &QSocketNotifier::activated, this, &TcpConnection::watchWhileIdle);
    }
    m_idleWatch->setEnabled(true);
}

void TcpConnection::putIdleWatchAway() {
    if (!m_idleWatch)
        return;
    m_idleWatch->setEnabled(false);
    m_idleWatch->deleteLater();
    m_idleWatch = nullptr;
}

void TcpConnection::watchWhileIdle() {
    if (m_fd < 0 || m_actionsInUse > 0)
        return;
    // Bytes the editor sent unasked are taken into the input, as a check of the connection
    // takes them, and wait there for the next answer read.
    switch (receiveOnce(0)) {
    case Receive::Data:
    case Receive::NothingWaiting:
        updateIdleWatch();
        return;
    case Receive::EndOfStream:
        // The socket is closed already.
        break;
    case Receive::Error:
        closeSocket();
        break;
    }
    emit closed();
}

void TcpConnection::closeSocket() {
    // The watch goes before its descriptor does, so that it never looks at a closed one.
    putIdleWatchAway();
    if (m_fd < 0)
        return;
    ::shutdown(m_fd, SHUT_WR);
    ::close(m_fd);
    m_fd = -1;
}

bool TcpConnection::fail(const QString &text) {
    m_error = text;
    return false;
}
