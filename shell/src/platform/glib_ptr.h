// Owning handles for GLib's reference-counted and allocated values: each releases its
// value with the function GLib names for it, once, when it goes out of scope.
#pragma once

#include <glib-object.h>

#include <memory>
#include <string>

namespace rookvale::platform {

template <auto release>
struct Release {
  template <typename T>
  void operator()(T* value) const {
    release(value);
  }
};

/// Owns one value (or one reference to it), released with `release`.
template <typename T, auto release>
using GlibPtr = std::unique_ptr<T, Release<release>>;

template <typename T>
using GObjectPtr = GlibPtr<T, g_object_unref>;
using GCharPtr = GlibPtr<gchar, g_free>;
using GVariantPtr = GlibPtr<GVariant, g_variant_unref>;
using GBytesPtr = GlibPtr<GBytes, g_bytes_unref>;
using GErrorPtr = GlibPtr<GError, g_error_free>;

/// The text of a string GLib hands over (nullptr reads as empty), which is then freed.
inline std::string take_string(gchar* text) {
  const GCharPtr owned{text};
  return owned ? std::string{owned.get()} : std::string{};
}

/// Receives the GError that a call reports through its GError** parameter:
///   ErrorOut error; if (!call(..., error.out())) use(error.message());
class ErrorOut {
 public:
  ErrorOut() = default;
  ErrorOut(const ErrorOut&) = delete;
  ErrorOut& operator=(const ErrorOut&) = delete;
  ErrorOut(ErrorOut&&) = delete;
  ErrorOut& operator=(ErrorOut&&) = delete;
  ~ErrorOut() { g_clear_error(&error_); }

  GError** out() {
    g_clear_error(&error_);
    return &error_;
  }
  [[nodiscard]] const GError* get() const { return error_; }
  [[nodiscard]] std::string message() const { return error_ == nullptr ? std::string{} : error_->message; }

 private:
  GError* error_ = nullptr;
};

/// The GDestroyNotify of a `Data` handed to GLib with `std::unique_ptr<Data>::release()`.
template <typename Data>
void delete_owned(gpointer owned) {
  delete static_cast<Data*>(owned);
}

/// Connects `callback` to `signal` of `instance` with `data` as its user data; `data`
/// is deleted when the handler is disconnected or the instance is finalised.
template <typename Data>
void connect_owning(gpointer instance, const char* signal, GCallback callback, std::unique_ptr<Data> data) {
  g_signal_connect_data(
      instance, signal, callback, data.release(),
      [](gpointer owned, GClosure* /*closure*/) { delete_owned<Data>(owned); }, G_CONNECT_DEFAULT);
}

}  // namespace rookvale::platform
