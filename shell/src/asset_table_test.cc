// The compiled-in table against the console's build output it was made from.
#include "asset_table.h"

#include <brotli/encode.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "brotli.h"
#include "test_support.h"

namespace rookvale {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged. A file that can't be opened reads as an empty string, not
// as an error.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds keys in the table's own form, a "/" and then the "/"-separated path inside the folder.
// The map keeps them in byte order, so they can be compared with the sorted table one by one.
std::map<std::string, std::string> dist_files() {
  std::map<std::string, std::string> files;
  const fs::path dist = ROOKVALE_DIST_DIR;
  for (const auto& item : fs::recursive_directory_iterator(dist)) {
    if (item.is_regular_file()) {
      std::string key = "/";
      key += fs::relative(item.path(), dist).generic_string();
      files[key] = read_file(item.path());
    }
  }
  return files;
}

// Returns the value of the first src attribute, which serves as a key into dist_files(). The
// searched text is 6 characters long, hence the offsets: ` src="/assets/a.js"` gives
// "/assets/a.js".
std::string bundle_key(const std::string& document) {
  const auto src = document.find(" src=\"");
  const auto end = document.find('"', src + 6);
  return document.substr(src + 6, end - src - 6);
}

TEST(CompiledAssetTable, HoldsEveryFileOfTheBuildOutputAndNothingElse) {
  const auto files = dist_files();
  const auto& table = compiled_asset_table();
  ASSERT_TRUE(files.contains("/index.html")) << "run `npx vite build` first";
  std::vector<std::string> keys;
  keys.reserve(table.entries.size());
  for (const auto& entry : table.entries) {
    keys.emplace_back(entry.key);
  }
  std::vector<std::string> expected;
  expected.reserve(files.size());
  for (const auto& [key, bytes] : files) {
    expected.push_back(key);
  }
  // Comparing whole lists catches a missing, extra, repeated or misplaced key at once.
  EXPECT_EQ(keys, expected) << "the table is stale: rebuild after the web build";
}

TEST(CompiledAssetTable, EntriesDecompressToTheFilesBytes) {
  const auto& table = compiled_asset_table();
  for (const auto& [key, bytes] : dist_files()) {
    const auto* entry = table.find(key);
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_EQ(entry->key, key);
    // The entry's recorded size goes into the decompression, so this exercises it along with the
    // stream.
    const auto body = brotli_decompress(entry->compressed(), entry->size);
    ASSERT_TRUE(body) << key;
    EXPECT_EQ(testing::text_of(*body), bytes) << key;
  }
}

TEST(CompiledAssetTable, IsCompressedAtTheHighestQuality) {
  const auto& table = compiled_asset_table();
  for (const auto& [key, bytes] : dist_files()) {
    const auto* entry = table.find(key);
    ASSERT_NE(entry, nullptr) << key;
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
    // Holds the buffer's capacity on the way in and the number of bytes written on the way out.
    std::size_t size = out.size();
    BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS,
                          compressed_as_text(key) ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC, bytes.size(),
                          reinterpret_cast<const std::uint8_t*>(bytes.data()), &size, out.data());
    // Only the lengths are compared, so the settings above must match those used to build the
    // table.
    EXPECT_EQ(entry->compressed_size, size) << key;
  }
}

TEST(CompiledAssetTable, LookupFindsOnlyExactKeys) {
  const auto& table = compiled_asset_table();
  // With a null `lookup`, `find` would scan the entries and the generated hash would go untested.
  ASSERT_NE(table.lookup, nullptr);
  for (const std::string_view miss : {"", "/", "index.html", "/index.htm", "/index.html/", "/INDEX.HTML",
                                      "/assets", "/assets/", "/api/v1/agents"}) {
    EXPECT_EQ(table.find(miss), nullptr) << miss;
  }
  // 11 characters and the NUL make 12. Given as a plain C string, the key would end before the NUL
  // and be found.
  EXPECT_EQ(table.find(std::string_view{"/index.html\0", 12}), nullptr);
  EXPECT_TRUE(std::ranges::is_sorted(table.entries, {}, &AssetEntry::key));
}

TEST(AssetTable, StoresTheDocumentScriptsAndStylesAsText) {
  struct Case {
    std::string_view key;
    bool text;
  };
  // Only the very end of the key decides: "index-1a2b.js.map" contains ".js" but ends in ".map",
  // and "/html" lacks the dot.
  for (const auto& [key, text] :
       {Case{"/index.html", true}, Case{"/assets/index-1a2b.js", true}, Case{"/assets/index-1a2b.css", true},
        Case{"/favicon.svg", false}, Case{"/assets/index-1a2b.js.map", false}, Case{"/logo.png", false},
        Case{"/notes.txt", false}, Case{"/html", false}}) {
    EXPECT_EQ(compressed_as_text(key), text) << key;
  }
}

TEST(ReleaseExecutable, HoldsNoUncompressedDocumentOrBundle) {
  const auto program = read_file(ROOKVALE_RELEASE_PROGRAM);
  // An unreadable program would read as empty, and every search below would then pass without
  // checking anything.
  ASSERT_FALSE(program.empty());
  const auto files = dist_files();
  const auto& document = files.at("/index.html");
  const auto& bundle = files.at(bundle_key(document));
  EXPECT_EQ(program.find(document), std::string::npos);
  EXPECT_EQ(program.find(bundle), std::string::npos);
  // Nor any sizeable piece of them.
  EXPECT_EQ(program.find(document.substr(0, 120)), std::string::npos);
  // Samples 200 bytes at steps of a seventh of the bundle: for 700,000 bytes, at 0, 100,000 and so
  // on up to 600,000. This finds partial copies that the search for the whole bundle misses. A
  // bundle of 200 bytes or fewer gets no samples.
  for (std::size_t at = 0; at + 200 < bundle.size(); at += bundle.size() / 7) {
    EXPECT_EQ(program.find(bundle.substr(at, 200)), std::string::npos) << "bundle bytes at " << at;
  }
}

}  // namespace
}  // namespace rookvale
