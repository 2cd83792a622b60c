#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QWindow;
struct wl_surface;

namespace CompositorIdle {
class Manager;
class Inhibitor;
} // namespace CompositorIdle

// Asks the Wayland compositor itself not to blank the screen while the window shows, through
// its idle inhibit manager (zwp_idle_inhibit_manager_v1): an inhibitor on the window's surface
// holds the screen on for as long as the surface is visible, and ends when it is destroyed.
// Compositors built on wlroots (labwc, wayfire, sway) have this and no D-Bus screen saver;
// others have both, and both may hold at once.
//
// The inhibitor lives only while it is wanted and the window has a surface: hiding the window
// destroys its surface (and with it what the compositor knew of the inhibitor), showing it
// makes a new one, which gets a new inhibitor. Off Wayland, or on a compositor without the
// manager, nothing is asked and a debug line of the "qs.screensaver" category says so.
class CompositorIdleInhibitor : public QObject {
    Q_OBJECT

public:
    explicit CompositorIdleInhibitor(QWindow &window, QObject *parent = nullptr);
    // Ends the inhibitor that is held: the client closes.
    ~CompositorIdleInhibitor() override;

    // Whether the screen is to stay on while the window shows.
    void setInhibited(bool inhibited);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Makes or ends the inhibitor as the wish, the window and the compositor now stand.
    void follow();
    void release();

    QPointer<QWindow> m_window;
    std::unique_ptr<CompositorIdle::Manager> m_manager;
    std::unique_ptr<CompositorIdle::Inhibitor> m_inhibitor;
    wl_surface *m_inhibitedSurface = nullptr;
    bool m_wanted = false;
    bool m_toldUnavailable = false;
};
