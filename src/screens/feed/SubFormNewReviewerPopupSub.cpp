/*
 * Picks the reviewer to announce in the constructor, then fills in the texts and plays the sounds
 * as the show runs. Without a reviewer the first update closes the pop-up before anything is
 * filled in.
 */
#include "screens/feed/SubFormNewReviewerPopupSub.h"

#include "park/rules/CompanyReport.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/ReviewerData.h"

namespace merrow {
namespace {

const ReviewerData* TakeFirstRequest() {
  for (const ReviewerData& reviewer : Data::Reviewer) {
    // The request is cleared in the same step that finds it, so each pop-up takes one reviewer and
    // the next call moves on to the next request.
    if (std::exchange(Data::Chara[reviewer.charaId].RequestNewCustomer, false)) return &reviewer;
  }
  return nullptr;
}

}  // namespace

SubFormNewReviewerPopupSub::SubFormNewReviewerPopupSub(int reviewerId)
    : SubFormNewReviewerPopup(FIXED_SPAN),
      reviewer_(reviewerId == kFirstRequested ? TakeFirstRequest() : Data::Reviewer.Find(reviewerId)) {}

void SubFormNewReviewerPopupSub::FirstUpdate() {
  if (!reviewer_) {
    Close();
    return;
  }
  apdat_.PlayJingleEx(Se::Open2);
  apdat_.PlayJingleEx(Jingle::Samba);
  const CharaData& chara = Data::Chara[reviewer_->charaId];
  title_ = LT(u"新しいSNSレビュアー");
  name_ = chara.name;
  text_ = LT(u"<0>に<br>やって来るかも", CurrentParkName());
  comment_ = chara.explain;
  charaImgId_ = chara.imgId;
}

void SubFormNewReviewerPopupSub::OnTimeLineEvent(int eventId) {
  if (eventId == Change) apdat_.PlaySe(Se::Sparkle);
  if (eventId == Fixed) {
    // Touches are accepted from here on, if the span has not run out before.
    apdat_.PlaySe(Se::Idea);
    isFixed_ = true;
  }
}

}  // namespace merrow
