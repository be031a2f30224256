/*
 * Registers the feed's screens by name and defines the makers for the pop-ups that are opened with
 * an argument. Such a pop-up is reached in two ways, through its FeedScreen member by code that
 * has an id to pass, and through its entry in the list, which wraps the same maker with a sample.
 */
#include "screens/feed/FeedScreens.h"

#include "park/rules/Timeline.h"
#include "park/tables/ReviewerData.h"
#include "screens/feed/SubFormNewReviewerPopupSub.h"
#include "screens/feed/SubFormPromotionPopupSub.h"
#include "screens/feed/SubFormReviewBarSub.h"
#include "screens/feed/SubFormReviewConfirmationSub.h"
#include "screens/feed/SubFormReviewerCompleteSub.h"
#include "screens/feed/SubFormReviewerInfoSub.h"
#include "screens/feed/SubFormSNSPhotoPopupSub.h"
#include "screens/feed/SubFormSNSSub.h"
#include "screens/feed/SubFormSNSWishSub.h"

namespace merrow {
namespace {

// A pop-up about one row; its sample is about the first.
ScreenEntry PopupAboutRow(const ScreenMaker<Ref<MyFormBase>(int)>& maker) {
  // The lambda holds a reference to the maker, not a copy, so the maker must live as long as the
  // entry. The static members of FeedScreen do; a temporary would not.
  return ScreenWith(maker, [&maker] { return maker(0); });
}

// The ids are gathered when the sample is opened and not when the list is built, so they follow
// what ListReviewers() returns at that time.
Ref<MyFormBase> EveryReviewer() {
  List<int> ids;
  for (const ReviewerData* reviewer : ListReviewers()) ids.Add(reviewer->id);
  return New<SubFormReviewerInfoSub>(ids, 0);
}

}  // namespace

const decltype(FeedScreen::NewReviewerPopup) FeedScreen::NewReviewerPopup{u"NewReviewerPopup",
                                                                          NewScreen<SubFormNewReviewerPopupSub>};
const decltype(FeedScreen::SNSPhotoPopup) FeedScreen::SNSPhotoPopup{u"SNSPhotoPopup",
                                                                    NewScreen<SubFormSNSPhotoPopupSub>};
const decltype(FeedScreen::ReviewerComplete) FeedScreen::ReviewerComplete{u"ReviewerComplete",
                                                                          NewScreen<SubFormReviewerCompleteSub>};

List<ScreenEntry> FeedScreens() {
  return {
      PlainScreen<SubFormReviewBarSub>(u"ReviewBar", ScreenEntry::Home::FrontOverlay),
      PlainScreen<SubFormPromotionPopupSub>(u"PromotionPopup"),
      PlainScreen<SubFormSNSWishSub>(u"SNSWish"),
      PlainScreen<SubFormSNSSub>(u"SNS"),
      PlainScreen<SubFormReviewConfirmationSub>(u"ReviewConfirmation"),
      {.name = u"ReviewerInfo", .sample = EveryReviewer},
      PopupAboutRow(FeedScreen::NewReviewerPopup),
      PopupAboutRow(FeedScreen::SNSPhotoPopup),
      PopupAboutRow(FeedScreen::ReviewerComplete),
  };
}

}  // namespace merrow
