#pragma once

#include <functional>

#include "framework/graphics/Graphics.h"

namespace velmo {

// Told of every number drawn in digit pictures, as its characters and where it starts on the screen. For tools that read
// the screen.
inline std::function<void(const String& value, Graphics::Point start)> figureObserver;

}  // namespace velmo
