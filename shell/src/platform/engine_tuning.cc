#include "engine_tuning.h"

namespace rookvale::platform {

namespace {

constexpr guint web_process_memory_limit_mb = 300;
constexpr double memory_poll_seconds = 5;

}  // namespace

GObjectPtr<WebKitWebContext> new_console_web_context(WebKitWebsiteDataManager* storage) {
  // Lower memory-pressure limits make no difference to the web process at start-up
  // (bench/shell-mount.sh), but over a long day the engine keeps what section switches
  // leave behind until it feels pressure: above a third of this limit it frees its
  // caches and collects, checked every few seconds, and the web process levels off
  // (bench/soak.mjs). It is never ended for memory (no kill threshold).
  const GlibPtr<WebKitMemoryPressureSettings, webkit_memory_pressure_settings_free> pressure{
      webkit_memory_pressure_settings_new()};
  webkit_memory_pressure_settings_set_memory_limit(pressure.get(), web_process_memory_limit_mb);
  webkit_memory_pressure_settings_set_poll_interval(pressure.get(), memory_poll_seconds);
  GObjectPtr<WebKitWebContext> context{
      WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", storage,
                                      "memory-pressure-settings", pressure.get(), nullptr))};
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
