#pragma once

#include "base/WakeClock.h"
#include "link/CommandExchange.h"
#include "link/Discovery.h"
#include "link/FailedAddresses.h"
#include "link/LocalAddressWatch.h"
#include "link/TcpConnection.h"

#include <QObject>
#include <memory>
#include <optional>

class LinkReports;

// The link to the editor as the window sees it: the connection with its indicator and log
// lines, the command exchange, and discovery, with the presses that act on them. What the user
// must see goes to the reports, at once and in order.
//
// The link finds its way back from every passing failure by itself: after a failed connect,
// and after a request that could not go out, discovery goes on looking in the background. The
// user is told of a failure once; connects that discovery makes afterwards fail silently until
// a connection has been made or the user asks again. Only the user's own disconnect stops the
// search until the user asks for the editor again.
class ServerLink : public QObject {
    Q_OBJECT

public:
    // How long after the first answer of a round the link waits for the editor it used last to
    // answer too: editors on one local network answer within milliseconds of the request.
    static constexpr int kSettleMs = 300;

    // The settle wait and the pauses of failed addresses run on `clock`: the machine's own, or
    // one a test moves on by hand.
    explicit ServerLink(LinkReports &reports, DiscoveryEndpoints endpoints = {},
                        std::unique_ptr<WakeClock> clock = std::make_unique<SteadyWakeClock>(),
                        QObject *parent = nullptr);

    // As the window's layout completes: discovery's endpoint takes its port and discovery
    // starts. A port that cannot be taken is returned as the failure that ends the program, and
    // discovery is left stopped.
    std::optional<QString> start();

    // The address the connection opens: the host and the port as the settings page's fields
    // hold them (the port still as typed; it is read when the connection opens). Of several
    // editors that answer discovery, the one at this address is preferred.
    void setServerAddress(const QString &host, const QString &port);
    QString host() const { return m_host; }
    QString port() const { return m_port; }

    // The settings page's Connect/Disconnect button. Connected to the editor the server address
    // names, it disconnects, and discovery is held stopped until the user connects again or
    // presses the connection button. Otherwise it connects to the server address, leaving the
    // connection to another editor for it: the user typed where to go and means to go there.
    void connectOrDisconnect();
    // The tool column's connection button: discovery starts again from a fresh endpoint.
    void searchAgain();

    CommandLink *commandLink() { return &m_exchange; }
    const CommandExchange &exchange() const { return m_exchange; }
    TcpConnection &connection() { return m_connection; }
    Discovery &discovery() { return m_discovery; }
    // What the link waits on; the window stamps the log's lines with its time of day.
    const WakeClock &clock() const { return *m_clock; }

private:
    enum class Asked { ByUser, ByDiscovery };

    // Stops discovery and starts opening the connection at this address; an open under way is
    // given up for it. The open ends later (connectionOpened(), attemptFailed()), or at once
    // when that is known at once.
    void connectTo(const QString &host, const QString &port, Asked asked);
    // The open failed: shown in the not-found box (one asked for by discovery only if none has
    // been shown since the last connection or the user's last own attempt), and discovery goes
    // on looking.
    void attemptFailed();
    // A discovery answer: taken at once when it names the server address, else the first of
    // its round is kept for the settle time (or until the round ends, if that is sooner), in
    // case the editor used last answers too.
    void takeAnswer(const QString &host, const QString &port);
    void settleRound();
    void dropRoundAnswer();
    // Whether an answer may lead to a connect now; a failed check of the connection has been
    // shown in the error box already.
    bool answerMayConnect(const QString &host, const QString &port);
    bool isServerAddress(const QString &host, const QString &port) const;
    // An answer of discovery, now the editor the link connects to.
    void takeFoundAddress(const QString &host, const QString &port);
    void followLocalAddresses();
    void connectionOpened();
    void connectionClosed();

    struct Answer {
        QString host;
        QString port;
    };
    // The open under way, and who asked for it.
    struct Attempt {
        QString host;
        QString port;
        Asked asked;
        bool portValid = true;
    };

    LinkReports &m_reports;
    // Empty until the window gives the settings page's address, which it does as it makes the
    // link: the fields hold the defaults and the settings file's values, not the link.
    QString m_host;
    QString m_port;
    TcpConnection m_connection;
    Discovery m_discovery;
    CommandExchange m_exchange;
    // The settle wait and the failed addresses' pauses run on it.
    std::unique_ptr<WakeClock> m_clock;
    FailedAddresses m_failedAddresses;
    LocalAddressWatch m_localAddresses;
    std::optional<Answer> m_roundAnswer;
    std::optional<Attempt> m_attempt;
    // The editor the open connection goes to, with the port as the connection took it.
    Answer m_connectedTo;
    // The user's own connect failed: what the user typed stays in the fields and stays the
    // address preferred, while discovery connects to whichever editor it finds meanwhile, until
    // the user asks for the editor again.
    bool m_typedAddressStands = false;
    // The not-found box has been shown since the last connection or the user's last attempt.
    bool m_notFoundShown = false;
};
