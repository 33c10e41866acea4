/*
 * Looks at and drives other programs' windows through one X connection, opened when the session is
 * built and closed with it. Finding a window starts from the visible children of the root window,
 * which are then matched by process id or title; the resulting id feeds the property, geometry and
 * screenshot queries. Because a window can vanish between two calls, X errors are swallowed and a
 * failed query mostly shows up as an empty result. Input is faked through XTest in root
 * coordinates, so it reaches programs as a user's would.
 */
#include "x11_session.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include <fstream>
#include <thread>

#include "image_codec.h"

namespace rookvale::testing {

namespace {

// Windows come and go while the tests look at them (a program that just ended, GTK's
// short-lived helper windows); Xlib's default handler would end the test process on
// the first BadWindow. Such a window simply counts as gone.
int ignore_x_errors(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

}  // namespace

// The null name makes Xlib read DISPLAY, and display_ stays null if no server answers, so callers
// must check the connection before using other members. The error handler is process-wide, not
// tied to this connection.
X11Session::X11Session() : display_(XOpenDisplay(nullptr)) { XSetErrorHandler(ignore_x_errors); }

X11Session::~X11Session() {
  if (display_ != nullptr) {
    XCloseDisplay(display_);
  }
}

int X11Session::screen_width() const { return DisplayWidth(display_, DefaultScreen(display_)); }
int X11Session::screen_height() const { return DisplayHeight(display_, DefaultScreen(display_)); }

namespace {

// Gives nullopt for a missing property or one of another type; in the latter case Xlib succeeds
// but reports a count of 0, and the buffer still has to be freed.
std::optional<unsigned long> cardinal_property(Display* display, Window window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom atom = XInternAtom(display, name, False);
  if (XGetWindowProperty(display, window, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) != Success ||
      data == nullptr) {
    return std::nullopt;
  }
  std::optional<unsigned long> value;
  if (count == 1 && format == 32) {
    // Xlib hands back format-32 items as longs, even where a long has 64 bits.
    value = *reinterpret_cast<unsigned long*>(data);
  }
  XFree(data);
  return value;
}

}  // namespace

std::vector<Window> X11Session::viewable_windows() {
  std::vector<Window> out;
  Window root_return = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  XSync(display_, False);
  // Children come in stacking order, lowest first, and the lists built from this one keep that
  // order.
  if (XQueryTree(display_, DefaultRootWindow(display_), &root_return, &parent, &children, &count) == 0) {
    return out;
  }
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    // A window destroyed since the listing fails the attribute query and is skipped.
    if (XGetWindowAttributes(display_, children[i], &attributes) != 0 && attributes.map_state == IsViewable) {
      out.push_back(children[i]);
    }
  }
  if (children != nullptr) {
    XFree(children);
  }
  return out;
}

std::vector<Window> X11Session::windows_of(pid_t pid) {
  std::vector<Window> out;
  for (const Window window : viewable_windows()) {
    // A window without the property yields nullopt, which never equals a pid.
    if (cardinal_property(display_, window, "_NET_WM_PID") == static_cast<unsigned long>(pid)) {
      out.push_back(window);
    }
  }
  return out;
}

// Polls every 50 ms and returns the lowest match in the stacking order. The deadline is tested
// before the first look, so a zero timeout finds nothing.
std::optional<Window> X11Session::wait_for_window(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto found = windows_of(pid); !found.empty()) {
      return found.front();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

std::vector<Window> X11Session::windows_titled(const std::string& wanted_title) {
  std::vector<Window> out;
  for (const Window window : viewable_windows()) {
    if (title(window) == wanted_title) {
      out.push_back(window);
    }
  }
  return out;
}

std::string X11Session::title(Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  // The length is in 32-bit units, so up to 4096 bytes of title are read; for this 8-bit property
  // count is in bytes.
  if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    std::string text(reinterpret_cast<char*>(data), count);
    XFree(data);
    return text;
  }
  return {};
}

std::string X11Session::instance_name(Window window) {
  XClassHint hint{};
  if (XGetClassHint(display_, window, &hint) == 0) {
    return {};
  }
  // Copied before the frees below, since Xlib allocated both strings for the caller.
  std::string name = hint.res_name == nullptr ? "" : hint.res_name;
  XFree(hint.res_name);
  XFree(hint.res_class);
  return name;
}

Geometry X11Session::geometry(Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  int x = 0;
  int y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent window; translating the window's own
  // origin gives the root coordinates that click() expects.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

std::optional<XSizeHints> X11Session::size_hints(Window window) {
  XSizeHints hints{};
  long supplied = 0;
  if (XGetWMNormalHints(display_, window, &hints, &supplied) == 0) {
    return std::nullopt;
  }
  return hints;
}

// The property is a run of icons, each a width, a height and then width times height ARGB values.
// One 32 by 32 icon makes 1026 values: i goes from 0 to 2 past the header, then to 1026, which
// ends the loop.
std::vector<X11Session::Icon> X11Session::icons(Window window) {
  std::vector<Icon> out;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom atom = XInternAtom(display_, "_NET_WM_ICON", False);
  if (XGetWindowProperty(display_, window, atom, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) != Success ||
      data == nullptr) {
    return out;
  }
  // Format-32 properties come back as longs.
  const auto* values = reinterpret_cast<unsigned long*>(data);
  for (unsigned long i = 0; i + 2 <= count;) {
    Icon icon{static_cast<int>(values[i]), static_cast<int>(values[i + 1]), {}};
    i += 2;
    const auto pixels = static_cast<unsigned long>(icon.width) * static_cast<unsigned long>(icon.height);
    // The second condition keeps reads inside the buffer when a header promises more pixels than
    // were delivered.
    for (unsigned long p = 0; p < pixels && i < count; ++p, ++i) {
      icon.argb.push_back(static_cast<std::uint32_t>(values[i]));
    }
    out.push_back(std::move(icon));
  }
  XFree(data);
  return out;
}

// Packs rows from the top without padding, so pixel (x, y) starts at byte (y * width + x) * 3.
Screenshot X11Session::screenshot(Window window) {
  const auto g = geometry(window);
  Screenshot shot{g.width, g.height, {}};
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(g.width),
                            static_cast<unsigned>(g.height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    return {};
  }
  shot.rgb.reserve(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height) * 3);
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The shifts assume 8-bit channels with red highest and blue lowest: 0x2563EB is stored as
      // 0x25, 0x63, 0xEB.
      shot.rgb.push_back(static_cast<std::uint8_t>((pixel & image->red_mask) >> 16U));
      shot.rgb.push_back(static_cast<std::uint8_t>((pixel & image->green_mask) >> 8U));
      shot.rgb.push_back(static_cast<std::uint8_t>(pixel & image->blue_mask));
    }
  }
  XDestroyImage(image);
  return shot;
}

// Asks the program to close itself through the WM_DELETE_WINDOW message, so its normal shutdown
// runs and its exit status can be checked; the connection is not cut.
void X11Session::request_close(Window window) {
  // Xlib's events are a C union; a client message is filled in through its member.
  XEvent event{};
  // NOLINTBEGIN(cppcoreguidelines-pro-type-union-access)
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // NOLINTEND(cppcoreguidelines-pro-type-union-access)
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

void save_png(const Screenshot& shot, const std::string& path) {
  RgbaImage image{shot.width, shot.height, {}};
  for (std::size_t i = 0; i < shot.rgb.size(); i += 3) {
    // Screenshots carry no alpha, so each pixel is made opaque.
    image.pixels.insert(image.pixels.end(), {shot.rgb[i], shot.rgb[i + 1], shot.rgb[i + 2], 255});
  }
  const auto png = encode_png(image);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

Window X11Session::root() const { return DefaultRootWindow(display_); }

// The motion goes first so that the press lands at x, y; screen -1 means the one the pointer is
// on. Without the flush the requests could wait in Xlib's buffer, as none needs a reply.
void X11Session::click(int x, int y, unsigned button) {
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  XFlush(display_);
}

void X11Session::press_key(KeySym keysym) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
}

// Holds the keys down in the given order and releases them in reverse, so modifiers come first:
// Control and q give Control down, q down, q up, Control up. A keysym selects only its key, so a
// needed Shift must be listed too.
void X11Session::press_keys(std::initializer_list<KeySym> keysyms) {
  for (const KeySym keysym : keysyms) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), True, CurrentTime);
  }
  for (auto it = std::rbegin(keysyms); it != std::rend(keysyms); ++it) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, *it), False, CurrentTime);
  }
  XFlush(display_);
}

}  // namespace rookvale::testing
