/*
 * Checks the key map and the zoom steps with two tables of cases. Each table row is a small struct
 * that a parameterised test receives through GetParam, so a new case needs only a new row. The
 * functions under test keep no state, so the rows do not depend on their order.
 */
#include "window_keys.h"

#include <gtest/gtest.h>

namespace rookvale {
namespace {

struct KeyCase {
  const char* name;
  std::uint32_t keysym;
  KeyModifiers modifiers;
  WindowKey expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class WindowKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WindowKeys, Map) {
  EXPECT_EQ(window_key(GetParam().keysym, GetParam().modifiers), GetParam().expected);
}

// A set of modifiers, not to be confused with WindowKey::none, which is why the enumerator is
// written out in full in the table.
constexpr KeyModifiers none{};
constexpr KeyModifiers ctrl{.control = true};
constexpr KeyModifiers ctrl_shift{.control = true, .shift = true};
constexpr KeyModifiers ctrl_alt{.control = true, .alt = true};

// The symbols are plain numbers because the named constants are private to window_keys.cc; a
// mistyped constant there therefore fails here.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowKeys,
    ::testing::Values(KeyCase{"Ctrl+q quits", 0x71, ctrl, WindowKey::quit},
                      KeyCase{"Ctrl+Q with Caps Lock quits", 0x51, ctrl, WindowKey::quit},
                      KeyCase{"Ctrl+Shift+Q does not", 0x51, ctrl_shift, WindowKey::none},
                      KeyCase{"q alone types", 0x71, none, WindowKey::none},
                      KeyCase{"Ctrl+Alt+q is not ours", 0x71, ctrl_alt, WindowKey::none},
                      KeyCase{"Ctrl+plus (Shift and =) zooms in", 0x2b, ctrl_shift, WindowKey::zoom_in},
                      KeyCase{"Ctrl+= zooms in", 0x3d, ctrl, WindowKey::zoom_in},
                      KeyCase{"Ctrl+keypad + zooms in", 0xffab, ctrl, WindowKey::zoom_in},
                      KeyCase{"Ctrl+minus zooms out", 0x2d, ctrl, WindowKey::zoom_out},
                      KeyCase{"Ctrl+keypad - zooms out", 0xffad, ctrl, WindowKey::zoom_out},
                      KeyCase{"Ctrl+0 resets", 0x30, ctrl, WindowKey::zoom_reset},
                      KeyCase{"Ctrl+keypad 0 resets", 0xffb0, ctrl, WindowKey::zoom_reset},
                      KeyCase{"Ctrl+) does not", 0x30, ctrl_shift, WindowKey::none},
                      KeyCase{"minus alone types", 0x2d, none, WindowKey::none},
                      KeyCase{"F11 toggles full screen", 0xffc8, none, WindowKey::toggle_full_screen},
                      KeyCase{"Ctrl+F11 is not ours", 0xffc8, ctrl, WindowKey::none},
                      KeyCase{"Ctrl+F is the page's", 0x66, ctrl, WindowKey::none},
                      KeyCase{"F1 is the page's", 0xffbe, none, WindowKey::none}));

struct ZoomCase {
  double level;
  int direction;
  double expected;
};

// Any positive direction prints as "in", the same split next_zoom makes.
void PrintTo(const ZoomCase& c, std::ostream* out) { *out << c.level << (c.direction > 0 ? " in" : " out"); }

class NextZoom : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(NextZoom, Steps) {
  EXPECT_DOUBLE_EQ(next_zoom(GetParam().level, GetParam().direction), GetParam().expected);
}

// With 1.0999999 going in, 1.1 is not above 1.0999999 + 0.001, so the answer is 1.25 and not a
// barely visible move to 1.1. Levels outside the steps come back to the nearest end: 10.0 going
// out gives 3.0, and 0.1 going in gives 0.5.
INSTANTIATE_TEST_SUITE_P(Cases, NextZoom,
                         ::testing::Values(ZoomCase{1.0, 1, 1.1}, ZoomCase{1.0, -1, 0.9},
                                           ZoomCase{1.0999999, 1, 1.25}, ZoomCase{1.05, 1, 1.1},
                                           ZoomCase{1.05, -1, 1.0}, ZoomCase{3.0, 1, 3.0},
                                           ZoomCase{0.5, -1, 0.5}, ZoomCase{10.0, -1, 3.0},
                                           ZoomCase{0.1, 1, 0.5}));

}  // namespace
}  // namespace rookvale
