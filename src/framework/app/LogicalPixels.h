#pragma once

#include "framework/app/IApplication.h"

namespace velmo {

// A length in the window's pixels, in the logical units that forms draw in at the application's current scale.
inline float ToLogical(int pixels) { return static_cast<float>(pixels * 100) / IApplication::GetScaleRatio(); }

}  // namespace velmo
