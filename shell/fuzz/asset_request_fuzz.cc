// libFuzzer target: any address at all gets a defined answer from the compiled-in table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "asset_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view address{reinterpret_cast<const char*>(data), size};
  const auto response =
      rookvale::answer_asset_request(address, rookvale::compiled_asset_table(), "rookvale-asset://console");
  // The compiled table is sound, so every answer is a 200 with both headers.
  if (response.status != 200 || response.header("Content-Type").empty() ||
      response.header("Access-Control-Allow-Origin") != "rookvale-asset://console") {
    std::abort();
  }
  return 0;
}
