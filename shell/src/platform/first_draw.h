// When the toolkit first draws the webview.
#pragma once

#include <webkit2/webkit2.h>

namespace rookvale::platform {

/// Leaves `view` undrawn (the window's background shows through) until its first load has
/// finished or failed, or its web process has ended; then draws it.
void hold_first_draw_until_loaded(WebKitWebView* view);

}  // namespace rookvale::platform
