/*
 * Pins the exact results of the webview's policy functions, so a change in what loads, what is
 * logged, which menu items stay or how menus are coloured shows up as a failed case. Address and
 * menu decisions are tables: each row becomes a test of its own through a parameterized fixture,
 * and a new case only needs a new row. The log, cutting and colour checks are plain tests with
 * literal results. No webview or display is involved, since strings and enums go in and values
 * come out.
 */
#include "webview_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace rookvale {
namespace {

// The origin is handed to the policy as two arguments, so the rows for the console's own addresses
// must stay spelled with these two values.
constexpr std::string_view scheme = "rookvale-asset";
constexpr std::string_view host = "console";

struct AddressCase {
  const char* address;
  AddressOutcome navigation;
  AddressOutcome new_window;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `AddressCase`; without it a failure would show the struct's raw bytes. The quotes keep the empty
// address visible.
void PrintTo(const AddressCase& c, std::ostream* out) { *out << '"' << c.address << '"'; }

class DecideAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(DecideAddress, AsNavigationAndAsNewWindow) {
  EXPECT_EQ(decide_address(GetParam().address, AddressRequest::navigation, scheme, host),
            GetParam().navigation);
  EXPECT_EQ(decide_address(GetParam().address, AddressRequest::new_window, scheme, host),
            GetParam().new_window);
}

constexpr auto load = AddressOutcome::load;
constexpr auto outside = AddressOutcome::open_outside;
constexpr auto refuse = AddressOutcome::refuse;

// Schemes have to match whole: "httpsx" and "rookvale-x" are refused although they begin like
// accepted ones, and a "blob:" address is refused although the console's origin follows its
// scheme.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecideAddress,
    ::testing::Values(
        // The console's own origin loads in its window, and never in a new one.
        AddressCase{"rookvale-asset://console/index.html", load, refuse},
        AddressCase{"rookvale-asset://console", load, refuse},
        AddressCase{"rookvale-asset://console/api/v1/agents?x=1#top", load, refuse},
        AddressCase{"ROOKVALE-ASSET://Console/", load, refuse},
        // Look-alikes of the origin.
        AddressCase{"rookvale-asset://consoles/", refuse, refuse},
        AddressCase{"rookvale-asset://console.example/", refuse, refuse},
        AddressCase{"rookvale-asset://user@console/", refuse, refuse},
        AddressCase{"rookvale-asset://console:8080/", refuse, refuse},
        AddressCase{"rookvale-asset:/console/index.html", refuse, refuse},
        AddressCase{"rookvale-asset:console", refuse, refuse},
        AddressCase{"rookvale-asset://", refuse, refuse},
        // What a technician would open goes to the desktop.
        AddressCase{"https://support.example/join/123", outside, outside},
        AddressCase{"HTTPS://support.example", outside, outside},
        AddressCase{"mailto:tech@example.com?subject=Hi", outside, outside},
        AddressCase{"rookvale://present/s-1?code=123456", outside, outside},
        AddressCase{"RookVale:present", outside, outside}, AddressCase{"https:///nohost", refuse, refuse},
        AddressCase{"https:nohost", refuse, refuse},
        // Everything else is refused.
        AddressCase{"http://127.0.0.1:8080/", refuse, refuse},
        AddressCase{"file:///etc/passwd", refuse, refuse},
        AddressCase{"data:text/html,<p>hi</p>", refuse, refuse},
        AddressCase{"javascript:alert(1)", refuse, refuse}, AddressCase{"about:blank", refuse, refuse},
        AddressCase{"blob:rookvale-asset://console/1234", refuse, refuse},
        AddressCase{"ftp://files.example/", refuse, refuse}, AddressCase{"rookvale-x:y", refuse, refuse},
        AddressCase{"httpsx://support.example", refuse, refuse},
        // Not an address as a webview reports one.
        AddressCase{"", refuse, refuse}, AddressCase{"/index.html", refuse, refuse},
        AddressCase{"://console", refuse, refuse}, AddressCase{"1https://a.example", refuse, refuse},
        AddressCase{"ht tps://a.example", refuse, refuse},
        AddressCase{"https://a.example/ b", refuse, refuse},
        AddressCase{"https://a.example/\nb", refuse, refuse},
        AddressCase{"mailto:a@example.com\x7f", refuse, refuse}));

TEST(DecideAddress, NulInsideIsRefused) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the bytes after the NUL. As a plain C string, which is also what the
  // table holds, the address would end there and be an ordinary https one that goes to the
  // desktop.
  EXPECT_EQ(decide_address("https://a.example/\0b"sv, AddressRequest::navigation, scheme, host), refuse);
  // Cut at the NUL, this would be exactly the console's origin, which loads.
  EXPECT_EQ(decide_address("rookvale-asset://console\0.evil/"sv, AddressRequest::navigation, scheme, host),
            refuse);
}

TEST(PrintableAddress, EscapesControlsAndCuts) {
  using namespace std::string_view_literals;
  EXPECT_EQ(printable_address("ftp://a.example/x"), "ftp://a.example/x");
  // Only the escape byte of the colour sequence is rewritten; its "[31m" is printable and stays as
  // text.
  EXPECT_EQ(printable_address("a\nb\r\x1b[31m\x7f\0z"sv), "a\\x0Ab\\x0D\\x1B[31m\\x7F\\x00z");
  // The default limit of 200 counts the bytes kept: 5 of "data:" and 195 of the run. The cut mark
  // comes on top of them.
  EXPECT_EQ(printable_address("data:" + std::string(1'000'000, 'a')), "data:" + std::string(195, 'a') + "…");
  EXPECT_EQ(printable_address("abcdef", 3), "abc…");
  // An address exactly as long as the limit is whole, so it gets no mark.
  EXPECT_EQ(printable_address("abc", 3), "abc");
}

TEST(RefusalLog, WritesEachAddressOnceAndNotesWhenFull) {
  RefusalLog log{2};
  EXPECT_EQ(log.line_for("navigation to", "ftp://a"), "refused navigation to \"ftp://a\"");
  EXPECT_EQ(log.line_for("navigation to", "ftp://a"), "");
  EXPECT_EQ(log.line_for("a new window for", "about:blank"), "refused a new window for \"about:blank\"");
  // The address alone decides what counts as seen: it was first refused as a new window, so its
  // navigation stays silent.
  EXPECT_EQ(log.line_for("navigation to", "about:blank"), "");
  // The third different address exceeds the capacity of 2, and the closing line takes the place of
  // its own refusal.
  EXPECT_EQ(log.line_for("navigation to", "file:///c"), "further refusals are not written");
  EXPECT_EQ(log.line_for("navigation to", "file:///d"), "");
  EXPECT_EQ(log.line_for("navigation to", "ftp://a"), "");
}

TEST(RefusalLog, AnAddressWithControlsIsWrittenOnOneLine) {
  RefusalLog log;
  // Left as it is, the newline would start a second log line that reads like a refusal of its own.
  EXPECT_EQ(log.line_for("navigation to", "data:a\nrefused navigation to \"x\""),
            "refused navigation to \"data:a\\x0Arefused navigation to \"x\"\"");
}

using enum MenuItem;

struct MenuCase {
  const char* name;
  std::vector<MenuItem> offered;
  MenuContext context;
  // Positions in `offered`, not the items themselves.
  std::vector<std::size_t> kept;
};

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class KeptMenuItems : public ::testing::TestWithParam<MenuCase> {};

TEST_P(KeptMenuItems, Keeps) {
  EXPECT_EQ(kept_menu_items(GetParam().offered, GetParam().context), GetParam().kept);
}

// What the engine offers in a text field: its editing items, then input methods and
// the like; on a page: back, forward, stop, reload.
const std::vector<MenuItem> field_menu{other,     separator,  cut,       copy,  paste,     other,
                                       separator, select_all, separator, other, separator, other};
const std::vector<MenuItem> page_menu{other, other, other, other};

// In the "field" row separator 1 goes because nothing kept precedes it, 6 stays between paste (4)
// and select all (7), and 8 and 10 go because nothing kept follows. Of a doubled pair the first
// position is the one kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptMenuItems,
    ::testing::Values(
        MenuCase{"field", field_menu, {.editable = true}, {2, 3, 4, 6, 7}},
        MenuCase{"field with selection", field_menu, {.editable = true, .selection = true}, {2, 3, 4, 6, 7}},
        MenuCase{"page", page_menu, {}, {}},
        MenuCase{"page with the field's items but no field", field_menu, {}, {}},
        MenuCase{"selection", {copy, separator, other, other}, {.selection = true}, {0}},
        MenuCase{"selection on a link",
                 {other, other, separator, copy, separator, other},
                 {.selection = true},
                 {3}},
        MenuCase{"separators only", {separator, separator}, {.editable = true}, {}},
        MenuCase{"doubled separators",
                 {cut, separator, separator, paste, separator},
                 {.editable = true},
                 {0, 1, 3}},
        MenuCase{"nothing offered", {}, {.editable = true, .selection = true}, {}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest allows only letters, digits and underscores in these names, and they must still
      // differ from each other after the change.
      std::replace(name.begin(), name.end(), ' ', '_');
      std::erase(name, '\'');
      return name;
    });

TEST(MenuCss, DrawsMenusInThePageColours) {
  // Six different colours, so that a value landing in the wrong rule shows; the text and border
  // colours are each used in more than one rule.
  const auto css = menu_css_from_page_colours("#171b21 #e6eaef #2a323d #4c8bf5 #fff #93a1b1");
  EXPECT_EQ(
      css,
      "menu, .menu, .context-menu { background-color: #171b21; color: #e6eaef; border: 1px solid #2a323d; }\n"
      "menu menuitem { color: #e6eaef; }\n"
      "menu menuitem:hover { background-color: #4c8bf5; color: #fff; }\n"
      "menu menuitem:disabled, menu menuitem:disabled label { color: #93a1b1; }\n"
      "menu separator { background-color: #2a323d; }\n");
  // Extra spaces, capitals and the lengths with alpha are accepted too.
  EXPECT_NE(menu_css_from_page_colours("  #FFF  #1B2733 #d5dce3 #2f6fdb #ffffffff #5c6b7aff "), "");
}

TEST(MenuCss, AnythingButSixHexColoursKeepsTheDesktopTheme) {
  // The entry with "}*{" has no space inside its last value, so it does count six; only the hex
  // check keeps that text out of the style rules.
  for (const char* colours :
       {"", "#fff #fff #fff #fff #fff", "#fff #fff #fff #fff #fff #fff #fff", "#fff #fff #fff #fff #fff red",
        "#fff #fff #fff #fff #fff rgb(0,0,0)", "#fff #fff #fff #fff #fff #ff",
        "#fff #fff #fff #fff #fff #fffff", "#fff #fff #fff #fff #fff #ggg",
        "#fff #fff #fff #fff #fff #fff;}*{color:red", "#fff #fff #fff #fff #fff #"}) {
    EXPECT_EQ(menu_css_from_page_colours(colours), "") << colours;
  }
}

}  // namespace
}  // namespace rookvale
