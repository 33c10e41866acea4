#include "engine_tuning.h"

namespace rookvale::platform {

namespace {

constexpr guint web_process_memory_limit_mb = 300;
constexpr double memory_poll_seconds = 5;

}  // namespace

GObjectPtr<WebKitWebContext> new_console_web_context(WebKitWebsiteDataManager* storage) {
  // Over a long day the engine keeps much of what section switches leave behind until it
  // feels pressure, then frees its caches and collects (bench/soak.mjs). Not lower: with
  // 200 or 250 MB the web process climbed past 240 MB in 4,500 switches where 300 (or 400)
  // stayed under 170, most likely because the engine skips its timed full collections
  // while it counts itself under pressure.
  // The poll every few seconds costs section switches nothing measurable
  // (bench/section-switch.sh). It is never ended for memory (no kill threshold).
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
