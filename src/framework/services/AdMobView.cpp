/*
 * Gives the banner's height in rendering pixels and stores a new position, using state that the
 * AdMobView objects share.
 */
#include "framework/services/AdMobView.h"

#include "framework/app/Canvas.h"
#include "framework/base/DisplayMetrics.h"
#include "framework/services/Bridge.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {

int AdMobView::GetAdHeight() {
  // A banner of this size chooses its own height.
  constexpr int kAdaptiveSize = 4;
  constexpr float kStandardHeightPoints = 50;
  if (Config::AD_SIZE == kAdaptiveSize) {
    // Asked anew at each call, since the banner sets it; without a banner it is 0.
    adHeight_ = admob_ ? bridge::Call([](Plugin&) { return admob_->GetAdHeight(); }) : 0;
  } else if (!adHeight_) {
    // Kept in device pixels: density 3 gives 150, and a resolution ratio of 50 then returns 75.
    adHeight_ = ToInt(kStandardHeightPoints * DisplayMetrics::Density());
  }
  return bridge::ToRenderPixels(*adHeight_);
}

void AdMobView::SetAdmobPosition(int position) {
  VelmoPlugin::PutPreference(u"ADMOB_POSITION", Bytes::From(std::to_string(position)));
  Canvas::GetInstance().RemoveAdMobView();
}

}  // namespace velmo
