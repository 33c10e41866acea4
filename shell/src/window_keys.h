#pragma once

#include <cstdint>

namespace rookvale {

/// What a key press in the console's window asks of the shell itself.
enum class WindowKey { none, quit, zoom_in, zoom_out, zoom_reset, toggle_full_screen };

/// The modifiers held with a key.
struct KeyModifiers {
  bool control = false;
  bool shift = false;
  bool alt = false;
};

/// The shell's own keys, by X key symbol: Ctrl+Q quits; Ctrl+plus (also Ctrl+= and the
/// keypad's +), Ctrl+minus and Ctrl+0 zoom the page; F11 toggles full screen. Any other
/// key (and these with Alt) is the page's.
WindowKey window_key(std::uint32_t keysym, KeyModifiers modifiers);

/// The page zoom one step in from `level` (`direction` +1) or out (−1), along the steps
/// 50% … 300%; a level between two steps goes to the next one in that direction.
double next_zoom(double level, int direction);

}  // namespace rookvale
