#pragma once

#include "park/rules/Rewards.h"
#include "screens/research/SubFormGetReward.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

class CharaData;
class EventCharaData;

// Announces a reward and grants it, exactly once: when its show ends or is skipped, or else as it closes.
class SubFormGetRewardSub : public SubFormGetReward {
 public:
  // `charaId` is a row of the table that `charaType` names; without such a row nobody hands the reward over.
  SubFormGetRewardSub(int charaId, RewardType rewardType, int rewardId, int num, TalkCharaType charaType,
                      bool seasonalEvent);

  bool OnTouch(Key::ID key) override;
  void OnTimeLineEvent(int eventId) override { GetReward(); }
  void OnFinish() override { GetReward(); }

 private:
  void FirstUpdate() override;
  void Advance() override;
  // Each sets up its part of the scene and answers its part of the message.
  String PresentGiver();
  String PresentReward();
  void GetReward();

  const CharaData* chara_ = nullptr;
  const EventCharaData* eventChara_ = nullptr;
  Reward reward_;
  bool isSeasonalEvent_;
  bool isGotton_ = false;
  FormUtil::Wait wait_{[this](int height, int) { messageHeight_ = height; }, kMessageHeight, FormUtil::Wait::Type::Get};
};

}  // namespace merrow
