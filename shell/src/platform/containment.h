// Keeps the console's webview on the console: the navigation policy, new windows and
// the context menu (decided in ../webview_policy.h).
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>

#include "app.h"

namespace rookvale::platform {

/// Decides every navigation and new-window request of `view` (the asset scheme's own
/// origin loads; https, mailto and "rookvale:" addresses go to the desktop's default
/// handler; the rest is refused, each refused address written once to standard error
/// under `config`'s product name), and trims its context menus to the editing items,
/// drawn in the page's theme colours.
/// `on_menu`, when set, gets the labels of each menu shown (joined by "|", empty when
/// none is shown).
void contain_webview(WebKitWebView* view, const AppConfig& config,
                     std::function<void(std::string_view)> on_menu = {});

/// Reads the page's theme colours (the values of `menu_colour_properties`, separated by
/// spaces) and hands them to `done`; "" when the page cannot answer.
void read_page_colours(WebKitWebView* view, std::function<void(const std::string&)> done);

}  // namespace rookvale::platform
