/*
 * Follows the desktop's colour scheme over the session bus without blocking. Connecting leads to
 * `on_bus`, which subscribes to changes and then asks for the present value; replies and change
 * signals both go through `report`, which converts the value and calls `apply`. One `Follower` is
 * passed as user data through all these callbacks, which run from the main loop.
 */
#include "appearance.h"

#include <gio/gio.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "glib_ptr.h"

namespace rookvale::platform {

namespace {

constexpr const char* portal_name = "org.freedesktop.portal.Desktop";
constexpr const char* portal_path = "/org/freedesktop/portal/desktop";
constexpr const char* settings_interface = "org.freedesktop.portal.Settings";
constexpr const char* appearance_namespace = "org.freedesktop.appearance";
constexpr std::string_view color_scheme_key = "color-scheme";

// `bus` stays null until the connection succeeds; both members must outlive the subscription and
// any call in flight.
struct Follower {
  std::function<void(ColorScheme)> apply;
  GObjectPtr<GDBusConnection> bus;
};

// The setting arrives wrapped in one variant (ReadOne, SettingChanged) or two (Read).
std::optional<std::uint32_t> unwrap_uint32(GVariant* value) {
  // Takes a reference of its own, so that the holder can release each layer without touching the
  // caller's value. A uint32 of 1 inside two variants passes the loop twice and comes out as 1.
  GVariantPtr current{g_variant_ref(value)};
  while (g_variant_is_of_type(current.get(), G_VARIANT_TYPE_VARIANT)) {
    current.reset(g_variant_get_variant(current.get()));
  }
  if (!g_variant_is_of_type(current.get(), G_VARIANT_TYPE_UINT32)) {
    return std::nullopt;
  }
  return g_variant_get_uint32(current.get());
}

// A null value and one of the wrong type both become an empty optional, which maps to light.
void report(Follower* follower, GVariant* value) {
  follower->apply(color_scheme_from_portal(value == nullptr ? std::nullopt : unwrap_uint32(value)));
}

void on_setting_changed(GDBusConnection* /*bus*/, const gchar* /*sender*/, const gchar* /*path*/,
                        const gchar* /*interface*/, const gchar* /*signal*/, GVariant* parameters,
                        gpointer data) {
  const gchar* name_space = nullptr;
  const gchar* key = nullptr;
  GVariant* boxed = nullptr;
  // "&s" lends strings owned by `parameters`, while "v" returns a new reference that `value` must
  // release.
  g_variant_get(parameters, "(&s&sv)", &name_space, &key, &boxed);
  const GVariantPtr value{boxed};
  // The subscription filters on the namespace only, so the key has to be compared here.
  if (std::string_view{name_space} == appearance_namespace && key == color_scheme_key) {
    report(static_cast<Follower*>(data), value.get());
  }
}

// Declared ahead because `on_read` and `read_setting` refer to each other.
void read_setting(Follower* follower, const char* method);

// Handles the reply to either method. An unknown-method error starts one second attempt with
// "Read"; other errors end the reading without calling `apply`.
void on_read(GObject* source, GAsyncResult* result, gpointer data) {
  auto* follower = static_cast<Follower*>(data);
  ErrorOut error;
  const GVariantPtr reply{g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, error.out())};
  if (!reply) {
    // Portals older than version 2 have only Read.
    const bool retry = g_error_matches(error.get(), G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD) &&
                       g_object_get_data(source, "rookvale-tried-read") == nullptr;
    if (retry) {
      // Marks the connection before the retry, so that a second unknown-method error cannot start
      // another round.
      g_object_set_data(source, "rookvale-tried-read", GINT_TO_POINTER(1));
      read_setting(follower, "Read");
    }
    return;  // no portal or no setting: stay light
  }
  // The reply is a tuple with one element, the variant holding the setting.
  const GVariantPtr value{g_variant_get_child_value(reply.get(), 0)};
  report(follower, value.get());
}

// The key's data() may serve as a C string only because the view covers a whole literal. The
// timeout of -1 means GDBus's default.
void read_setting(Follower* follower, const char* method) {
  g_dbus_connection_call(follower->bus.get(), portal_name, portal_path, settings_interface, method,
                         g_variant_new("(ss)", appearance_namespace, color_scheme_key.data()),
                         G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, on_read, follower);
}

void on_bus(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  auto* follower = static_cast<Follower*>(data);
  follower->bus.reset(g_bus_get_finish(result, nullptr));
  if (!follower->bus) {
    return;  // no session bus: stay light
  }
  // Subscribes before reading, so a change made while the read is under way is not missed.
  g_dbus_connection_signal_subscribe(follower->bus.get(), portal_name, settings_interface, "SettingChanged",
                                     portal_path, appearance_namespace, G_DBUS_SIGNAL_FLAGS_NONE,
                                     on_setting_changed, follower, nullptr);
  read_setting(follower, "ReadOne");
}

}  // namespace

void follow_desktop_color_scheme(std::function<void(ColorScheme)> apply) {
  // Kept for the life of the process, like the subscription it serves.
  auto* follower = new Follower{std::move(apply), nullptr};
  // `apply` is not called from within this function; without a session bus it is never called.
  g_bus_get(G_BUS_TYPE_SESSION, nullptr, on_bus, follower);
}

// Needs GTK to be initialised, since the default settings object belongs to the default screen.
void apply_color_scheme_to_toolkit(ColorScheme scheme) {
  g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme",
               scheme == ColorScheme::dark ? TRUE : FALSE, nullptr);
}

}  // namespace rookvale::platform
