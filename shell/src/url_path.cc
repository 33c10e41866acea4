/*
 * Turns a request address into the name of an asset, and decides which scheme names may be
 * registered. The address is cut down while still escaped and decoded only afterwards, so an
 * escaped "?", "#" or "/" is not taken for a separator. Decoding has two passes: escapes become
 * raw bytes, then byte sequences that are not valid UTF-8 are replaced.
 */
#include "url_path.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "ascii.h"

namespace rookvale {

namespace {

std::optional<unsigned> hex_value(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<unsigned>(c - '0');
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<unsigned>(c - 'a' + 10);
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<unsigned>(c - 'A' + 10);
  }
  return std::nullopt;
}

std::string percent_decode_bytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%4" has size 2, so 0 + 2 < 2 fails and the "%" is
    // copied as it stands. In "%%41" the first "%" is copied alone, and the next round decodes
    // "%41" to "A".
    if (text[i] == '%' && i + 2 < text.size()) {
      const auto high = hex_value(text[i + 1]);
      const auto low = hex_value(text[i + 2]);
      if (high && low) {
        out.push_back(static_cast<char>((*high << 4U) | *low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// Length of the valid UTF-8 sequence starting at `i`, or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF are invalid).
std::size_t utf8_sequence_length(std::string_view s, std::size_t i) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and spoil the range
  // checks below.
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t lead = byte(i);
  if (lead < 0x80) {
    return 1;
  }
  std::size_t length = 0;
  std::uint8_t min_second = 0x80;
  std::uint8_t max_second = 0xBF;
  // 0xC0 and 0xC1 are left out as they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Only the second byte has a narrower range for some leads. After 0xE0, less than 0xA0 would
    // be overlong; after 0xED, more than 0x9F would be a surrogate.
    if (lead == 0xE0) {
      min_second = 0xA0;
    } else if (lead == 0xED) {
      max_second = 0x9F;
    }
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // After 0xF0, a second byte below 0x90 would be overlong; after 0xF4, one above 0x8F would
    // pass U+10FFFF.
    if (lead == 0xF0) {
      min_second = 0x90;
    } else if (lead == 0xF4) {
      max_second = 0x8F;
    }
  } else {
    return 0;
  }
  // This has to come before the reads of the following bytes, which would otherwise run past the
  // end.
  if (i + length > s.size()) {
    return 0;
  }
  if (byte(i + 1) < min_second || byte(i + 1) > max_second) {
    return 0;
  }
  for (std::size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0U) != 0x80U) {
      return 0;
    }
  }
  return length;
}

}  // namespace

std::string percent_decode_utf8(std::string_view text) {
  const std::string bytes = percent_decode_bytes(text);
  constexpr std::string_view replacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8_sequence_length(bytes, i);
    if (length == 0) {
      out.append(replacement);
      // Only one byte is skipped, so a valid character right after a bad byte survives: C3 28
      // gives U+FFFD and "(".
      ++i;
    } else {
      out.append(bytes, i, length);
      i += length;
    }
  }
  return out;
}

bool is_registrable_scheme(std::string_view scheme) {
  if (!ascii::is_scheme(scheme)) {
    return false;
  }
  constexpr std::array<std::string_view, 10> built_in{"http",  "https", "file", "data", "blob",
                                                      "about", "ws",    "wss",  "ftp",  "javascript"};
  return std::ranges::none_of(
      built_in, [&](std::string_view name) { return ascii::equals_ignoring_case(name, scheme); });
}

std::string asset_path_from_address(std::string_view address) {
  // 1. Everything from the first "?" or "#" on is ignored.
  address = address.substr(0, address.find_first_of("?#"));

  // 2. Remove the scheme ("name:") and the host ("//authority").
  if (const auto colon = address.find(':');
      colon != std::string_view::npos && ascii::is_scheme(address.substr(0, colon))) {
    address.remove_prefix(colon + 1);
  }
  if (address.starts_with("//")) {
    const auto path_start = address.find('/', 2);
    address = path_start == std::string_view::npos ? std::string_view{} : address.substr(path_start);
  }

  // 3. One trailing "/" is dropped.
  if (address.ends_with('/')) {
    // Dropped before decoding, so an escaped slash at the end stays: "/%2F" decodes to "//" and
    // ends as "/".
    address.remove_suffix(1);
  }

  // 4. Percent-decode as UTF-8.
  std::string path = percent_decode_utf8(address);

  // 5. An empty path means the document; otherwise the leading "/" goes.
  if (path.empty()) {
    // Tested before the leading "/" goes, so a path of "//" ends as an empty string and not as the
    // document.
    return "index.html";
  }
  if (path.front() == '/') {
    path.erase(0, 1);
  }
  return path;
}

}  // namespace rookvale
