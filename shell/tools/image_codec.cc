/*
 * Builds PNG, ICO and ICNS files in memory by appending to byte vectors. The put helpers fix the
 * byte order: big-endian for PNG and ICNS, little-endian for ICO. encode_png is the base of the
 * other two, since encode_icns wraps its output for each image and encode_ico does so for images
 * at least 256 pixels wide. A zlib failure or a size with no ICNS type aborts the process, so no
 * partial file is returned.
 */
#include "image_codec.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

namespace rookvale {

namespace {

void put_u32_be(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> static_cast<unsigned>(shift)));
  }
}

// Writes the low 16 bits, low byte first, and drops the rest: 0x0128 becomes 28 01.
void put_u16_le(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8U));
}

void put_u32_le(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put_u16_le(out, value & 0xFFFFU);
  put_u16_le(out, value >> 16U);
}

// The length field counts only the data, while the CRC covers type and data, so start is taken
// after the length is written. Empty data, as for IEND, gives length 0 and a CRC over the four
// type bytes.
void put_chunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
  put_u32_be(out, static_cast<std::uint32_t>(data.size()));
  const auto start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const auto crc = crc32(0, &out[start], static_cast<uInt>(out.size() - start));
  put_u32_be(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encode_png(const RgbaImage& image) {
  const auto row_bytes = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> raw;
  // One extra byte per row holds the filter type: a 2x2 image needs (8 + 1) * 2 = 18 bytes.
  raw.reserve((row_bytes + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter type: none
    const auto* row = &image.pixels[static_cast<std::size_t>(y) * row_bytes];
    raw.insert(raw.end(), row, row + row_bytes);
  }
  // compress2 reads packed_size as the buffer's capacity and overwrites it with the length
  // produced, so the resize must come after the call.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    std::cerr << "encode_png: zlib failed\n";
    std::abort();
  }
  packed.resize(packed_size);

  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put_u32_be(header, static_cast<std::uint32_t>(image.width));
  put_u32_be(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive, no interlace
  put_chunk(out, "IHDR", header);
  put_chunk(out, "IDAT", packed);
  put_chunk(out, "IEND", {});
  return out;
}

std::vector<std::uint8_t> encode_ico(std::span<const RgbaImage> images) {
  constexpr std::size_t header_size = 6;
  constexpr std::size_t directory_entry_size = 16;
  constexpr int png_threshold = 256;
  std::vector<std::vector<std::uint8_t>> bodies;
  for (const auto& image : images) {
    if (image.width >= png_threshold) {
      bodies.push_back(encode_png(image));
      continue;
    }
    // BITMAPINFOHEADER, BGRA rows bottom to top, then the 1-bit AND mask (all zero:
    // the alpha channel decides), its rows padded to 32 bits.
    std::vector<std::uint8_t> bmp;
    put_u32_le(bmp, 40);
    put_u32_le(bmp, static_cast<std::uint32_t>(image.width));
    // The header's height counts the colour rows and the mask rows together, so a 16-pixel-high
    // image stores 32.
    put_u32_le(bmp, static_cast<std::uint32_t>(image.height * 2));
    put_u16_le(bmp, 1);
    put_u16_le(bmp, 32);
    // Six zero fields complete the 40-byte header: 16 bytes so far plus 24.
    for (int i = 0; i < 6; ++i) {
      put_u32_le(bmp, 0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
      for (int x = 0; x < image.width; ++x) {
        const auto* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
        bmp.insert(bmp.end(), {p[2], p[1], p[0], p[3]});
      }
    }
    // Bytes per mask row, rounded up to whole 32-bit words: width 48 gives (48 + 31) / 32 = 2
    // words, or 8 bytes.
    const auto mask_row = (static_cast<std::size_t>(image.width) + 31) / 32 * 4;
    bmp.resize(bmp.size() + mask_row * static_cast<std::size_t>(image.height), 0);
    bodies.push_back(std::move(bmp));
  }

  std::vector<std::uint8_t> out;
  put_u16_le(out, 0);
  put_u16_le(out, 1);  // icon
  put_u16_le(out, static_cast<std::uint32_t>(images.size()));
  // The first body follows the whole directory: with three images it starts at 6 + 3 * 16 = 54.
  // Bodies must be appended in directory order for these offsets to hold.
  auto offset = header_size + directory_entry_size * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A side of 256 does not fit in one byte; ICO writes it as 0.
    const auto side = [](int v) { return static_cast<std::uint8_t>(v >= 256 ? 0 : v); };
    out.insert(out.end(), {side(images[i].width), side(images[i].height), 0, 0});
    put_u16_le(out, 1);   // colour planes
    put_u16_le(out, 32);  // bits per pixel
    put_u32_le(out, static_cast<std::uint32_t>(bodies[i].size()));
    put_u32_le(out, static_cast<std::uint32_t>(offset));
    offset += bodies[i].size();
  }
  for (const auto& body : bodies) {
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

std::vector<std::uint8_t> encode_icns(std::span<const RgbaImage> images) {
  struct Kind {
    int size;
    std::string_view type;
  };
  constexpr std::array kinds{Kind{16, "icp4"},  Kind{32, "icp5"},  Kind{64, "icp6"},  Kind{128, "ic07"},
                             Kind{256, "ic08"}, Kind{512, "ic09"}, Kind{1024, "ic10"}};
  std::vector<std::uint8_t> body;
  for (const auto& image : images) {
    // The type is looked up by width alone, so the height is checked separately below.
    const auto* kind =
        std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.size == image.width; });
    if (kind == kinds.end() || image.width != image.height) {
      std::cerr << "encode_icns: no ICNS type for " << image.width << "x" << image.height << "\n";
      std::abort();
    }
    const auto png = encode_png(image);
    body.insert(body.end(), kind->type.begin(), kind->type.end());
    // An entry's length includes its own 8 bytes of type and length: a 100-byte PNG is recorded as
    // 108. The file header below counts itself the same way.
    put_u32_be(body, static_cast<std::uint32_t>(png.size() + 8));
    body.insert(body.end(), png.begin(), png.end());
  }
  std::vector<std::uint8_t> out{'i', 'c', 'n', 's'};
  put_u32_be(out, static_cast<std::uint32_t>(body.size() + 8));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace rookvale
