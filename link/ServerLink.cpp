#include "link/ServerLink.h"

#include "base/IntegerSyntax.h"
#include "link/LinkReports.h"

#include <QNetworkInterface>

namespace {

// Marked for translation; the boxes show it in the user's language.
const QString kNotFound = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Δεν εντοπίστηκε το πρόγραμμα QS. Από τις ρυθμίσεις δώστε την IP και την Port "
                "επικοινωνίας. Στη συνέχεια πατήστε το πλήκτρο Connect"));

// The TCP port a port text names, if it names one. A number outside 1 to 65535 names none: it
// is refused as port 0 is, never wrapped into range.
std::optional<quint16> tcpPort(const QString &text) {
    const std::optional<qint32> number = IntegerSyntax::parse(text);
    if (!number || *number < 1 || *number > 65535)
        return std::nullopt;
    return quint16(*number);
}

// A text as a log line can show it: its line ends and other control characters written out, so
// that one line stays one line.
QString printable(const QString &text) {
    QString shown;
    for (const QChar c : text) {
        if (c == QLatin1Char('\r'))
            shown += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            shown += QLatin1String("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// An address as the log names it: host and port, an IPv6 host in brackets so that its own colons
// are not read as the port's.
QString addressText(const QString &host, const QString &port) {
    const QString shownHost = printable(host);
    return host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]:%2").arg(shownHost, port)
                                           : QStringLiteral("%1:%2").arg(shownHost, port);
}

} // namespace

ServerLink::ServerLink(LinkReports &reports, DiscoveryEndpoints endpoints,
                       std::unique_ptr<WakeClock> clock, QObject *parent)
    : QObject(parent), m_reports(reports), m_discovery(endpoints, reports),
      m_exchange(m_connection, m_discovery, reports), m_clock(std::move(clock)),
      m_failedAddresses(endpoints.retryAfterFailureMs, *m_clock) {
    connect(&m_connection, &TcpConnection::opened, this, &ServerLink::connectionOpened);
    connect(&m_connection, &TcpConnection::openFailed, this, &ServerLink::attemptFailed);
    connect(&m_connection, &TcpConnection::closed, this, &ServerLink::connectionClosed);
    connect(&m_discovery, &Discovery::answerTaken, this, &ServerLink::takeAnswer);
    connect(&m_discovery, &Discovery::roundEnded, this, &ServerLink::settleRound);
    connect(&m_localAddresses, &LocalAddressWatch::changed, this,
            &ServerLink::followLocalAddresses);
}

std::optional<QString> ServerLink::start() {
    // The endpoint first: a program that cannot take its port does not start, so no tick may
    // fall due (and open a box of its own) while the error box is shown.
    if (auto failure = m_discovery.open())
        return failure;
    m_discovery.start();
    return std::nullopt;
}

void ServerLink::setServerAddress(const QString &host, const QString &port) {
    m_host = host;
    m_port = port;
}

void ServerLink::connectOrDisconnect() {
    const TcpConnection::InUse inUse(m_connection);
    const std::optional<bool> open = m_connection.checkOpen();
    if (!open) {
        m_reports.showError(m_connection.errorString());
        return;
    }
    const bool toConnectedEditor =
        *open && m_host == m_connectedTo.host && tcpPort(m_port) == tcpPort(m_connectedTo.port);
    if (toConnectedEditor) {
        // The user's choice sticks: the editor is not connected again behind the user's back.
        m_discovery.holdStopped();
        m_connection.close();
        return;
    }
    if (*open)
        m_connection.close();
    m_discovery.release();
    connectTo(m_host, m_port, Asked::ByUser);
}

void ServerLink::searchAgain() {
    m_discovery.release();
    m_notFoundShown = false;
    m_typedAddressStands = false;
    // The user's press is one attempt, not the loop the pauses guard against: an editor that
    // is back where a connect failed is taken at once.
    m_failedAddresses.forgetAll();
    m_discovery.restart();
}

void ServerLink::connectTo(const QString &host, const QString &port, Asked asked) {
    const TcpConnection::InUse inUse(m_connection);
    m_discovery.stop();
    dropRoundAnswer();
    if (asked == Asked::ByUser)
        m_notFoundShown = false;
    // The user's own attempt takes the place of one under way.
    if (m_connection.isOpening())
        m_connection.close();
    m_attempt = Attempt{host, port, asked};
    if (const std::optional<quint16> number = tcpPort(port)) {
        m_connection.open(host, *number);
        return;
    }
    m_reports.appendLogLine(
        QStringLiteral("Port \"%1\" is not valid: a port is a number from 1 to 65535")
            .arg(printable(port)));
    m_attempt->portValid = false;
    attemptFailed();
}

void ServerLink::attemptFailed() {
    if (!m_attempt)
        return;
    const Attempt attempt = *std::exchange(m_attempt, std::nullopt);
    const TcpConnection::InUse inUse(m_connection);
    const std::optional<bool> open = m_connection.checkOpen();
    // A connection that is open already goes on unchanged, and nothing is shown.
    if (!open) {
        m_reports.showError(m_connection.errorString());
    } else if (!*open) {
        if (attempt.portValid)
            m_reports.appendLogLine(QStringLiteral("Could not connect to %1: %2")
                                        .arg(addressText(attempt.host, printable(attempt.port)),
                                             printable(m_connection.errorString())));
        m_failedAddresses.failed(attempt.host, attempt.port);
        if (attempt.asked == Asked::ByUser)
            m_typedAddressStands = true;
        if (attempt.asked == Asked::ByUser || !m_notFoundShown) {
            m_notFoundShown = true;
            m_reports.showMessage(kNotFound);
        }
        // The editor may be found at another address, or come up later.
        m_discovery.start();
    }
    // Presses made while the connect was tried were made without a connection.
    m_exchange.failHeldPresses();
}

void ServerLink::takeAnswer(const QString &host, const QString &port) {
    if (!answerMayConnect(host, port))
        return;
    if (isServerAddress(host, port)) {
        dropRoundAnswer();
    } else {
        if (!m_roundAnswer) {
            m_roundAnswer = Answer{host, port};
            m_clock->wakeIn(kSettleMs, [this] { settleRound(); });
        }
        return;
    }
    takeFoundAddress(host, port);
    connectTo(host, port, Asked::ByDiscovery);
}

void ServerLink::settleRound() {
    if (!m_roundAnswer)
        return;
    const Answer answer = *m_roundAnswer;
    dropRoundAnswer();
    if (!answerMayConnect(answer.host, answer.port))
        return;
    // Every answer takes the address, whether its connect is made or not.
    takeFoundAddress(answer.host, answer.port);
    connectTo(answer.host, answer.port, Asked::ByDiscovery);
}

void ServerLink::takeFoundAddress(const QString &host, const QString &port) {
    // The log's line of the connection names the editor found instead of the one typed.
    if (m_typedAddressStands)
        return;
    setServerAddress(host, port);
    m_reports.showServerAddress(host, port);
}

bool ServerLink::answerMayConnect(const QString &host, const QString &port) {
    // The user chose to be disconnected, or a connect is under way.
    if (m_discovery.held() || m_connection.isOpening())
        return false;
    const TcpConnection::InUse inUse(m_connection);
    const std::optional<bool> open = m_connection.checkOpen();
    if (!open) {
        m_reports.showError(m_connection.errorString());
        return false;
    }
    if (*open) {
        // The editor connected to stays, and so does its address in the fields; there is
        // nothing more to look for.
        dropRoundAnswer();
        m_discovery.stop();
        return false;
    }
    return m_failedAddresses.mayTry(host, port);
}

void ServerLink::dropRoundAnswer() {
    m_roundAnswer.reset();
    m_clock->stop();
}

bool ServerLink::isServerAddress(const QString &host, const QString &port) const {
    const std::optional<quint16> number = tcpPort(port);
    return number && host == m_host && number == tcpPort(m_port);
}

void ServerLink::followLocalAddresses() {
    // A new network may reach an address that failed on the old one.
    m_failedAddresses.forgetAll();
    const QHostAddress local = m_connection.localAddress();
    if (local.isNull() || QNetworkInterface::allAddresses().contains(local))
        return;
    // This device no longer has the address the connection runs from (a new Wi-Fi, a new
    // lease): nothing will come over it again. It ends now, and the editor is found afresh.
    m_connection.abort();
}

void ServerLink::connectionOpened() {
    if (m_attempt) {
        m_failedAddresses.succeeded(m_attempt->host, m_attempt->port);
        // The port as the connection took it, however the field wrote it.
        m_connectedTo =
            Answer{m_attempt->host, QString::number(tcpPort(m_attempt->port).value_or(0))};
        if (m_attempt->asked == Asked::ByUser)
            m_typedAddressStands = false;
    }
    m_attempt.reset();
    m_notFoundShown = false;
    m_reports.appendLogLine(QStringLiteral("Client connected with server ") +
                            addressText(m_connectedTo.host, m_connectedTo.port));
    m_reports.showConnected(true);
    m_discovery.connectionOpened();
    // The presses made while the connect was tried go to the editor now, in their order.
    m_exchange.sendHeldPresses();
}

void ServerLink::connectionClosed() {
    m_reports.appendLogLine(QStringLiteral("Client disconnected from server ") +
                            addressText(m_connectedTo.host, m_connectedTo.port));
    m_reports.showConnected(false);
    m_discovery.start();
}
