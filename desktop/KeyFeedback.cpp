/*
 * Asks the feedback daemon for one event per key press, but only while it is known to run or to be
 * startable by the bus. At construction, two asynchronous questions to the bus fill the two flags:
 * whether the name has an owner, and whether it is among the activatable names. After that, the
 * service watcher keeps the running flag current. Both flags change only through setters, which
 * signal only when isAvailable, their union, flips.
 */
#include "desktop/KeyFeedback.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

// With info as the threshold, the debug lines here stay silent until the category is enabled.
Q_LOGGING_CATEGORY(lcKeyFeedback, "qs.feedback", QtInfoMsg)

namespace {

const QString kService = QStringLiteral("org.sigxcpu.Feedback");
const QString kPath = QStringLiteral("/org/sigxcpu/Feedback");
// The event the system's keyboards ask for on every key.
const QString kKeyEvent = QStringLiteral("button-pressed");
// The event's own length, as the profile gives it.
constexpr int kProfileTimeout = -1;

QDBusMessage busCall(const QString &method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

// Runs `answered` with the reply of an asynchronous call to the bus itself, when it comes.
template <typename T, typename Answered>
void askBus(const QDBusConnection &bus, QDBusMessage message, QObject *receiver,
            Answered answered) {
    // The watcher belongs to the receiver, so an answer that comes after the receiver has gone
    // runs nothing.
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(message), receiver);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, receiver,
                     [answered](QDBusPendingCallWatcher *finished) {
                         // deleteLater only schedules the deletion, so the reply below is still
                         // read from a live watcher.
                         finished->deleteLater();
                         const QDBusPendingReply<T> reply = *finished;
                         // An error or an unexpected reply leaves `answered` uncalled, so the flag
                         // it would set stays false.
                         if (reply.isValid())
                             answered(reply.value());
                     });
}

} // namespace

KeyFeedback::KeyFeedback(QDBusConnection bus, QString appId, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)), m_appId(std::move(appId)),
      m_watcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange) {
    if (!m_bus.isConnected()) {
        // Nothing is connected to the watcher and both flags stay false, so every press returns at
        // once.
        qCDebug(lcKeyFeedback) << "no session bus, keys are not felt";
        return;
    }
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                // An empty new owner means the name was released, so the daemon has ended.
                setRunning(!newOwner.isEmpty());
            });
    // The bus answers in the order it changes, so whichever of this answer and a change of owner
    // comes last holds.
    QDBusMessage hasOwner = busCall(QStringLiteral("NameHasOwner"));
    hasOwner << kService;
    askBus<bool>(m_bus, hasOwner, this, [this](bool running) { setRunning(running); });
    // The activatable names are read only this once, so a service file installed later goes
    // unnoticed until the next start.
    askBus<QStringList>(
        m_bus, busCall(QStringLiteral("ListActivatableNames")), this,
        [this](const QStringList &names) { setActivatable(names.contains(kService)); });
}

void KeyFeedback::keyPressed() {
    if (!isAvailable())
        return;
    QDBusMessage trigger = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                          QStringLiteral("TriggerFeedback"));
    trigger << m_appId << kKeyEvent << QVariantMap() << kProfileTimeout;
    // send queues the call without asking for a reply, so nothing the daemon does with it is seen
    // here; only a message that cannot be queued is logged.
    if (!m_bus.send(trigger))
        qCDebug(lcKeyFeedback) << "feedback could not be asked for:" << m_bus.lastError().message();
}

void KeyFeedback::setRunning(bool running) {
    const bool wasAvailable = isAvailable();
    m_running = running;
    qCDebug(lcKeyFeedback) << "the feedback daemon" << (running ? "runs" : "does not run");
    // For example, with m_activatable true, running turning from false to true leaves isAvailable
    // true, so no signal is sent.
    if (wasAvailable != isAvailable())
        emit availableChanged();
}

void KeyFeedback::setActivatable(bool activatable) {
    const bool wasAvailable = isAvailable();
    m_activatable = activatable;
    if (wasAvailable != isAvailable())
        emit availableChanged();
}
