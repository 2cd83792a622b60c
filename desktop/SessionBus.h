#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>

// Runs `use` with the session bus once it is connected, on the thread of `context` and only
// while `context` lives. Connecting waits for the bus's answer, which a hung bus may never give,
// so the connection is made on a thread of the pool: the window never waits for it. Without a
// bus, `use` gets a connection that is not connected.
void whenSessionBusConnected(QObject *context, std::function<void(const QDBusConnection &)> use);
