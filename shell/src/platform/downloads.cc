/*
 * Checks each download that the web context starts against the console's scheme and host. A
 * foreign one is cancelled at once and its address handed to the refusal log. One that passes is
 * checked again when WebKit asks for a destination, then waits while a native save dialog is open,
 * and the dialog's response sets the destination or cancels. The handlers share one Downloads
 * value, owned by the context's signal connection, while each open dialog has a SaveAsked of its
 * own.
 */
#include "downloads.h"

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <string_view>

#include "console_download.h"
#include "fatal.h"
#include "glib_ptr.h"
#include "webview_policy.h"

namespace rookvale::platform {

namespace {

// Holds its own copies of the strings, so the handlers do not depend on the config after
// save_console_downloads has returned.
struct Downloads {
  std::string product;
  std::string scheme;
  std::string host;
  // Kept across downloads, so the log can tell a repeated address; an empty line from it means
  // there is nothing to write.
  RefusalLog refusals;
};

std::string address_of(WebKitDownload* download) {
  const gchar* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
  return uri == nullptr ? std::string{} : std::string{uri};
}

// One download waiting for the technician's answer in the save dialog.
struct SaveAsked {
  // A reference of its own keeps the download alive for as long as the dialog is open.
  GObjectPtr<WebKitDownload> download;
  GObjectPtr<GtkFileChooserNative> chooser;
};

void on_chooser_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* asked = static_cast<SaveAsked*>(data);
  WebKitDownload* download = asked->download.get();
  if (response == GTK_RESPONSE_ACCEPT) {
    const std::string uri = take_string(gtk_file_chooser_get_uri(GTK_FILE_CHOOSER(dialog)));
    // The dialog has asked before replacing a file.
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, uri.c_str());
  } else {
    webkit_download_cancel(download);
  }
  // Let go once the dialog's own signal has returned.
  g_idle_add_full(
      G_PRIORITY_DEFAULT_IDLE,
      [](gpointer owned) -> gboolean {
        // Drops the references to the dialog and the download together, ending the ownership that
        // on_decide_destination released to the signal.
        delete static_cast<SaveAsked*>(owned);
        return G_SOURCE_REMOVE;
      },
      asked, nullptr);
}

// Asks where to save a file the console made; the download waits for the answer.
gboolean on_decide_destination(WebKitDownload* download, const gchar* suggested, gpointer data) {
  const auto& downloads = *static_cast<Downloads*>(data);
  if (!is_console_file(address_of(download), downloads.scheme, downloads.host)) {
    webkit_download_cancel(download);
    return TRUE;  // never the engine's own saving to the downloads folder
  }
  WebKitWebView* view = webkit_download_get_web_view(download);
  // For a view outside a window, GTK returns the topmost widget, which need not be a window; the
  // dialog then opens without a parent.
  GtkWidget* top = view == nullptr ? nullptr : gtk_widget_get_toplevel(GTK_WIDGET(view));
  auto asked = std::make_unique<SaveAsked>();
  asked->download.reset(WEBKIT_DOWNLOAD(g_object_ref(download)));
  // GTK keeps no reference to a native dialog for its caller, so it would vanish if SaveAsked did
  // not hold this one.
  asked->chooser.reset(gtk_file_chooser_native_new(nullptr, GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr,
                                                   GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr));
  auto* chooser = GTK_FILE_CHOOSER(asked->chooser.get());
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_name(chooser,
                                    proposed_file_name(suggested == nullptr ? "" : suggested).c_str());
  auto* dialog = GTK_NATIVE_DIALOG(asked->chooser.get());
  gtk_native_dialog_set_modal(dialog, TRUE);
  g_signal_connect(dialog, "response", G_CALLBACK(on_chooser_response), asked.release());
  gtk_native_dialog_show(dialog);
  // TRUE with no destination set tells WebKit that the answer comes later, from
  // on_chooser_response.
  return TRUE;
}

void on_failed(WebKitDownload* download, GError* error, gpointer data) {
  // A null error does not match, so it passes this test and is handled in the message below.
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER) != FALSE) {
    return;  // the dialog's Cancel, or a refusal already written
  }
  const gchar* destination = webkit_download_get_destination(download);
  write_line(static_cast<Downloads*>(data)->product,
             "could not save \"" + printable_address(destination == nullptr ? "" : destination) +
                 "\": " + (error == nullptr ? "" : error->message));
}

void on_download_started(WebKitWebContext* /*context*/, WebKitDownload* download, gpointer data) {
  auto& downloads = *static_cast<Downloads*>(data);
  // Connected before the check, so that cancelling below also reaches on_failed, which ignores the
  // cancellation.
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), &downloads);
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), &downloads);
  const std::string address = address_of(download);
  if (is_console_file(address, downloads.scheme, downloads.host)) {
    return;
  }
  webkit_download_cancel(download);
  const auto line = downloads.refusals.line_for("a download of", address);
  if (!line.empty()) {
    write_line(downloads.product, line);
  }
}

}  // namespace

void save_console_downloads(WebKitWebContext* context, const AppConfig& config) {
  auto downloads = std::make_unique<Downloads>();
  downloads->product = std::string{config.identity.product_name};
  downloads->scheme = std::string{config.origin.scheme};
  downloads->host = std::string{config.origin.host};
  connect_owning(context, "download-started", G_CALLBACK(on_download_started), std::move(downloads));
}

}  // namespace rookvale::platform
