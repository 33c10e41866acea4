/*
 * Feeds lists of locale names to `fallback_preferred_languages` and compares the whole returned
 * list.
 */
#include "languages.h"

#include <gtest/gtest.h>

namespace rookvale {
namespace {

struct Case {
  std::vector<std::string_view> names;
  std::vector<std::string> expected;
};

// Prints only the names, which identify the case.
void PrintTo(const Case& c, std::ostream* out) { *out << ::testing::PrintToString(c.names); }

class FallbackLanguages : public ::testing::TestWithParam<Case> {};

TEST_P(FallbackLanguages, OnlyForTheCLocale) {
  EXPECT_EQ(fallback_preferred_languages(GetParam().names), GetParam().expected);
}

// The real locales also end in "C", so one real name must be enough to suppress the fallback. The
// empty list counts as having no language and gives "en-US".
INSTANTIATE_TEST_SUITE_P(Cases, FallbackLanguages,
                         ::testing::Values(Case{{"C.UTF-8", "C"}, {"en-US"}}, Case{{"C"}, {"en-US"}},
                                           Case{{"POSIX", "C"}, {"en-US"}}, Case{{}, {"en-US"}},
                                           Case{{"de_DE.UTF-8", "de_DE", "de", "C"}, {}},
                                           Case{{"en_GB.UTF-8", "en_GB", "en", "C"}, {}},
                                           Case{{"fr", "C"}, {}}));

}  // namespace
}  // namespace rookvale
