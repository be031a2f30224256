#pragma once

#include "screens/company/Festivities.h"
#include "screens/company/SubFormRankUpInfo.h"

namespace merrow {

class RankData;

// Shows how near the next star is, and raises the rank. After the fifth it shows what is left to collect.
class SubFormRankUpInfoSub : public SubFormRankUpInfo {
 public:
  enum class Mode { RankUp, Complete };
  enum class Result { Default = -1, RankUp = 1 };

  SubFormRankUpInfoSub();

  bool Init() override;
  bool Update() override;
  using SubFormRankUpInfo::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;
  void OnFinish() override;

 protected:
  void OnDrawMascots(const OnDrawData& at) override { crowd_.Draw(at, update_); }

 private:
  void ListGoals();
  void ShowGoals();
  void ShowClosingPicture();
  void ShowCollection();
  void RankUp();

  const int rankId_;
  const bool isPresented_;
  const Mode mode_;
  const RankData* rankData_ = nullptr;  // Null until the goals are presented.
  bool allAchieved_ = false;
  int completeRatio_ = 0;
  int prevBgmId_ = -1;
  MascotCrowd crowd_;
};

}  // namespace merrow
