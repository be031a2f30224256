#pragma once

#include <array>

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A graph of the last days' sales and visitors. Below it stand today's two figures, or else today's points.
class SubFormBalanceReport : public LayoutForm {
 public:
  static constexpr int DATA_MAX = 8;

 protected:
  enum TimeLineEventId { Top, Points, MAX_ID };

  struct Column {
    int barHeight = 0;
    int barColor = kBlack;
    int seasonFrame = 0;
    bool hasSeason = false;
  };

  static constexpr Key::ID kWindowKey = Key::ID::_0;
  static constexpr int kColumnStep = 18;
  // The first bar's left, from the graph's; each bar's width.
  static constexpr int kBarX = 7, kBarWidth = 6;

  Layout Declare() override;
  // At the graph's bottom left corner: the visitors' line, under the bars, and then its points, over them.
  virtual void OnDrawLineGraphLines(const OnDrawData& at) {}
  virtual void OnDrawLineGraph(const OnDrawData& at) {}

  int year_ = 0;  // From 0.
  int seasonFrame_ = 0;
  int sales_ = 0;
  int customerNum_ = 0;
  std::array<Column, DATA_MAX> columns_;
  String salesScale_;
  String customerScale_;
  // What the visitors' axis counts, under its top value, in a language whose figures carry no counter word as the
  // Japanese "人" does; empty otherwise.
  String customerUnit_;
  List<int> pointNums_;
  List<bool> newRecordVisibles_;

 private:
  Element Chart();
  Element SeasonIcons();
  Element DatePlate();
  Element PointList();
};

}  // namespace merrow
