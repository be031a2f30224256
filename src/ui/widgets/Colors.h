#pragma once

#include "framework/graphics/Argb.h"

// The colours that many screens share.
namespace merrow {

using velmo::AlphaOf;
using velmo::BlueOf;
using velmo::GreenOf;
using velmo::RedOf;
using velmo::Rgb;
using velmo::WithAlpha;

inline constexpr int kOpaque = 255;
inline constexpr int kBlack = Rgb(0, 0, 0);
inline constexpr int kWhite = Rgb(255, 255, 255);
// The dark grey of most texts on the cream panels.
inline constexpr int kInk = Rgb(32, 32, 32);
// Behind the selected row of most lists.
inline constexpr int kSelectionYellow = Rgb(254, 219, 49);

}  // namespace merrow
