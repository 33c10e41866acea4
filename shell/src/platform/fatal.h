#pragma once

#include <string_view>

namespace rookvale::platform {

/// Writes "error while running the <product>: <description>" to standard error and
/// aborts the process at once: no retry, no dialog, no clean-up.
[[noreturn]] void fatal(std::string_view product, std::string_view description);

}  // namespace rookvale::platform
