/*
 * Checks the ASCII helpers at the edges of their ranges, where a wrong comparison or a bit trick
 * would show first.
 */
#include "ascii.h"

#include <gtest/gtest.h>

#include <string_view>

namespace rookvale {
namespace {

TEST(Ascii, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(ascii::to_lower('A'), 'a');
  EXPECT_EQ(ascii::to_lower('Z'), 'z');
  EXPECT_EQ(ascii::to_lower('a'), 'a');
  EXPECT_EQ(ascii::to_lower('@'), '@');  // the byte before 'A'
  EXPECT_EQ(ascii::to_lower('['), '[');  // the byte after 'Z'
  // Negative where char is signed, above 'Z' where it isn't: outside the folded range either way.
  EXPECT_EQ(ascii::to_lower('\xC4'), '\xC4');
}

TEST(Ascii, ComparesIgnoringCase) {
  struct Case {
    std::string_view a, b;
    bool equal;
  };
  // The last two pairs each differ by 0x20, the distance between 'A' and 'a', so folding by
  // setting that bit would wrongly match them.
  for (const auto& [a, b, equal] :
       {Case{"ROOKVALE", "rookvale", true}, Case{"Text/HTML", "text/html", true}, Case{"", "", true},
        Case{"abc", "abcd", false}, Case{"[", "{", false}, Case{"\xC4", "\xE4", false}}) {
    EXPECT_EQ(ascii::equals_ignoring_case(a, b), equal) << a << " / " << b;
  }
}

TEST(Ascii, KnowsTheSchemeGrammar) {
  struct Case {
    std::string_view name;
    bool scheme;
  };
  // "+abc" fails only because its first character is no letter.
  for (const auto& [name, scheme] : {Case{"rookvale", true}, Case{"Rook-Vale+1.x", true}, Case{"a", true},
                                     Case{"", false}, Case{"1abc", false}, Case{"+abc", false},
                                     Case{"ab c", false}, Case{"ab_c", false}, Case{"ab:c", false}}) {
    EXPECT_EQ(ascii::is_scheme(name), scheme) << name;
  }
}

}  // namespace
}  // namespace rookvale
