#pragma once

#include "framework/base/Numeric.h"

// Numbers and roundings that the text classes share.
namespace velmo {

inline constexpr int kHorizontalAnchors = 0x07;
inline constexpr int kVerticalAnchors = 0x70;

// Inline pictures, pad buttons and font offsets are made for text of this size, and scale with it.
inline constexpr int kBaseFontSize = 12;

// The pixels that an extent touches, ignoring a sliver.
inline int CoveredPixels(float value) { return ToInt(value + 0.9f); }

}  // namespace velmo
