/*
 * Runs the popup for one review. FirstUpdate sets the texts, the photo and the range of the gauge;
 * Advance then moves the gauge while the timeline is held on Gauge. When the fluctuation runs out
 * the timeline plays on, and its events sound the sparkle, show the photo and set isFixed_.
 */
#include "screens/feed/SubFormSNSPhotoPopupSub.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/SnsData.h"

namespace merrow {

SubFormSNSPhotoPopupSub::SubFormSNSPhotoPopupSub(int reviewId)
    : SubFormSNSPhotoPopup(FIXED_SPAN), review_(Data::Sns[reviewId]) {}

void SubFormSNSPhotoPopupSub::FirstUpdate() {
  apdat_.PlayJingleEx(Jingle::Joy3);
  title_ = Data::Chara[Data::Reviewer[review_.reviewerId].charaId].name;
  targetName_ = review_.GetTargetName(/*mask=*/false);
  parts_SNSPhoto_->Start(review_, Parts_SNSPhotoSub::Mode::Popup);
  // Experience already includes ExpPlus, so the start is found by subtraction, and the end is
  // never below the required amount. With Experience 8, ExpPlus 3 and requiredExp 10, the gauge
  // runs from 5 to 10.
  expValues_ = {std::max(0, review_.Experience - review_.ExpPlus), std::max(review_.requiredExp, review_.Experience)};
  fluctuation_.Start({expValues_});
}

void SubFormSNSPhotoPopupSub::Advance() {
  if (IsOnTimeLineFrame(Gauge)) UpdateGauge();
  SubFormSNSPhotoPopup::Advance();
}

void SubFormSNSPhotoPopupSub::UpdateGauge() {
  fluctuation_.Update();
  // With no current values there is no First() to read, so the gauge keeps its last figures.
  if (!fluctuation_.CurrentValues().IsEmpty()) {
    gaugeValue_ = Parts_SNSPhotoSub::GaugeFraction(expValues_.from, review_.requiredExp);
    gaugePlus_ = Parts_SNSPhotoSub::GaugeFraction(fluctuation_.CurrentValues().First(), review_.requiredExp);
  }
  gaugeVisible_ = fluctuation_.Count() > 0;
  if (!gaugeVisible_) PlayTimeLine();
}

void SubFormSNSPhotoPopupSub::OnTimeLineEvent(int eventId) {
  if (eventId == Flash) apdat_.PlaySe(Se::Sparkle);
  if (eventId == Change) parts_SNSPhoto_->SetPhotoVisible(true);
  if (eventId == Fixed) isFixed_ = true;
}

void SubFormSNSPhotoPopupSub::OnDrawPlus(const OnDrawData& at) { fluctuation_.DrawPlus(at.g, at.x, at.y, 0); }

}  // namespace merrow
