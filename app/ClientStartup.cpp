#include "app/ClientStartup.h"

#include "app/MessageBoxes.h"
#include "app/SingleClient.h"
#include "desktop/CompositorIdleInhibitor.h"
#include "desktop/DesktopAppearance.h"
#include "desktop/SessionBus.h"
#include "drawing/Look.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QQuickWindow>
#include <QThreadPool>
#ifdef __GLIBC__
#include <malloc.h>
#endif

ClientStartup::ClientStartup(QuickMessageBoxes &boxes, SettingsFile settingsFile,
                             DiscoveryEndpoints endpoints, std::unique_ptr<WakeClock> clock)
    : m_client(boxes, std::move(settingsFile), std::move(endpoints), std::move(clock)),
      m_scene(m_client, boxes) {}

// The compositor's inhibitor ends before the window and its surface go.
ClientStartup::~ClientStartup() = default;

ClientStartup::ReadAhead::ReadAhead() {
#ifdef __GLIBC__
    // One heap for every thread, set before the first thread of the pool is made: the pictures
    // are parsed and drawn on the pool's threads, and each thread's own heap would keep what the
    // parse left behind, about half a megabyte, for the rest of the run, where the main thread
    // takes it up again.
    mallopt(M_ARENA_MAX, 1);
#endif
    QThreadPool::globalInstance()->start([] {
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });
}

bool ClientStartup::start() {
    if (!window())
        return false;
    return m_client.start(window()->width(), window()->height());
}

void ClientStartup::chooseLook(std::optional<LookName> asked) {
    Look *look = m_scene.look();
    if (!look)
        return;
    if (asked) {
        look->setLook(*asked);
        return;
    }
    whenSessionBusConnected(look, [look](const QDBusConnection &bus) {
        auto *desktop = new DesktopAppearance(bus, look);
        QObject::connect(desktop, &DesktopAppearance::lookChanged, look,
                         [look, desktop] { look->setLook(desktop->look()); });
    });
}

void ClientStartup::keepScreenOn() {
    m_client.useSessionBus();
    if (!window())
        return;
    m_compositorIdle = std::make_unique<CompositorIdleInhibitor>(*window());
    m_client.screenOn().add(m_compositorIdle.get());
}

void ClientStartup::bringForwardWhenAsked(SingleClient &laterStarts) {
    QQuickWindow *shown = window();
    if (!shown)
        return;
    QObject::connect(&laterStarts, &SingleClient::comeForwardAsked, shown,
                     [shown](const QByteArray &activationToken) {
                         // The Wayland platform spends the token in the environment on the next
                         // activation: the compositor then knows that the user asked for it.
                         if (!activationToken.isEmpty())
                             qputenv("XDG_ACTIVATION_TOKEN", activationToken);
                         shown->setWindowStates(shown->windowStates() & ~Qt::WindowMinimized);
                         shown->raise();
                         shown->requestActivate();
                     });
}
