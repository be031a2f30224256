#pragma once

#include "screens/mascots/SubFormMascotHaggle.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

// Woos a mascot with an appeal and an offer of money, which is paid only if it accepts.
class SubFormMascotHaggleSub : public SubFormMascotHaggle {
 public:
  // Default is a negotiation that the player broke off.
  enum class Result { Default = -1, Lose, WinBonus0, WinBonus1, WinBonus2, WinBonus3, WinBonus4 };

  static constexpr int WAIT1_SPAN = 60, WAIT2_SPAN = 75, WAIT3_SPAN = 75;
  static constexpr int FUKIDASHI1_SPAN = 45, FUKIDASHI2_SPAN = 45;
  static constexpr int RESULT_SPAN = 105, END_SPAN = 120;

  explicit SubFormMascotHaggleSub(int mascotId);

  bool Init() override;
  bool Update() override;
  using SubFormMascotHaggle::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;
  void OnTimeLineEvent(int eventId) override;
  void OnFinish() override;

 private:
  enum Effect { MascotFukidashi, DimmingLight, SecretaryAnime, kEffectCount };

  // The player's last answer, and how the mascot takes it.
  struct Answer {
    int points = 0;
    String remark;  // In its balloon.
    bool isLoved = false;
    String message;
  };

  // The steps of the timeline
  void OnWaitOver(int eventId);
  void Ask(int dialogId, bool& listVisible);
  bool ChooseOffer(int offer);
  void ChooseAppeal(const AppealData* appeal);
  void EndQuestion();
  void StartReply(int span);
  void EndReply();
  void StartSuspense();
  void Decide();
  void Settle();
  void ShowMessage(String message);

  // Animation
  void OnWaitStep(int height, int elapsed);
  void UpdateBonusLabel();
  void StartEffect(Effect effect) { effectCnt_[effect] = 1; }
  void EndEffect(Effect effect);
  void UpdateEffect();

  const MascotData& mascotData_;
  FormUtil::Wait wait_;
  int prevBgmId_ = -1;
  bool isQuitting_ = false;

  Answer answer_;
  int contractMoney_ = 0;
  bool win_ = false;

  // The favour reached, before the last answer, and as the gauge shows it.
  int gaugeValue_ = 0, gaugePrev_ = 0, gaugeCurrent_ = 0;
  int bonusCount_ = 0;
  std::array<int, kEffectCount> effectCnt_{};  // 0 while off.
};

}  // namespace merrow
