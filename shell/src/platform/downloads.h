// Downloads of the console's webview: the files the console makes (its exports) are
// saved where the technician says in the desktop's own save dialog; nothing else is.
#pragma once

#include <webkit2/webkit2.h>

#include "app.h"

namespace rookvale::platform {

/// Saves each download of `context` that the console made itself (../console_download.h)
/// through the desktop's save dialog (GtkFileChooserNative, the file chooser portal where
/// the desktop has one), never without asking, and cancels every other download, each
/// refused address written once to standard error under `config`'s product name, as is
/// a save that fails.
void save_console_downloads(WebKitWebContext* context, const AppConfig& config);

}  // namespace rookvale::platform
