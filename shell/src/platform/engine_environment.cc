#include "engine_environment.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine_variables.h"

namespace rookvale::platform {

namespace {

// Workaround for WebKitGTK 2.50 (Debian's 2.50.x): creating the web context probes the
// DMA-BUF renderer (four eglInitialize calls, about 90 ms under Mesa's software
// rasteriser) before any engine process is started, although the console paints on the
// processor (hardware acceleration never). With the shared-memory renderer the context
// takes 1-3 ms and the EGL set-up overlaps the web process's start (bench/shell-mount.sh:
// mount 388 -> 310 ms on 15 cores, 413 -> 351 ms on two). Can go once the engine skips
// that probe when acceleration is never used.
constexpr EngineVariable shared_memory_renderer{"WEBKIT_DISABLE_DMABUF_RENDERER", "1"};

// Every collection of the web process's script heap is a full one. A section's view lives
// through the engine's young collections and then goes with the next switch; with the
// generational collector what it leaves (its elements, and the engine's memory behind
// them) waits for a full collection, which in a busy stretch comes only once the script
// heap has grown by twice its size. Switching through every section, the web process grew
// 10.6 MB per 1,000 switches (low points 94 to 124 MB); with full collections only, 1.7
// (72 to 76 MB), in pauses of under 10 ms, as the young ones (bench/soak.mjs --mix switch).
constexpr EngineVariable full_collections_only{"JSC_useGenerationalGC", "0"};

// Blocks of 1 MB and more are mapped on their own and given back when freed. Otherwise the C
// library raises its mapping threshold each time such a block is freed, and the next ones
// (the session window's 1280 by 720 stage, the engine's drawing of it) stay in its heaps
// once freed: over a day of session windows the web process held 20 to 40 MB more for
// minutes at a time (bench/soak.mjs, the day's low points: 77 to 118 MB in 17 runs; with
// the threshold fixed, 74 to 87 in 8 runs of 10). It is read when a process starts, so it
// reaches the engine's processes only.
constexpr EngineVariable fixed_mapping_threshold{"GLIBC_TUNABLES", "glibc.malloc.mmap_threshold=1048576"};

// The engine's last compiler tier (FTL) is left out. With it the web process climbed through
// a long day in steps of 5 to 10 MB, late and at random: 0.5 to 2.5 MB per 1,000 actions
// (low points 69 to 83 MB, 7 runs); without it -0.9 to 0.3, its low points level at 66 to
// 70 MB (5 runs, bench/soak.mjs). The tiers below it serve the console as fast: section
// switches took the same (bench/section-switch.sh).
constexpr EngineVariable no_last_compiler_tier{"JSC_useFTLJIT", "0"};

EngineEnvironment& decided() {
  static EngineEnvironment environment;
  return environment;
}

std::optional<std::string_view> user_value(std::string_view name) {
  const char* value = g_getenv(std::string{name}.c_str());
  return value == nullptr ? std::nullopt : std::optional<std::string_view>{value};
}

}  // namespace

void set_engine_environment() {
  constexpr std::array wanted{shared_memory_renderer, full_collections_only, fixed_mapping_threshold,
                              no_last_compiler_tier};
  decided() = EngineEnvironment::decide(wanted, user_value);
  for (const auto& variable : decided().to_set()) {
    g_setenv(std::string{variable.name}.c_str(), std::string{variable.value}.c_str(), TRUE);
  }
}

void give_users_environment(GAppLaunchContext* context) {
  for (const auto name : decided().to_unset_for_launched_programs()) {
    g_app_launch_context_unsetenv(context, std::string{name}.c_str());
  }
}

}  // namespace rookvale::platform
