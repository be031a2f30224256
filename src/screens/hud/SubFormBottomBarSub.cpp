/*
 * On each update, colours the price by whether the park can pay it and moves the bar one step up
 * towards its resting place.
 */
#include "screens/hud/SubFormBottomBarSub.h"

#include "framework/data/Graph.h"
#include "park/state/AppData.h"
#include "park/util/Define.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

// Below the bottom of the screen.
constexpr int kStartY = 80, kFixedY = 11;

}  // namespace

SubFormBottomBarSub::SubFormBottomBarSub() { baseY_ = kStartY; }

// Uses the final offset rather than baseY_, so the answer is the same during the slide.
int SubFormBottomBarSub::RestingTop() const { return topY_ + View::Height() - kBarHeight + kFixedY; }

bool SubFormBottomBarSub::Update() {
  const auto& rgb = apdat_.CheckMoney(buildCost_) ? Define::TEXT_COLOR_BLACK : Define::TEXT_COLOR_RED;
  buildCostColor_ = Rgb(rgb[0], rgb[1], rgb[2]);
  baseY_ = Graph::Easing(kStartY, kFixedY, FIXED_SPAN, frameCnt_, 0);
  // Stops at FIXED_SPAN, which holds the bar at its end position.
  frameCnt_ = std::min(frameCnt_ + 1, FIXED_SPAN);
  return SubFormBottomBar::Update();
}

}  // namespace merrow
