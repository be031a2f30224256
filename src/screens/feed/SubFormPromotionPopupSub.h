#pragma once

#include "screens/feed/SubFormPromotionPopup.h"

namespace merrow {

// Offers to spend a ticket on a promotion. Its result says whether the player did.
class SubFormPromotionPopupSub : public SubFormPromotionPopup {
 public:
  enum class Result { Cancel = -1, Execute = 1 };

  static constexpr int AUTO_CLOSE_SPAN = 60;

  bool IsExecuted() const { return result_ == Ordinal(Result::Execute); }

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;

 private:
  void FirstUpdate();
  void Execute();

  bool isFirstUpdated_ = false;
  int autoCloseCount_ = 0;  // Updates since the promotion began.
};

}  // namespace merrow
