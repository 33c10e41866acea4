// What the console's webview may do beyond showing the console: which addresses it may
// load, which go to the desktop's default handler, what is refused, and which items its
// context menu keeps. Pure decisions; the toolkit glue is platform/containment.cc.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rookvale {

/// Where a request for an address comes from.
enum class AddressRequest {
  /// The page (or one of its frames) is about to load the address: a link followed, the
  /// location set, a form sent, a reload.
  navigation,
  /// The page asks for a new window on the address (window.open, a link with a target).
  new_window,
};

enum class AddressOutcome {
  /// Loaded in the webview: the asset scheme's own origin.
  load,
  /// Not loaded; handed to the desktop's default handler for its scheme.
  open_outside,
  /// Neither loaded nor handed on.
  refuse,
};

/// Decides a request for `address`, an absolute address as the webview gives it.
/// Only `origin_scheme`://`origin_host` (no user, no port) loads, and only in the
/// console's own window: a new window is never made. https addresses with a host,
/// mailto addresses and the product's own "rookvale:" links go to the desktop. Anything
/// else is refused, as is any address holding spaces or control characters, which a
/// webview always writes percent-encoded. Schemes and the host compare without regard
/// to case.
AddressOutcome decide_address(std::string_view address, AddressRequest request,
                              std::string_view origin_scheme, std::string_view origin_host);

/// `address` as one safe line of a log: control characters (and DEL) written as
/// "\xNN", at most `limit` bytes of it kept, "…" marking a cut.
std::string printable_address(std::string_view address, std::size_t limit = 200);

/// Tells which refusals to write: each address once, and once the log has seen
/// `capacity` different addresses, one last line saying that further refusals go
/// unwritten.
class RefusalLog {
 public:
  explicit RefusalLog(std::size_t capacity = 256) : capacity_(capacity) {}

  /// The line to write for a refusal of `address` (`what` names the request), or an
  /// empty string when nothing is to be written.
  std::string line_for(std::string_view what, std::string_view address);

 private:
  std::size_t capacity_;
  std::set<std::string, std::less<>> seen_;
  bool full_noted_ = false;
};

/// The items the engine offers in a context menu, as far as the console cares.
enum class MenuItem {
  cut,
  copy,
  paste,
  select_all,
  separator,
  /// Anything else: navigation (back, forward, stop, reload), links, images, media,
  /// spelling, input methods, fonts, the inspector, paste as plain text, emoji.
  other,
};

/// Where the context menu was asked for.
struct MenuContext {
  bool editable = false;   // in a text field
  bool selection = false;  // on selected text
};

/// Which of the engine's `offered` items stay, in their order: in a text field the
/// editing items (cut, copy, paste, select all); elsewhere on a selection only copy;
/// nothing otherwise. Separators stay only between kept items, never doubled or at an
/// end. An empty result means no menu at all.
std::vector<std::size_t> kept_menu_items(const std::vector<MenuItem>& offered, MenuContext context);

/// The page's theme colours, in the order the glue reads them from the document root:
/// its panel, text, border, accent, text on the accent and muted text.
inline constexpr std::string_view menu_colour_properties =
    "--panel --fg --border --accent --accent-fg --muted";

/// The six values of `menu_colour_properties` read from the page, separated by spaces;
/// empty unless there are six and each is a hex colour ("#rgb", "#rgba", "#rrggbb" or
/// "#rrggbbaa").
std::vector<std::string> page_colour_values(std::string_view colours);

/// Style rules that draw the toolkit's menus in the page's colours, from the values of
/// `menu_colour_properties` separated by spaces. Each must be a hex colour ("#rgb",
/// "#rgba", "#rrggbb" or "#rrggbbaa"); otherwise, or when any is missing, the rules are
/// empty and the menus keep the desktop's theme.
std::string menu_css_from_page_colours(std::string_view colours);

}  // namespace rookvale
