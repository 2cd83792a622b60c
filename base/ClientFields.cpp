#include "base/ClientFields.h"

namespace {

template <typename T, typename Signal>
void assign(ClientFields *owner, T &member, const T &value, Signal changed) {
    if (member == value)
        return;
    member = value;
    emit(owner->*changed)();
}

} // namespace

void ClientFields::setHost(const QString &text) {
    assign(this, m_host, text, &ClientFields::hostChanged);
}

void ClientFields::setPort(const QString &text) {
    assign(this, m_port, text, &ClientFields::portChanged);
}

void ClientFields::setScreenOn(bool on) {
    assign(this, m_screenOn, on, &ClientFields::screenOnChanged);
}

void ClientFields::setLog(const QString &text) {
    assign(this, m_log, text, &ClientFields::logChanged);
}

void ClientFields::showFoundAddress(const QString &host, const QString &port) {
    if (userIsEditingAddress()) {
        m_waitingAddress = std::pair(host, port);
        return;
    }
    m_waitingAddress.reset();
    setHost(host);
    setPort(port);
    m_hostAtEditStart = m_host;
    m_portAtEditStart = m_port;
}

bool ClientFields::userIsEditingAddress() const {
    return !m_focusedAddressFields.isEmpty() &&
           (m_host != m_hostAtEditStart || m_port != m_portAtEditStart);
}

void ClientFields::setAddressFieldFocused(const QString &field, bool focused) {
    const bool wasEditing = !m_focusedAddressFields.isEmpty();
    if (focused)
        m_focusedAddressFields.insert(field);
    else
        m_focusedAddressFields.remove(field);
    if (!wasEditing && focused) {
        m_hostAtEditStart = m_host;
        m_portAtEditStart = m_port;
    }
    if (!m_focusedAddressFields.isEmpty() || !m_waitingAddress)
        return;
    // The focus may be on its way from one address field to the other: the editing has ended
    // only if neither has it once that is done.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_focusedAddressFields.isEmpty() || !m_waitingAddress)
                return;
            const auto [host, port] = *std::exchange(m_waitingAddress, std::nullopt);
            showFoundAddress(host, port);
        },
        Qt::QueuedConnection);
}

void ClientFields::appendLogLine(const QString &line) {
    // Like a text box's own append: a new line starts after whatever the box holds.
    setLog(m_log.isEmpty() ? line : m_log + QLatin1Char('\n') + line);
}
