#pragma once

#include <cstdint>
#include <optional>

namespace rookvale {

/// The light or dark appearance the window follows.
enum class ColorScheme { light, dark };

/// Maps the desktop's "color-scheme" setting (namespace "org.freedesktop.appearance" of
/// the settings portal: 0 no preference, 1 prefer dark, 2 prefer light) to the scheme
/// to show. No value (no portal, no session bus, an unexpected type) means light.
ColorScheme color_scheme_from_portal(std::optional<std::uint32_t> value);

}  // namespace rookvale
