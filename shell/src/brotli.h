#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace rookvale {

/// Decompresses one complete Brotli stream that must yield exactly `size` bytes.
/// Returns nothing when the stream is corrupt, truncated, or of another length.
std::optional<std::vector<std::byte>> brotli_decompress(std::span<const std::byte> compressed,
                                                        std::size_t size);

}  // namespace rookvale
