#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A title for the final score, from the lowest up.
class HighScoreRankData : public BaseData {
 public:
  String name;
  int rankFrame = 0;
  int rankTerm = 0;  // The total that it needs.
  String comment;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
