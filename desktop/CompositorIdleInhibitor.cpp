#include "desktop/CompositorIdleInhibitor.h"

#include "desktop/ScreenSaverInhibitor.h"
#include "desktop/WaylandSurface.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPlatformSurfaceEvent>
#include <QWaylandClientExtensionTemplate>
#include <QWindow>

#include "qwayland-idle-inhibit-unstable-v1.h"

namespace CompositorIdle {

// The compositor's global, bound once the compositor has announced it.
class Manager : public QWaylandClientExtensionTemplate<Manager>,
                public QtWayland::zwp_idle_inhibit_manager_v1 {
public:
    Manager() : QWaylandClientExtensionTemplate<Manager>(1) {
        // Binds at once when the compositor announced the global before this was made (it did,
        // on its first round of the registry); one announced later is bound as it comes.
        initialize();
    }
    ~Manager() override {
        if (isActive() && zwp_idle_inhibit_manager_v1::isInitialized())
            zwp_idle_inhibit_manager_v1::destroy();
    }
};

class Inhibitor : public QtWayland::zwp_idle_inhibitor_v1 {
public:
    using zwp_idle_inhibitor_v1::zwp_idle_inhibitor_v1;
    ~Inhibitor() override { destroy(); }
};

} // namespace CompositorIdle

CompositorIdleInhibitor::CompositorIdleInhibitor(QWindow &window, QObject *parent)
    : QObject(parent), m_window(&window) {
    // The Wayland extension takes the running platform for Qt's Wayland one: made on any other
    // it would misread it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        m_manager = std::make_unique<CompositorIdle::Manager>();
        connect(m_manager.get(), &QWaylandClientExtension::activeChanged, this,
                &CompositorIdleInhibitor::follow);
    }
    // A window shown gets a new surface, a hidden one loses it; the platform also tells before
    // it destroys one for good.
    connect(&window, &QWindow::visibleChanged, this, &CompositorIdleInhibitor::follow);
    window.installEventFilter(this);
}

CompositorIdleInhibitor::~CompositorIdleInhibitor() {
    release();
}

void CompositorIdleInhibitor::setInhibited(bool inhibited) {
    if (m_wanted == inhibited)
        return;
    m_wanted = inhibited;
    follow();
}

bool CompositorIdleInhibitor::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window && event->type() == QEvent::PlatformSurface) {
        const auto type = static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType();
        // Before the surface goes: the inhibitor is ended while the surface it names is still
        // there. After one is made: it is asked for again.
        if (type == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            release();
        else
            QMetaObject::invokeMethod(this, &CompositorIdleInhibitor::follow, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void CompositorIdleInhibitor::follow() {
    const bool managed = m_manager && m_manager->isActive();
    wl_surface *surface =
        m_window && m_window->isVisible() && managed ? waylandSurfaceOf(*m_window) : nullptr;
    if (m_inhibitor && (!m_wanted || surface != m_inhibitedSurface))
        release();
    if (!m_wanted || m_inhibitor)
        return;
    if (!managed) {
        if (!m_toldUnavailable)
            qCDebug(lcScreenSaver) << "no idle inhibit manager on this display (platform"
                                   << QGuiApplication::platformName() << "), not asked";
        m_toldUnavailable = true;
        return;
    }
    if (!surface)
        return;
    m_inhibitor = std::make_unique<CompositorIdle::Inhibitor>(m_manager->create_inhibitor(surface));
    m_inhibitedSurface = surface;
    qCDebug(lcScreenSaver) << "the compositor's idle inhibit manager keeps the screen on for the"
                           << "window";
}

void CompositorIdleInhibitor::release() {
    if (!m_inhibitor)
        return;
    m_inhibitor.reset();
    m_inhibitedSurface = nullptr;
    qCDebug(lcScreenSaver) << "idle inhibitor on the window's surface ended";
}
