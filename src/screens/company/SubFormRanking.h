#pragma once

#include <array>

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The board of the yearly ranking: three categories above the overall place.
class SubFormRanking : public LayoutForm {
 public:
  // The place mark follows the number in the first, and leads it in the second.
  enum TimeLineEventId { Japanese, English, MAX_ID };

 protected:
  struct Row {
    String name = u"";
    String score = u"";
    int place = 0;
    bool placeVisible = false;
    bool newRecord = false;
  };
  static constexpr int kOverall = 3;

  Layout Declare() override;

  std::array<Row, kOverall + 1> rows_;
  String rankText_ = u"";
  bool effectVisible_ = false;
  int effectFrame_ = 0;
  bool windowVisible_ = true;

 private:
  Element OverallPanel();
  Element CategoryRow(int index);
};

}  // namespace merrow
