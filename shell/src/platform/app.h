// The window-and-webview application platform over GTK 3 and WebKitGTK 4.1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "asset_table.h"

namespace rookvale::platform {

/// Who the application is.
struct Identity {
  std::string_view product_name;
  std::string_view version;
  /// Names the per-user folders of the webview's storage and is the program name the
  /// desktop knows the window by; never registered as an application with the desktop.
  std::string_view identifier;
  std::string_view package_name;
};

/// The one window the application opens.
struct WindowRecord {
  std::string_view label;
  std::string_view title;
  /// Resolved against the asset scheme's origin.
  std::string_view start_page;
  int width;
  int height;
  int min_width;
  int min_height;
  bool centred;
  bool resizable;
  bool decorated;
};

/// Raw straight RGBA pixels, rows top to bottom.
struct WindowIcon {
  int width;
  int height;
  std::span<const std::uint8_t> rgba;
};

/// The scheme and host under which the asset table is served; the page's origin.
struct AssetOrigin {
  std::string_view scheme;
  std::string_view host;
};

/// Everything the platform needs to build the application, compiled into the program.
struct AppConfig {
  Identity identity;
  WindowRecord window;
  AssetOrigin origin;
  const AssetTable* assets = nullptr;
  WindowIcon icon;
};

class Page;

/// Behaviour for builds of the same sources other than the release program (the
/// bench build, the test probe). The release program passes the defaults, which add
/// nothing: no script in the page, no message handler, no signal handling.
struct BuildOptions {
  /// Called once, as soon as the document's #root element has content. Setting it
  /// injects a small observer script into the page.
  std::function<void(Page&)> on_mounted;
  /// Called with each string the page posts to window.webkit.messageHandlers.rookvaleProbe.
  std::function<void(std::string_view)> on_page_message;
  /// Called with the item labels of each context menu the page is about to show, "|"
  /// between them; "" when no menu is shown.
  std::function<void(std::string_view)> on_context_menu;
  /// End the main loop (exit status 0) on SIGTERM instead of dying by the signal.
  bool quit_on_sigterm = false;
  /// Lets WebKitWebDriver drive the window (the automation build): automation allowed on
  /// the context, the webview created as controlled by automation and handed to the
  /// automation session under the package name, the program ending when the session
  /// closes the view.
  bool automation = false;
};

/// What non-release builds may do with the page once it is up.
class Page {
 public:
  using Done = std::function<void(bool ok, std::string result)>;

  Page() = default;
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  Page(Page&&) = delete;
  Page& operator=(Page&&) = delete;
  virtual ~Page() = default;
  /// Runs `body` as the body of an async function in the page; `done` gets the
  /// awaited result as JSON, or the error's text.
  virtual void run_async_script(std::string body, Done done) = 0;
  /// Ends the main loop; the process exits with `status`.
  virtual void quit(int status) = 0;
};

/// The application: the toolkit application object, window "main" and its webview.
class Application {
 public:
  /// Initialises the toolkit on the calling (main) thread, registers the asset scheme,
  /// creates and shows the window and its webview and starts loading the start page.
  /// Any failure is fatal: the message goes to standard error and the process aborts.
  static Application build(const AppConfig& config, BuildOptions options = {});

  /// Turns the main loop until the window is closed, then ends the process with the
  /// loop's exit status. Does not return.
  [[noreturn]] void run();

  struct State;

 private:
  explicit Application(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;

 public:
  Application(Application&& other) noexcept;
  Application& operator=(Application&& other) noexcept;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();
};

}  // namespace rookvale::platform
