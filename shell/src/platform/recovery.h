// Brings the console back when its web process ends (decided in ../web_process_end.h).
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace rookvale::platform {

/// Watches the web process of `view`, which `overlay` holds. When it ends, for any
/// reason, one line goes to standard error under `product`, and the console is loaded
/// again from `start_uri` with a short note over it; when it ends again soon after,
/// the window shows that it stopped and offers Reload instead. The note is drawn in the
/// page's colours as last read.
void recover_when_web_process_ends(GtkOverlay* overlay, WebKitWebView* view, std::string product,
                                   std::string start_uri);

}  // namespace rookvale::platform
