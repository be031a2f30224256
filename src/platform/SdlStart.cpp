/*
 * Starts SDL subsystems after setting the hint they read while starting.
 */
#include "platform/SdlStart.h"

#include <SDL.h>

namespace velmo {

bool StartSdlSubsystems(uint32_t flags) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(flags) == 0;
}

}  // namespace velmo
