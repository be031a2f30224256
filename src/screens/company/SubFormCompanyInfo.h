#pragma once

#include <array>

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_DialogueSub;

// The company report: a summary, the accounts, the points of past days and the best-loved mascots.
class SubFormCompanyInfo : public LayoutForm {
 public:
  enum TimeLineEventId { page1, page2, page3, page4, MAX_ID };

 protected:
  static constexpr Key::ID kLeftTab = Key::ID::_6, kRightTab = Key::ID::_7;

  Layout Declare() override;
  virtual void OnDrawPoints(const OnDrawData& at) {}

  // The summary
  String parkName_;
  int stars_ = 0;
  int prize_ = 1;  // The latest place in the yearly ranking.
  std::array<String, 3> mainValueStrings_;
  List<String> subItemNames_, subValues_;

  // The accounts
  List<String> balanceItemNames_, incomes_, outcomes_;
  String sumText_;
  bool isSumPlus_ = true;

  // The points, newest first, and the mascots
  List<int> seasonFrames_, years_;
  List<String> prizeNames_, rankingNames_;
  List<int> rankingNums_, mascotImgIds_;

  // Shared by pages
  String rankingTitle_;
  std::array<String, 2> tabNames_;
  int selectedTab_ = 0;
  bool emptyVisible_ = false;
  Ref<Parts_DialogueSub> parts_Dialogue_, parts_PointDialogue_;

 private:
  Element SummaryPage();
  Element MainFigure(int index);
  Element Standing();
  Element BalancePage();
  Element PointsPage();
  Element MascotsPage();
  Element Tab(int index);
};

}  // namespace merrow
