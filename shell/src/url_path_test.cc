/*
 * Runs three tables of cases through the decoder, the address-to-path function and the scheme
 * check. Each table has its own fixture class, because the parameters of a suite are tied to its
 * name. The decoder and path tables share the Case type, while the scheme table pairs a name with
 * a yes or no.
 */
#include "url_path.h"

#include <gtest/gtest.h>

#include <string>

namespace rookvale {
namespace {

struct Case {
  std::string input;
  std::string expected;
};

// GoogleTest finds this by argument lookup and shows the input in its messages; without it the
// struct would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << ::testing::PrintToString(c.input); }

class PercentDecode : public ::testing::TestWithParam<Case> {};

TEST_P(PercentDecode, Decodes) { EXPECT_EQ(percent_decode_utf8(GetParam().input), GetParam().expected); }

// In "%G1%41" the "G" is no hex digit, so "%G1" stays and only "%41" is decoded. "%C3%28" shows
// that the byte after a broken lead is read afresh. The expected "a\0b" needs its length, 3, or
// the string would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentDecode,
    ::testing::Values(Case{"plain/path.js", "plain/path.js"}, Case{"index%2DhMX.js", "index-hMX.js"},
                      Case{"index%2dhMX.js", "index-hMX.js"}, Case{"a%20b", "a b"}, Case{"a+b", "a+b"},
                      Case{"%C3%A9t%C3%A9", "\xC3\xA9t\xC3\xA9"},
                      // Malformed escapes stay as written.
                      Case{"%zz", "%zz"}, Case{"%", "%"}, Case{"%4", "%4"}, Case{"ab%", "ab%"},
                      Case{"%%41", "%A"}, Case{"%G1%41", "%G1A"},
                      // Bytes that are not UTF-8 become U+FFFD, one per byte.
                      Case{"%C3%28", "\xEF\xBF\xBD("}, Case{"%FF", "\xEF\xBF\xBD"},
                      Case{"%C0%AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong "/"
                      Case{"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
                      Case{"%F4%90%80%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Case{"%E2%82", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short
                      Case{std::string("a%00b"), std::string("a\0b", 3)}, Case{"", ""}));

// Adds nothing to its base; it exists to give the suite its name and parameter type.
class AssetPath : public ::testing::TestWithParam<Case> {};

TEST_P(AssetPath, FromAddress) { EXPECT_EQ(asset_path_from_address(GetParam().input), GetParam().expected); }

// "assets//" loses a single slash and keeps the other. "%2F" is decoded after that step, so "/%2F"
// becomes "//" and then "/", while a plain "//" becomes "/" and then the empty string. The https
// case shows that neither scheme nor host is checked here, and that the port goes with the host.
// "1bad:" starts with a digit, so it is no scheme and stays in the path.
INSTANTIATE_TEST_SUITE_P(Cases, AssetPath,
                         ::testing::Values(Case{"rookvale-asset://console", "index.html"},
                                           Case{"rookvale-asset://console/", "index.html"},
                                           Case{"rookvale-asset://console/index.html", "index.html"},
                                           Case{"rookvale-asset://console/assets/a.js?v=1#x", "assets/a.js"},
                                           Case{"rookvale-asset://console/assets/a.js#x?y", "assets/a.js"},
                                           Case{"rookvale-asset://console?only=query", "index.html"},
                                           Case{"rookvale-asset://console#only-fragment", "index.html"},
                                           Case{"rookvale-asset://console/assets/", "assets"},
                                           Case{"rookvale-asset://console/assets//", "assets/"},
                                           Case{"rookvale-asset://console/a%2Fb", "a/b"},
                                           Case{"rookvale-asset://console/%2F", "/"},
                                           Case{"rookvale-asset://console//", ""},
                                           Case{"https://other.example:8080/x/y", "x/y"},
                                           Case{"rookvale-asset:/x", "x"}, Case{"/x/y", "x/y"},
                                           Case{"", "index.html"}, Case{"not a url", "not a url"},
                                           Case{"1bad:scheme/x", "1bad:scheme/x"}));

struct SchemeCase {
  std::string_view scheme;
  bool registrable;
};

void PrintTo(const SchemeCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.scheme); }

class RegistrableScheme : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(RegistrableScheme, Decides) {
  EXPECT_EQ(is_registrable_scheme(GetParam().scheme), GetParam().registrable);
}

// "HTTP" is refused because the built-in names are compared without regard to case. The last four
// fail as names: empty, a leading digit, a space, and a colon, which is not part of the scheme.
INSTANTIATE_TEST_SUITE_P(Cases, RegistrableScheme,
                         ::testing::Values(SchemeCase{"rookvale-asset", true}, SchemeCase{"app+v1.x", true},
                                           SchemeCase{"https", false}, SchemeCase{"HTTP", false},
                                           SchemeCase{"file", false}, SchemeCase{"about", false},
                                           SchemeCase{"", false}, SchemeCase{"1asset", false},
                                           SchemeCase{"my asset", false}, SchemeCase{"asset:", false}));

}  // namespace
}  // namespace rookvale
