#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A row for each park, in the order of the ranking.
class SubFormRankingList : public LayoutForm {
 protected:
  Layout Declare() override;
  virtual void OnDrawChara(const OnDrawData& at) {}

  String title_;
  List<String> names_, params0_, params1_, params2_;  // The figures are guests, sales and popularity.
  List<bool> charaVisibles_;
  int myParkIndex_ = -1;
  bool logVisible_ = false;
  List<String> logTexts_;

 private:
  Element Row();
};

}  // namespace merrow
