/*
 * Compares the setting with 1; an empty optional never equals a number, so absence needs no branch
 * of its own.
 */
#include "color_scheme.h"

namespace rookvale {

ColorScheme color_scheme_from_portal(std::optional<std::uint32_t> value) {
  constexpr std::uint32_t prefer_dark = 1;
  return value == prefer_dark ? ColorScheme::dark : ColorScheme::light;
}

}  // namespace rookvale
