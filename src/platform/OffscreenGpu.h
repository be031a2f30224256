#pragma once

#include "platform/Window.h"

namespace velmo {

/// Installs a real GPU that draws into a hidden picture of this size, for tests and tools that read pixels back. It
/// needs no display. Throws std::runtime_error when there is no usable GPU.
void InstallOffscreenGpu(PixelSize size);

/// Uninstalls the offscreen GPU and gives back its hidden window and the video subsystem it holds.
void ReleaseOffscreenGpu();

}  // namespace velmo
