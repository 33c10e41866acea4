// The engine's environment: variables the shell sets for WebKit when the user has not,
// and taken back for the programs the shell launches.
#pragma once

#include <gio/gio.h>

namespace rookvale::platform {

/// Sets, in the shell's own environment, the engine variables the user has not set. Call
/// once on the main thread before the toolkit starts (no other thread may read the
/// environment meanwhile); the engine's processes inherit them.
void set_engine_environment();

/// Makes a program launched through `context` start with the user's environment: the
/// variables `set_engine_environment` set are taken out again.
void give_users_environment(GAppLaunchContext* context);

}  // namespace rookvale::platform
