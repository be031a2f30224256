/*
 * Loads one reviewer at a time into the bound fields and handles the moves between pages, grid and
 * detail view. UpdateInfo rebuilds everything that belongs to a page, and each list it fills
 * follows the order of currentReviews_, so a cell number works for all of them. Choosing a posted
 * photo collects the completed reviews in detailIds_, which StepDetail walks through. The marks
 * for new photos are cleared as a page is left, either by turning it or by finishing the form.
 */
#include "screens/feed/SubFormReviewerInfoSub.h"

#include "framework/app/Canvas.h"
#include "framework/data/StringUtil.h"
#include "park/rules/Timeline.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/WishTextData.h"

namespace merrow {

SubFormReviewerInfoSub::SubFormReviewerInfoSub(List<int> reviewerIds, int index)
    : reviewerIds_(std::move(reviewerIds)) {
  maxPage_ = reviewerIds_.Count();
  // An index out of range opens the first page. UpdateInfo reads reviewerIds_[pageNum_] without a
  // test, so the list must hold at least one id.
  pageNum_ = index >= 0 && index < maxPage_ ? index : 0;
}

SubFormReviewerInfoSub::SubFormReviewerInfoSub(int reviewerId, int reviewId)
    : SubFormReviewerInfoSub(List<int>{reviewerId}, 0) {
  defaultReviewId_ = reviewId;
}

// The photos scroll up and down; the arrows to the sides turn to the next reviewer.
int SubFormReviewerInfoSub::GetMouseWheelOrientation() const { return Canvas::kWheelVertical; }

bool SubFormReviewerInfoSub::Init() {
  // Going back closes the detail view first.
  IsCloseBySoftKeyModoru = false;
  UpdateInfo();
  return SubFormReviewerInfo::Init();
}

void SubFormReviewerInfoSub::UpdateInfo() {
  detailVisible_ = false;
  currentReviewer_ = &Data::Reviewer[reviewerIds_[pageNum_]];
  CharaData& chara = Data::Chara[currentReviewer_->charaId];
  chara.deleteNew_ = true;
  currentReviews_ = ListReviewsOf(currentReviewer_->id);
  initialSelectedId_ = currentReviews_.IndexOf(Data::Sns.Find(defaultReviewId_));

  title_ = DialogData::Get(DialogData::TitleReviewerInfo);
  charaName_ = chara.name;
  charaImgId_ = chara.imgId;
  explain_ = currentReviewer_->explain;
  inPark_ = FormUtil::GetCustomerInParkNum(chara.id) > 0;
  okNum_ = currentReviews_.Where([](const SnsData* review) { return review->IsCompleted(); }).Count();
  totalNum_ = currentReviews_.Count();
  isCompleted_ = currentReviewer_->IsCompleted();

  isNews_.Clear();
  facilityNames_.Clear();
  for (const SnsData* review : currentReviews_) {
    isNews_.Add(review->PhotoNew);
    facilityNames_.Add(review->GetTargetName(/*mask=*/true));
  }
  InitScrollList();
  // Let go of the old panels, which were started with the previous page's reviews.
  parts_SNSPhoto_.Clear();
}

void SubFormReviewerInfoSub::OnInitModuleParts_SNSPhoto(Parts_SNSPhotoSub& panel, int cell) {
  panel.Start(*currentReviews_[cell], Parts_SNSPhotoSub::Mode::ReviewerInfo);
}

void SubFormReviewerInfoSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  // This must come before UpdateInfo: pageNum_ may have moved on, but currentReviewer_ is still
  // the one being left.
  Require(currentReviewer_).DeletePhotoNew();
  UpdateInfo();
  SubFormReviewerInfo::UpdatePage();
}

void SubFormReviewerInfoSub::OnLoopedKeyFocus(Key::ID key) {
  if (!Key::IsSideways(key) || maxPage_ < 2) return;
  const bool back = key == Key::ID::LEFT;
  // Adding maxPage_ - 1 steps back without going negative: with 4 pages, 0 becomes 3, and forward
  // from 3 gives 4 % 4 = 0.
  pageNum_ = (pageNum_ + (back ? maxPage_ - 1 : 1)) % maxPage_;
  UpdatePage();
  // Coming back, the cursor enters at the right end of the top row, cell 2, if at least three
  // photos fill that row. Otherwise it takes cell 0.
  ListAt().SetKeyFocusId(back && currentReviews_.Count() >= kColumns ? kColumns - 1 : 0);
  ListAt().SetScroll(0);
}

bool SubFormReviewerInfoSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= currentReviews_.Count() || !currentReviews_[id]->IsCompleted()) return false;
  detailIds_.Clear();
  for (const SnsData* review : currentReviews_) {
    if (review->IsCompleted()) detailIds_.Add(review->id);
  }
  // The position counts completed reviews only: if cells 0, 2 and 3 are posted, choosing cell 2
  // gives 1.
  detailIndex_ = detailIds_.IndexOf(currentReviews_[id]->id);
  apdat_.PlaySe(Se::Click);
  UpdateDetail();
  // Save the cursor before the focus moves to the photo, so that CloseDetail can restore it.
  prevKeyFocus_ = ListAt().KeyFocusId();
  keyFocus_->ResetFocus(kPostedPhoto);
  return false;
}

void SubFormReviewerInfoSub::StepDetail(int step) {
  // Left and right still arrive from the focused photo when an arrow is hidden, so the step is
  // held within the list.
  detailIndex_ = AppData::Clamp(detailIndex_ + step, 0, detailIds_.Count() - 1);
  apdat_.PlaySe(Se::Click);
  UpdateDetail();
}

void SubFormReviewerInfoSub::UpdateDetail() {
  if (detailIndex_ < 0 || detailIndex_ >= detailIds_.Count()) return;
  const SnsData& review = Data::Sns[detailIds_[detailIndex_]];
  Parts_PostedPhoto_->Start(review, Parts_SNSPhotoSub::Mode::ReviewerInfo, /*restartOk=*/true);
  detailVisible_ = true;
  photoName_ = review.GetTargetName(/*mask=*/false);
  // A review whose words are missing shows none, rather than the words of the one before.
  const WishTextData* comment = Data::WishText.Find(review.commentId);
  photoText_ = comment ? StringUtil::Replace(StringUtil::Replace(comment->snsPhoto, photoName_), u"<r>", comment->word)
                       : String(u"");
  photoYear_ = review.Year();
  photoSeasonFrame_ = review.Season();
  // The first of three photos shows only the next arrow, and a single photo shows neither.
  arrowVisibles_ = {detailIndex_ > 0, detailIndex_ < detailIds_.Count() - 1};
}

void SubFormReviewerInfoSub::CloseDetail() {
  detailVisible_ = false;
  keyFocus_->ResetFocus();
  ListAt().SetKeyFocus(prevKeyFocus_);
}

bool SubFormReviewerInfoSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == kCloseDetailKey || key == Key::ID::SOFT2 || key == Key::ID::BACK) {
    apdat_.PlaySe(Se::Cancel);
    // With the grid showing there is no detail view to close, so the answer is given here and the
    // base doesn't see the key.
    if (!detailVisible_) return true;
    CloseDetail();
  } else if (key == kPreviousPhotoKey || key == kNextPhotoKey) {
    StepDetail(key == kNextPhotoKey ? 1 : -1);
  }
  return SubFormReviewerInfo::OnTouch(key);
}

// UpdatePage has dealt with the pages turned away from, which leaves the one still open.
void SubFormReviewerInfoSub::OnFinish() { Require(currentReviewer_).DeletePhotoNew(); }

}  // namespace merrow
