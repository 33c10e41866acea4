/*
 * Packs known text with the `brotli` helper and checks that `brotli_decompress` gives back the
 * same bytes, or nothing when stream and size do not fit. Two plain tests cover success, and a
 * parameterised suite runs one assertion over a table of bad inputs.
 */
#include "brotli.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace rookvale {
namespace {

using testing::brotli;
using testing::text_of;

std::span<const std::byte> bytes(const std::vector<unsigned char>& v) { return std::as_bytes(std::span{v}); }

TEST(BrotliDecompress, RestoresTheOriginalBytes) {
  const std::string text(10000, 'x');
  const auto packed = brotli(text + "tail");
  const auto out = brotli_decompress(bytes(packed), text.size() + 4);
  ASSERT_TRUE(out);
  EXPECT_EQ(text_of(*out), text + "tail");
}

TEST(BrotliDecompress, EmptyStreamGivesEmptyBody) {
  const auto packed = brotli("");
  const auto out = brotli_decompress(bytes(packed), 0);
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->empty());
}

// `size` is the length the caller claims, which may be right even though the stream is bad.
struct BadStream {
  const char* name;
  std::vector<unsigned char> stream;
  std::size_t size;
};

void PrintTo(const BadStream& c, std::ostream* out) { *out << c.name; }

class BrotliDecompressRejects : public ::testing::TestWithParam<BadStream> {};

TEST_P(BrotliDecompressRejects, Nothing) {
  EXPECT_FALSE(brotli_decompress(bytes(GetParam().stream), GetParam().size));
}

// Keeps the first half of the compressed bytes, so the stream begins properly but lacks its end.
std::vector<unsigned char> truncated(std::vector<unsigned char> v) {
  v.resize(v.size() / 2);
  return v;
}

// "Truncated" passes the correct size, 5000 + 7 = 5007, so only the missing end can cause the
// rejection. "AbsurdSize" claims 2^40 bytes for a text of five.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrotliDecompressRejects,
    ::testing::Values(BadStream{"Truncated", truncated(brotli(std::string(5000, 'a') + "bcdefgh")), 5007},
                      BadStream{"LongerThanRecorded", brotli("hello world"), 5},
                      BadStream{"ShorterThanRecorded", brotli("hello"), 11},
                      BadStream{"Garbage", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01}, 4},
                      BadStream{"NoBytes", {}, 3},
                      BadStream{"AbsurdSize", brotli("hello"), std::size_t{1} << 40U}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace rookvale
