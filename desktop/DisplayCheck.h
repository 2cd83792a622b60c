#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <optional>

// Why no window can be shown in this environment, in one line for standard error, or nothing
// when there is a display to show it on: an X server (DISPLAY), a Wayland compositor
// (WAYLAND_DISPLAY, or the socket a compositor hands its child in WAYLAND_SOCKET), or a platform
// chosen by hand (QT_QPA_PLATFORM, for instance offscreen). Qt itself would abort without a
// word a user could act on.
std::optional<QString> missingDisplay(const QProcessEnvironment &environment);
