/*
 * Runs `color_scheme_from_portal` over a table of settings and checks the scheme each one gives.
 */
#include "color_scheme.h"

#include <gtest/gtest.h>

#include <string>

namespace rookvale {
namespace {

struct Case {
  std::optional<std::uint32_t> value;
  ColorScheme expected;
};

// Shows a failing case by its input, with "none" for an empty optional.
void PrintTo(const Case& c, std::ostream* out) {
  *out << (c.value ? std::to_string(*c.value) : std::string{"none"});
}

class ColorSchemeFromPortal : public ::testing::TestWithParam<Case> {};

TEST_P(ColorSchemeFromPortal, Maps) {
  EXPECT_EQ(color_scheme_from_portal(GetParam().value), GetParam().expected);
}

// Only 1 may give dark. 3 and 0xFFFFFFFF lie outside the documented values and check that unknown
// numbers fall back to light.
INSTANTIATE_TEST_SUITE_P(Cases, ColorSchemeFromPortal,
                         ::testing::Values(Case{std::nullopt, ColorScheme::light},
                                           Case{0, ColorScheme::light}, Case{1, ColorScheme::dark},
                                           Case{2, ColorScheme::light}, Case{3, ColorScheme::light},
                                           Case{0xFFFFFFFF, ColorScheme::light}));

}  // namespace
}  // namespace rookvale
