#pragma once

#include "screens/company/SubFormRankingList.h"

namespace merrow {

class CharaData;

// Shows the player's park among its rivals, and the guests that each rival still keeps to itself.
class SubFormRankingListSub : public SubFormRankingList {
 public:
  static constexpr int CHARA_INTERVAL = 15;

  bool Init() override;
  bool Update() override;
  using SubFormRankingList::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int) override { return false; }

 protected:
  void OnDrawChara(const OnDrawData& at) override;

 private:
  List<List<CharaData*>> regulars_;  // By row.
};

}  // namespace merrow
