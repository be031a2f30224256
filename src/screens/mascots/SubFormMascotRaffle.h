#pragma once

#include "park/rules/MascotDraft.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// The raffle's stage. The mascot walks past each party for its pick; then a straw rises and the placards go up.
class SubFormMascotRaffle : public LayoutForm {
 public:
  enum TimeLineEventId { Chara1, Chara2, Chara3, Result, Start, ResultEnd, Result_Middle, RaffleOpen };

  static constexpr int CHARA_NUM = MascotRaffle::CHARA_NUM;

 protected:
  // Frames of the straw's and the placards' sheets.
  enum Outcome { kWon, kLost, kUndecided };

  static constexpr std::array<Key::ID, CHARA_NUM> kStrawKeys{Key::ID::_0, Key::ID::_1, Key::ID::_2};
  static constexpr Key::ID kWindowKey = Key::ID::USER1;
  static constexpr int UID_BUTTON0 = 22, UID_BUTTON2 = UID_BUTTON0 + 2;
  static constexpr int kMessageHeight = 56;

  Layout Declare() override;
  // The parties of the raffle being drawn; with none the stage stands empty.
  int PartyCount() const { return drawing_ ? drawing_->CharaNum() : 0; }
  bool IsStrawFree(int straw) const { return drawing_ && drawing_->IsFree(straw); }

  const MascotRaffle* drawing_ = nullptr;
  String message_;
  int messageHeight_ = 0;
  int mascotImgId_ = 0;
  bool isChoosing_ = false;  // The box and its buttons are out.
  std::array<Outcome, CHARA_NUM> panelFrames_{kUndecided, kUndecided, kUndecided};
  Outcome raffleFrame_ = kWon;

 private:
  Element Stage();
  Element Party(int place, int x);
  Element Placard(int place, int x, int dip, int firstFrame);
  Element Straw(int straw, int x);
  Element StrawButton(int straw, int x);
};

}  // namespace merrow
