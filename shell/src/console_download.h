// Which downloads the shell saves, and under which name it proposes them. Pure
// decisions; the toolkit glue is platform/downloads.cc.
#pragma once

#include <string>
#include <string_view>

namespace rookvale {

/// Whether `address` is a file the console made itself: a "blob:" address of the asset
/// scheme's own origin (`origin_scheme`://`origin_host`, no user, no port), as an export's
/// download link gives. Only these are saved, and only through the save dialog; every
/// other download is refused. The schemes and the host compare without regard to case;
/// an address holding spaces or control characters is refused.
bool is_console_file(std::string_view address, std::string_view origin_scheme, std::string_view origin_host);

/// The name the save dialog proposes for a download the page named `suggested`: only its
/// last path part, without control characters and without leading dots or blanks (no
/// hidden file, no "..") and at most 255 bytes, cut between characters; "download" when
/// nothing is left.
std::string proposed_file_name(std::string_view suggested);

}  // namespace rookvale
