/*
 * Builds a GTK window around one WebKit view and runs it until the program ends. The build step
 * prepares the process and the toolkit, then has one state object create the web context, the
 * window and the view in that order, since each step uses pointers stored by the earlier ones.
 * Callbacks keep raw pointers to that state, which stays at one heap address when its owner is
 * moved. Quitting records a status, which the run step turns into the exit status of the process.
 */
#include "app.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "appearance.h"
#include "asset_scheme.h"
#include "build_hooks.h"
#include "close_request.h"
#include "containment.h"
#include "copy_storage.h"
#include "downloads.h"
#include "engine_environment.h"
#include "engine_tuning.h"
#include "fatal.h"
#include "first_draw.h"
#include "glib_ptr.h"
#include "icon_design.h"
#include "languages.h"
#include "recovery.h"
#include "shell_keys.h"

namespace rookvale::platform {

namespace {

// Workaround for WebKitGTK (seen with 2.50): under the C locale (LANG=C.UTF-8 on most
// CI images and containers) the page reports navigator.language "C" and collates
// capitals first. Only then is a language given; a real locale is left to WebKit.
// Can go once WebKit maps the C locale to a real language itself.
void give_webview_a_language_under_c_locale(WebKitWebContext* context) {
  std::vector<std::string_view> names;
  for (const gchar* const* name = g_get_language_names(); *name != nullptr; ++name) {
    names.emplace_back(*name);
  }
  // GLib puts "C" at the end of this list for real locales too, so finding "C" in it is not
  // enough; every name has to be C or POSIX.
  const auto fallback = fallback_preferred_languages(names);
  if (fallback.empty()) {
    return;
  }
  // Holds borrowed pointers into the strings of the fallback list, which must stay unchanged until
  // the call below returns.
  std::vector<const gchar*> list;
  list.reserve(fallback.size() + 1);
  for (const auto& language : fallback) {
    list.push_back(language.c_str());
  }
  // WebKit takes no length and finds the end of the list by this null; the reserve above counts
  // it.
  list.push_back(nullptr);
  webkit_web_context_set_preferred_languages(context, list.data());
}

}  // namespace

// Derives from Page so that the build hooks can run scripts and quit without seeing the toolkit
// objects.
struct Application::State : Page {
  // A copy of the record only: its string views, icon pixels and asset table pointer still refer
  // to the caller's data, which must outlive this object.
  AppConfig config;
  BuildOptions options;
  std::string origin;
  GObjectPtr<GtkApplication> app;
  std::unique_ptr<CopyStorage> storage;
  GObjectPtr<WebKitWebContext> context;
  GtkWidget* window = nullptr;    // owned by the toolkit while shown
  WebKitWebView* view = nullptr;  // owned by the window
  // Stays empty unless quit() was called, so that a chosen status of 0 differs from no choice.
  std::optional<int> exit_status;

  State(const AppConfig& c, BuildOptions o) : config(c), options(std::move(o)) {}

  // The slash is added here, so a start page that began with one would give an address with two.
  [[nodiscard]] std::string start_uri() const { return origin + "/" + std::string{config.window.start_page}; }

  [[noreturn]] void fail(std::string_view description) const {
    fatal(config.identity.product_name, description);
  }

  // Needs the view, so it is of use only once create_view() has stored it.
  void run_async_script(std::string body, Done done) override {
    platform::run_async_script(view, body, std::move(done));
  }

  void quit(int status) override {
    // Stored before the loop is told to stop, because g_application_quit() carries no status of
    // its own.
    exit_status = status;
    g_application_quit(G_APPLICATION(app.get()));
  }

  // Storage is opened first because its folders can be given to the data manager only at creation.
  // The language, scheme and download handling are then set on the context before any view uses
  // it.
  void create_context() {
    storage = CopyStorage::open(config.identity, config.origin);
    const GObjectPtr<WebKitWebsiteDataManager> manager{WEBKIT_WEBSITE_DATA_MANAGER(
        g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", storage->data_dir().c_str(),
                     "base-cache-directory", storage->cache_dir().c_str(), nullptr))};
    context = new_console_web_context(manager.get());
    if (!context) {
      fail("the webview's context could not be created");
    }
    give_webview_a_language_under_c_locale(context.get());
    if (!register_asset_scheme(context.get(), std::string{config.origin.scheme}, origin, *config.assets)) {
      fail("the asset scheme \"" + std::string{config.origin.scheme} + "\" cannot be registered");
    }
    save_console_downloads(context.get(), config);
    if (options.automation) {
      // The view is still null at this point, so the callback reads the member when it is called
      // instead of taking its present value.
      allow_automation(context.get(), config.identity, [this] { return view; });
    }
  }

  void create_window() {
    const auto& record = config.window;
    window = gtk_application_window_new(app.get());
    if (window == nullptr) {
      fail("window \"" + std::string{record.label} + "\" could not be created");
    }
    GtkWindow* gtk_window = GTK_WINDOW(window);
    // A string view need not end in a null byte, so a temporary string supplies one; it lives
    // until the call has returned.
    gtk_window_set_title(gtk_window, std::string{record.title}.c_str());
    gtk_window_set_default_size(gtk_window, record.width, record.height);
    GdkGeometry geometry{};
    geometry.min_width = record.min_width;
    geometry.min_height = record.min_height;
    gtk_window_set_geometry_hints(gtk_window, nullptr, &geometry, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(gtk_window, record.resizable ? TRUE : FALSE);
    gtk_window_set_decorated(gtk_window, record.decorated ? TRUE : FALSE);
    if (record.centred) {
      gtk_window_set_position(gtk_window, GTK_WIN_POS_CENTER);
    }

    const auto& icon = config.icon;
    // Must precede the pixbuf, whose constructor takes no buffer length: 32 rows of 32 * 4 = 128
    // bytes read 4096 bytes whatever the span holds.
    if (const auto problem = window_icon_problem(icon.width, icon.height, icon.rgba.size());
        !problem.empty()) {
      fail(problem);
    }
    // The pixbuf does not copy the pixels and has no function to free them, so they must stay in
    // place as long as the toolkit keeps the icon.
    const GObjectPtr<GdkPixbuf> pixbuf{gdk_pixbuf_new_from_data(icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                                icon.width, icon.height, icon.width * 4,
                                                                nullptr, nullptr)};
    gtk_window_set_default_icon(pixbuf.get());
    gtk_window_set_icon(gtk_window, pixbuf.get());
  }

  void create_view() {
    const GObjectPtr<WebKitSettings> settings{webkit_settings_new()};
    webkit_settings_set_enable_javascript(settings.get(), TRUE);
    tune_console_settings(settings.get());
    // May be null, in which case the property is left out below and the view gets WebKit's default
    // content manager.
    const auto manager = page_hooks_content_manager(options, *this);
    // Can only be set at creation.
    const gboolean automated = options.automation ? TRUE : FALSE;
    GtkWidget* widget =
        manager ? GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(), "settings",
                                          settings.get(), "user-content-manager", manager.get(),
                                          "is-controlled-by-automation", automated, nullptr))
                : GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(), "settings",
                                          settings.get(), "is-controlled-by-automation", automated, nullptr));
    if (widget == nullptr) {
      fail("the webview of window \"" + std::string{config.window.label} + "\" could not be created");
    }
    view = WEBKIT_WEB_VIEW(widget);
    contain_webview(view, config, options.on_context_menu);
    // Ctrl+Q and the desktop's close button ask the page first; the automation session
    // closing the view ends the program the same way.
    handle_window_keys(GTK_WINDOW(window), view,
                       close_through_page(GTK_WINDOW(window), view, std::string{config.identity.product_name},
                                          [this] { quit(0); }));
    // The overlay holds the shell's note over the console when its web process ended.
    GtkWidget* overlay = gtk_overlay_new();
    // The new widgets carry floating references, which their containers take over: the overlay
    // owns the view and the window owns the overlay.
    gtk_container_add(GTK_CONTAINER(overlay), widget);
    gtk_container_add(GTK_CONTAINER(window), overlay);
    recover_when_web_process_ends(GTK_OVERLAY(overlay), view, std::string{config.identity.product_name},
                                  start_uri());
  }
};

Application::Application(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here and not in the header because destroying the unique_ptr needs the complete State
// type.
Application::Application(Application&&) noexcept = default;
Application& Application::operator=(Application&&) noexcept = default;
Application::~Application() = default;

Application Application::build(const AppConfig& config, BuildOptions options) {
  auto state = std::make_unique<State>(config, std::move(options));
  state->origin = std::string{config.origin.scheme} + "://" + std::string{config.origin.host};
  // Before the toolkit or the engine starts a thread that could read the environment.
  set_engine_environment();

  // The desktop matches the window to its entry (com.rookvale.tech.desktop) by this name:
  // the X11 WM_CLASS and the Wayland app id.
  g_set_prgname(std::string{config.identity.identifier}.c_str());
  g_set_application_name(std::string{config.identity.product_name}.c_str());
  // Unlike gtk_init(), this returns on failure, which leaves room for a message naming the
  // display.
  if (gtk_init_check(nullptr, nullptr) == FALSE) {
    const char* display = g_getenv("DISPLAY");
    state->fail(std::string{"cannot open display: "} + (display == nullptr ? "(none set)" : display));
  }

  // No application identifier: nothing is registered with the desktop, and a second
  // copy of the program runs on its own.
  state->app.reset(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE));
  ErrorOut error;
  // Registering emits the startup signal, which GTK requires before a window is added to the
  // application.
  if (g_application_register(G_APPLICATION(state->app.get()), nullptr, error.out()) == FALSE) {
    state->fail("the application could not start: " + error.message());
  }
  // The run call emits this signal once the loop starts; by then the window exists, so it is only
  // brought forward. The plus sign turns the lambda into the plain function pointer that
  // G_CALLBACK can cast.
  g_signal_connect(state->app.get(), "activate", G_CALLBACK(+[](GApplication*, gpointer data) {
                     gtk_window_present(GTK_WINDOW(static_cast<State*>(data)->window));
                   }),
                   state.get());

  follow_desktop_color_scheme(apply_color_scheme_to_toolkit);
  state->create_context();
  state->create_window();
  state->create_view();
  // Comes before the window is shown, or a first draw could happen before the hold is in place.
  hold_first_draw_until_loaded(state->view);
  gtk_widget_show_all(state->window);
  gtk_widget_grab_focus(GTK_WIDGET(state->view));

  if (state->options.quit_on_sigterm) {
    // Captures the raw pointer, because the unique_ptr of the same name is moved into the returned
    // object below.
    quit_on_sigterm([state = state.get()] { state->quit(0); });
  }

  // Loading starts last, when the scheme, the page hooks and the recovery are already in place.
  webkit_web_view_load_uri(state->view, state->start_uri().c_str());
  return Application{std::move(state)};
}

void Application::run() {
  const int status = g_application_run(G_APPLICATION(state_->app.get()), 0, nullptr);
  // Has to be called here: std::exit() does not destroy local objects, so the Application in
  // main() never runs its destructor.
  state_->storage->finish();
  // After quit(0) the result is 0 whatever the loop returned; without a quit() call the loop's own
  // status is used.
  std::exit(state_->exit_status.value_or(status));
}

}  // namespace rookvale::platform
