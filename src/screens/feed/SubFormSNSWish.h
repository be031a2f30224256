#pragma once

#include "screens/feed/FeedRows.h"
#include "screens/feed/Parts_SNSPhotoSub.h"

namespace merrow {

class Parts_FansSub;

// The social feed: a window with three tabs, and a ticket counter in the corner of the screen.
class SubFormSNSWish : public LayoutForm {
 public:
  // Keys 0 to 2 choose them.
  enum class Tab { Timeline, Wish, Channel, MAX_ID };

 protected:
  // What the window shows.
  enum TimeLineEventId { Timeline, Wish, Reviewer, WishCompleted, MAX_ID };
  static constexpr int kTabCount = Ordinal(Tab::MAX_ID);
  // The ids of the tabs and of their lists.
  static constexpr std::array<int, kTabCount> kTabUids{238, 222, 246};
  static constexpr std::array<int, kTabCount> kListUids{87, 6, 59};

  Layout Declare() override;
  virtual void OnInitModuleParts_SNSPhoto(Parts_SNSPhotoSub& panel, int row) {}
  virtual void OnDrawPlus(const OnDrawData& at) {}
  virtual void OnDrawPoints(const OnDrawData& at) {}

  String title_;
  Tab activeTab_ = Tab::Wish;
  std::array<bool, kTabCount> tabVisibles_{};
  std::array<bool, kTabCount> tabNews_{};
  String vacantText_;  // In place of an empty list.

  // Only the active tab has rows.
  List<TimelineRow> timelineRows_;
  List<WishRow> wishRows_;
  List<ChannelRow> channelRows_;
  List<bool> isNews_;
  List<Ref<Parts_SNSPhotoSub>> parts_SNSPhoto_;
  Ref<Parts_FansSub> parts_Fans_;

  bool promoButtonVisible_ = false;
  int promoButtonAlpha_ = 0;
  int promoNum_ = 0;
  int promoNumScale_ = 100;  // Percent.
  float promoGaugeValue_ = 0;

 private:
  Element TabButton(Tab tab, int x, const Element& icon);
  Element FansPage();
  Element WishList();
  Element ReviewerGrid();
  Element PromotionCounter();

  // SubFormSNSWishTimeline.cpp
  Element TimelineList();
  Element Post(TimelineRow::Variant variant);
  Element ReviewInProgressPost();
  Element CompletedReviewPost();
  Element GuestPost(TimelineRow::Variant variant, int textY, Pos dateOffset);
  Element NoticePost();
  Element PosterName();
  Element PostText();
  // A guest's post always stands its poster in the picture's frame; a review's poster reaches down to the row's foot.
  Element StandingPoster(std::initializer_list<Element> speech = {}, bool inThePicture = false);
  Element DateStamp();
  Element FacilitySnapshot();
  Element Marks();
};

}  // namespace merrow
