/*
 * Holds the fields that the layout is bound to and leaves filling them to a subclass, which also
 * chooses the page through the timeline frame.
 */
#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_DialogueSub;

// Two pages: the day at a glance, and the kinds of guest who came.
class SubFormTodaysInfo : public LayoutForm {
 public:
  SubFormTodaysInfo();
  ~SubFormTodaysInfo() override;

 protected:
  enum TimeLineEventId { page1, page2, MAX_ID };

  struct Visits {
    String name;
    int imgId;
    int count;
  };

  Layout Declare() override;

  int year_ = 0;  // From 0.
  int season_ = 0;
  String openTime_;
  String message_;
  String guestsToday_;
  String guestsStaying_;
  bool newRecordVisible_ = false;
  // Counts from the foot of the guests' line; negative values lift the badge.
  int newRecordY_ = 0;
  String showName_;
  bool showVisible_ = false;
  int showImgId_ = 0;

  String rankingTitle_;
  List<Visits> ranking_;
  // The sum of the counts in ranking_.
  int total_ = 0;
  // Shows the dialogue in place of the list and total.
  bool emptyVisible_ = false;
  Ref<Parts_DialogueSub> parts_Dialogue_;

 private:
  Element DayPage();
  Element GuestsLine();
  Element ShowLine();
  Element RankingPage();
  Element RankingRow();
};

}  // namespace merrow
