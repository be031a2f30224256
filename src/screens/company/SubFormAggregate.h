#pragma once

#include <optional>

#include "ui/layout/LayoutForm.h"
#include "ui/layout/OneSize.h"

namespace merrow {

// A starry night, and a window that lists the day's tallies with a gauge each.
class SubFormAggregate : public LayoutForm {
 protected:
  struct Tally {
    String name;
    int iconSebFrame = 0;
    int num = 0;
    int gaugeWidth = 0;
  };

  static constexpr Key::ID kWindowKey = Key::ID::_1;
  static constexpr int kList = 5;
  static constexpr int kWindow = 6, kBar = 7, kStars = 8;
  static constexpr int kGaugeWidth = 129;

  Layout Declare() override;

  // Where a figure stands in its row, beside or in a gauge of that width.
  static int NumberLeft(int gaugeWidth, int numberWidth);
  // Where all the figures of a page stand, in one column clear of every gauge's end; none where there is no room.
  static std::optional<int> ColumnLeft(const List<Tally>& tallies);

  bool windowVisible_ = false;
  String title_;
  List<Tally> tallies_;
  int iconSebId_ = 0;
  int gaugeImgId_ = 0;

 private:
  // The rows' names share one size, a pixel clear of the ends of their room.
  Ref<OneSize> nameSize_ = New<OneSize>();

  Element Stars();
  Element TallyList();
};

}  // namespace merrow
