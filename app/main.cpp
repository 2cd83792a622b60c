#include "app/ClientStartup.h"
#include "app/CommandLine.h"
#include "app/FreePagesWhenIdle.h"
#include "app/MessageBoxes.h"
#include "app/SingleClient.h"
#include "base/Version.h"
#include "desktop/DisplayCheck.h"
#include "desktop/InterfaceLanguage.h"
#include "desktop/TerminationSignals.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlExtensionPlugin>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_IMPORT_QML_PLUGIN(QsClientPlugin)

int main(int argc, char *argv[]) {
    // Answered before anything else is made: no window, no socket, no settings file.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine(arguments);
    if (!commandLine.startsTheClient())
        return commandLine.printAnswer();
    if (const auto missing = commandLine.choosesPlatform()
                                 ? std::nullopt
                                 : missingDisplay(QProcessEnvironment::systemEnvironment())) {
        std::fprintf(stderr, "qs-client: %s\n", qPrintable(*missing));
        return 1;
    }

    // The launcher's token for handing the focus over, taken before Qt spends it on a window of
    // its own: a second start passes it to the client that runs.
    const QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");

    QGuiApplication app(argc, argv);
    // The name people see: screen readers, the screen saver's list of who keeps it off.
    QGuiApplication::setApplicationName(QStringLiteral("QS Client"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qsclient.qsclient"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/QsClient/assets/icon.svg")));

    // One client per user: a second start brings the first one's window forward and ends, its
    // own window never made.
    SingleClient laterStarts;
    if (laterStarts.alreadyRuns(activationToken)) {
        std::fprintf(stderr, "qs-client: QS Client already runs; its window is brought forward\n");
        return 0;
    }

    // The window's texts and what screen readers are told, in the system's language where the
    // program speaks it; made before the window, whose texts and names are read as it is built.
    InterfaceLanguage language;

    // From here on a signal to end is taken by the event loop, whenever it runs next.
    TerminationSignals termination;

    QuickMessageBoxes boxes;
    ClientStartup startup(boxes);
    if (!startup.window()) {
        std::fprintf(stderr, "qs-client: the window could not be built:\n%s",
                     qPrintable(startup.errors()));
        return 1;
    }
    MainClient &client = startup.client();
    startup.chooseLook(commandLine.look());
    startup.bringForwardWhenAsked(laterStarts);

    // Ending by a signal closes the window as a close request does, except that a failed write
    // of the settings cannot keep it open. exit() ends every event loop, those of open message
    // boxes included; quit() would ask the window to close, and its close handler could refuse.
    QObject::connect(&termination, &TerminationSignals::received, &client, [&client] {
        client.closeForTermination();
        QCoreApplication::exit(0);
    });

    // Without its discovery port (another program holds it, or a client of another user) the
    // program does not start.
    if (!startup.start())
        return 1;
    // The settings file has set the display option: the screen saver and the compositor hear of
    // it from now on.
    startup.keepScreenOn();
#ifdef __GLIBC__
    // Pages go back a few seconds after a burst of work, once (or every half minute while the
    // work goes on); an idle client never wakes for them.
    FreePagesWhenIdle freePages(std::chrono::seconds(3), std::chrono::seconds(30),
                                [] { malloc_trim(0); });
    const auto active = [&freePages] { freePages.noteActivity(); };
    QObject::connect(&client, &MainClient::pressHandled, &freePages, active);
    QObject::connect(&client, &MainClient::indicatorConnectedChanged, &freePages, active);
    QObject::connect(client.pages(), &Pages::visiblePageChanged, &freePages, active);
    // Start-up itself is the first burst.
    freePages.noteActivity();
#endif
    return QGuiApplication::exec();
}
