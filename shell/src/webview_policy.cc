/*
 * Holds the decisions about what the web view may do, as functions of plain values. An address is
 * split into scheme and authority, then loaded, opened outside or refused, with refusal as the
 * result when no rule matches. Refused addresses can be made printable and logged once each, up to
 * a limit. The rest picks which context menu items stay and turns the page's colours into style
 * rules for the menu.
 */
#include "webview_policy.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "ascii.h"

namespace rookvale {

namespace {

// Bytes a webview never leaves unescaped in an address it reports.
bool has_space_or_control(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // A plain char may be signed, and bytes from 0x80 up would then count as below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
}

struct Parts {
  std::string_view scheme;
  bool has_authority = false;
  std::string_view authority;  // between "//" and the first "/", "?" or "#"
};

// Splits off the scheme (a letter, then letters, digits, "+", "-" or ".") and the
// authority; false when there is no valid scheme.
bool split(std::string_view address, Parts& parts) {
  const auto colon = address.find(':');
  if (colon == std::string_view::npos || !ascii::is_scheme(address.substr(0, colon))) {
    return false;
  }
  parts.scheme = address.substr(0, colon);
  const std::string_view rest = address.substr(colon + 1);
  if (rest.starts_with("//")) {
    parts.has_authority = true;
    const std::string_view after = rest.substr(2);
    // With no "/", "?" or "#" the search gives npos and the authority runs to the end. It keeps a
    // port or user part, so "console:8080" does not equal "console".
    parts.authority = after.substr(0, after.find_first_of("/?#"));
  }
  return true;
}

}  // namespace

AddressOutcome decide_address(std::string_view address, AddressRequest request,
                              std::string_view origin_scheme, std::string_view origin_host) {
  Parts parts;
  if (has_space_or_control(address) || !split(address, parts)) {
    return AddressOutcome::refuse;
  }
  // The own scheme is settled in this branch: another host under it, or a request that is not a
  // navigation, is refused and does not reach the rules below.
  if (ascii::equals_ignoring_case(parts.scheme, origin_scheme)) {
    const bool own_origin = parts.has_authority && ascii::equals_ignoring_case(parts.authority, origin_host);
    return own_origin && request == AddressRequest::navigation ? AddressOutcome::load
                                                               : AddressOutcome::refuse;
  }
  if (ascii::equals_ignoring_case(parts.scheme, "https")) {
    return parts.has_authority && !parts.authority.empty() ? AddressOutcome::open_outside
                                                           : AddressOutcome::refuse;
  }
  if (ascii::equals_ignoring_case(parts.scheme, "mailto") ||
      ascii::equals_ignoring_case(parts.scheme, "rookvale")) {
    return AddressOutcome::open_outside;
  }
  return AddressOutcome::refuse;
}

std::string printable_address(std::string_view address, std::size_t limit) {
  std::string out;
  // The limit counts bytes of the input, before escaping makes the text longer.
  const bool cut = address.size() > limit;
  for (const char c : address.substr(0, limit)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      // Room for the backslash, "x", two hex digits and the closing zero: a line feed becomes
      // \x0A, so one address stays on one line.
      std::array<char, 5> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\x%02X", static_cast<unsigned>(byte));
      out += escaped.data();
    } else {
      out += c;
    }
  }
  if (cut) {
    out += "…";
  }
  return out;
}

std::string RefusalLog::line_for(std::string_view what, std::string_view address) {
  const std::string shown = printable_address(address);
  // Keyed by the shown text alone, so the same address refused for another `what` gives no second
  // line. An empty result means there is nothing to write.
  if (seen_.contains(shown)) {
    return {};
  }
  // Known addresses were handled above, so only a new one sets off the closing note. With a
  // capacity of 2, the addresses a, b, a, c, d give a line, a line, nothing, the note, nothing.
  if (seen_.size() >= capacity_) {
    if (full_noted_) {
      return {};
    }
    full_noted_ = true;
    return "further refusals are not written";
  }
  seen_.insert(shown);
  return "refused " + std::string{what} + " \"" + shown + "\"";
}

std::vector<std::size_t> kept_menu_items(const std::vector<MenuItem>& offered, MenuContext context) {
  const auto keeps = [&](MenuItem item) {
    switch (item) {
      case MenuItem::copy:
        return context.editable || context.selection;
      case MenuItem::cut:
      case MenuItem::paste:
      case MenuItem::select_all:
        return context.editable;
      case MenuItem::separator:
      case MenuItem::other:
        return false;
    }
    return false;
  };
  std::vector<std::size_t> kept;
  constexpr auto none = static_cast<std::size_t>(-1);
  // A separator waits here until another item is kept after it, so none comes first, last or
  // doubled. For copy, separator, separator, other, paste in an editable field the result is 0, 1,
  // 4.
  std::size_t separator = none;  // one that stands after a kept item
  for (std::size_t i = 0; i < offered.size(); ++i) {
    if (offered[i] == MenuItem::separator) {
      if (!kept.empty() && separator == none) {
        separator = i;
      }
    } else if (keeps(offered[i])) {
      if (separator != none) {
        kept.push_back(separator);
        separator = none;
      }
      kept.push_back(i);
    }
  }
  return kept;
}

std::vector<std::string> page_colour_values(std::string_view colours) {
  std::vector<std::string> values;
  while (!colours.empty()) {
    const auto start = colours.find_first_not_of(' ');
    if (start == std::string_view::npos) {
      break;
    }
    colours.remove_prefix(start);
    const auto end = colours.find(' ');
    values.emplace_back(colours.substr(0, end));
    // remove_prefix must not go past the end, so the last value, with no space after it, takes off
    // what is left.
    colours.remove_prefix(end == std::string_view::npos ? colours.size() : end);
  }
  const auto is_hex_colour = [](std::string_view value) {
    // A value has at least one character, as leading spaces were skipped, so substr(1) cannot
    // throw.
    const auto digits = value.substr(1);
    return value.starts_with('#') &&
           (digits.size() == 3 || digits.size() == 4 || digits.size() == 6 || digits.size() == 8) &&
           std::all_of(digits.begin(), digits.end(), [](char c) {
             return ascii::is_digit(c) || (ascii::to_lower(c) >= 'a' && ascii::to_lower(c) <= 'f');
           });
  };
  // All six or none: callers index the result after testing only for empty. It also means the
  // values put into style rules hold just "#" and hex digits.
  if (values.size() != 6 || !std::all_of(values.begin(), values.end(), is_hex_colour)) {
    return {};
  }
  return values;
}

std::string menu_css_from_page_colours(std::string_view colours) {
  const auto values = page_colour_values(colours);
  // No rules are made from unreadable colours, unlike notice_css, which falls back to a fixed set.
  if (values.empty()) {
    return {};
  }
  const auto& panel = values[0];
  const auto& text = values[1];
  const auto& border = values[2];
  const auto& accent = values[3];
  const auto& on_accent = values[4];
  const auto& muted = values[5];
  return "menu, .menu, .context-menu { background-color: " + panel + "; color: " + text +
         "; border: 1px solid " + border + "; }\n" + "menu menuitem { color: " + text + "; }\n" +
         "menu menuitem:hover { background-color: " + accent + "; color: " + on_accent + "; }\n" +
         "menu menuitem:disabled, menu menuitem:disabled label { color: " + muted + "; }\n" +
         "menu separator { background-color: " + border + "; }\n";
}

}  // namespace rookvale
