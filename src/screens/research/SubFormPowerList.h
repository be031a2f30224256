#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_DialogueSub;

// A strip of bonuses and a list of powers, over a box that explains the selected one.
class SubFormPowerList : public LayoutForm {
 public:
  SubFormPowerList();
  ~SubFormPowerList() override;

 protected:
  static constexpr int kPowerListUid = 71, kBonusListUid = 86;
  // Added to a bonus's place, to tell it from a row.
  static constexpr int TOUCHID_BONUSLIST = 1000;

  Layout Declare() override;
  virtual void OnDrawStars(Graphics& g, int x, int y, int row) {}

  String facilityName_;
  List<String> powerNames_;
  List<int> powerFrames_;
  List<bool> maxVisibles_;
  List<int> bonusFrames_;
  String explain_;
  bool isEmpty_ = false;
  Ref<Parts_DialogueSub> parts_Dialogue_;

 private:
  Element BonusStrip();
  Element PowerRows();
};

}  // namespace merrow
