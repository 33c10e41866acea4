// The asset table: the console's build output, compressed with Brotli and compiled
// into the executable by the generator in tools/asset_gen.cc.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace rookvale {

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
  /// The script bundle's hash in content-security-policy hash-source form
  /// ('sha256-' and the Base64 digest, in single quotes). Carried, not used.
  std::string_view script_hash_source;
  /// Perfect-hash lookup generated at build time; when null, `find` scans `entries`.
  const AssetEntry* (*lookup)(std::string_view key) = nullptr;

  /// The entry stored under exactly `key`, or nullptr.
  [[nodiscard]] const AssetEntry* find(std::string_view key) const;
};

/// The table generated from the console's build output when the program was built.
const AssetTable& compiled_asset_table();

}  // namespace rookvale
