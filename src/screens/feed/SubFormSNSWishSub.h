#pragma once

#include "park/rules/Timeline.h"
#include "screens/feed/SubFormSNSWish.h"

namespace merrow {

class SubFormToastSub;

// The park's social feed: the posts, the guests' wishes and the reviewers' channels. New posts fill the promotion gauge
// when the timeline is first shown, and closing the screen clears the new marks of the tabs that were looked at.
class SubFormSNSWishSub : public SubFormSNSWish {
 public:
  // In updates: until the payment, until its gauge starts to move, and of the ticket number's pop.
  static constexpr int PROMO_SPAN_IDLE = 10;
  static constexpr int PROMO_SPAN_MOVE = 30;
  static constexpr int PROMO_SPAN_NUMSCALE = 20;

  // `isTest` lists every review and wish, for developers.
  explicit SubFormSNSWishSub(Tab initialTab = Tab::Wish, bool isTest = false);

  // 1 when the feed has anything to list, else 0.
  static int GetMenuState();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  bool OnTouch(CUSTOM_KEY_ID key) override;
  bool OnSelectedScrollList(int id) override;
  void OnFinish() override;
  int GetMouseWheelOrientation() const override;

 private:
  // An icon that flies from about the middle of the screen to the ticket counter.
  struct Point {
    int delay_, duration_;
    int startX_, startY_;
    int rotSpeed_;  // Degrees an update.
  };

  void UpdateInfo(bool initialize);
  void FillTimeline();
  void FillWishes();
  void FillChannel();
  void UpdateNew();
  void MoveFocusToActiveList();
  bool WasShown(Tab tab) const { return tabDisplayeds_[Ordinal(tab)]; }

  void ShowReviewerInfo(int index);
  void ShowWishInfo(int index);
  void ShowChannel(int index);
  void OnInitModuleParts_SNSPhoto(Parts_SNSPhotoSub& panel, int row) override;

  // SubFormSNSWishSubPromotion.cpp
  void UpdatePromotion();
  void PayPromotion();
  void AnimatePromotion();
  void PlaceToast(SubFormToastSub& toast) const;
  void OnDrawPlus(const OnDrawData& at) override;
  void OnDrawPoints(const OnDrawData& at) override;

  bool isTest_;
  List<TimelineEntry> reviews_;
  List<WishData*> wishes_;
  List<ReviewerData*> reviewers_;  // On the timeline tab, those of its entries.
  std::array<bool, kTabCount> tabDisplayeds_{};
  bool dirty_ = false;           // A row was opened, so the new marks may have changed.
  bool isBackPassedOn_ = false;  // Back was pressed on the toast over the screen.

  int newCount_ = 0;  // The entries being paid for; 0 when no payment is under way.
  int promoFrame_ = 0;
  int prevPromoNum_ = 0;
  int promoNumCount_ = 0;
  FormUtil::Fluctuation fluctuation_;
  List<Point> points_;
  WeakRef<SubFormToastSub> promotionToast_;  // While it stands.
};

}  // namespace merrow
