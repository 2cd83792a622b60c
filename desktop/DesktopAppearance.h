#pragma once

#include "base/LookName.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// The look the desktop asks programs for: the user's colour scheme (prefer dark, prefer light,
// no preference) and contrast (normal, higher), as the desktop portal's settings give them
// (org.freedesktop.portal.Settings, namespace org.freedesktop.appearance, keys color-scheme and
// contrast), read once and followed as they change. GNOME, Plasma, Phosh and the wlroots
// desktops answer it.
//
// Nothing waits for the bus: both keys are asked for at once and taken as their answers come.
// A portal older than ReadOne is asked with Read, which wraps the value in a second variant. No
// portal, a key it does not know, an error or no preference all leave the light look.
class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    static inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
    static inline const QString kNamespace = QStringLiteral("org.freedesktop.appearance");

    explicit DesktopAppearance(QDBusConnection bus, QObject *parent = nullptr);

    LookName look() const { return lookForPreferences(m_colorScheme, m_contrast); }
    // Both keys have been answered, by a value or a failure.
    bool hasAnswered() const { return m_waitingFor == 0; }

signals:
    // The look the desktop asks for has changed.
    void lookChanged();
    // Both keys have been answered; told once, and not at all without a bus.
    void answered();

private slots:
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    // Asks the portal for a key by `method` (ReadOne, else Read).
    void ask(const QString &key, const QString &method);
    void takeAnswer(QDBusPendingCallWatcher *call, const QString &key, const QString &method);
    void take(const QString &key, QVariant value);
    void oneAnswered();

    QDBusConnection m_bus;
    quint32 m_colorScheme = 0;
    quint32 m_contrast = 0;
    int m_waitingFor = 0;
};
