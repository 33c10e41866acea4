// Encoders for the package icon files (PNG, Windows ICO, Apple ICNS).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rookvale {

/// A square or rectangular image as straight RGBA, rows top to bottom.
struct RgbaImage {
  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

/// A PNG file (8-bit RGBA, no interlace) of `image`.
std::vector<std::uint8_t> encode_png(const RgbaImage& image);

/// An ICO file holding every image of `images`: uncompressed 32-bit bitmaps for
/// sizes below 256, PNG for 256.
std::vector<std::uint8_t> encode_ico(std::span<const RgbaImage> images);

/// An ICNS file holding PNG images; sizes must be 16, 32, 64, 128, 256, 512 or 1024.
std::vector<std::uint8_t> encode_icns(std::span<const RgbaImage> images);

}  // namespace rookvale
