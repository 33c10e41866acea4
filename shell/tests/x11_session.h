// What the X server shows of the program's windows: what a user or window manager sees.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace rookvale::testing {

struct Geometry {
  int x;
  int y;
  int width;
  int height;
};

/// Straight RGB pixels, rows top to bottom.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

class X11Session {
 public:
  /// Connects to $DISPLAY; `connected()` tells whether that worked.
  X11Session();
  X11Session(const X11Session&) = delete;
  X11Session& operator=(const X11Session&) = delete;
  X11Session(X11Session&&) = delete;
  X11Session& operator=(X11Session&&) = delete;
  ~X11Session();

  [[nodiscard]] bool connected() const { return display_ != nullptr; }
  [[nodiscard]] int screen_width() const;
  [[nodiscard]] int screen_height() const;

  /// Every viewable top-level window.
  std::vector<Window> viewable_windows();

  /// The viewable top-level windows whose _NET_WM_PID is `pid`.
  std::vector<Window> windows_of(pid_t pid);
  /// Waits until `pid` shows a top-level window.
  std::optional<Window> wait_for_window(pid_t pid, std::chrono::milliseconds timeout);
  /// All viewable top-level windows whose title is `title`.
  std::vector<Window> windows_titled(const std::string& wanted_title);

  std::string title(Window window);
  /// WM_CLASS: the instance name, by which docks match a window to its desktop file.
  std::string instance_name(Window window);
  Geometry geometry(Window window);
  std::optional<XSizeHints> size_hints(Window window);
  /// The icons in _NET_WM_ICON as (width, height, ARGB pixels).
  struct Icon {
    int width;
    int height;
    std::vector<std::uint32_t> argb;
  };
  std::vector<Icon> icons(Window window);
  Screenshot screenshot(Window window);
  /// Asks the window to close, as a window manager's close button does.
  void request_close(Window window);

  /// The whole screen, menus and other pop-ups included.
  [[nodiscard]] Window root() const;
  /// Clicks `button` (1 left, 3 right) at `x`, `y` on the screen, as a user's mouse
  /// does (XTest).
  void click(int x, int y, unsigned button);
  /// Presses and releases the key `keysym`, as a user's keyboard does (XTest).
  void press_key(KeySym keysym);
  /// Presses the keys in order and releases them in reverse: a chord such as Ctrl+Q.
  void press_keys(std::initializer_list<KeySym> keysyms);

 private:
  Display* display_ = nullptr;
};

/// Writes a screenshot as PNG, for a person to look at.
void save_png(const Screenshot& shot, const std::string& path);

}  // namespace rookvale::testing
