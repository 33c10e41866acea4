#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rookvale {

/// The languages to give the webview when the locale names no real language.
///
/// `locale_names` are the locale's language names, most preferred first (as GLib's
/// g_get_language_names() gives them). When every one is the C or POSIX locale
/// (LANG=C.UTF-8 on most CI images and containers), WebKit would report "C" as
/// navigator.language and collate capitals first; then this returns {"en-US"}.
/// Otherwise it returns nothing and the webview keeps its own choice.
std::vector<std::string> fallback_preferred_languages(std::span<const std::string_view> locale_names);

}  // namespace rookvale
