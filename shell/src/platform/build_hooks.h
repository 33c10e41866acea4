// What the builds other than the release program add to the application: the page
// hooks of the bench build and the test probe, and the automation build's hand-over of
// the window to WebKitWebDriver. The release program's default BuildOptions use none.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "app.h"
#include "glib_ptr.h"

namespace rookvale::platform {

/// A content manager that serves `options`' page hooks (on_mounted with `page`,
/// on_page_message), or nothing when they have none. Keeps its own copy of the hooks.
GObjectPtr<WebKitUserContentManager> page_hooks_content_manager(const BuildOptions& options, Page& page);

/// Runs `body` as the body of an async function in `view`; `done` gets the awaited
/// result as JSON, or the error's text.
void run_async_script(WebKitWebView* view, const std::string& body, Page::Done done);

/// Lets WebKitWebDriver drive the application: automation allowed on `context`, and a
/// session announced under `identity`'s package name and version gets the webview that
/// `view` returns then.
void allow_automation(WebKitWebContext* context, const Identity& identity,
                      std::function<WebKitWebView*()> view);

/// Calls `quit` on SIGTERM instead of dying by the signal.
void quit_on_sigterm(std::function<void()> quit);

}  // namespace rookvale::platform
