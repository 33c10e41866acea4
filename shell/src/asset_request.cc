/*
 * Turns an asset address into a complete response. The address is reduced to a path, the path is
 * looked up under several keys with the document as last resort, and the entry found is
 * decompressed into the body. An unknown path therefore still gives a 200; a 500 arises only when
 * no entry is found, not even the document, or when decompression fails. Both outcomes carry the
 * same two headers, with the caller's origin.
 */
#include "asset_request.h"

#include <algorithm>
#include <array>

#include "ascii.h"
#include "brotli.h"
#include "url_path.h"

namespace rookvale {

namespace {

constexpr std::string_view document_key = "/index.html";

struct ExtensionType {
  std::string_view extension;
  std::string_view type;
};

// The first three are what the console relies on; the rest cover files a web build
// commonly adds next to them.
constexpr std::array content_types{
    ExtensionType{".html", "text/html"},        ExtensionType{".js", "text/javascript"},
    ExtensionType{".css", "text/css"},          ExtensionType{".mjs", "text/javascript"},
    ExtensionType{".json", "application/json"}, ExtensionType{".map", "application/json"},
    ExtensionType{".svg", "image/svg+xml"},     ExtensionType{".png", "image/png"},
    ExtensionType{".ico", "image/x-icon"},      ExtensionType{".webp", "image/webp"},
    ExtensionType{".woff2", "font/woff2"},      ExtensionType{".woff", "font/woff"},
    ExtensionType{".txt", "text/plain"},
};
constexpr std::string_view fallback_type = "application/octet-stream";

// Expects `path` without its leading slash. "index" misses as "/index", then hits "/index.html";
// an empty path hits "/index.html" at the third key. The exact key goes first, so a stored file
// wins over a page of the same name. Null means that the document itself is absent.
const AssetEntry* find_with_fallbacks(const AssetTable& table, std::string_view path) {
  for (const std::string_view suffix :
       {std::string_view{}, std::string_view{".html"}, std::string_view{"/index.html"}}) {
    std::string key;
    key.reserve(1 + path.size() + suffix.size());
    key += '/';
    key += path;
    key += suffix;
    if (const auto* entry = table.find(key)) {
      return entry;
    }
  }
  return table.find(document_key);
}

// Copies `text` into the body, so a caller may pass a temporary string.
AssetResponse failure(std::string_view origin, std::string_view text) {
  const auto bytes = std::as_bytes(std::span{text.data(), text.size()});
  return {.status = 500,
          .reason = "Internal Server Error",
          .headers = {{"Content-Type", "text/plain; charset=utf-8"},
                      {"Access-Control-Allow-Origin", std::string{origin}}},
          .body = {bytes.begin(), bytes.end()}};
}

}  // namespace

// The first match wins. The view points into `headers`, so it must not outlive them; an empty
// value looks the same as an absent header.
std::string_view AssetResponse::header(std::string_view name) const {
  const auto found = std::ranges::find_if(
      headers, [&](const auto& entry) { return ascii::equals_ignoring_case(entry.first, name); });
  return found == headers.end() ? std::string_view{} : std::string_view{found->second};
}

std::string_view content_type_for(std::string_view path) {
  // Only the last segment counts, so the dot in "/dir.d/file" is not taken for an extension.
  const auto slash = path.rfind('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  // A name whose only dot comes first, such as ".keep", has no extension.
  if (dot == std::string_view::npos || dot == 0) {
    return fallback_type;
  }
  // The dot stays in, to match the table's spelling. Only the last ending counts: "index.js.map"
  // gives ".map" and so "application/json".
  const auto extension = name.substr(dot);
  const auto* found = std::ranges::find_if(content_types, [&](const ExtensionType& known) {
    return ascii::equals_ignoring_case(known.extension, extension);
  });
  return found == content_types.end() ? fallback_type : found->type;
}

AssetResponse answer_asset_request(std::string_view address, const AssetTable& table,
                                   std::string_view origin) {
  const std::string path = asset_path_from_address(address);
  const AssetEntry* entry = find_with_fallbacks(table, path);
  if (entry == nullptr) {
    return failure(origin, "The console document is missing from the asset table.\n");
  }
  auto body = brotli_decompress(entry->compressed(), entry->size);
  if (!body) {
    return failure(origin, "The console file " + std::string{entry->key} +
                               " in the asset table could not be decompressed.\n");
  }
  // The type follows the entry actually served, so every fallback is "text/html".
  return {.status = 200,
          .reason = "OK",
          .headers = {{"Content-Type", std::string{content_type_for(entry->key)}},
                      {"Access-Control-Allow-Origin", std::string{origin}}},
          .body = std::move(*body)};
}

}  // namespace rookvale
