#include "brotli.h"

#include <brotli/decode.h>

#include <cstdint>

namespace rookvale {

namespace {
// Far above any console file; guards against a damaged size allocating without bound.
constexpr std::size_t max_decompressed_size = std::size_t{256} << 20U;
}  // namespace

std::optional<std::vector<std::byte>> brotli_decompress(std::span<const std::byte> compressed,
                                                        std::size_t size) {
  if (size > max_decompressed_size) {
    return std::nullopt;
  }
  // One spare byte so that a stream longer than `size` is told apart from an exact fit,
  // and so that the output pointer is never null.
  std::vector<std::byte> out(size + 1);
  std::size_t decoded = out.size();
  const auto result =
      BrotliDecoderDecompress(compressed.size(), reinterpret_cast<const std::uint8_t*>(compressed.data()),
                              &decoded, reinterpret_cast<std::uint8_t*>(out.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != size) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

}  // namespace rookvale
