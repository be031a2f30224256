#pragma once

#include "park/rules/MascotDraft.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// The negotiation: a close-up for the two questions, then the whole room for the mascot's answer.
class SubFormMascotHaggle : public LayoutForm {
 public:
  // Question 1 is the money and question 2 the appeal, which is asked first.
  enum TimeLineEventId {
    Question1,
    Question2,
    Result,
    Win,
    Lose,
    Wait1,
    Wait2,
    Wait3,
    EndWin,
    EndLose,
    Fukidashi1,
    Fukidashi2,
    Fukidashi3
  };

  // The id of the first row of the appeals; those of the offers start at 0.
  static constexpr int Q2_BASEID = 100;

 protected:
  static constexpr Key::ID kWindowKey = Key::ID::_3;
  static constexpr int kMessageHeight = 55, kGaugeWidth = 88, kBonusWidth = 63;

  Layout Declare() override;

  int mascotImgId_ = 0;
  String message_;
  bool messageVisible_ = true;
  int messageHeight_ = 0;

  String guideText_;
  bool q1Visible_ = false, q2Visible_ = false;
  ContractOffers offers_;
  const MascotData* mascot_ = nullptr;  // The one being haggled over; there are no appeals without it.
  List<const AppealData*> appeals_;

  int gaugeWidth_ = 0;
  bool bonusVisible_ = false;
  int bonusValue_ = 0, bonusX_ = 0;

  bool fukidashiVisible_ = false, heartVisible_ = false;
  String fukidashiText_;
  bool evAnimeVisible_ = false;  // The assistant is talking.
  int stageBright_ = kOpaque;

 private:
  bool IsCloseUp() const;
  Element WideStage();
  Element CloseUpStage();
  Element FavourGauge();
  Element Reply();
  Element Heart();
  Element Offers();
  Element Appeals();
  Element Guide();
};

}  // namespace merrow
