#pragma once

#include "screens/events/SubFormEventInfo.h"
#include "screens/events/SubFormEventListSub.h"

namespace merrow {

// Pages through events. When the player chooses to hold one, the screen's result has Execute in its high half and the
// event's id in its low half; the opener does the holding.
class SubFormEventInfoSub : public SubFormEventInfo {
 public:
  using Mode = SubFormEventListSub::Mode;
  enum class Result { Default = -1, Execute = 1 };

  SubFormEventInfoSub(List<int> eventDataIds, int index, Mode mode);
  // One event, on a page of its own.
  SubFormEventInfoSub(int eventDataId, Mode mode);
  ~SubFormEventInfoSub() override;

  bool Init() override;
  bool Update() override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int id) override { return false; }
  using SubFormEventInfo::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  void UpdateInfo();

  List<int> eventDataIds_;
  bool holdPressed_ = false;
};

}  // namespace merrow
