#pragma once

#include <cstdint>

namespace velmo {

/// Starts SDL subsystems (SDL_INIT_* flags), true when they run. SDL is never let take SIGINT or SIGTERM: it would turn
/// them into a quit event that only a real window's event queue hears, so that a headless run could not be stopped.
/// The game's frame loop answers those signals itself.
bool StartSdlSubsystems(uint32_t flags);

}  // namespace velmo
