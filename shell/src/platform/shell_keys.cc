/*
 * Handles the shell's own keys before the webview sees them. Each key press is reduced to a key
 * value and three modifiers, window_key names the action, and the handler carries it out on the
 * window or the view, or through the quit callback. Zoom and full-screen state are read back when
 * needed, not stored here.
 */
#include "shell_keys.h"

#include <memory>
#include <utility>

#include "glib_ptr.h"
#include "window_keys.h"

namespace rookvale::platform {

namespace {

struct Keys {
  WebKitWebView* view;
  std::function<void()> quit;
};

gboolean on_key_press(GtkWidget* widget, GdkEventKey* event, gpointer data) {
  const auto* keys = static_cast<Keys*>(data);
  const auto state = event->state;
  // Other state bits, such as Caps Lock, are left out and so cannot affect the match.
  const KeyModifiers modifiers{.control = (state & GDK_CONTROL_MASK) != 0,
                               .shift = (state & GDK_SHIFT_MASK) != 0,
                               .alt = (state & GDK_MOD1_MASK) != 0};
  switch (window_key(event->keyval, modifiers)) {
    case WindowKey::none:
      return FALSE;
    case WindowKey::quit:
      keys->quit();
      break;
    case WindowKey::zoom_in:
      webkit_web_view_set_zoom_level(keys->view, next_zoom(webkit_web_view_get_zoom_level(keys->view), 1));
      break;
    case WindowKey::zoom_out:
      webkit_web_view_set_zoom_level(keys->view, next_zoom(webkit_web_view_get_zoom_level(keys->view), -1));
      break;
    case WindowKey::zoom_reset:
      webkit_web_view_set_zoom_level(keys->view, 1.0);
      break;
    case WindowKey::toggle_full_screen: {
      GdkWindow* shown = gtk_widget_get_window(widget);
      // Asks the window's actual state, so full screen entered by other means is also left; a
      // window not yet realised counts as not full.
      const bool full = shown != nullptr && (gdk_window_get_state(shown) & GDK_WINDOW_STATE_FULLSCREEN) != 0;
      if (full) {
        gtk_window_unfullscreen(GTK_WINDOW(widget));
      } else {
        gtk_window_fullscreen(GTK_WINDOW(widget));
      }
      break;
    }
  }
  // TRUE ends the signal here, so the page does not receive a key the shell has used.
  return TRUE;
}

}  // namespace

void handle_window_keys(GtkWindow* window, WebKitWebView* view, std::function<void()> quit) {
  // Connected to the window itself, whose default handler hands keys to the focused
  // webview: these run first, and only the shell's own keys stop there.
  connect_owning(window, "key-press-event", G_CALLBACK(on_key_press),
                 std::make_unique<Keys>(Keys{view, std::move(quit)}));
}

}  // namespace rookvale::platform
