/*
 * Answers the webview's requests for a custom scheme out of an asset table. Registration hands the
 * web context a heap-allocated state with the origin and the table's address; the context passes
 * that state to the request callback, which looks up the address and wraps the answer's body,
 * status and headers in a WebKit response.
 */
#include "asset_scheme.h"

#include <libsoup/soup.h>

#include <memory>
#include <utility>

#include "asset_request.h"
#include "glib_ptr.h"
#include "url_path.h"

namespace rookvale::platform {

namespace {

using HeadersPtr = GlibPtr<SoupMessageHeaders, soup_message_headers_unref>;

struct SchemeState {
  std::string origin;
  // Borrowed, not copied: the table must outlive the context, because requests read it through
  // this pointer.
  const AssetTable* table;
};

void answer(WebKitURISchemeRequest* request, gpointer data) {
  const auto* state = static_cast<const SchemeState*>(data);
  auto response =
      answer_asset_request(webkit_uri_scheme_request_get_uri(request), *state->table, state->origin);

  // The body moves into a GBytes that the response's stream owns; no copy.
  auto* body = new std::vector<std::byte>(std::move(response.body));
  // The vector is passed a second time as the free function's argument, so its bytes stay valid
  // until the last reference to the GBytes is dropped.
  const GBytesPtr bytes{g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer owned) { delete static_cast<std::vector<std::byte>*>(owned); },
      body)};
  const GObjectPtr<GInputStream> stream{g_memory_input_stream_new_from_bytes(bytes.get())};
  const auto length = static_cast<gint64>(g_bytes_get_size(bytes.get()));

  const GObjectPtr<WebKitURISchemeResponse> reply{webkit_uri_scheme_response_new(stream.get(), length)};
  webkit_uri_scheme_response_set_status(reply.get(), static_cast<guint>(response.status),
                                        response.reason.c_str());
  webkit_uri_scheme_response_set_content_type(reply.get(),
                                              std::string{response.header("Content-Type")}.c_str());
  // Without the headers, fetch() in the page would see no Content-Type at all.
  HeadersPtr headers{soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE)};
  // Appending rather than replacing keeps both values when a name occurs twice.
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_append(headers.get(), name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(reply.get(), headers.release());  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, reply.get());
}

}  // namespace

bool register_asset_scheme(WebKitWebContext* context, const std::string& scheme, const std::string& origin,
                           const AssetTable& table) {
  if (!is_registrable_scheme(scheme)) {
    return false;
  }
  // Lives as long as the context, which may ask for pages until the end.
  auto state = std::make_unique<SchemeState>(SchemeState{origin, &table});
  // From here the context owns the state and deletes it through the last argument; release() keeps
  // the unique_ptr from freeing it too.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer, state.release(),
                                         [](gpointer owned) { delete static_cast<SchemeState*>(owned); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  return true;
}

}  // namespace rookvale::platform
