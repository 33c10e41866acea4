// The engine's settings for the console: a few local files, 2D drawing only, one page
// that never navigates away. Everything the console never uses stays off.
#pragma once

#include <webkit2/webkit2.h>

#include "glib_ptr.h"

namespace rookvale::platform {

/// A web context over `storage` for the console: the document-viewer cache model (every
/// file comes from the compiled-in table) and no spell checking.
GObjectPtr<WebKitWebContext> new_console_web_context(WebKitWebsiteDataManager* storage);

/// The page settings for the console: painting on the CPU, and no media, WebGL, WebRTC,
/// page cache, back-forward gestures, web databases or other web features it never uses.
/// (Plugins are gone from this engine version: nothing to turn off.)
void tune_console_settings(WebKitSettings* settings);

}  // namespace rookvale::platform
