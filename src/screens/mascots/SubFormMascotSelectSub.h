#pragma once

#include "screens/mascots/SubFormMascotSelect.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

class MascotData;

// The yearly draft. It parades the candidates, then opens the nomination, the raffle, the negotiation and the new
// mascot's card in turn, and takes its next step whenever it is on top again.
class SubFormMascotSelectSub : public SubFormMascotSelect {
 public:
  // The parade, in updates: a group of three enters, stands, and leaves as the next enters.
  static constexpr int APPEAR_SPAN = 30, STAY_SPAN = 40, DISAPPEAR_SPAN = 25;
  static constexpr int GROUP_INTERVAL = APPEAR_SPAN + STAY_SPAN, GROUP_SPAN = GROUP_INTERVAL + DISAPPEAR_SPAN;

  SubFormMascotSelectSub();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormMascotSelect::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

 private:
  // SELECT2 and INFO2 are the second bid, after a lost raffle.
  enum class Phase { INIT, SELECT, INFO, RAFFLE, SELECT2, INFO2, HAGGLE, EDIT, EMPTY, EXIT };

  void OnDrawMascots(Graphics& g, int basex, int basey) override;

  // Each step answers the phase that follows it.
  Phase Step();
  Phase StartParade();
  Phase OpenNomination(bool isSecondBid);
  Phase AfterNomination();
  Phase AfterRaffle();
  Phase OfferSecondBid();
  Phase OpenHaggle();
  Phase AfterHaggle();
  // Its result will be in `answer_`.
  void Open(const Ref<MyFormBase>& screen);

  Phase phase_ = Phase::INIT;
  FormUtil::Wait wait_;
  List<MascotData*> mascots_;
  MascotData* nominee_ = nullptr;
  int answer_ = -1;

  int totalFrame_ = 0;
  int invisibleCount_ = 0;  // Keeps the window from flashing up between two screens.
  int prevBgmId_ = -1;
  bool isBgmPlayed_ = false;
};

}  // namespace merrow
