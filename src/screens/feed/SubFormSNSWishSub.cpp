/*
 * Runs the feed window. UpdateInfo reads the timeline, the wishes and the reviewers afresh, fills
 * rows for the active tab only and then works out the marks for what is new. A row's index is also
 * its index in reviews_, wishes_ or reviewers_, and the handlers for touches and selections rely
 * on that to open the right popup. Opening something sets dirty_, and the next Update clears the
 * marks.
 */
#include "screens/feed/SubFormSNSWishSub.h"

#include "framework/app/Canvas.h"
#include "park/rules/CompanyReport.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/WishData.h"
#include "screens/feed/SubFormReviewerInfoSub.h"
#include "screens/guests/Parts_FansSub.h"
#include "screens/guests/SubFormWishInfoSub.h"

namespace merrow {
namespace {

const CharaData& CharaOf(const ReviewerData* reviewer) { return Data::Chara[Require(reviewer).charaId]; }

bool IsChannelOpen() { return !Data::Menu[MenuData::ID_SNSCHANNEL].isLocked(); }

}  // namespace

// activeTab_ belongs to the base class, so it can't be set in the initializer list.
SubFormSNSWishSub::SubFormSNSWishSub(Tab initialTab, bool isTest) : isTest_(isTest) { activeTab_ = initialTab; }

int SubFormSNSWishSub::GetMenuState() {
  // Reviewers count only once the channel is open, so a locked channel alone doesn't make the feed
  // worth showing.
  const int rows = ListTimeline().Count() + ListOpenWishes().Count() + (IsChannelOpen() ? Data::Reviewer.Count() : 0);
  return rows > 0 ? 1 : 0;
}

// The feed scrolls up and down, whichever tab is shown.
int SubFormSNSWishSub::GetMouseWheelOrientation() const { return Canvas::kWheelVertical; }

bool SubFormSNSWishSub::Init() {
  MenuData& wishMenu = Data::Menu[MenuData::ID_WISHLIST];
  // Has to come before the tabs' visibility is worked out, as the next line reads the menu's lock
  // again.
  if (wishMenu.isLocked() && GetMenuState() > 0) wishMenu.Find(/*isNew=*/true);
  tabVisibles_ = {true, isTest_ || !wishMenu.isLocked(), isTest_ || IsChannelOpen()};
  for (int tab = 0; tab < kTabCount; ++tab) uidByKeyId_.Set(Key::ID{tab}, kTabUids[tab]);
  keyFocus_->isShowFinger_ = false;
  title_ = DialogData::Get(DialogData::TitleSNSWish, 0, CurrentParkName());
  parts_Fans_->Start(/*charaId=*/-1, /*completed=*/true);
  UpdateInfo(/*initialize=*/false);
  return SubFormSNSWish::Init();
}

void SubFormSNSWishSub::UpdateInfo(bool initialize) {
  reviews_ = ListTimeline(isTest_);
  wishes_ = ListOpenWishes(isTest_);
  reviewers_ = ListReviewers();
  // New entries are counted only the first time the timeline is shown. The tab must be recorded as
  // shown after this test, or the count would never be taken.
  if (activeTab_ == Tab::Timeline && !WasShown(Tab::Timeline)) {
    newCount_ = reviews_.Where([](const TimelineEntry& entry) { return entry->new_; }).Count();
  }
  tabDisplayeds_[Ordinal(activeTab_)] = true;

  // Everything is emptied first, whichever tab was active, so no rows or photos of the previous
  // tab remain.
  vacantText_ = nullptr;
  parts_Fans_->isPlayTimeLine_ = false;
  timelineRows_.Clear();
  wishRows_.Clear();
  channelRows_.Clear();
  parts_SNSPhoto_.Clear();
  if (activeTab_ == Tab::Timeline) FillTimeline();
  if (activeTab_ == Tab::Wish) FillWishes();
  if (activeTab_ == Tab::Channel) FillChannel();
  if (initialize) InitScrollList();
  UpdateNew();
}

void SubFormSNSWishSub::FillTimeline() {
  GotoTimeLineFrame(Timeline);
  if (reviews_.IsEmpty()) vacantText_ = DialogData::Get(DialogData::SNSWishVacant, 0, CurrentParkName());
  // From here reviewers_ runs parallel to reviews_, with one poster for each entry and repeats
  // included, in place of the full list of reviewers.
  reviewers_.Clear();
  for (const TimelineEntry& entry : reviews_) {
    timelineRows_.Add(TimelineRow::Of(*entry));
    reviewers_.Add(entry->GetReviewerData());
  }
}

void SubFormSNSWishSub::FillWishes() {
  // The test covers the whole table and not wishes_, which may be empty while wishes are still to
  // come. Only when every wish is completed does the fans' page appear; otherwise an empty list
  // gets the vacant text.
  if (!Data::Wish.Any([](const WishData& wish) { return !wish.IsCompleted(); })) {
    GotoTimeLineFrame(WishCompleted);
    parts_Fans_->PlayTimeLine();
    return;
  }
  GotoTimeLineFrame(Wish);
  if (wishes_.IsEmpty()) vacantText_ = DialogData::Get(DialogData::SNSWishVacant, 1);
  WishData::UpdateActiveWishFacilityIds();
  for (const WishData* wish : wishes_) wishRows_.Add(WishRow::Of(*wish));
}

void SubFormSNSWishSub::FillChannel() {
  GotoTimeLineFrame(Reviewer);
  List<int> charaIds;
  for (const ReviewerData* reviewer : reviewers_) charaIds.Add(reviewer->charaId);
  // The flags come back in the order of charaIds, which is that of reviewers_, so both can share
  // an index below.
  const Array<bool> inPark = FormUtil::GetCustomerInParkFlags(charaIds.ToArray());
  for (int i = 0; i < reviewers_.Count(); ++i) channelRows_.Add(ChannelRow::Of(*reviewers_[i], inPark[i]));
}

void SubFormSNSWishSub::UpdateNew() {
  std::array<List<bool>, kTabCount> marks;
  for (const TimelineEntry& entry : reviews_) marks[Ordinal(Tab::Timeline)].Add(entry->new_);
  for (const WishData* wish : wishes_) marks[Ordinal(Tab::Wish)].Add(wish->new_);
  for (const ReviewerData* reviewer : reviewers_) marks[Ordinal(Tab::Channel)].Add(CharaOf(reviewer).new_);
  // A tab is marked if any of its entries is new, while isNews_ keeps the active tab's marks one
  // by one for its rows.
  for (int tab = 0; tab < kTabCount; ++tab) tabNews_[tab] = marks[tab].Contains(true);
  isNews_ = marks[Ordinal(activeTab_)];
}

void SubFormSNSWishSub::OnInitModuleParts_SNSPhoto(Parts_SNSPhotoSub& panel, int row) {
  panel.Start(*reviews_[row], Parts_SNSPhotoSub::Mode::Timeline);
}

bool SubFormSNSWishSub::Update() {
  // The flag is cleared as it is read, so one request to go back is tried once, even if SelectBack
  // refuses.
  if (std::exchange(isBackPassedOn_, false) && SelectBack()) return true;
  MoveFocusToActiveList();
  if (update_ == 0 && WishData::UpdateGeneralWish(/*periodic=*/false) > 0) UpdateInfo(/*initialize=*/true);
  // The handlers only set dirty_. The tables are cleared here in one go, however many entries were
  // opened.
  if (std::exchange(dirty_, false)) {
    AppData::DeleteNew(Data::Wish);
    AppData::DeleteNew(Data::Chara);
    UpdateNew();
  }
  if (newCount_ > 0) UpdatePromotion();
  return SubFormSNSWish::Update();
}

void SubFormSNSWishSub::MoveFocusToActiveList() {
  const int focused = keyFocus_->GetFocusUId();
  const int active = kListUids[Ordinal(activeTab_)];
  // Only focus resting on another tab's list is moved. With Wish active, focus on 87 goes to 6,
  // but focus on a tab such as 222 stays.
  if (focused != active && std::ranges::count(kListUids, focused) > 0) keyFocus_->ResetFocus(active);
}

bool SubFormSNSWishSub::OnTouch(Key::ID key) {
  if (const int tab = Ordinal(key); tab < kTabCount && Tab{tab} != activeTab_) {
    apdat_.PlaySe(Se::Click);
    // Set before UpdateInfo, which fills whatever tab is active. A touch on the tab already shown
    // skips all this and goes to the base.
    activeTab_ = Tab{tab};
    UpdateInfo(/*initialize=*/true);
    keyFocus_->ResetFocus();
  }
  return SubFormSNSWish::OnTouch(key);
}

bool SubFormSNSWishSub::OnTouch(CUSTOM_KEY_ID key) {
  if (activeTab_ == Tab::Timeline) ShowReviewerInfo(Ordinal(key) - Ordinal(CUSTOM_KEY_ID::SNS_LINK_BUTTON));
  return SubFormSNSWish::OnTouch(key);
}

bool SubFormSNSWishSub::OnSelectedScrollList(int id) {
  if (activeTab_ == Tab::Timeline) ShowReviewerInfo(id);
  if (activeTab_ == Tab::Wish) ShowWishInfo(id);
  if (activeTab_ == Tab::Channel) ShowChannel(id);
  return false;
}

void SubFormSNSWishSub::ShowReviewerInfo(int index) {
  // The index may come from any custom key less SNS_LINK_BUTTON, so it can be negative or too
  // large.
  if (index < 0 || index >= reviews_.Count()) return;
  SnsData& entry = *reviews_[index];
  entry.new_ = false;
  dirty_ = true;
  // The entry has lost its mark by now, even if it has nothing to open: only a completed review of
  // the Normal type leads to the reviewer.
  if (entry.type_ != SnsData::Type::Normal || !entry.IsCompleted()) return;
  apdat_.PlaySe(Se::Click);
  Push(New<SubFormReviewerInfoSub>(entry.reviewerId, entry.id));
}

void SubFormSNSWishSub::ShowWishInfo(int index) {
  if (index < 0 || index >= wishes_.Count()) return;
  List<int> wishIds;
  for (const WishData* wish : wishes_) wishIds.Add(wish->id);
  apdat_.PlaySe(Se::Click);
  Push(New<SubFormWishInfoSub>(wishIds, index));
  dirty_ = true;
}

void SubFormSNSWishSub::ShowChannel(int index) {
  // The range is tested first, since CharaOf needs a valid index.
  if (index < 0 || index >= reviewers_.Count() || !CharaOf(reviewers_[index]).isFound()) return;
  List<int> foundIds;
  for (const ReviewerData* reviewer : reviewers_) {
    if (CharaOf(reviewer).isFound()) foundIds.Add(reviewer->id);
  }
  apdat_.PlaySe(Se::Click);
  // The popup gets only reviewers already found, so the row has to be turned into a place in that
  // shorter list. With ids 4, 7 and 9, where 7 isn't found, row 2 becomes index 1.
  Push(New<SubFormReviewerInfoSub>(foundIds, foundIds.IndexOf(reviewers_[index]->id)));
  dirty_ = true;
}

void SubFormSNSWishSub::OnFinish() {
  // Only tabs that were shown while the form was open are passed as read.
  MarkFeedRead(WasShown(Tab::Timeline), WasShown(Tab::Wish), WasShown(Tab::Channel));
}

}  // namespace merrow
