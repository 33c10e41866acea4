// The shell's configuration, compiled in: the program reads no file or option.
#pragma once

#include "platform/app.h"

namespace rookvale {

/// The identity, window "main", the asset table with its origin, and the default
/// window icon, as handed to the platform.
const platform::AppConfig& shell_config();

}  // namespace rookvale
