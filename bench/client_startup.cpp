// Start-up of the client as the program starts it: the same window, pages and pictures, in the
// look given (light when none is), with discovery sending to loopback instead of the network. Ends
// at the first frame that shows every picture of the start page. The window opens maximized, so its
// size is the screen's: the bench gives the offscreen platform a screen of the size it measures.
#include "FirstFrameProbe.h"
#include "LoopbackClient.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <optional>

Q_IMPORT_QML_PLUGIN(QsClientPlugin)

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const std::optional<LookName> look =
        argc == 4 ? lookSpelled(QString::fromLocal8Bit(argv[3])) : LookName::Light;
    if ((argc != 3 && argc != 4) || !look) {
        std::fprintf(stderr,
                     "usage: bench-client-startup <discovery port> <request port> [look]\n");
        return 2;
    }
    LoopbackClient loopback(quint16(QByteArray(argv[1]).toUInt()),
                            quint16(QByteArray(argv[2]).toUInt()));
    QQuickWindow *window = loopback.startup.window();
    // As the program chooses its look: before the window's first frame.
    loopback.startup.chooseLook(look);
    if (!window || !loopback.start())
        return 1;
    FirstFrameProbe probe(window, window->findChild<QQuickItem *>(QStringLiteral("Panel1")));
    return QGuiApplication::exec();
}
