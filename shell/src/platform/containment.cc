/*
 * Decides what a webview may load, open outside and offer in its context menu. One Containment per
 * view is owned by a signal connection of that view and shared as a plain pointer by the other
 * handlers. Navigations and new windows go through decide, which turns the outcome of
 * decide_address into a load, a launch of the desktop's handler or a logged refusal; files made by
 * the console are downloaded before that step. For menus, the page is asked for its colours
 * asynchronously while the item list is trimmed in place.
 */
#include "containment.h"

#include <gio/gio.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console_download.h"
#include "engine_environment.h"
#include "fatal.h"
#include "glib_ptr.h"
#include "webview_policy.h"

namespace rookvale::platform {

namespace {

struct Containment {
  std::string product;
  std::string scheme;
  std::string host;
  // Remembers refusals across requests, which is why it lives here and not in decide.
  RefusalLog refusals;
  std::function<void(std::string_view)> on_menu;
  GObjectPtr<GtkCssProvider> menu_style;  // the page's colours for the toolkit's menus
  // The style sheet loaded last, kept to compare the next one with.
  std::string menu_css;
};

// Owns copies of its strings, because the launch can finish after the view and its Containment are
// gone.
struct Launch {
  std::string product;
  std::string address;
};

void open_outside(const Containment& containment, const std::string& address, GtkWidget* widget) {
  const GObjectPtr<GdkAppLaunchContext> launch_context{
      gdk_display_get_app_launch_context(gtk_widget_get_display(widget))};
  // Must come before the launch, since the started program takes its environment from this
  // context.
  give_users_environment(G_APP_LAUNCH_CONTEXT(launch_context.get()));
  auto launch = std::make_unique<Launch>(Launch{containment.product, address});
  // Asynchronous, so a slow desktop handler does not stall the window. A failure is only written
  // out; the page is not told.
  g_app_info_launch_default_for_uri_async(
      address.c_str(), G_APP_LAUNCH_CONTEXT(launch_context.get()), nullptr,
      [](GObject* /*source*/, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Launch> done{static_cast<Launch*>(data)};
        ErrorOut error;
        if (g_app_info_launch_default_for_uri_finish(result, error.out()) == FALSE) {
          write_line(done->product,
                     "could not open \"" + printable_address(done->address) + "\": " + error.message());
        }
      },
      launch.release());
}

// Loads, hands on or refuses `action`'s address; true when the engine may load it.
bool decide(Containment& containment, WebKitWebView* view, WebKitNavigationAction* action,
            AddressRequest request) {
  const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A missing address is decided as an empty one, so it still goes through decide_address.
  const std::string address = uri == nullptr ? std::string{} : std::string{uri};
  switch (decide_address(address, request, containment.scheme, containment.host)) {
    case AddressOutcome::load:
      return true;
    case AddressOutcome::open_outside:
      open_outside(containment, address, GTK_WIDGET(view));
      return false;
    case AddressOutcome::refuse: {
      const auto line = containment.refusals.line_for(
          request == AddressRequest::new_window ? "a new window for" : "navigation to", address);
      // An empty line means there is nothing to write for this address; the request is refused all
      // the same.
      if (!line.empty()) {
        write_line(containment.product, line);
      }
      return false;
    }
  }
  // Reached only by a value outside the enum, and then nothing is loaded.
  return false;
}

// Navigations, and new windows asked for by a link's target.
gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;  // responses: the engine's own handling
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  auto& containment = *static_cast<Containment*>(data);
  const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // Only a navigation can become a download here. A new-window request for the same address goes
  // on to decide.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && uri != nullptr &&
      is_console_file(uri, containment.scheme, containment.host)) {
    // A file the console made (an export) is saved through the save dialog, never shown
    // in place of the console.
    webkit_policy_decision_download(decision);
    return TRUE;
  }
  const auto request = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? AddressRequest::new_window
                                                                             : AddressRequest::navigation;
  if (decide(containment, view, action, request)) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  // TRUE tells WebKit that the decision has been made here, so each path to this point must have
  // called use or ignore on it.
  return TRUE;
}

// New windows asked for by window.open, which skip the policy decision: none is made.
GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer data) {
  // Called for its effects, launching the outside handler or logging the refusal. The result is
  // dropped because the null below means no window in either case.
  decide(*static_cast<Containment*>(data), view, action, AddressRequest::new_window);
  return nullptr;
}

// Draws the toolkit's menus (the only ones the program shows are the webview's context
// menus) in the page's theme colours. Asked on a right button press, so that the answer
// is there before the menu; a menu already shown restyles itself.
void follow_page_theme(Containment& containment, WebKitWebView* view) {
  // Capturing by reference works because read_page_colours holds the view until the answer, and
  // the view's signal connection owns the Containment.
  read_page_colours(view, [&containment](const std::string& colours) {
    auto css = menu_css_from_page_colours(colours);
    // Reloading the provider restyles widgets, so an unchanged style sheet is not loaded again.
    if (css != containment.menu_css) {
      containment.menu_css = std::move(css);
      gtk_css_provider_load_from_data(containment.menu_style.get(), containment.menu_css.c_str(), -1,
                                      nullptr);
    }
  });
}

// Returns FALSE in every case, so the webview still gets the press and opens its menu. The type
// check leaves out the extra double and triple click events GDK sends.
gboolean on_button_press(GtkWidget* view, GdkEventButton* event, gpointer data) {
  if (event->type == GDK_BUTTON_PRESS && event->button == GDK_BUTTON_SECONDARY) {
    follow_page_theme(*static_cast<Containment*>(data), WEBKIT_WEB_VIEW(view));
  }
  return FALSE;
}

// Separators are sorted out first because they carry no stock action and would otherwise count as
// `other`, as does everything outside the four editing actions.
MenuItem menu_item_of(WebKitContextMenuItem* item) {
  if (webkit_context_menu_item_is_separator(item) != FALSE) {
    return MenuItem::separator;
  }
  switch (webkit_context_menu_item_get_stock_action(item)) {
    case WEBKIT_CONTEXT_MENU_ACTION_CUT:
      return MenuItem::cut;
    case WEBKIT_CONTEXT_MENU_ACTION_COPY:
      return MenuItem::copy;
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
      return MenuItem::paste;
    case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
      return MenuItem::select_all;
    default:
      return MenuItem::other;
  }
}

// The text reported to on_menu: "-" for a separator, the label without underscores for the rest
// ("_Copy" becomes "Copy"), and empty when the item has no action or label.
std::string label_of(WebKitContextMenuItem* item) {
  if (webkit_context_menu_item_is_separator(item) != FALSE) {
    return "-";
  }
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  GtkAction* action = webkit_context_menu_item_get_action(item);
  G_GNUC_END_IGNORE_DEPRECATIONS
  std::string label;
  if (action != nullptr) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    const gchar* raw = gtk_action_get_label(action);
    G_GNUC_END_IGNORE_DEPRECATIONS
    label = raw == nullptr ? "" : raw;
  }
  std::erase(label, '_');  // mnemonics
  return label;
}

// Trims WebKit's own menu in place, so the items that stay keep the engine's labels and behaviour.
gboolean on_context_menu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent* event,
                         WebKitHitTestResult* hit, gpointer data) {
  auto& containment = *static_cast<Containment*>(data);
  // A menu opened by a button press was already preceded by on_button_press, which has asked for
  // the colours.
  if (event == nullptr || event->type != GDK_BUTTON_PRESS) {
    follow_page_theme(containment, view);  // opened from the keyboard
  }
  const guint where = webkit_hit_test_result_get_context(hit);
  const MenuContext context{.editable = (where & WEBKIT_HIT_TEST_RESULT_CONTEXT_EDITABLE) != 0U,
                            .selection = (where & WEBKIT_HIT_TEST_RESULT_CONTEXT_SELECTION) != 0U};
  // The items are copied out first, because removing them while walking the menu's own list would
  // change that list underfoot. Both vectors share one index, which the kept indices refer to.
  std::vector<WebKitContextMenuItem*> items;
  std::vector<MenuItem> offered;
  for (GList* link = webkit_context_menu_get_items(menu); link != nullptr; link = link->next) {
    auto* item = static_cast<WebKitContextMenuItem*>(link->data);
    items.push_back(item);
    offered.push_back(menu_item_of(item));
  }
  const auto kept = kept_menu_items(offered, context);
  std::string labels;
  std::size_t next = 0;
  // Walks the items and the kept indices side by side, which relies on the indices being in
  // ascending order. With four items and kept {0, 3}, item 0 matches and moves `next` to 1, items
  // 1 and 2 are removed, and item 3 matches.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (next < kept.size() && kept[next] == i) {
      ++next;
      if (containment.on_menu) {
        labels += labels.empty() ? "" : "|";
        labels += label_of(items[i]);
      }
    } else {
      webkit_context_menu_remove(menu, items[i]);
    }
  }
  // Called for a suppressed menu too, with an empty string.
  if (containment.on_menu) {
    containment.on_menu(labels);
  }
  return kept.empty() ? TRUE : FALSE;  // TRUE: no menu at all
}

}  // namespace

void read_page_colours(WebKitWebView* view, std::function<void(const std::string&)> done) {
  // The values come back as one string in the order of the property names. An unset property gives
  // an empty value, which leaves two spaces in a row, so positions still count if the reader does
  // not merge spaces.
  const std::string script =
      "(() => { const style = getComputedStyle(document.documentElement); return '" +
      std::string{menu_colour_properties} +
      "'.split(' ').map((name) => style.getPropertyValue(name).trim()).join(' '); })()";
  g_object_ref(view);  // keeps the view, and with it what `done` refers to, until the answer
  webkit_web_view_evaluate_javascript(
      view, script.c_str(), -1, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        // Adopts the reference taken before the call. Declared first, it is released last, after
        // `done` and whatever that captured have been destroyed.
        const GObjectPtr<GObject> view_ref{source};
        // `done` is called exactly once per request, also when the script fails, and is freed
        // afterwards.
        const std::unique_ptr<std::function<void(const std::string&)>> done{
            static_cast<std::function<void(const std::string&)>*>(data)};
        const GObjectPtr<JSCValue> value{
            webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr)};
        (*done)(value && jsc_value_is_string(value.get()) != FALSE
                    ? take_string(jsc_value_to_string(value.get()))
                    : "");
      },
      new std::function<void(const std::string&)>(std::move(done)));
}

// Meant to be called once per view: each call connects another set of handlers with its own
// Containment.
void contain_webview(WebKitWebView* view, const AppConfig& config,
                     std::function<void(std::string_view)> on_menu) {
  auto containment = std::make_unique<Containment>();
  containment->product = std::string{config.identity.product_name};
  containment->scheme = std::string{config.origin.scheme};
  containment->host = std::string{config.origin.host};
  containment->on_menu = std::move(on_menu);
  containment->menu_style.reset(gtk_css_provider_new());
  // Added for the whole screen because a menu opens in a window of its own, outside the view's
  // widget tree. The provider is still empty here and gets its rules with the first colours read.
  gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(GTK_WIDGET(view)),
                                            GTK_STYLE_PROVIDER(containment->menu_style.get()),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // Taken before the move below empties the unique_ptr. The later handlers use it without owning
  // it, so the "decide-policy" connection must stay in place as long as they do.
  Containment* shared = containment.get();
  connect_owning(view, "decide-policy", G_CALLBACK(on_decide_policy), std::move(containment));
  g_signal_connect(view, "create", G_CALLBACK(on_create), shared);
  g_signal_connect(view, "button-press-event", G_CALLBACK(on_button_press), shared);
  g_signal_connect(view, "context-menu", G_CALLBACK(on_context_menu), shared);
}

}  // namespace rookvale::platform
