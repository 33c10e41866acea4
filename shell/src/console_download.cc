/*
 * Decides by plain string work whether a download address belongs to a given origin, and reduces a
 * suggested name to one file name. Both decisions share the byte helpers at the top, keep no state
 * and depend on no call order. The address check eats its text from the front, while the name is
 * filtered first and shortened last.
 */
#include "console_download.h"

#include <algorithm>

namespace rookvale {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `text` begins with `prefix`, letters compared without regard to case.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  // The size test must come first, because std::equal reads as many characters of the text as the
  // prefix has.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                    [](char x, char y) { return lower(x) == lower(y); });
}

bool is_control(char c) {
  // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below 0x20.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

constexpr std::size_t longest_name = 255;

}  // namespace

bool is_console_file(std::string_view address, std::string_view origin_scheme, std::string_view origin_host) {
  if (std::any_of(address.begin(), address.end(), [](char c) { return c == ' ' || is_control(c); })) {
    return false;
  }
  for (const std::string_view part : {std::string_view{"blob:"}, origin_scheme, std::string_view{"://"},
                                      origin_host, std::string_view{"/"}}) {
    if (!starts_with_ignoring_case(address, part)) {
      return false;
    }
    // Cutting off each match makes the next part follow directly: after host "console", ":8080"
    // fails against "/".
    address.remove_prefix(part.size());
  }
  // The file's own id: one path part, never another path of the origin.
  return !address.empty() && address.find_first_of("/?#") == std::string_view::npos;
}

std::string proposed_file_name(std::string_view suggested) {
  const auto slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) {
    suggested.remove_prefix(slash + 1);
  }
  std::string name;
  for (const char c : suggested) {
    // Tests the output, not the position, so " . hidden" loses its whole leading run but "a.b.csv"
    // keeps its dots.
    if (!is_control(c) && !(name.empty() && (c == '.' || c == ' '))) {
      name += c;
    }
  }
  if (name.size() > longest_name) {
    std::size_t cut = longest_name;
    // Back to the first byte of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0U) == 0x80U) {
      --cut;
    }
    name.resize(cut);
  }
  return name.empty() ? "download" : name;
}

}  // namespace rookvale
