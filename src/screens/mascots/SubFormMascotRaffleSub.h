#pragma once

#include "screens/mascots/SubFormMascotRaffle.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

// Settles a nomination that rivals made too. It cannot be left, and closes by itself with its result.
class SubFormMascotRaffleSub : public SubFormMascotRaffle {
 public:
  enum class Result { Default = -1, Lose, Win };

  static constexpr int START_SPAN = 90, RESULT_SPAN = 90;

  explicit SubFormMascotRaffleSub(int mascotId);

  bool Update() override;
  using SubFormMascotRaffle::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnTimeLineEvent(int eventId) override;

 private:
  void TakeTurn(int place);
  void Pick(int straw);
  void DrawResult();
  void AnnounceResult();

  const MascotData& mascot_;
  MascotRaffle raffle_;
  FormUtil::Wait wait_;
  int restartTimeLineCnt_ = 0;
  bool win_ = false;
};

}  // namespace merrow
