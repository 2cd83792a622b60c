#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>

// The few texts and marks of the settings page that the rest of the program reads and writes:
// the server address (the host in Edit2, the port in Edit3), the display option ScreenOn and the
// connection log in Memo1. The page shows them; the settings file reads and writes them, and the
// window keeps the link's server address and log in step with them.
class ClientFields : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(bool screenOn READ screenOn WRITE setScreenOn NOTIFY screenOnChanged)
    Q_PROPERTY(QString log READ log WRITE setLog NOTIFY logChanged)

public:
    using QObject::QObject;

    QString host() const { return m_host; }
    void setHost(const QString &text);
    QString port() const { return m_port; }
    void setPort(const QString &text);
    bool screenOn() const { return m_screenOn; }
    void setScreenOn(bool on);
    QString log() const { return m_log; }
    void setLog(const QString &text);

    // The log only ever grows by whole lines; what the user typed into it stays.
    void appendLogLine(const QString &line);

    // An address the program found (a discovery answer) goes into the fields, unless the user
    // is editing the address: then what the user types stays, and the found address takes the
    // fields once the editing ends, if the user has not pressed Connect meanwhile.
    void showFoundAddress(const QString &host, const QString &port);
    // The page tells whether the host field (Edit2) or the port field (Edit3) has the focus.
    Q_INVOKABLE void setAddressFieldFocused(const QString &field, bool focused);
    // The user pressed Connect: the typed address stands, a found one waiting is dropped.
    void keepTypedAddress() { m_waitingAddress.reset(); }

signals:
    void hostChanged();
    void portChanged();
    void screenOnChanged();
    void logChanged();

private:
    // The user is in an address field and has changed what it showed when the editing began.
    bool userIsEditingAddress() const;

    QString m_host = QStringLiteral("127.0.0.1");
    QString m_port = QStringLiteral("6000");
    bool m_screenOn = true;
    QString m_log;
    // The address fields that have the focus, the address they showed when the editing began,
    // and a found address that waits for the editing to end.
    QSet<QString> m_focusedAddressFields;
    QString m_hostAtEditStart;
    QString m_portAtEditStart;
    std::optional<std::pair<QString, QString>> m_waitingAddress;
};
