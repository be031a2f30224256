#pragma once

#include <optional>
#include <string>

#include "platform/Window.h"

namespace velmo {

struct WindowOptions {
  std::string title;
  /// Without one, `FirstWindowSize` of the desktop.
  std::optional<PixelSize> size = {};
  bool fullscreen = false;
};

/// Opens the real window with an OpenGL ES 3.0 context, and installs it and its GPU. Throws std::runtime_error, with
/// one line fit to show the player, when there is no display or no usable GPU.
void OpenDesktopWindow(const WindowOptions& options);

/// Releases the GPU and closes the window; the headless window and the null GPU take over.
void CloseDesktopWindow();

/// The largest whole multiple of 426 x 266 that fits, and at least that.
PixelSize FirstWindowSize(PixelSize desktop);

}  // namespace velmo
