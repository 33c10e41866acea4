#include "first_draw.h"

#include <gtk/gtk.h>

namespace rookvale::platform {

namespace {

// Its address marks the handlers below, so that releasing the hold disconnects them all.
int hold_tag = 0;

gboolean skip_draw(GtkWidget* /*view*/, cairo_t* /*cr*/, gpointer /*tag*/) { return TRUE; }

void release(WebKitWebView* view) {
  g_signal_handlers_disconnect_matched(view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &hold_tag);
  gtk_widget_queue_draw(GTK_WIDGET(view));
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer /*tag*/) {
  if (event == WEBKIT_LOAD_FINISHED) {
    release(view);
  }
}

void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason /*reason*/,
                               gpointer /*tag*/) {
  release(view);
}

}  // namespace

// Workaround for WebKitGTK 2.50 with the shared-memory renderer: drawing a view that has no
// frame yet asks the web process for one and waits for it on the main thread, up to 500 ms.
// While the page loads, the web process needs that thread in turn (it serves the asset
// scheme), so such a draw stalls every process for the whole 500 ms: one start in four or
// five under bench/shell-mount.sh. Once the load has finished, the web process answers at
// once; meanwhile it draws its frames, so by then there is usually one to show. Can go once
// the engine no longer waits synchronously for a first frame.
void hold_first_draw_until_loaded(WebKitWebView* view) {
  auto* tag = &hold_tag;
  g_signal_connect(view, "draw", G_CALLBACK(skip_draw), tag);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), tag);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), tag);
}

}  // namespace rookvale::platform
