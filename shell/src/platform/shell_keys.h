// The shell's own keys in the console's window: quit, page zoom and full screen.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>

namespace rookvale::platform {

/// Handles Ctrl+Q (calls `quit`), Ctrl+plus, Ctrl+minus and Ctrl+0 (zoom `view`'s page)
/// and F11 (full screen on and off) in `window`, before the page sees them; every other
/// key goes on to the page. Keeps `quit` for the window's life.
void handle_window_keys(GtkWindow* window, WebKitWebView* view, std::function<void()> quit);

}  // namespace rookvale::platform
