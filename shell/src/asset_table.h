// The asset table: the console's build output, compressed with Brotli and compiled
// into the executable by the generator in tools/asset_gen.cc.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace rookvale {

/// The endings of the files stored in Brotli's text mode (the document, scripts and style
/// sheets); every other file is stored in generic mode. The size report
/// (scripts/size-report.mjs) reads this list, so that its figures are the stored bytes.
inline constexpr std::array<std::string_view, 3> text_asset_endings{".html", ".js", ".css"};

/// Whether the file under `key` is stored in Brotli's text mode.
[[nodiscard]] constexpr bool compressed_as_text(std::string_view key) {
  return std::ranges::any_of(text_asset_endings,
                             [key](std::string_view ending) { return key.ends_with(ending); });
}

/// One file of the console's build output.
struct AssetEntry {
  /// The file's path inside the build output folder, "/"-separated, with a leading "/".
  std::string_view key;
  /// The file's bytes as one complete Brotli stream.
  const unsigned char* data;
  std::size_t compressed_size;
  /// The number of bytes the stream decompresses to.
  std::size_t size;

  [[nodiscard]] std::span<const std::byte> compressed() const {
    return std::as_bytes(std::span{data, compressed_size});
  }
};

/// A fixed, read-only map from key to compressed content.
struct AssetTable {
  /// Every entry, sorted by key.
  std::span<const AssetEntry> entries;
  /// Perfect-hash lookup generated at build time; when null, `find` scans `entries`.
  const AssetEntry* (*lookup)(std::string_view key) = nullptr;

  /// The entry stored under exactly `key`, or nullptr.
  [[nodiscard]] const AssetEntry* find(std::string_view key) const;
};

/// The table generated from the console's build output when the program was built.
const AssetTable& compiled_asset_table();

}  // namespace rookvale
