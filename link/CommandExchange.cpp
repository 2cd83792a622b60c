#include "link/CommandExchange.h"

#include "link/AnswerLines.h"
#include "link/Discovery.h"
#include "link/LinkReports.h"
#include "link/TcpConnection.h"

namespace {

// Marked for translation; the boxes show them in the user's language.
const QString kNoConnection = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Πρόβλημα!!! Δεν υπάρχει σύνδεση με τον Server QS"));
const QString kRefused =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Πρόβλημα! Δεν υπάρχει σύνδεση με τον Server QS"));

} // namespace

CommandExchange::CommandExchange(TcpConnection &connection, Discovery &discovery,
                                 LinkReports &reports)
    : m_connection(connection), m_discovery(discovery), m_reports(reports) {
    m_holdLimit.setSingleShot(true);
    QObject::connect(&m_holdLimit, &QTimer::timeout, &m_holdLimit,
                     [this] { dropExpiredPresses(); });
}

bool CommandExchange::sendCommand(const QString &commandWord) {
    // The exchange meets an editor's close itself, boxes included.
    const TcpConnection::InUse inUse(m_connection);
    if (m_connection.isOpening()) {
        m_held.append({commandWord, QDeadlineTimer(kHoldMs)});
        if (!m_holdLimit.isActive())
            m_holdLimit.start(kHoldMs);
        return true;
    }
    const std::optional<bool> open = m_connection.checkOpen();
    if (!open) {
        m_reports.showError(m_connection.errorString());
        return false;
    }
    if (!*open) {
        // The message first: discovery and the picture change once the user has seen it.
        m_reports.showMessage(kNoConnection);
        m_discovery.start();
        m_reports.showConnected(false);
        return true;
    }
    exchange(commandWord);
    return true;
}

void CommandExchange::exchange(const QString &commandWord) {
    if (m_connection.writeLine(commandWord) && replyStep(commandWord))
        return;
    // A failed exchange leaves the socket as it is: discovery looks for the editor meanwhile.
    m_discovery.start();
    m_reports.showConnected(false);
    m_reports.showMessage(kNoConnection);
}

void CommandExchange::sendHeldPresses() {
    m_holdLimit.stop();
    const QList<HeldPress> held = std::exchange(m_held, {});
    const TcpConnection::InUse inUse(m_connection);
    for (const HeldPress &press : held) {
        // A failed exchange has said that there is no connection, for the words after it too.
        if (m_connection.checkOpen() != std::optional<bool>(true))
            return;
        exchange(press.word);
    }
}

void CommandExchange::failHeldPresses() {
    m_holdLimit.stop();
    if (std::exchange(m_held, {}).isEmpty())
        return;
    // One box for them all: the user pressed while the connect was tried, and it failed.
    m_reports.showMessage(kNoConnection);
}

void CommandExchange::dropExpiredPresses() {
    qsizetype expired = 0;
    while (expired < m_held.size() && m_held[expired].until.hasExpired())
        ++expired;
    if (expired < m_held.size())
        m_holdLimit.start(int(m_held[expired].until.remainingTime()));
    if (expired == 0)
        return;
    m_held.remove(0, expired);
    // The connect goes on and says how it ends; these presses were made without a connection.
    m_reports.showMessage(kNoConnection);
}

bool CommandExchange::replyStep(const QString &commandWord) {
    const std::optional<QString> answer = m_connection.readLine();
    if (!answer)
        return false;
    // No answer within the wait is taken as one, for an editor that answers late. A line that
    // the editor's computer has not even acknowledged by then may not have reached it (the
    // network has gone quiet): the connection ends with a reset, so that this device sends
    // nothing of it again after the user has pressed again. What had left this device already
    // may still arrive, and the client cannot know whether it did: the log says so instead of
    // counting the press as lost.
    if (answer->isEmpty() && m_connection.unacknowledgedBytes() > 0) {
        const bool leftThisDevice = m_connection.unsentBytes() < m_connection.unacknowledgedBytes();
        m_connection.abort();
        if (leftThisDevice)
            m_reports.appendLogLine(
                QStringLiteral("Line %1 may have been received by the server").arg(commandWord));
        return false;
    }
    m_reply = *answer;
    if (!isAcceptingAnswer(*answer)) {
        m_reports.showMessage(kRefused);
        m_connection.close();
        // Also when the editor had closed its end already and close() found nothing to close:
        // then no event has changed the picture, and it would go on showing a connection.
        m_reports.showConnected(false);
        m_discovery.start();
    }
    m_reply = QStringLiteral("x");
    return true;
}

bool CommandExchange::writeLineUnanswered(const QString &line) {
    const TcpConnection::InUse inUse(m_connection);
    return m_connection.writeLine(line);
}

void CommandExchange::closeSilently() {
    m_connection.closeSilently();
}
