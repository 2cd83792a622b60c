#include "desktop/WaylandSurface.h"

#include <QGuiApplication>
#include <QWindow>

// Qt 6.4 gives a window's wl_surface to no public interface: its Wayland window class is
// private, and QNativeInterface has no Wayland window yet. The platform native interface (one
// of Qt's platform headers, which may change between Qt's versions) hands it out by the name
// "surface"; this file is the only one that includes that header, so that a later Qt needs a
// change here alone.
#include <qpa/qplatformnativeinterface.h>

wl_surface *waylandSurfaceOf(QWindow &window) {
    if (!window.handle() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native)
        return nullptr;
    return static_cast<wl_surface *>(
        native->nativeResourceForWindow(QByteArrayLiteral("surface"), &window));
}
