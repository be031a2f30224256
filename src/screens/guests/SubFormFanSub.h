#pragma once

#include "screens/guests/SubFormFan.h"

namespace merrow {

class CharaData;

// Announces that a kind of visitor has become a fan. Holding a touch speeds it up; a fresh one then closes it.
class SubFormFanSub : public SubFormFan {
 public:
  static constexpr int FIXED_SPAN = 120;

  // With `completed`, it celebrates as if every kind were a fan.
  explicit SubFormFanSub(int charaDataId, bool completed = false);

  bool OnTouchEvent(TouchEvent& e) override;
  using SubFormFan::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  void FirstUpdate() override;
  void Advance() override;

  const CharaData& charaData_;
  int fanNum_;
  bool completed_;
  int frameCnt_ = 0;
  bool isTouch_ = false;
  bool isFixed_ = false;
  bool canExit_ = false;  // So that a touch held through the show does not close it on release.
};

}  // namespace merrow
