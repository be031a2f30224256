/*
 * Feeds the bar's bound fields from the game's state and turns its two keys into new forms.
 * SetNumber and UpdatePromotion store values that the layout then shows, so they have to be called
 * again when the counts change. Drawing and touches both depend on IsInService, which is asked
 * afresh each time.
 */
#include "screens/feed/SubFormReviewBarSub.h"

#include "framework/app/Canvas.h"
#include "framework/app/Joystick.h"
#include "framework/data/Config.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AreaSystem.h"
#include "screens/feed/SubFormPromotionPopupSub.h"
#include "screens/feed/SubFormSNSWishSub.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/FormUtil.h"

namespace merrow {
namespace {

constexpr int kDimmed = 128;

bool HasPadShortcut() { return Config::IsConsole() && ParkHost::Current().IsMainState(); }

}  // namespace

SubFormReviewBarSub::SubFormReviewBarSub() {
  isPortrait_ = FormUtil::IsPortrait();
  UpdatePromotion();
}

void SubFormReviewBarSub::SetNumber(int num) {
  num_ = num;
  numVisible_ = num > 0;
  reviewButtonFrame_ = numVisible_ ? 1 : 0;
}

void SubFormReviewBarSub::UpdatePromotion() {
  // The saved value is 0 while a promotion runs.
  const bool isRunning = S::Int(SAVEI_IS_FEVER_BY_PROMOTION) == 0;
  promoNum_ = apdat_.GetPromotionTicketsStock();
  // Three tickets with no promotion running show the button. If one can't start now, it is drawn
  // at 128 and refuses touch.
  promoVisible_ = !isRunning && promoNum_ > 0;
  promoEnable_ = AreaSystem::CanStartPromotionalFever();
  promoBrightness_ = promoEnable_ ? kOpaque : kDimmed;
}

bool SubFormReviewBarSub::IsInService() const {
  const int state = ParkHost::Current().ParkState();
  return apdat_.IsTopFormGame() && (state == ParkHost::STATE_MAIN || state == ParkHost::STATE_INFO_CHANGE);
}

bool SubFormReviewBarSub::Update() {
  SubFormReviewBar::Update();
  // The pad button goes through OnTouch, so it obeys the same IsInService test as a finger.
  if (HasPadShortcut() && canvas_.GetCurrentInputDevice() == Canvas::InputDevices::Keyboard &&
      canvas_.CheckKeyPulse(Canvas::KEY_ZL))
    OnTouch(kFeedKey);
  return true;
}

void SubFormReviewBarSub::Draw(Graphics& g) {
  if (!IsInService()) return DrawNothing();
  SubFormReviewBar::Draw(g);

  constexpr int kGlyphInset = 8, kGlyphScale = 80;
  if (HasPadShortcut()) Joystick::ShowButton(g, Joystick::Buttons::ZL, kFeedX + kGlyphInset, kGlyphInset, kGlyphScale);
}

bool SubFormReviewBarSub::OnTouch(Key::ID key) {
  if (key == kFeedKey && IsInService()) {
    // The start condition is asked again here, because promoEnable_ only holds the answer from the
    // last UpdatePromotion.
    formMan_.Push(New<SubFormSNSWishSub>(SubFormSNSWish::Tab::Timeline));
  } else if (key == kPromotionKey && IsInService() && AreaSystem::CanStartPromotionalFever()) {
    formMan_.Push(New<SubFormPromotionPopupSub>());
  }
  return SubFormReviewBar::OnTouch(key);
}

// Flipping this one flag is enough, since both arrangements are already declared.
void SubFormReviewBarSub::OnChangedScreenSize() { isPortrait_ = FormUtil::IsPortrait(); }

}  // namespace merrow
