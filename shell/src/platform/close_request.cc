#include "close_request.h"

#include <memory>
#include <utility>

#include "glib_ptr.h"

namespace rookvale::platform {

namespace {

// How long the page has to answer the close request before the window closes anyway.
constexpr guint page_answer_seconds = 5;

// The engine shows the page's question only once per gesture of the technician in the
// page: after "Keep working", a second close would go through unasked. So before going,
// the page's own beforeunload handler is asked again; the question it gives, if any.
constexpr const char* page_question_script = R"js((() => {
  const event = new Event('beforeunload', { cancelable: true });
  let text = '';
  Object.defineProperty(event, 'returnValue', { get: () => text, set: (value) => { text = String(value); } });
  dispatchEvent(event);
  return event.defaultPrevented ? text || ' ' : '';
})())js";

constexpr const char* fallback_question = "Quit and end the work in progress?";

using ScriptDialogPtr = GlibPtr<WebKitScriptDialog, webkit_script_dialog_unref>;

struct CloseRequest {
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  std::string product;
  std::function<void()> quit;
  guint answer_timer = 0;
  bool asking = false;     // the question is shown
  bool confirmed = false;  // the technician chose Quit

  CloseRequest() = default;
  CloseRequest(const CloseRequest&) = delete;
  CloseRequest& operator=(const CloseRequest&) = delete;
  CloseRequest(CloseRequest&&) = delete;
  CloseRequest& operator=(CloseRequest&&) = delete;
  ~CloseRequest() { stop_waiting(); }

  void stop_waiting() {
    if (answer_timer != 0) {
      g_source_remove(answer_timer);
      answer_timer = 0;
    }
  }

  void request() {
    if (asking || answer_timer != 0) {
      return;  // already being asked
    }
    answer_timer = g_timeout_add_seconds(
        page_answer_seconds,
        [](gpointer data) -> gboolean {
          auto* self = static_cast<CloseRequest*>(data);
          self->answer_timer = 0;
          self->quit();
          return G_SOURCE_REMOVE;
        },
        this);
    webkit_web_view_try_close(view);
  }

  // Shows `question`; `answered` hears whether the technician chose Quit.
  void ask(const std::string& question, std::function<void(bool)> answered) {
    stop_waiting();
    asking = true;
    GtkWidget* box = gtk_message_dialog_new(
        window, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s", question.c_str());
    gtk_window_set_title(GTK_WINDOW(box), product.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(box),
                                             "Quitting ends it; nothing of it is kept.");
    gtk_dialog_add_button(GTK_DIALOG(box), "_Keep working", GTK_RESPONSE_CANCEL);
    GtkWidget* quit_button = gtk_dialog_add_button(GTK_DIALOG(box), "_Quit", GTK_RESPONSE_ACCEPT);
    gtk_style_context_add_class(gtk_widget_get_style_context(quit_button), "destructive-action");
    gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
    struct Pending {
      CloseRequest* request;
      std::function<void(bool)> answered;
    };
    auto* pending = new Pending{this, std::move(answered)};
    g_signal_connect(box, "response", G_CALLBACK(+[](GtkDialog* shown, gint response, gpointer data) {
                       const std::unique_ptr<Pending> answer{static_cast<Pending*>(data)};
                       answer->request->asking = false;
                       answer->request->confirmed = response == GTK_RESPONSE_ACCEPT;
                       gtk_widget_destroy(GTK_WIDGET(shown));
                       answer->answered(response == GTK_RESPONSE_ACCEPT);
                     }),
                     pending);
    gtk_widget_show(box);
  }
};

std::string question_or_fallback(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos ? fallback_question : text;
}

void on_close(WebKitWebView* view, gpointer data) {
  auto* self = static_cast<CloseRequest*>(data);
  // Closed by no request of the shell's (the automation session ending): nothing to ask.
  if (self->confirmed || self->answer_timer == 0) {
    self->stop_waiting();
    self->quit();
    return;
  }
  g_object_ref(view);  // keeps the view, and with it `self`, until the answer
  webkit_web_view_evaluate_javascript(
      view, page_question_script, -1, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer owner) {
        const GObjectPtr<GObject> view_ref{source};
        auto* request = static_cast<CloseRequest*>(owner);
        const GObjectPtr<JSCValue> value{
            webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr)};
        const std::string text = value && jsc_value_is_string(value.get()) != FALSE
                                     ? take_string(jsc_value_to_string(value.get()))
                                     : "";
        if (text.empty()) {
          request->stop_waiting();
          request->quit();
          return;
        }
        request->ask(question_or_fallback(text), [request](bool quit) {
          if (quit) {
            request->quit();
          }
        });
      },
      self);
}

gboolean on_delete(GtkWidget* /*window*/, GdkEvent* /*event*/, gpointer data) {
  static_cast<CloseRequest*>(data)->request();
  return TRUE;  // the window stays until the page lets it go
}

gboolean on_script_dialog(WebKitWebView* /*view*/, WebKitScriptDialog* dialog, gpointer data) {
  if (webkit_script_dialog_get_dialog_type(dialog) != WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM) {
    return FALSE;  // the engine's own handling
  }
  auto* self = static_cast<CloseRequest*>(data);
  const char* page_text = webkit_script_dialog_get_message(dialog);
  auto shared = std::make_shared<ScriptDialogPtr>(webkit_script_dialog_ref(dialog));
  self->ask(question_or_fallback(page_text == nullptr ? "" : page_text), [shared](bool quit) {
    webkit_script_dialog_confirm_set_confirmed(shared->get(), quit ? TRUE : FALSE);
    webkit_script_dialog_close(shared->get());
  });
  return TRUE;
}

}  // namespace

std::function<void()> close_through_page(GtkWindow* window, WebKitWebView* view, std::string product,
                                         std::function<void()> quit) {
  auto request = std::make_unique<CloseRequest>();
  CloseRequest* self = request.get();
  self->window = window;
  self->view = view;
  self->product = std::move(product);
  self->quit = std::move(quit);
  g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), self);
  g_signal_connect(view, "script-dialog", G_CALLBACK(on_script_dialog), self);
  connect_owning(view, "close", G_CALLBACK(on_close), std::move(request));
  return [self] { self->request(); };
}

}  // namespace rookvale::platform
