/*
 * Builds the one configuration object that `main` hands to the platform, joining literal settings
 * with the compiled asset table and the window icon.
 */
#include "main/config.h"

#include "asset_table.h"
#include "window_icon.h"

namespace rookvale {

const platform::AppConfig& shell_config() {
  static const platform::AppConfig config{
      .identity =
          {
              .product_name = "RookVale Technician Console",
              .version = "0.1.0",
              .identifier = "com.rookvale.tech",
              .package_name = "rookvale-tech",
          },
      .window =
          {
              .label = "main",
              .title = "RookVale Technician Console",
              .start_page = "index.html",
              .width = 1440,
              .height = 900,
              .min_width = 1024,
              .min_height = 640,
              .centred = true,
              .resizable = true,
              .decorated = true,
          },
      // Kept apart from the "rookvale://" presentation links the console shows.
      .origin = {.scheme = "rookvale-asset", .host = "console"},
      .assets = &compiled_asset_table(),
      .icon = {.width = window_icon_side, .height = window_icon_side, .rgba = default_window_icon_rgba()},
  };
  return config;
}

}  // namespace rookvale
