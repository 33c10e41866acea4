// Answering a request on the asset scheme: address in, status, headers and body out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_table.h"

namespace rookvale {

/// The answer to one request on the asset scheme.
struct AssetResponse {
  int status = 0;
  std::string reason;
  /// Every header to send, "Content-Type" included.
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::byte> body;

  /// The value of header `name` (compared case-insensitively), or "" when absent.
  [[nodiscard]] std::string_view header(std::string_view name) const;
};

/// The content type served for an asset path, by its extension; "text/html" for
/// ".html", "text/javascript" for ".js", "text/css" for ".css".
std::string_view content_type_for(std::string_view path);

/// Answers a request for `address` (the full address the webview asked for) from
/// `table`. The method, headers and body of the request play no part. Paths missing
/// from the table fall back to "/index.html"; `origin` (the page's own origin) is
/// named in Access-Control-Allow-Origin. An entry that cannot be decompressed is
/// answered with status 500 and a plain-text explanation; so is a table without
/// the document.
AssetResponse answer_asset_request(std::string_view address, const AssetTable& table,
                                   std::string_view origin);

}  // namespace rookvale
