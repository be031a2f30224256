#pragma once

#include <array>

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A facility's level and figures after a research. The timeline's second half is the level-up.
class SubFormResearchResult : public LayoutForm {
 public:
  enum TimeLineEventId { BonusFix, BeforeLevelUp, LevelUpFix, LevelUpStart };
  enum PlusId { PLUS_ID_STOCK, PLUS_ID_CAPACITY, PLUS_ID_POPULARITY, PLUS_ID_TICKETFEE, PLUS_ID_UPKEEP, PLUS_ID_MAX };

 protected:
  using Figures = std::array<int, PLUS_ID_MAX>;
  static constexpr Key::ID kWindowKey = Key::ID::USER1;

  Layout Declare() override;
  virtual void OnDrawPlus(Graphics& g, int x, int y, PlusId id) {}
  virtual void OnDrawGauge(Graphics& g, int basex, int basey) {}

  String title_, name_;
  int thumbnailImgId_ = 0;
  int level_ = 0;
  Figures figures_{};
  bool capacityVisible_ = false;
  bool ticketFeeVisible_ = false;
  bool gaugeVisible_ = true;            // Otherwise the level is at its maximum.
  bool showDoubleSizeLevelup_ = false;  // The language's lettering is large already, and is not scaled up.

 private:
  Element Figure(PlusId id, Bound<String> digits);
  Element PopularityPlate();
  Element Portrait();
  Element Level();
  Element LevelGauge();
  Element StockBar();
};

}  // namespace merrow
