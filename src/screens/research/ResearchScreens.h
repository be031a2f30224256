#pragma once

#include "park/util/EnumData.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// Research and rewards.
List<ScreenEntry> ResearchScreens();

// The research's screens that code opens with arguments.
struct ResearchScreen {
  // The research of these facilities, from the one at `index`.
  static const ScreenMaker<Ref<MyFormBase>(Array<int> facilityIds, int index)> ResearchList;
  static const ScreenMaker<Ref<MyFormBase>(int facilityId)> PowerList;
  static const ScreenMaker<Ref<MyFormBase>(int powerId)> GetSubject;
  static const ScreenMaker<Ref<MyFormBase>(int showId)> GetShow;
  static const ScreenMaker<Ref<MyFormBase>(int seasonEventId)> GetEvent;
  // `charaId` is a row of the table that `presenter` names.
  static const ScreenMaker<Ref<MyFormBase>(int charaId, RewardType type, int rewardId, int num,
                                           TalkCharaType presenter, bool seasonalEvent)>
      GetReward;
};

}  // namespace merrow
