#pragma once

#include <optional>
#include <string>

#include "platform/Window.h"

namespace velmo {

struct WindowOptions {
  std::string title;
  /// Without one, `FirstWindowSize` of the desktop; one larger than the desktop is `FittedWindowSize`.
  std::optional<PixelSize> size = {};
  bool fullscreen = false;
};

/// Opens the real window with an OpenGL ES 3.0 context, and installs it and its GPU. Throws std::runtime_error, with
/// one line fit to show the player, when there is no display or no usable GPU.
void OpenDesktopWindow(const WindowOptions& options);

/// Releases the GPU and closes the window; the headless window and the null GPU take over.
void CloseDesktopWindow();

/// The asked size where it fits the desktop; else scaled down, its aspect kept, until it does, but never below the
/// least screen. An unknown (empty) desktop keeps the asked size.
PixelSize FittedWindowSize(PixelSize asked, PixelSize desktop);

/// The largest whole multiple of 426 x 266 that fits, and at least that.
PixelSize FirstWindowSize(PixelSize desktop);

}  // namespace velmo
