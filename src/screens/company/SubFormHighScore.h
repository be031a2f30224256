#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Two pages of records, and the views of the ending's tally: a row being counted, the rank, and a table of all rows.
class SubFormHighScore : public LayoutForm {
 public:
  enum TimeLineEventId {
    Page1,
    Page2,
    Ending,
    EndingEnd,
    NoRecord,
    Stats,
    Rank,
    NoRecord2,
    EndingStop,
    RankSe,
    EndingWait
  };

 protected:
  Layout Declare() override;

  String title_ = u"";
  int highScore_ = 0;
  bool newRecordVisible_ = false;
  String itemName_ = u"", pointText_ = u"", text_ = u"";
  int subjectNo_ = 1;
  String prevScoreName_ = u"", prevHighScore_ = u"";
  int rankFrame_ = 0;
  String rankText_ = u"";
  List<String> statsNames_, statsPoints_;
  String statsTotal_ = u"";

 private:
  Element RecordPanel();
  Element Stage();
  Element RankReveal();
  Element Score();
  Element RowCounter();
  Element Statistics();
};

}  // namespace merrow
