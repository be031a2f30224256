#pragma once

#include "ui/surfaces/GameView.h"
#include "ui/widgets/View.h"

namespace merrow {

// How far a piece of this width, centred across the screen at its bottom, reaches under the soft key in the bottom
// right corner: zero or less when it stands clear of it.
inline int ReachUnderRightSoftKey(int width) {
  const int keyLeft = View::Width() - GameView::GetInstance().GetSideSoftWidth();
  return (View::Width() + width) / 2 - keyLeft;
}

}  // namespace merrow
