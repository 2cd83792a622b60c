/*
 * Returns nothing as soon as any one of the four variables holds a value, and otherwise returns
 * the single line of explanation.
 */
#include "desktop/DisplayCheck.h"

std::optional<QString> missingDisplay(const QProcessEnvironment &environment) {
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        // A variable that is set but empty counts as unset.
        if (!environment.value(QString::fromLatin1(name)).isEmpty())
            return std::nullopt;
    }
    return QStringLiteral("no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY "
                          "is set (start the client in a desktop session, or choose a platform "
                          "with QT_QPA_PLATFORM)");
}
