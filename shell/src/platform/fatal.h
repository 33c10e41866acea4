#pragma once

#include <string_view>

namespace rookvale::platform {

/// Writes "error while running the <product>: <description>" to standard error and
/// aborts the process at once: no retry, no dialog, no clean-up.
[[noreturn]] void fatal(std::string_view product, std::string_view description);

/// Writes "<product>: <text>" as one line to standard error and goes on: what the shell
/// refused or could not do, for whoever reads its output.
void write_line(std::string_view product, std::string_view text);

}  // namespace rookvale::platform
