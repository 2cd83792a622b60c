#pragma once

#include "link/CommandLink.h"

#include <QDeadlineTimer>
#include <QList>
#include <QTimer>

class Discovery;
class LinkReports;
class TcpConnection;

// The exchange of command words with the editor: one line out, one answer line in, judged as it
// arrives. Every failure is shown to the user here, in the order the user sees it: box,
// indicator and discovery.
//
// A word pressed while the connection is being opened is held: it goes out when the
// connection opens within kHoldMs of the press, and is otherwise handled as a word pressed
// without a connection, with its box.
class CommandExchange : public CommandLink {
public:
    static constexpr int kHoldMs = 1000;

    CommandExchange(TcpConnection &connection, Discovery &discovery, LinkReports &reports);

    bool sendCommand(const QString &commandWord) override;
    bool writeLineUnanswered(const QString &line) override;
    void closeSilently() override;

    // The trace of the last exchange, as the hidden reply label Label1 would hold it: "ok" at
    // first, each answer while it is judged, "x" once it has been; a reply step that failed
    // leaves it as it was. Nothing reads it to decide anything.
    const QString &reply() const { return m_reply; }

    // The connection has opened: the held words go out, in the order they were pressed.
    void sendHeldPresses();
    // The open failed: the held words were pressed without a connection.
    void failHeldPresses();

private:
    struct HeldPress {
        QString word;
        QDeadlineTimer until;
    };

    // Writes the word and judges its answer; every failure has been shown when it returns.
    void exchange(const QString &commandWord);
    // Reads and judges one answer to the word; false when the read failed.
    bool replyStep(const QString &commandWord);
    // The held words whose time has run out while the open goes on.
    void dropExpiredPresses();

    TcpConnection &m_connection;
    Discovery &m_discovery;
    LinkReports &m_reports;
    QString m_reply = QStringLiteral("ok");
    QList<HeldPress> m_held;
    QTimer m_holdLimit;
};
