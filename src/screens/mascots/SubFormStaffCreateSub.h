#pragma once

#include "screens/mascots/SubFormStaffCreate.h"

namespace merrow {

// Names a newly contracted mascot and spends its points. The name is kept at once, the parameters on closing.
class SubFormStaffCreateSub : public SubFormStaffCreate {
 public:
  // Updates until the bonus joins the points, and the timing of the sparkle after it.
  static constexpr int BONUS_SPAN = 60, EFFECT_DELAY = 6, EFFECT_TEMPO = 5;

  // `bonus` is the points won in the negotiation.
  SubFormStaffCreateSub(int charaId, int bonus);

  bool Init() override;
  bool Update() override;
  bool OnTouch(Key::ID key) override;
  bool OnTouch(CUSTOM_KEY_ID key) override;
  void OnFinish() override;

 private:
  void ShowMascot();
  bool HasPointsToSpend() const;
  void CountBonusIn();
  void UpdateSparkle();
  void MovePoint(int param, int step);
  void Rename(const String& name);

  // Either may be absent.
  const CharaData* chara_;
  MascotData* mascot_;
  int bonusCnt_ = 0, effectCnt_ = 0;  // 0 while idle.
};

}  // namespace merrow
