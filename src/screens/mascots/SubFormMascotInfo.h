#pragma once

#include "park/rules/MascotDraft.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_DialogueSub;
struct OnDrawData;

// A mascot's card: a poster for a draft candidate, or the figures of one that is under contract.
class SubFormMascotInfo : public LayoutForm {
 public:
  enum TimeLineEventId { Free, Contracted, SubMascot, MAX_ID };

 protected:
  static constexpr Key::ID kNominateKey = Key::ID::_0, kNameKey = Key::ID::_1, kParentKey = Key::ID::_2;

  Layout Declare() override;
  // Beside the number of each parameter.
  virtual void OnDrawPlus(const OnDrawData& at, int param) {}

  String title_, name_, explain_;
  int charaImgId_ = 0;
  int popularity_ = 0, salary_ = 0, contractMoney_ = 0, stockNum_ = 0, rivalNum_ = 0;
  String zoneName_;
  int zoneFrame_ = 0;
  int level_ = 0;
  float gauge_ = 0;

  // The parameters as the page opened, as they are shown now, and the points that they gain.
  MascotParams oldParams_{}, params_{}, plusNums_{};

  bool isSubMascot_ = false;
  String parentName_;
  int parentImgId_ = 0;
  bool parentButtonVisible_ = false;

  bool buttonEnable_ = false;
  bool dialogVisible_ = false;
  Ref<Parts_DialogueSub> parts_Dialogue_;

 private:
  Element ContractedCard();
  Element Portrait();
  Element ParamRow(int param);
  Element ParentPanel();
  Element CandidateCard();
  Element RivalBox();
  Element ParentButton();
  // The icon and the name lie `iconY` and `nameY` below the ribbon's middle.
  Element ZoneRibbon(int topColor, int iconX, int iconY, int nameX, int nameY);
};

}  // namespace merrow
