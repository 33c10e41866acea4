// Closing the window asks the page first: the engine's own close request runs the
// page's beforeunload, and a page that objects (work the technician has open) gets a
// question the technician answers.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace rookvale::platform {

/// Routes every close of `window` (the desktop's close button, and the function this
/// returns, for Ctrl+Q) through `view`'s close request. When the page lets it close,
/// or once the technician confirms its question, `quit` is called; a page that does not
/// answer within a few seconds does not keep the window open. The question dialog is
/// titled `product`.
std::function<void()> close_through_page(GtkWindow* window, WebKitWebView* view, std::string product,
                                         std::function<void()> quit);

}  // namespace rookvale::platform
