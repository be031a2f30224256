/*
 * Plays a jingle on the first update, holds back the return key for a while and opens the share
 * page from the button.
 */
#include "screens/feed/SubFormReviewConfirmationSub.h"

#include "framework/app/Canvas.h"
#include "park/state/AppData.h"
#include "park/util/MyConfig.h"
#include "ui/layout/Elements.h"

namespace merrow {

bool SubFormReviewConfirmationSub::Update() {
  if (frameCnt_ == 0) apdat_.PlayJingle(Jingle::HappyShort);
  frameCnt_ = std::min(frameCnt_ + 1, FIXED_SPAN);
  // With FIXED_SPAN at 60, updates 1 to 59 leave the key empty.
  defaultSoftId2_ = frameCnt_ < FIXED_SPAN ? SOFT::NONE : SOFT::MODORU;
  return SubFormReviewConfirmation::Update();
}

bool SubFormReviewConfirmationSub::OnTouch(Key::ID key) {
  if (key != kReviewKey) return SubFormReviewConfirmation::OnTouch(key);
  Canvas::OpenBrowser(Jp() ? MyConfig::SHARE_URL_JP() : MyConfig::SHARE_URL_EN());
  return true;
}

}  // namespace merrow
