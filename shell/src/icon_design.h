// The application's icon: a blue square with rounded corners and the white letters "RV".
// One design renders every size, so the window icon and the package icons agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rookvale {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

/// The square's fill colour.
inline constexpr Rgb icon_fill{37, 99, 235};

/// Renders the icon at `size` by `size` pixels as straight (not premultiplied) RGBA,
/// 4 bytes a pixel, rows top to bottom. Pixels outside the rounded corners are fully
/// transparent; edges are anti-aliased.
std::vector<std::uint8_t> render_icon(int size);

/// Why a buffer of `bytes` bytes cannot be handed over as the window icon of `width` by
/// `height` RGBA pixels: the icon is 32 by 32, 4 bytes a pixel (4096 bytes). Empty when
/// it can.
std::string window_icon_problem(int width, int height, std::size_t bytes);

}  // namespace rookvale
