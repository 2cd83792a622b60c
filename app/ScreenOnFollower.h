#pragma once

#include "base/ClientFields.h"

#include <QObject>
#include <functional>

// The display option ScreenOn, as every route that keeps the screen on follows it: the desktop's
// screen saver on the session bus and the Wayland compositor's idle inhibitor alike. A route is
// told the option's state when it joins and at every change after, for as long as it lives;
// one that goes away (the window's surface, the bus) is told nothing more.
class ScreenOnFollower {
public:
    explicit ScreenOnFollower(const ClientFields &fields) : m_fields(fields) {}

    // Any route with setInhibited(bool), a QObject whose life bounds the following.
    template <typename Route> void add(Route *route) {
        follow(route, [route](bool inhibited) { route->setInhibited(inhibited); });
    }

private:
    void follow(QObject *route, const std::function<void(bool)> &setInhibited);

    const ClientFields &m_fields;
};
