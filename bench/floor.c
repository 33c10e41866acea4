/* The floor the shell is measured against: one GTK window holding one WebKitWebView with
 * the engine's default settings, loading the built console from disk (dist/, no
 * compression, no asset table). Its pages come through a small URI scheme that reads the
 * files as they are and answers every other path with the document, so the console's
 * absolute paths and its /api/v1 requests resolve as they do in the shell.
 *
 * Prints "mounted_ms=<ms since the process started>" once #root has content, then the same
 * "phases_ms=..." line as the shell's bench build, and runs until SIGTERM and exits 0, like it.
 *   floor <dist-dir>
 */
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

static const char *dist_dir;
static WebKitWebView *view;
static double main_ms, mounted_ms, start_wall_ms;

/* The page's marks, as the shell's bench build reads them (the body of an async function):
 * the navigation's start as wall-clock time, then the document parsed, the scripts run and
 * the first contentful paint (-1 when none within 5 s), in ms after that start. */
static const char *page_marks =
    "const t = performance.timing;"
    "const paint = await new Promise((resolve) => {"
    "  const seen = () => performance.getEntriesByName('first-contentful-paint')[0];"
    "  if (seen()) return resolve(seen().startTime);"
    "  new PerformanceObserver(() => { if (seen()) resolve(seen().startTime); }).observe({ type: 'paint', buffered: true });"
    "  setTimeout(() => resolve(-1), 5000);"
    "});"
    "return [performance.timeOrigin, t.domInteractive - t.navigationStart,"
    " t.domContentLoadedEventStart - t.navigationStart, paint];";

/* Content may already be there when the script runs, and an observer reports only later changes,
   so the first child is checked before observing. Disconnecting on the first child keeps further
   changes from posting again. */
static const char *mounted_observer =
    "(() => {"
    "  const root = document.getElementById('root');"
    "  if (!root) return;"
    "  const report = () => window.webkit.messageHandlers.floorMounted.postMessage('mounted');"
    "  if (root.firstChild) { report(); return; }"
    "  const observer = new MutationObserver(() => {"
    "    if (root.firstChild) { observer.disconnect(); report(); }"
    "  });"
    "  observer.observe(root, { childList: true });"
    "})();";

static double wall_clock_ms(void) { return (double)g_get_real_time() / 1000.0; }

/* The process's start as wall-clock ms: the bench script's ROOKVALE_BENCH_STARTED_US (the
 * moment just before it executed the program, as for the shell's bench build), else the
 * kernel's start time of the process (field 22 of /proc/self/stat, in 10 ms ticks). */
static double process_start_wall_ms(void) {
  const char *mark = getenv("ROOKVALE_BENCH_STARTED_US");
  if (mark != NULL && *mark != '\0') return g_ascii_strtod(mark, NULL) / 1000.0;
  char line[1024];
  FILE *stat = fopen("/proc/self/stat", "r");
  if (stat == NULL) return wall_clock_ms();
  const size_t n = fread(line, 1, sizeof line - 1, stat);
  fclose(stat);
  line[n] = '\0';
  const char *p = strrchr(line, ')');
  if (p == NULL) return wall_clock_ms();
  p += 2;
  for (int field = 3; field < 22 && p != NULL; ++field) {
    p = strchr(p, ' ');
    if (p != NULL) ++p;
  }
  if (p == NULL) return wall_clock_ms();
  const double start_ticks = g_ascii_strtod(p, NULL);
  struct timespec now;
  clock_gettime(CLOCK_BOOTTIME, &now);
  return wall_clock_ms() - ((double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1e6 -
                            start_ticks * 1000.0 / (double)sysconf(_SC_CLK_TCK));
}

static const char *content_type(const char *path) {
  if (g_str_has_suffix(path, ".js")) return "text/javascript";
  if (g_str_has_suffix(path, ".css")) return "text/css";
  return "text/html";
}

/* Each path through here finishes the request exactly once, with a stream or with an error;
   otherwise the page would wait for it forever. */
static void answer(WebKitURISchemeRequest *request, gpointer unused) {
  (void)unused;
  const char *path = webkit_uri_scheme_request_get_path(request);
  gchar *file = g_build_filename(dist_dir, path != NULL ? path : "", NULL);
  gchar *bytes = NULL;
  gsize size = 0;
  /* Points to a string literal, so it outlives the g_free(file) below. The fallback has to reset
     it, or a missing .js would label the document as a script. */
  const char *type = content_type(file);
  /* The regular-file test sends "/" and other folders to the document as well. A failed read
     leaves bytes null, so nothing has to be freed before the second attempt. */
  if (!g_file_test(file, G_FILE_TEST_IS_REGULAR) || !g_file_get_contents(file, &bytes, &size, NULL)) {
    g_free(file);
    file = g_build_filename(dist_dir, "index.html", NULL);
    type = "text/html";
    if (!g_file_get_contents(file, &bytes, &size, NULL)) {
      GError *error = g_error_new(G_FILE_ERROR, G_FILE_ERROR_NOENT, "no console in %s", dist_dir);
      webkit_uri_scheme_request_finish_error(request, error);
      g_error_free(error);
      g_free(file);
      return;
    }
  }
  /* The stream takes over bytes and frees them with g_free. The request holds its own reference to
     the stream, so ours can be dropped right after finishing. */
  GInputStream *stream = g_memory_input_stream_new_from_data(bytes, (gssize)size, g_free);
  webkit_uri_scheme_request_finish(request, stream, (gint64)size, type);
  g_object_unref(stream);
  g_free(file);
}

static void on_marks(GObject *source, GAsyncResult *result, gpointer unused) {
  (void)unused;
  JSCValue *value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, NULL);
  char *marks = value != NULL ? jsc_value_to_json(value, 0) : NULL;
  double navigation_wall, parsed, scripts, paint;
  if (marks == NULL || sscanf(marks, "[%lf,%lf,%lf,%lf]", &navigation_wall, &parsed, &scripts, &paint) != 4) {
    printf("phases_ms=unknown\n");
  } else {
    const double navigation = navigation_wall - start_wall_ms;
    printf("phases_ms=main=%.0f navigation=%.0f parsed=%.0f scripts=%.0f mounted=%.0f", main_ms, navigation,
           navigation + parsed, navigation + scripts, mounted_ms);
    if (paint >= 0) printf(" painted=%.0f", navigation + paint);
    printf("\n");
  }
  fflush(stdout);
  g_free(marks);
  if (value != NULL) g_object_unref(value);
}

static void on_mounted(WebKitUserContentManager *manager, WebKitJavascriptResult *result, gpointer unused) {
  (void)manager;
  (void)result;
  (void)unused;
  static gboolean reported = FALSE;
  if (reported) return;
  reported = TRUE;
  mounted_ms = wall_clock_ms() - start_wall_ms;
  printf("mounted_ms=%.0f\n", mounted_ms);
  fflush(stdout);
  webkit_web_view_call_async_javascript_function(view, page_marks, -1, NULL, NULL, NULL, NULL, on_marks, NULL);
}

/* GLib calls this from the main loop and not inside the signal handler, so GTK may be used here.
   Quitting makes gtk_main() return, and main() exits 0. */
static gboolean on_sigterm(gpointer unused) {
  (void)unused;
  gtk_main_quit();
  return G_SOURCE_REMOVE;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: floor <dist-dir>\n");
    return 2;
  }
  start_wall_ms = process_start_wall_ms();
  main_ms = wall_clock_ms() - start_wall_ms;
  dist_dir = argv[1];
  gtk_init(&argc, &argv);

  WebKitWebContext *context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "floor", answer, NULL, NULL);
  WebKitSecurityManager *security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "floor");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "floor");

  WebKitUserContentManager *manager = webkit_user_content_manager_new();
  g_signal_connect(manager, "script-message-received::floorMounted", G_CALLBACK(on_mounted), NULL);
  webkit_user_content_manager_register_script_message_handler(manager, "floorMounted");
  WebKitUserScript *script = webkit_user_script_new(mounted_observer, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END, NULL, NULL);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);

  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1440, 900);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(manager));
  g_object_unref(manager);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_show_all(window);
  g_unix_signal_add(SIGTERM, on_sigterm, NULL);
  webkit_web_view_load_uri(view, "floor://console/index.html");
  gtk_main();
  return 0;
}
