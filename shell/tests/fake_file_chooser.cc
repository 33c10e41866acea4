// A stand-in for the desktop's file chooser portal on the session bus, for the tests.
//   fake-file-chooser <folder|cancel>
// Answers each SaveFile as the technician would in the desktop's save dialog: prints
// "save <proposed name>" and chooses that name in <folder>, or, given "cancel", presses
// Cancel. Prints "ready" once it owns the portal's name. With GTK_USE_PORTAL=1 GLib asks
// the portal for proxies too: every address goes direct.
#include <gio/gio.h>
#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* introspection = R"xml(
<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="SaveFile">
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="o" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.portal.ProxyResolver">
    <method name="Lookup"><arg type="s" direction="in"/><arg type="as" direction="out"/></method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>)xml";

struct Answer {
  GDBusConnection* bus;
  std::string caller;
  std::string handle;
  std::string uri;  // empty: Cancel
};

// The Request object's Response, after the call itself has been answered.
gboolean respond(gpointer data) {
  auto* answer = static_cast<Answer*>(data);
  GVariantBuilder results;
  g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
  if (!answer->uri.empty()) {
    const gchar* uris[] = {answer->uri.c_str(), nullptr};
    g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, -1));
  }
  // Sent to the caller alone, as the portal does: GTK listens without a match rule.
  g_dbus_connection_emit_signal(answer->bus, answer->caller.c_str(), answer->handle.c_str(),
                                "org.freedesktop.portal.Request", "Response",
                                g_variant_new("(ua{sv})", answer->uri.empty() ? 1U : 0U, &results), nullptr);
  g_dbus_connection_flush_sync(answer->bus, nullptr, nullptr);
  delete answer;
  return G_SOURCE_REMOVE;
}

void on_call(GDBusConnection* bus, const gchar* sender, const gchar* /*path*/, const gchar* /*interface*/,
             const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
  if (std::string{method} == "Lookup") {
    const gchar* direct[] = {"direct://", nullptr};
    GVariant* proxies = g_variant_new_strv(direct, -1);
    g_dbus_method_invocation_return_value(invocation, g_variant_new_tuple(&proxies, 1));
    return;
  }
  const std::string folder = static_cast<const char*>(data);
  GVariant* options = g_variant_get_child_value(parameters, 2);
  const gchar* token = "t";
  const gchar* name = "";
  g_variant_lookup(options, "handle_token", "&s", &token);
  g_variant_lookup(options, "current_name", "&s", &name);
  std::string caller = sender + 1;  // ":1.42" → "1_42"
  for (char& c : caller) {
    c = c == '.' ? '_' : c;
  }
  auto* answer =
      new Answer{bus, sender, "/org/freedesktop/portal/desktop/request/" + caller + "/" + token, ""};
  if (folder != "cancel") {
    GFile* file = g_file_new_build_filename(folder.c_str(), name, nullptr);
    gchar* uri = g_file_get_uri(file);
    answer->uri = uri;
    g_free(uri);
    g_object_unref(file);
  }
  std::printf("save %s\n", name);
  std::fflush(stdout);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", answer->handle.c_str()));
  g_variant_unref(options);
  g_timeout_add(50, respond, answer);
}

GVariant* on_get_property(GDBusConnection* /*bus*/, const gchar* /*sender*/, const gchar* /*path*/,
                          const gchar* /*interface*/, const gchar* /*property*/, GError** /*error*/,
                          gpointer /*data*/) {
  return g_variant_new_uint32(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fake-file-chooser <folder|cancel>\n");
    return 2;
  }
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
  static const GDBusInterfaceVTable vtable{on_call, on_get_property, nullptr, {}};
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    std::fprintf(stderr, "fake-file-chooser: no session bus: %s\n", error->message);
    return 1;
  }
  for (GDBusInterfaceInfo** info = node->interfaces; *info != nullptr; ++info) {
    g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop", *info, &vtable, argv[1],
                                      nullptr, nullptr);
  }
  g_bus_own_name_on_connection(
      bus, "org.freedesktop.portal.Desktop", G_BUS_NAME_OWNER_FLAGS_NONE,
      [](GDBusConnection* /*bus*/, const gchar* /*name*/, gpointer /*data*/) {
        std::printf("ready\n");
        std::fflush(stdout);
      },
      [](GDBusConnection* /*bus*/, const gchar* /*name*/, gpointer /*data*/) {
        std::fprintf(stderr, "fake-file-chooser: could not own the portal's name\n");
        std::exit(1);
      },
      nullptr, nullptr);
  g_unix_signal_add(
      SIGTERM, [](gpointer /*data*/) -> gboolean { std::exit(0); }, nullptr);
  g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
