#pragma once

#include "framework/data/Rect.h"
#include "screens/feed/SubFormReviewBar.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

// Opens the feed and the promotion pop-up from the park. It rests while the player builds or another screen is open.
class SubFormReviewBarSub : public SubFormReviewBar, public IHostDrawnUIForm {
 public:
  SubFormReviewBarSub();

  // The count of new posts.
  void SetNumber(int num);
  // Rereads the tickets, and whether a promotion could start now.
  void UpdatePromotion();

  // For the park's key navigation: which buttons it may visit, and where they are in landscape.
  void SetVisible(bool visible) { visible_ = visible; }
  bool IsVisible() const { return visible_; }
  bool IsVisiblePromo() const { return promoVisible_; }
  Rect GetButtonRect1() const { return {kFeedX, 0, kButtonSize, kButtonSize}; }
  Rect GetButtonRect2() const { return {kFeedX + kPromotionStep, 0, kButtonSize, kButtonSize}; }

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  void OnChangedScreenSize() override;

 private:
  bool IsInService() const;

  bool visible_ = true;
};

}  // namespace merrow
