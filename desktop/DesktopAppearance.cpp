#include "desktop/DesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString kColorScheme = QStringLiteral("color-scheme");
const QString kContrast = QStringLiteral("contrast");
const QString kReadOne = QStringLiteral("ReadOne");
const QString kRead = QStringLiteral("Read");

// The value inside however many variants wrap it: one from ReadOne and the signal, two from
// Read.
QVariant unwrapped(QVariant value) {
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

DesktopAppearance::DesktopAppearance(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)) {
    if (!m_bus.isConnected())
        return;
    // Followed from before the first reading, so that no change falls between the two.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    m_waitingFor = 2;
    ask(kColorScheme, kReadOne);
    ask(kContrast, kReadOne);
}

void DesktopAppearance::ask(const QString &key, const QString &method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << kNamespace << key;
    // The desktop's own service is never started for this: a desktop without it has no
    // preference to give.
    call.setAutoStartService(false);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key, method](QDBusPendingCallWatcher *finished) {
                takeAnswer(finished, key, method);
            });
}

void DesktopAppearance::takeAnswer(QDBusPendingCallWatcher *call, const QString &key,
                                   const QString &method) {
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
        if (method == kReadOne && reply.error().type() == QDBusError::UnknownMethod) {
            ask(key, kRead);
            return;
        }
        oneAnswered();
        return;
    }
    take(key, QVariant::fromValue(reply.value()));
    oneAnswered();
}

void DesktopAppearance::oneAnswered() {
    if (m_waitingFor > 0 && --m_waitingFor == 0)
        emit answered();
}

void DesktopAppearance::settingChanged(const QString &nameSpace, const QString &key,
                                       const QDBusVariant &value) {
    if (nameSpace == kNamespace)
        take(key, value.variant());
}

void DesktopAppearance::take(const QString &key, QVariant value) {
    value = unwrapped(std::move(value));
    // A value of another type than a number is no preference.
    const bool number = value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::Int;
    const quint32 taken = number ? value.toUInt() : 0;
    const LookName before = look();
    if (key == kColorScheme)
        m_colorScheme = taken;
    else if (key == kContrast)
        m_contrast = taken;
    else
        return;
    if (look() != before)
        emit lookChanged();
}
