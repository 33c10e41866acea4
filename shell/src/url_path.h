// From a request address on the asset scheme to the path looked up in the asset table.
#pragma once

#include <string>
#include <string_view>

namespace rookvale {

/// Percent-decodes `text` and reads the result as UTF-8. An escape that is not "%"
/// followed by two hex digits stays as written; byte sequences that are not valid
/// UTF-8 become U+FFFD. Embedded NULs are kept.
std::string percent_decode_utf8(std::string_view text);

/// Whether a webview can serve `scheme` from the program: a valid scheme name (a letter,
/// then letters, digits, "+", "-" or "."), compared without regard to case, that is not
/// one the webview handles itself (http, https, file, data, blob, about, ...).
bool is_registrable_scheme(std::string_view scheme);

/// The asset path of a request address: the address is cut at the first "?" or "#",
/// the scheme and host are removed, one trailing "/" is dropped, the rest is
/// percent-decoded, and a leading "/" is removed. An empty path gives "index.html".
std::string asset_path_from_address(std::string_view address);

}  // namespace rookvale
