#pragma once

#include <functional>

#include "color_scheme.h"

namespace rookvale::platform {

/// Reads the desktop's light or dark preference from the settings portal on the
/// session bus, without blocking, and calls `apply` with it, then again on every
/// change the portal announces. Without a session bus or portal `apply` is not
/// called: the caller starts out light.
void follow_desktop_color_scheme(std::function<void(ColorScheme)> apply);

/// Makes the toolkit (window decorations and the webview's prefers-color-scheme)
/// show `scheme`.
void apply_color_scheme_to_toolkit(ColorScheme scheme);

}  // namespace rookvale::platform
