#pragma once

#include "screens/guests/SubFormCustomerInfo.h"

namespace merrow {

class CharaData;

// Leafs through kinds of visitors. Each one shown is marked as seen.
class SubFormCustomerInfoSub : public SubFormCustomerInfo {
 public:
  SubFormCustomerInfoSub(List<int> charaIds, int index);
  explicit SubFormCustomerInfoSub(int charaId) : SubFormCustomerInfoSub(List<int>{charaId}, 0) {}

  bool Init() override;
  void UpdatePage() override;

 private:
  void UpdateInfo();
  void ShowLikes(const CharaData& chara);
  void ShowWishes(const CharaData& chara);

  List<int> charaIds_;
};

}  // namespace merrow
