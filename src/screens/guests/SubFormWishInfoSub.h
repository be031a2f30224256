#pragma once

#include "screens/guests/SubFormWishInfo.h"

namespace merrow {

class WishData;

// Leafs through wishes. An open one shows its progress and offers a hint; a fulfilled one is stamped.
class SubFormWishInfoSub : public SubFormWishInfo {
 public:
  SubFormWishInfoSub(List<int> wishIds, int index);
  explicit SubFormWishInfoSub(int wishId) : SubFormWishInfoSub(List<int>{wishId}, 0) {}

  bool Init() override;
  bool Update() override;
  void UpdatePage() override;
  using SubFormWishInfo::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  void UpdateInfo();
  void ShowReward(const WishData& wish);

  List<int> wishIds_;
  WishData* currentWish_ = nullptr;
  String hintArgs_;  // What the explanation and the hint's talk may name.
};

}  // namespace merrow
