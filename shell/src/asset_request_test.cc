/*
 * Runs answer_asset_request on a small table built in memory and checks the status, the body and
 * the headers. The parameterized suite covers addresses that must end in a 200, whether by their
 * own key or by fallback to the document; two separate tests cover the 500 answers. A last suite
 * checks content_type_for on bare paths. Each test that needs a table builds its own FakeTable, so
 * it can alter the entries without affecting the others.
 */
#include "asset_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace rookvale {
namespace {

using testing::brotli;
using testing::text_of;

constexpr std::string_view origin = "rookvale-asset://console";
const std::string document =
    "<!doctype html><html lang=\"en\"><head><title>RookVale Technician Console</title>"
    "<script type=\"module\" crossorigin src=\"/assets/index-hMX7RNmY.js\"></script></head>"
    "<body><div id=\"root\"></div></body></html>";
const std::string bundle = "console.log('the bundle');";
const std::string style = "body { margin: 0; }";

// A table shaped like the console's build output, plus one damaged entry.
struct FakeTable {
  // `entries` points into these vectors and `table` views `entries`, so the members must be
  // declared in this order and the vectors left unchanged. A copy of the struct would still refer
  // to the original's data.
  std::vector<unsigned char> packed_document = brotli(document);
  std::vector<unsigned char> packed_bundle = brotli(bundle);
  std::vector<unsigned char> packed_style = brotli(style);
  // Even an empty file is stored as a Brotli stream of at least one byte, so only its decompressed
  // size is 0.
  std::vector<unsigned char> packed_keep = brotli("");
  std::vector<unsigned char> damaged{0x1B, 0x2A, 0x00, 0xFF, 0x13};
  // Kept sorted by key, as AssetTable asks: 'T' (0x54) comes before 'h' (0x68), so the style sheet
  // precedes the bundle.
  std::vector<AssetEntry> entries{
      {"/.keep", packed_keep.data(), packed_keep.size(), 0},
      {"/assets/broken.js", damaged.data(), damaged.size(), 40},
      {"/assets/index-TQGCY_L3.css", packed_style.data(), packed_style.size(), style.size()},
      {"/assets/index-hMX7RNmY.js", packed_bundle.data(), packed_bundle.size(), bundle.size()},
      {"/index.html", packed_document.data(), packed_document.size(), document.size()},
  };
  // `lookup` stays null, so `find` scans the entries and no generated hash is involved.
  AssetTable table{entries};
};

struct Case {
  const char* name;
  std::string address;
  std::string body;
  std::string_view type;
};

// GoogleTest picks this up by argument-dependent lookup, so a failure shows the case's name
// instead of a dump of the object's bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class AnswerAssetRequest : public ::testing::TestWithParam<Case> {
 protected:
  FakeTable fake;
};

TEST_P(AnswerAssetRequest, AnswersWithTheEntry) {
  const auto& c = GetParam();
  const auto response = answer_asset_request(c.address, fake.table, origin);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.reason, "OK");
  EXPECT_EQ(text_of(response.body), c.body);
  EXPECT_EQ(response.header("Content-Type"), c.type);
  EXPECT_EQ(response.header("Access-Control-Allow-Origin"), origin);
  // An absent header reads as "". The count on the next line also rules out extra headers under
  // other names.
  EXPECT_EQ(response.header("Content-Security-Policy"), "");
  EXPECT_EQ(response.headers.size(), 2U);
}

// 1,048,576 letters after the slash, which match no key, so the answer is the document.
const std::string long_path = "rookvale-asset://console/" + std::string(1 << 20, 'a');
// The explicit length keeps what follows the NUL: 35 characters up to the end of "index.html", the
// NUL itself and 3 for ".js" make 39. Without it the string would stop at the NUL and equal the
// plain document address.
const std::string nul_path = std::string("rookvale-asset://console/index.html\0.js", 39);

// An unknown path must get the document's type, not one derived from the address: "missing.js" is
// answered as "text/html". The function at the end makes each case's name part of its test's name,
// so the names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerAssetRequest,
    ::testing::Values(
        Case{"BareOrigin", "rookvale-asset://console", document, "text/html"},
        Case{"BareOriginWithSlash", "rookvale-asset://console/", document, "text/html"},
        Case{"Document", "rookvale-asset://console/index.html", document, "text/html"},
        Case{"Bundle", "rookvale-asset://console/assets/index-hMX7RNmY.js", bundle, "text/javascript"},
        Case{"BundleWithQuery", "rookvale-asset://console/assets/index-hMX7RNmY.js?v=2", bundle,
             "text/javascript"},
        Case{"BundleWithFragment", "rookvale-asset://console/assets/index-hMX7RNmY.js#top", bundle,
             "text/javascript"},
        Case{"BundleWithEscapedHyphen", "rookvale-asset://console/assets/index%2DhMX7RNmY.js", bundle,
             "text/javascript"},
        Case{"StyleSheet", "rookvale-asset://console/assets/index-TQGCY_L3.css", style, "text/css"},
        Case{"StyleSheetWithTrailingSlash", "rookvale-asset://console/assets/index-TQGCY_L3.css/", style,
             "text/css"},
        Case{"IndexWithoutExtension", "rookvale-asset://console/index", document, "text/html"},
        Case{"AssetsFolderWithSlash", "rookvale-asset://console/assets/", document, "text/html"},
        Case{"ApiList", "rookvale-asset://console/api/v1/agents", document, "text/html"},
        // The request's method and body are not part of the address: a POST is answered the same.
        Case{"ApiLogin", "rookvale-asset://console/api/v1/auth/login", document, "text/html"},
        Case{"DeepReload", "rookvale-asset://console/access/machines/42", document, "text/html"},
        Case{"MissingScript", "rookvale-asset://console/assets/missing.js", document, "text/html"},
        Case{"Keep", "rookvale-asset://console/.keep", "", "application/octet-stream"},
        Case{"BadEscape", "rookvale-asset://console/%zz%", document, "text/html"},
        Case{"InvalidUtf8", "rookvale-asset://console/%C3%28%FF", document, "text/html"},
        Case{"EscapedNul", "rookvale-asset://console/index.html%00", document, "text/html"},
        Case{"RawNul", nul_path, document, "text/html"},
        Case{"VeryLongPath", long_path, document, "text/html"},
        Case{"EmptyAddress", "", document, "text/html"}, Case{"NotAnAddress", "::::", document, "text/html"},
        Case{"DotDot", "rookvale-asset://console/assets/../index.html", document, "text/html"}),
    [](const auto& info) { return std::string{info.param.name}; });

// The key exists, so the lookup stops there and the document is not used as a fallback. The
// failure text has to name the file.
TEST(AnswerAssetRequestFailure, DamagedEntryIsAnHonestServerError) {
  FakeTable fake;
  const auto response = answer_asset_request("rookvale-asset://console/assets/broken.js", fake.table, origin);
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.header("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(response.header("Access-Control-Allow-Origin"), origin);
  EXPECT_NE(text_of(response.body).find("/assets/broken.js"), std::string::npos);
}

TEST(AnswerAssetRequestFailure, TableWithoutDocumentIsAServerError) {
  FakeTable fake;
  // "/index.html" sorts last, so this removes the document.
  fake.entries.pop_back();
  // The span still has its old length of 5 after the removal, so it is taken anew over the 4
  // entries left.
  fake.table.entries = fake.entries;
  const auto response = answer_asset_request("rookvale-asset://console/nothing", fake.table, origin);
  EXPECT_EQ(response.status, 500);
  // Asked for in lower case, this also exercises the case-insensitive header lookup.
  EXPECT_EQ(response.header("content-type"), "text/plain; charset=utf-8");
}

struct TypeCase {
  std::string_view path;
  std::string_view type;
};

void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.path; }

class ContentType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ContentType, ByExtension) { EXPECT_EQ(content_type_for(GetParam().path), GetParam().type); }

// "/a/b.JS" needs the case folding. "/dir.d/file" has its only dot in a folder name and "/.keep"
// starts with its only dot, so neither has an extension.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentType,
    ::testing::Values(TypeCase{"/index.html", "text/html"}, TypeCase{"/a/b.JS", "text/javascript"},
                      TypeCase{"/x.css", "text/css"}, TypeCase{"/logo.svg", "image/svg+xml"},
                      TypeCase{"/font.woff2", "font/woff2"}, TypeCase{"/.keep", "application/octet-stream"},
                      TypeCase{"/dir.d/file", "application/octet-stream"},
                      TypeCase{"/x.unknown", "application/octet-stream"},
                      TypeCase{"", "application/octet-stream"}));

}  // namespace
}  // namespace rookvale
