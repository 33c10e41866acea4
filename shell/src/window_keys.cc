/*
 * Decides which key presses the window takes for itself and which zoom level comes next. Both
 * functions are pure: window_key turns a key symbol and its modifiers into a command, and
 * next_zoom turns the present level and a direction into a new level. No level is remembered here,
 * so the caller passes in the present one with each call.
 */
#include "window_keys.h"

#include <algorithm>
#include <array>

namespace rookvale {

namespace {

// X key symbols (X11/keysymdef.h), named here so that this file needs no toolkit.
constexpr std::uint32_t key_q = 0x0071;
constexpr std::uint32_t key_Q = 0x0051;
constexpr std::uint32_t key_plus = 0x002b;
constexpr std::uint32_t key_equal = 0x003d;
constexpr std::uint32_t key_minus = 0x002d;
constexpr std::uint32_t key_underscore = 0x005f;
constexpr std::uint32_t key_0 = 0x0030;
constexpr std::uint32_t key_KP_Add = 0xffab;
constexpr std::uint32_t key_KP_Subtract = 0xffad;
constexpr std::uint32_t key_KP_0 = 0xffb0;
constexpr std::uint32_t key_KP_Insert = 0xff9e;  // keypad 0 without Num Lock
constexpr std::uint32_t key_F11 = 0xffc8;

// Must stay in ascending order: next_zoom takes the first match from one end or the other. The
// first and last entries are also the limits it returns.
constexpr std::array zoom_steps{0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

}  // namespace

WindowKey window_key(std::uint32_t keysym, KeyModifiers modifiers) {
  // Tested before Control so that Alt wins: Ctrl+Alt+q gives none.
  if (modifiers.alt) {
    return WindowKey::none;
  }
  if (!modifiers.control) {
    return keysym == key_F11 && !modifiers.shift ? WindowKey::toggle_full_screen : WindowKey::none;
  }
  switch (keysym) {
    case key_q:
    case key_Q:
      // Shift decides, not the letter's case: Caps Lock turns q into Q without Shift held, and
      // that must still quit.
      return modifiers.shift ? WindowKey::none : WindowKey::quit;
    // Shift is not looked at for the zoom keys, because many layouts need it to type a plus.
    case key_plus:
    case key_equal:
    case key_KP_Add:
      return WindowKey::zoom_in;
    case key_minus:
    case key_underscore:
    case key_KP_Subtract:
      return WindowKey::zoom_out;
    case key_0:
    case key_KP_0:
    case key_KP_Insert:
      return modifiers.shift ? WindowKey::none : WindowKey::zoom_reset;
    default:
      return WindowKey::none;
  }
}

double next_zoom(double level, int direction) {
  // A small margin, so that a level read back from the engine as 1.0999999 counts as 1.1.
  constexpr double margin = 1e-3;
  if (direction > 0) {
    const auto* up = std::find_if(zoom_steps.begin(), zoom_steps.end(),
                                  [level](double step) { return step > level + margin; });
    return up == zoom_steps.end() ? zoom_steps.back() : *up;
  }
  // Searching from the large end finds the nearest step below: 1.05 gives 1.0, while 0.5 finds
  // nothing and stays 0.5.
  const auto down = std::find_if(zoom_steps.rbegin(), zoom_steps.rend(),
                                 [level](double step) { return step < level - margin; });
  return down == zoom_steps.rend() ? zoom_steps.front() : *down;
}

}  // namespace rookvale
