/*
 * Bridges a page to native callbacks over WebKit's script message handlers, runs scripts in a view
 * with an asynchronous answer, and hands a view to an automation session. The hooks in
 * BuildOptions are copied into a PageHooks that hangs on the content manager, and the message
 * callbacks reach it through their data pointer. The other entry points work alike: a heap object
 * holding the caller's function is released into a GLib callback registration, and either the
 * callback or a destroy function frees it.
 */
#include "build_hooks.h"

#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>

namespace rookvale::platform {

namespace {

// Must equal the name the script below uses under messageHandlers. With a different name the
// script would throw in the page and on_mounted would not run.
constexpr const char* mounted_handler = "rookvaleMounted";
constexpr const char* page_message_handler = "rookvaleProbe";
constexpr const char* page_hooks_key = "rookvale-page-hooks";

// Reports once, as soon as #root has content (React mounts after the load finishes).
constexpr const char* mounted_observer = R"js((() => {
  const root = document.getElementById('root');
  if (!root) return;
  const report = () => window.webkit.messageHandlers.rookvaleMounted.postMessage('mounted');
  if (root.firstChild) { report(); return; }
  const observer = new MutationObserver(() => {
    if (root.firstChild) { observer.disconnect(); report(); }
  });
  observer.observe(root, { childList: true });
})();)js";

using UserScriptPtr = GlibPtr<WebKitUserScript, webkit_user_script_unref>;
using ApplicationInfoPtr = GlibPtr<WebKitApplicationInfo, webkit_application_info_unref>;

// Owned by the content manager that serves them.
struct PageHooks {
  std::function<void(Page&)> on_mounted;
  std::function<void(std::string_view)> on_page_message;
  // Borrowed: the Page has to outlive the content manager, whose message callback dereferences it.
  Page* page;
  // Set by the first report. The injected script runs again in each document the top frame loads,
  // so a reload reports again, and this keeps on_mounted to one call.
  bool mounted = false;
};

gboolean on_mounted_message(WebKitUserContentManager* /*manager*/, JSCValue* /*value*/,
                            WebKitScriptMessageReply* /*reply*/, gpointer data) {
  auto* hooks = static_cast<PageHooks*>(data);
  if (!hooks->mounted) {
    hooks->mounted = true;
    hooks->on_mounted(*hooks->page);
  }
  return TRUE;
}

// Any JavaScript value is turned into its string form, so the number 3 arrives as "3". The text is
// a temporary that ends with the call: a hook that needs it later must copy it.
gboolean on_page_message(WebKitUserContentManager* /*manager*/, JSCValue* value,
                         WebKitScriptMessageReply* /*reply*/, gpointer data) {
  static_cast<PageHooks*>(data)->on_page_message(take_string(jsc_value_to_string(value)));
  return TRUE;
}

// The handler name becomes the signal's detail, as in
// "script-message-with-reply-received::rookvaleProbe", so each callback sees its own messages
// only. The signal is connected before the name is registered, so no message can arrive unheard.
// The null world is the page's own script world.
void handle_messages(WebKitUserContentManager* manager, const char* name, GCallback callback,
                     PageHooks* hooks) {
  const std::string signal = std::string{"script-message-with-reply-received::"} + name;
  g_signal_connect(manager, signal.c_str(), callback, hooks);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, name, nullptr);
}

void on_script_finished(GObject* source, GAsyncResult* result, gpointer data) {
  // Takes back the function that run_async_script released, so it is freed on both the error and
  // the success path.
  const std::unique_ptr<Page::Done> done(static_cast<Page::Done*>(data));
  ErrorOut error;
  const GObjectPtr<JSCValue> value{
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, error.out())};
  // A null value covers a script that threw or whose promise was rejected as well as a call that
  // failed. Undefined has no JSON form, so a body without a return statement is reported as "null"
  // further down.
  if (!value) {
    (*done)(false, error.message());
    return;
  }
  (*done)(true,
          jsc_value_is_undefined(value.get()) ? "null" : take_string(jsc_value_to_json(value.get(), 0)));
}

// Lives as long as the web context it was connected to.
struct Automation {
  std::string name;
  // Parts the version text does not supply stay 0: "1.4" gives 1, 4, 0.
  unsigned version[3] = {0, 0, 0};
  // Called when a session asks for its view, so the view need not exist yet when automation is
  // allowed.
  std::function<WebKitWebView*()> view;
};

WebKitWebView* on_create_web_view(WebKitAutomationSession* /*session*/, gpointer data) {
  return static_cast<Automation*>(data)->view();
}

void on_automation_started(WebKitWebContext* /*context*/, WebKitAutomationSession* session, gpointer data) {
  auto* automation = static_cast<Automation*>(data);
  const ApplicationInfoPtr info{webkit_application_info_new()};
  // The name a WebDriver client asks for as its browserName.
  webkit_application_info_set_name(info.get(), automation->name.c_str());
  webkit_application_info_set_version(info.get(), automation->version[0], automation->version[1],
                                      automation->version[2]);
  webkit_automation_session_set_application_info(session, info.get());
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), automation);
}

}  // namespace

// Null when neither hook is set, so callers must handle having no manager.
GObjectPtr<WebKitUserContentManager> page_hooks_content_manager(const BuildOptions& options, Page& page) {
  if (!options.on_mounted && !options.on_page_message) {
    return nullptr;
  }
  GObjectPtr<WebKitUserContentManager> manager{webkit_user_content_manager_new()};
  auto owned = std::make_unique<PageHooks>(PageHooks{options.on_mounted, options.on_page_message, &page});
  auto* hooks = owned.get();
  // From here the manager owns the hooks. The raw pointer given to the signal handlers stays valid
  // because those handlers are connected to this same manager.
  g_object_set_data_full(G_OBJECT(manager.get()), page_hooks_key, owned.release(), delete_owned<PageHooks>);
  if (hooks->on_mounted) {
    handle_messages(manager.get(), mounted_handler, G_CALLBACK(on_mounted_message), hooks);
    // Injected at document end because the script gives up at once if #root is not parsed yet, and
    // in the top frame only, so embedded frames do not report.
    const UserScriptPtr script{webkit_user_script_new(mounted_observer, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END, nullptr,
                                                      nullptr)};
    webkit_user_content_manager_add_script(manager.get(), script.get());
  }
  if (hooks->on_page_message) {
    handle_messages(manager.get(), page_message_handler, G_CALLBACK(on_page_message), hooks);
  }
  return manager;
}

// The function must sit on the heap because the script finishes after this call has returned;
// on_script_finished deletes it.
void run_async_script(WebKitWebView* view, const std::string& body, Page::Done done) {
  auto pending = std::make_unique<Page::Done>(std::move(done));
  webkit_web_view_call_async_javascript_function(view, body.c_str(), static_cast<gssize>(body.size()),
                                                 nullptr, nullptr, nullptr, nullptr, on_script_finished,
                                                 pending.release());
}

void allow_automation(WebKitWebContext* context, const Identity& identity,
                      std::function<WebKitWebView*()> view) {
  auto automation = std::make_unique<Automation>();
  automation->name = std::string{identity.package_name};
  automation->view = std::move(view);
  // Reading stops at the first part that does not match, so "2.5.1-rc" gives 2, 5, 1.
  std::sscanf(std::string{identity.version}.c_str(), "%u.%u.%u", &automation->version[0],
              &automation->version[1], &automation->version[2]);
  webkit_web_context_set_automation_allowed(context, TRUE);
  connect_owning(context, "automation-started", G_CALLBACK(on_automation_started), std::move(automation));
}

// GLib calls the function from the main loop, not inside the signal handler, so `quit` may do
// ordinary work. It needs a running main loop to be called.
void quit_on_sigterm(std::function<void()> quit) {
  g_unix_signal_add_full(
      G_PRIORITY_DEFAULT, SIGTERM,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        // One call only: the source is removed and its copy of `quit` freed with it.
        return G_SOURCE_REMOVE;
      },
      std::make_unique<std::function<void()>>(std::move(quit)).release(),
      delete_owned<std::function<void()>>);
}

}  // namespace rookvale::platform
