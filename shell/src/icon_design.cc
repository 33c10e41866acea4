/*
 * Draws the icon by point sampling: each pixel is split into a grid of sample points, and
 * geometric tests decide whether a point lies in the rounded square and in a letter. The two
 * counts become the pixel's opacity and its mix of fill colour and white. All shapes are in units
 * of the 32-unit design grid, so only `render_icon` knows about pixels. A separate check tests the
 * dimensions and byte count of a finished buffer.
 */
#include "icon_design.h"

#include <algorithm>
#include <cmath>

namespace rookvale {

namespace {

// The design is drawn on a 32-unit grid, so that at 32 by 32 pixels the straight
// strokes of the letters fall on whole pixels.
constexpr double grid = 32.0;
constexpr double corner_radius = 6.0;
constexpr double half_stroke = 1.5;

struct Point {
  double x;
  double y;
};

bool in_rect(Point p, double left, double top, double right, double bottom) {
  return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

// Measures the distance to the nearest point of the inner square from 6 to 26. Near a corner this
// gives the arc: (1, 1) is clamped to (6, 6), 7.07 away, so it is outside. Beside a straight edge
// only one coordinate is clamped and the distance stays within 6.
bool in_rounded_square(Point p) {
  if (!in_rect(p, 0, 0, grid, grid)) {
    return false;
  }
  const double cx = std::clamp(p.x, corner_radius, grid - corner_radius);
  const double cy = std::clamp(p.y, corner_radius, grid - corner_radius);
  return std::hypot(p.x - cx, p.y - cy) <= corner_radius;
}

// A stroke of width 2 * half_stroke along the segment a-b, with round ends.
bool in_stroke(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  // `t` places the nearest point on the segment, 0 at a and 1 at b; the clamp to that range makes
  // the ends round. The points must differ, or the divisor is zero.
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) <= half_stroke;
}

constexpr double cap_top = 8.0;
constexpr double baseline = 24.0;

// The ring between radii 2 and 5 around (11, 13) spans y 8 to 18, so at x = 11 it meets both
// three-unit bars of the bowl. Moving one of these numbers means moving the others.
bool in_letter_r(Point p) {
  const Point bowl_centre{11.0, 13.0};
  const double r = std::hypot(p.x - bowl_centre.x, p.y - bowl_centre.y);
  return in_rect(p, 5, cap_top, 8, baseline) ||                         // stem
         in_rect(p, 5, cap_top, bowl_centre.x, cap_top + 3) ||          // top of the bowl
         in_rect(p, 5, 15, bowl_centre.x, 18) ||                        // foot of the bowl
         (p.x >= bowl_centre.x && r >= 2.0 && r <= 5.0) ||              // the bowl's curve
         (p.y < baseline && in_stroke(p, {11.5, 17.0}, {15.5, 24.0}));  // leg
}

// Cuts off the strokes' round ends, which would otherwise reach 1.5 units above the cap line and
// below the baseline.
bool in_letter_v(Point p) {
  if (p.y < cap_top || p.y >= baseline) {
    return false;
  }
  const Point bottom{22.5, 24.0};
  return in_stroke(p, {18.5, 8.0}, bottom) || in_stroke(p, {26.5, 8.0}, bottom);
}

// Rounds to the nearest value; `t` must lie in 0 to 1 for the result to fit a byte. From 37 to 255
// at 0.5 gives 146.
std::uint8_t channel(double from, double to, double t) {
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

}  // namespace

std::vector<std::uint8_t> render_icon(int size) {
  const int samples = size <= 64 ? 8 : 4;  // per pixel side
  const double unit = grid / size;
  const double total = samples * samples;
  const auto side = static_cast<std::size_t>(size);
  std::vector<std::uint8_t> rgba(side * side * 4);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      int square = 0;
      int letters = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // The 0.5 puts each sample at the centre of its cell.
          const Point p{(px + (sx + 0.5) / samples) * unit, (py + (sy + 0.5) / samples) * unit};
          if (in_rounded_square(p)) {
            ++square;
            if (in_letter_r(p) || in_letter_v(p)) {
              ++letters;
            }
          }
        }
      }
      const double coverage = square / total;
      // Divides by the samples inside the square, not by all of them, because the alpha is
      // straight: an edge pixel with 32 of 64 samples inside and no letter keeps the full fill
      // colour at alpha 128. The zero case avoids 0 / 0.
      const double white = square == 0 ? 0.0 : static_cast<double>(letters) / square;
      auto* pixel = &rgba[(static_cast<std::size_t>(py) * side + static_cast<std::size_t>(px)) * 4];
      pixel[0] = channel(icon_fill.red, 255, white);
      pixel[1] = channel(icon_fill.green, 255, white);
      pixel[2] = channel(icon_fill.blue, 255, white);
      pixel[3] = channel(0, 255, coverage);
    }
  }
  return rgba;
}

// Checks the dimensions before the bytes, since a wrong shape can have the right count: 64 by 16
// also needs 4096.
std::string window_icon_problem(int width, int height, std::size_t bytes) {
  constexpr int side = 32;
  constexpr std::size_t expected = 4096;  // 32 by 32, 4 bytes a pixel
  if (width != side || height != side) {
    return "the window icon is " + std::to_string(width) + " by " + std::to_string(height) +
           " pixels where 32 by 32 are expected";
  }
  if (bytes != expected) {
    return "the window icon's pixel buffer holds " + std::to_string(bytes) +
           " bytes where 32 by 32 RGBA pixels need " + std::to_string(expected);
  }
  return {};
}

}  // namespace rookvale
