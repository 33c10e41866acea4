#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "asset_table.h"

namespace rookvale::platform {

/// Serves an asset table to the webviews of `context` under `scheme`, registered as
/// secure (the page is a secure context) and CORS-enabled (WebKitGTK 2.46 and later
/// skip a custom scheme's handler on top-level navigation otherwise). Must run
/// before any webview of the context loads a page. False, with nothing registered, when
/// the webview cannot serve a scheme of that name.
[[nodiscard]] bool register_asset_scheme(WebKitWebContext* context, const std::string& scheme,
                                         const std::string& origin, const AssetTable& table);

}  // namespace rookvale::platform
