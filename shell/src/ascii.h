// The ASCII rules that addresses and names are read by: case folding and the URL scheme
// grammar. Only ASCII letters fold; every other byte stands for itself.
#pragma once

#include <algorithm>
#include <string_view>

namespace rookvale::ascii {

[[nodiscard]] constexpr char to_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

[[nodiscard]] constexpr bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

[[nodiscard]] constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Whether `a` and `b` are the same text but for the case of ASCII letters.
[[nodiscard]] constexpr bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::ranges::equal(a, b, {}, to_lower, to_lower);
}

/// Whether `name` has the form of a URL scheme: a letter, then letters, digits, "+", "-" or ".".
[[nodiscard]] constexpr bool is_scheme(std::string_view name) {
  return !name.empty() && is_alpha(name.front()) && std::ranges::all_of(name, [](char c) {
    return is_alpha(c) || is_digit(c) || c == '+' || c == '-' || c == '.';
  });
}

}  // namespace rookvale::ascii
