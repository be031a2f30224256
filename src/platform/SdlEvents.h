#pragma once

#include <cstdint>
#include <vector>

#include "platform/Window.h"

union SDL_Event;

namespace velmo {

/// What a translation needs to know of the window.
struct SdlEventSpace {
  /// In the units of mouse events.
  PixelSize window;
  PixelSize screen;
  bool textInput;
  /// When the event came, in Clock::MonotonicMillis.
  int64_t atMillis = 0;
};

/// Appends what the event means to the game, if anything. Opens and closes pads as they come and go.
void TranslateSdlEvent(const SDL_Event& event, const SdlEventSpace& space, std::vector<WindowEvent>& out);

}  // namespace velmo
