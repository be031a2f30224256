#pragma once

#include <optional>

#include "screens/guests/SubFormNewCustomer.h"
#include "ui/widgets/MyBalloon.h"

namespace merrow {

class CharaData;

// Introduces new kinds of visitors: each walks in, says its line and walks on. Holding a touch speeds the show up.
class SubFormNewCustomerSub : public SubFormNewCustomer {
 public:
  static constexpr int kAllRequested = -1;

  // In frames of the show. A turn overlaps the next one.
  static constexpr int GUEST_INTERVAL = 127;
  static constexpr int APPEAR_SPAN = 50, STAY_SPAN = 85, DISAPPEAR_SPAN = 30;
  static constexpr int GUEST_SPAN = APPEAR_SPAN + STAY_SPAN + DISAPPEAR_SPAN;
  static constexpr int GUEST_FIXED = 60;  // Until the balloon shows.
  static constexpr int FUKIDASHI_SPAN = 90;

  // kAllRequested takes every kind, but for reviewers, that is waiting to be announced.
  explicit SubFormNewCustomerSub(int charaDataId);
  explicit SubFormNewCustomerSub(const List<int>& charaDataIds);

  bool OnTouchEvent(TouchEvent& e) override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

 private:
  void FirstUpdate() override;
  void Advance() override;
  void OnDrawChara(const OnDrawData& at) override;
  void Step();
  void DrawBalloon(Graphics& g, int x, int y, const CharaData& chara);
  int LastTurnStart() const { return (charas_.Count() - 1) * GUEST_INTERVAL; }

  List<const CharaData*> charas_;
  MyBalloon balloon_;
  int frameCnt_ = 0;
  int walkFrame_ = 0;
  bool isFixed_ = false;  // The last visitor has spoken.
  bool isTouch_ = false;
  bool canExit_ = false;  // So that a touch held through the show does not close it on release.
  bool isBgmPlayed_ = false;
  std::optional<int> prevBgmId_;  // None unless the show has started.
};

}  // namespace merrow
