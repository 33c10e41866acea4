/*
 * Drops each name's codeset and modifier, then returns the fallback only if no real language is
 * left.
 */
#include "languages.h"

#include <algorithm>

namespace rookvale {

std::vector<std::string> fallback_preferred_languages(std::span<const std::string_view> locale_names) {
  const auto is_placeholder = [](std::string_view name) {
    // "C.UTF-8" becomes "C"; a name with neither mark is kept whole.
    const auto base = name.substr(0, name.find_first_of(".@"));
    return base.empty() || base == "C" || base == "POSIX";
  };
  if (std::ranges::all_of(locale_names, is_placeholder)) {
    return {"en-US"};
  }
  return {};
}

}  // namespace rookvale
