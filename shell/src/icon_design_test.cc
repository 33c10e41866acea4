/*
 * Checks the design at pixel level, both in the icon compiled into the program and in fresh
 * renders. The first test ties the two together byte for byte, so the tests that look at the
 * compiled icon's corners, fill and letters also speak for `render_icon` at 32 pixels. Larger
 * sizes are rendered directly, and the last test covers the buffer check and its exact messages.
 */
#include "icon_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "window_icon.h"

namespace rookvale {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// Does no bounds check, so x and y must lie in 0 to side - 1. In the 32-pixel icon, (6, 16) starts
// at byte (16 * 32 + 6) * 4 = 2072.
Pixel pixel_at(std::span<const std::uint8_t> rgba, int side, int x, int y) {
  const auto i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

constexpr Pixel fill{icon_fill.red, icon_fill.green, icon_fill.blue, 255};
constexpr Pixel white{255, 255, 255, 255};

// Passes only while the compiled pixels and the design agree, so neither can be changed alone.
TEST(WindowIcon, IsThe32By32RenderOfTheDesign) {
  const auto compiled = default_window_icon_rgba();
  EXPECT_EQ(compiled.size(), 4096U);
  const auto rendered = render_icon(window_icon_side);
  EXPECT_TRUE(std::ranges::equal(compiled, rendered));
}

// Even the innermost point of pixel (1, 0), at (2, 1), is 6.4 units from the arc's centre (6, 6),
// beyond the radius of 6, so no sample counts.
TEST(WindowIcon, CornersAreFullyTransparent) {
  const auto icon = default_window_icon_rgba();
  for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {1, 0}, {0, 1}}) {
    EXPECT_EQ(pixel_at(icon, 32, x, y)[3], 0) << x << "," << y;
  }
}

// Pixel (2, 2) is the tight case: its outermost point is 5.66 units from the arc's centre, just
// inside the radius.
TEST(WindowIcon, SquareIsTheOpaqueFillColour) {
  const auto icon = default_window_icon_rgba();
  // The edges' middles, the band above and below the letters, and between them.
  for (const auto& [x, y] : {std::pair{16, 0}, {0, 16}, {31, 16}, {16, 31}, {10, 3}, {20, 28}, {2, 2}}) {
    EXPECT_EQ(pixel_at(icon, 32, x, y), fill) << x << "," << y;
  }
}

TEST(WindowIcon, WhiteLettersAcrossTheMiddle) {
  const auto icon = default_window_icon_rgba();
  int white_pixels = 0;
  // Starting values beyond the opposite edges make the later bounds fail if no white pixel is
  // found.
  int left = 32;
  int right = -1;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Counts fully white pixels only; blended edge pixels are left out.
      if (pixel_at(icon, 32, x, y) == white) {
        ++white_pixels;
        EXPECT_TRUE(y >= 8 && y < 24) << "white outside the letters' band at " << x << "," << y;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  // The R's stem alone gives 3 * 16 = 48 pixels, so passing 80 takes more than that one stroke.
  EXPECT_GT(white_pixels, 80);  // large letters, not a speck
  EXPECT_LE(left, 7);           // the R's stem
  EXPECT_GE(right, 24);         // the V's right arm
  EXPECT_EQ(pixel_at(icon, 32, 6, 16), white);
}

TEST(IconDesign, LargerSizesHaveTransparentCornersAndOpaqueFill) {
  // 64 is the largest size drawn with 8 samples a side; 256 and 1024 use 4, so both sampling rates
  // are covered.
  for (const int side : {64, 256, 1024}) {
    const auto icon = render_icon(side);
    // Must stop the test on a wrong size, because the reads below are unchecked.
    ASSERT_EQ(icon.size(), static_cast<std::size_t>(side * side * 4));
    EXPECT_EQ(pixel_at(icon, side, 0, 0)[3], 0) << side;
    EXPECT_EQ(pixel_at(icon, side, side - 1, side - 1)[3], 0) << side;
    EXPECT_EQ(pixel_at(icon, side, side / 2, 1), fill) << side;
  }
}

TEST(WindowIconProblem, OnlyA32By32RgbaBufferPasses) {
  EXPECT_EQ(window_icon_problem(32, 32, 4096), "");
  EXPECT_EQ(window_icon_problem(32, 32, default_window_icon_rgba().size()), "");
  EXPECT_EQ(window_icon_problem(32, 32, 4095),
            "the window icon's pixel buffer holds 4095 bytes where 32 by 32 RGBA pixels need 4096");
  EXPECT_EQ(window_icon_problem(32, 32, 0),
            "the window icon's pixel buffer holds 0 bytes where 32 by 32 RGBA pixels need 4096");
  // 3072 is 32 * 32 * 3, a buffer without an alpha channel.
  EXPECT_EQ(window_icon_problem(32, 32, 3072),
            "the window icon's pixel buffer holds 3072 bytes where 32 by 32 RGBA pixels need 4096");
  EXPECT_EQ(window_icon_problem(64, 16, 4096),
            "the window icon is 64 by 16 pixels where 32 by 32 are expected");
  // Multiplied together, the negative sides would also give 4096 bytes, so only the check of each
  // side catches them.
  EXPECT_EQ(window_icon_problem(-32, -32, 4096),
            "the window icon is -32 by -32 pixels where 32 by 32 are expected");
}

}  // namespace
}  // namespace rookvale
