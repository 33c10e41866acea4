// A stand-in for the desktop's settings portal on the session bus, for the tests.
//   fake-portal <color-scheme|none> <color-scheme after SIGUSR1>
// Answers Read and ReadOne for org.freedesktop.appearance color-scheme ("none": no
// such setting) and, on SIGUSR1, switches to the second value and announces it with
// SettingChanged. Prints "ready" once it owns the portal's name.
#include <gio/gio.h>
#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// GDBus checks incoming calls against this description before it runs on_call, so the arguments
// there are known to be two strings.
constexpr const char* introspection = R"xml(
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>)xml";

// The state shared by the callbacks, which get it as their data pointer. It lives in main and is
// touched only from the main loop, so it needs no lock. An empty value means that the setting does
// not exist, and bus stays null until the name is owned.
struct Portal {
  std::optional<guint32> value;
  std::optional<guint32> next;
  GDBusConnection* bus = nullptr;
};

std::optional<guint32> parse(const char* text) {
  if (std::string{text} == "none") {
    return std::nullopt;
  }
  return static_cast<guint32>(std::strtoul(text, nullptr, 10));
}

void on_call(GDBusConnection* /*bus*/, const gchar* /*sender*/, const gchar* /*path*/,
             const gchar* /*interface*/, const gchar* method, GVariant* parameters,
             GDBusMethodInvocation* invocation, gpointer data) {
  const auto* portal = static_cast<Portal*>(data);
  const gchar* name_space = nullptr;
  const gchar* key = nullptr;
  // The & in the format borrows the strings from the parameters, so they are not freed here.
  g_variant_get(parameters, "(&s&s)", &name_space, &key);
  // A missing value is answered with the same error as an unknown key.
  if (std::string{name_space} != "org.freedesktop.appearance" || std::string{key} != "color-scheme" ||
      !portal->value) {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound",
                                               "Requested setting not found");
    return;
  }
  GVariant* value = g_variant_new_uint32(*portal->value);
  // For the value 1, ReadOne returns a variant holding the number, and Read returns a variant
  // holding a variant holding the number.
  if (std::string{method} == "Read") {
    value = g_variant_new_variant(value);  // Read wraps the value once more
  }
  // New variants start with a floating reference, which the enclosing tuple and then the reply
  // take over, so nothing is released here.
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
}

GVariant* on_get_property(GDBusConnection* /*bus*/, const gchar* /*sender*/, const gchar* /*path*/,
                          const gchar* /*interface*/, const gchar* /*property*/, GError** /*error*/,
                          gpointer /*data*/) {
  // The interface has a single property, so its name need not be looked at.
  return g_variant_new_uint32(2);
}

void on_name_acquired(GDBusConnection* bus, const gchar* /*name*/, gpointer data) {
  static_cast<Portal*>(data)->bus = bus;
  // A test that has read this line knows that calls to the name reach this process. The flush
  // matters because standard output into a pipe is buffered in blocks.
  std::printf("ready\n");
  std::fflush(stdout);
}

void on_name_lost(GDBusConnection* /*bus*/, const gchar* /*name*/, gpointer /*data*/) {
  std::fprintf(stderr, "fake-portal: could not own the portal's name\n");
  std::exit(1);
}

gboolean on_switch(gpointer data) {
  auto* portal = static_cast<Portal*>(data);
  // Replaced before the signal goes out, so a listener that reads the setting again gets the new
  // value. If the new value is empty, no signal is sent, but "switched" is still printed.
  portal->value = portal->next;
  if (portal->value && portal->bus != nullptr) {
    g_dbus_connection_emit_signal(portal->bus, nullptr, "/org/freedesktop/portal/desktop",
                                  "org.freedesktop.portal.Settings", "SettingChanged",
                                  g_variant_new("(ssv)", "org.freedesktop.appearance", "color-scheme",
                                                g_variant_new_uint32(*portal->value)),
                                  nullptr);
    // Sends the queued signal out before "switched" is printed.
    g_dbus_connection_flush_sync(portal->bus, nullptr, nullptr);
  }
  std::printf("switched\n");
  std::fflush(stdout);
  // Keeps the handler installed; a further SIGUSR1 announces the same value again.
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fake-portal <color-scheme|none> <after SIGUSR1>\n");
    return 2;
  }
  Portal portal{parse(argv[1]), parse(argv[2])};
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
  static const GDBusInterfaceVTable vtable{on_call, on_get_property, nullptr, {}};
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    std::fprintf(stderr, "fake-portal: no session bus: %s\n", error->message);
    return 1;
  }
  // The object is registered before the name is requested, so whoever sees the name finds the
  // object behind it.
  g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop", node->interfaces[0], &vtable,
                                    &portal, nullptr, nullptr);
  // The callbacks run from the main loop, so "ready" is printed only after the signal handlers
  // below are installed, and an early SIGUSR1 does not kill the process.
  g_bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop", G_BUS_NAME_OWNER_FLAGS_NONE,
                               on_name_acquired, on_name_lost, &portal, nullptr);
  // GLib calls on_switch from the main loop and not inside the signal handler, which is why it may
  // print and use the bus.
  g_unix_signal_add(SIGUSR1, on_switch, &portal);
  // Nothing quits the main loop, so the process ends through exit, here with status 0.
  g_unix_signal_add(
      SIGTERM, [](gpointer /*data*/) -> gboolean { std::exit(0); }, nullptr);
  g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
