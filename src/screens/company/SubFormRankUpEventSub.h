#pragma once

#include "screens/company/Festivities.h"
#include "screens/company/SubFormRankUpEvent.h"

namespace merrow {

// Celebrates a new star, or a park that has all five.
class SubFormRankUpEventSub : public SubFormRankUpEvent {
 public:
  static constexpr int kCurrentRank = -1;

  // The rank before the rise.
  explicit SubFormRankUpEventSub(int prevRank);

  bool Init() override;
  bool Update() override;
  using SubFormRankUpEvent::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnTouchEvent(TouchEvent& e) override;
  void OnTimeLineEvent(int eventId) override { fixed_ = fixed_ || eventId == Fixed; }

 protected:
  void OnDrawMascots(const OnDrawData& at) override { crowd_.Draw(at, update_); }

 private:
  const int prevRank_;
  const bool isRankUp_;
  MascotCrowd crowd_;
  bool isTouch_ = false;
  bool fixed_ = false;
  bool canExit_ = false;
};

}  // namespace merrow
