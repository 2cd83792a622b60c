#pragma once

#include "app/MainClient.h"
#include "app/MainWindowScene.h"
#include "base/LookName.h"

#include <QString>
#include <memory>
#include <optional>

class CompositorIdleInhibitor;
class Look;
class PhysicalKeys;
class SingleClient;
class QQuickWindow;
class QuickMessageBoxes;

// The client started in the program's order, for the program itself and for everything that
// needs its window as the program has it (the scene tests, the benchmarks, the page renderer).
// Making it builds the window: its layout is read and completed, which shows it maximised with
// the keyboard page and the connection indicator on not connected. start() does the rest of the
// window's creation: discovery takes its port and starts, the settings file is read into the
// fields (FormCreate), and the pages are fitted to the window (FormResize).
//
// The program reads its settings from the user's documents folder and uses the fixed discovery
// endpoints and the machine's clock; tests and tools give a private folder, loopback endpoints
// and a clock moved by hand.
class ClientStartup {
public:
    explicit ClientStartup(QuickMessageBoxes &boxes, SettingsFile settingsFile = SettingsFile(),
                           DiscoveryEndpoints endpoints = DiscoveryEndpoints(),
                           std::unique_ptr<WakeClock> clock = std::make_unique<SteadyWakeClock>());
    ~ClientStartup();

    MainClient &client() { return m_client; }
    // Null when the layout could not be loaded; errors() then says why, and there is nothing to
    // start.
    QQuickWindow *window() const { return m_scene.window(); }
    QString errors() const { return m_scene.errors(); }
    PhysicalKeys *keys() const { return m_scene.keys(); }

    // Once, after the window has been built. False when there is no window, or when discovery
    // cannot take its port (another program holds it, or a client of another user): then the error
    // box has been shown, in front of the fitted pages, and has been answered, and the client must
    // not go on.
    bool start();

    // The window's look: the one asked for (the command line's), or else the desktop's
    // preference, read from the session bus and followed from then on; the light look until
    // the desktop has answered, and where it gives none.
    void chooseLook(std::optional<LookName> asked);
    Look *look() const { return m_scene.look(); }

    // Once started: while the display option ScreenOn is checked, every route the desktop offers
    // is asked to keep the screen on: the D-Bus screen saver of the session bus (X11 desktops,
    // GNOME, Phosh, Plasma) and, on Wayland, the compositor's idle inhibitor on the window
    // (labwc, wayfire, sway have only this one). Each route that is missing is passed over.
    void keepScreenOn();

    // From now on a later start of the client brings this window forward instead: shown if it
    // was minimised, raised, and activated as the platform allows (on Wayland with the later
    // start's activation token, where the compositor offers activation).
    void bringForwardWhenAsked(SingleClient &laterStarts);

private:
    // What the first frame waits for and loading the window's QML does not: the font database
    // (the first text item asks for it) and the image format plugins (the first picture asks for
    // them). Both are Qt's own caches for the whole process, filled once and safe to fill from
    // any thread; made first, so that they are read on the pool while the main thread loads the
    // QML and waits for its types.
    struct ReadAhead {
        ReadAhead();
    };

    ReadAhead m_readAhead;
    MainClient m_client;
    MainWindowScene m_scene;
    std::unique_ptr<CompositorIdleInhibitor> m_compositorIdle;
};
