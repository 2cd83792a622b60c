/*
 * Connects to the session bus on a pool thread and hands the result to `use` through a watcher
 * owned by `context`, whose finished signal arrives on the context's thread.
 */
#include "desktop/SessionBus.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

void whenSessionBusConnected(QObject *context, std::function<void(const QDBusConnection &)> use) {
    auto *connecting = new QFutureWatcher<QDBusConnection>(context);
    QObject::connect(connecting, &QFutureWatcher<QDBusConnection>::finished, context,
                     [connecting, use = std::move(use)] {
                         use(connecting->result());
                         // Deleted only after `use` returns, because result() reads from it.
                         connecting->deleteLater();
                     });
    connecting->setFuture(QtConcurrent::run([] { return QDBusConnection::sessionBus(); }));
}
