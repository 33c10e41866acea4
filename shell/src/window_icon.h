#pragma once

#include <cstdint>
#include <span>

namespace rookvale {

inline constexpr int window_icon_side = 32;

/// The default window icon as raw straight RGBA pixels, rows top to bottom
/// (32 by 32, 4096 bytes), rendered from the icon design at build time.
std::span<const std::uint8_t, 4096> default_window_icon_rgba();

}  // namespace rookvale
