#include "engine_tuning.h"

namespace rookvale::platform {

GObjectPtr<WebKitWebContext> new_console_web_context(WebKitWebsiteDataManager* storage) {
  // The engine's memory-pressure thresholds stay as they are: lower limits made no
  // difference to the web process once the console has mounted (bench/shell-mount.sh).
  GObjectPtr<WebKitWebContext> context{webkit_web_context_new_with_website_data_manager(storage)};
  if (!context) {
    return context;
  }
  // Every file comes from the compiled-in table: a memory cache only costs memory.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_set_spell_checking_enabled(context.get(), FALSE);
  return context;
}

void tune_console_settings(WebKitSettings* settings) {
  // Painting on the CPU saves the GL stack's memory and start-up in the web process.
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_enable_webgl(settings, FALSE);
  webkit_settings_set_enable_webaudio(settings, FALSE);
  webkit_settings_set_enable_media(settings, FALSE);
  webkit_settings_set_enable_media_stream(settings, FALSE);
  webkit_settings_set_enable_mediasource(settings, FALSE);
  webkit_settings_set_enable_webrtc(settings, FALSE);
  webkit_settings_set_enable_encrypted_media(settings, FALSE);
  webkit_settings_set_enable_media_capabilities(settings, FALSE);
  // One page that never navigates: nothing to keep for going back.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_enable_html5_database(settings, FALSE);
  webkit_settings_set_enable_site_specific_quirks(settings, FALSE);
  webkit_settings_set_enable_spatial_navigation(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
}

}  // namespace rookvale::platform
