#pragma once

class QWindow;
struct wl_surface;

// The Wayland surface a window is shown on, or null when it has none: the window is not shown,
// or the program does not run on Wayland.
wl_surface *waylandSurfaceOf(QWindow &window);
