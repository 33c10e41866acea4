/*
 * Loads the console again after its web process ends, or leaves it stopped under a notice with a
 * Reload button, as the guard decides. The termination handler asks the guard, writes one line,
 * shows the notice and, for a restart, loads the start address. Reload reports to the guard, hides
 * the notice and takes the same loading path. A finished load refreshes the page colours in the
 * one style provider that the notice and its buttons share. The state lives in one Recovery, owned
 * by the view's termination handler; the other callbacks hold plain pointers to it.
 */
#include "recovery.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "containment.h"
#include "glib_ptr.h"
#include "web_process_end.h"

namespace rookvale::platform {

namespace {

constexpr guint restarted_notice_seconds = 10;

struct Recovery {
  std::string product;
  std::string start_uri;
  WebKitWebView* view = nullptr;
  GtkWidget* notice = nullptr;  // owned by the overlay
  GtkWidget* label = nullptr;
  GtkWidget* reload = nullptr;
  GtkWidget* dismiss = nullptr;
  GObjectPtr<GtkCssProvider> style;
  RestartGuard guard;
  // The pending timer that hides the restart notice, or 0 when there is none; GLib's source ids
  // are never 0.
  guint hide_timer = 0;

  // Signal handlers and the timer keep this object's address, so it must not be copied or moved.
  Recovery() = default;
  Recovery(const Recovery&) = delete;
  Recovery& operator=(const Recovery&) = delete;
  Recovery(Recovery&&) = delete;
  Recovery& operator=(Recovery&&) = delete;
  // A timer left running would call back into freed memory.
  ~Recovery() {
    if (hide_timer != 0) {
      g_source_remove(hide_timer);
    }
  }

  void hide() {
    if (hide_timer != 0) {
      g_source_remove(hide_timer);
      hide_timer = 0;
    }
    gtk_widget_hide(notice);
  }

  // Sets every property that differs between the two forms, because the same widgets are reused. A
  // restart gives a centred note 12 pixels from the top with Dismiss; offer_reload gives a notice
  // over the whole view with Reload and no margin.
  void show(AfterEnd after) {
    const bool stopped = after == AfterEnd::offer_reload;
    gtk_label_set_text(GTK_LABEL(label), std::string{stopped ? stopped_notice : restarted_notice}.c_str());
    // Stopped, the notice covers the console's last frame, which no longer answers.
    gtk_widget_set_halign(notice, stopped ? GTK_ALIGN_FILL : GTK_ALIGN_CENTER);
    gtk_widget_set_valign(notice, stopped ? GTK_ALIGN_FILL : GTK_ALIGN_START);
    gtk_widget_set_margin_top(notice, stopped ? 0 : 12);
    GtkStyleContext* context = gtk_widget_get_style_context(notice);
    if (stopped) {
      gtk_style_context_add_class(context, "stopped");
    } else {
      gtk_style_context_remove_class(context, "stopped");
    }
    gtk_widget_set_visible(reload, stopped ? TRUE : FALSE);
    gtk_widget_set_visible(dismiss, stopped ? FALSE : TRUE);
    gtk_widget_show(notice);
    // An earlier timer must not hide the new notice. Shown at 0 s and again at 4 s, the note would
    // otherwise vanish at 10 s, after only 6; with the old timer removed it stays until 14 s. A
    // stopped notice gets no timer and stays until Reload.
    if (hide_timer != 0) {
      g_source_remove(hide_timer);
      hide_timer = 0;
    }
    if (stopped) {
      gtk_widget_grab_focus(reload);
    } else {
      hide_timer = g_timeout_add_seconds(
          restarted_notice_seconds,
          [](gpointer data) -> gboolean {
            auto* self = static_cast<Recovery*>(data);
            // Returning G_SOURCE_REMOVE ends this source, so its id is cleared; otherwise hide()
            // or the destructor would try to remove a source that no longer exists.
            self->hide_timer = 0;
            gtk_widget_hide(self->notice);
            return G_SOURCE_REMOVE;
          },
          this);
    }
  }

  void load() {
    webkit_web_view_load_uri(view, start_uri.c_str());
    // Gives the keyboard back to the page, since the Reload button may have held the focus.
    gtk_widget_grab_focus(GTK_WIDGET(view));
  }
};

WebProcessEnd end_of(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return WebProcessEnd::crashed;
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return WebProcessEnd::exceeded_memory_limit;
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      break;
  }
  // Also reached by a reason the switch does not list, which is then reported as ended by the
  // program.
  return WebProcessEnd::ended_by_program;
}

void on_terminated(WebKitWebView* /*view*/, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* self = static_cast<Recovery*>(data);
  // Asked once per end, so that the line, the notice and the decision to load agree.
  const auto after = self->guard.on_end(RestartGuard::Clock::now());
  const auto line = web_process_end_line(end_of(reason), after);
  std::fprintf(stderr, "%s: %s\n", self->product.c_str(), line.c_str());
  std::fflush(stderr);
  self->show(after);
  if (after == AfterEnd::restart) {
    self->load();
  }
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) {
    return;
  }
  auto* self = static_cast<Recovery*>(data);
  // An empty answer leaves the style as it was, so the notice keeps the colours last read.
  read_page_colours(view, [self](const std::string& colours) {
    if (!colours.empty()) {
      gtk_css_provider_load_from_data(self->style.get(), notice_css(colours).c_str(), -1, nullptr);
    }
  });
}

GtkWidget* notice_button(const char* text, void (*on_click)(GtkButton*, gpointer), Recovery* self) {
  GtkWidget* button = gtk_button_new_with_label(text);
  // A provider added to a style context styles that widget alone, not its children, so each button
  // needs it as well as the notice.
  gtk_style_context_add_provider(gtk_widget_get_style_context(button), GTK_STYLE_PROVIDER(self->style.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_signal_connect(button, "clicked", G_CALLBACK(on_click), self);
  // Keeps the show_all on the notice from revealing both buttons; show() picks the one that fits.
  gtk_widget_set_no_show_all(button, TRUE);
  return button;
}

}  // namespace

void recover_when_web_process_ends(GtkOverlay* overlay, WebKitWebView* view, std::string product,
                                   std::string start_uri) {
  auto recovery = std::make_unique<Recovery>();
  Recovery* self = recovery.get();
  self->product = std::move(product);
  self->start_uri = std::move(start_uri);
  self->view = view;
  // Must exist before the notice and buttons are built, as they attach it; it starts with the
  // style for no known colours.
  self->style.reset(gtk_css_provider_new());
  gtk_css_provider_load_from_data(self->style.get(), notice_css("").c_str(), -1, nullptr);

  self->notice = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_style_context_add_class(gtk_widget_get_style_context(self->notice), "console-notice");
  gtk_style_context_add_provider(gtk_widget_get_style_context(self->notice),
                                 GTK_STYLE_PROVIDER(self->style.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
  gtk_widget_set_halign(row, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(row, GTK_ALIGN_CENTER);
  gtk_widget_set_vexpand(row, TRUE);
  self->label = gtk_label_new("");
  self->reload = notice_button(
      "Reload",
      [](GtkButton* /*button*/, gpointer data) {
        auto* recovery = static_cast<Recovery*>(data);
        recovery->guard.on_reload(RestartGuard::Clock::now());
        recovery->hide();
        recovery->load();
      },
      self);
  self->dismiss = notice_button(
      "Dismiss", [](GtkButton* /*button*/, gpointer data) { static_cast<Recovery*>(data)->hide(); }, self);
  gtk_style_context_add_class(gtk_widget_get_style_context(self->dismiss), "flat");
  gtk_container_add(GTK_CONTAINER(row), self->label);
  gtk_container_add(GTK_CONTAINER(row), self->reload);
  gtk_container_add(GTK_CONTAINER(row), self->dismiss);
  gtk_container_add(GTK_CONTAINER(self->notice), row);
  // The order matters: show_all does nothing on a widget marked no_show_all, so the row and label
  // are made visible first. The mark then keeps a later show_all on the window from bringing up
  // the hidden notice.
  gtk_widget_show_all(self->notice);
  gtk_widget_set_no_show_all(self->notice, TRUE);
  gtk_widget_hide(self->notice);
  gtk_overlay_add_overlay(overlay, self->notice);

  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), self);
  // Passes ownership to the connection; self stays valid because only the pointer moves, not the
  // object.
  connect_owning(view, "web-process-terminated", G_CALLBACK(on_terminated), std::move(recovery));
}

}  // namespace rookvale::platform
