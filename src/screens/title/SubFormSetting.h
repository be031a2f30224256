#pragma once

#include "ui/layout/LayoutForm.h"
#include "ui/layout/OneSize.h"

namespace merrow {

// Pages of settings: names on the left, two choices or a volume beside each, and an explanation below.
class SubFormSetting : public LayoutForm {
 public:
  static constexpr int PAGE_ITEMS = 6;
  static constexpr int UID_WINDOW = 3;
  static constexpr int UID_TAB_BUTTONS = 73;

 protected:
  struct Row {
    String name;
    bool isVolume = false;
    String leftName, rightName;
    int value = -1;  // The level, or the marked choice: 0 left, 1 right.
  };

  Layout Declare() override;

  String title_;
  String explain_;
  List<Row> rows_;
  int activeTab_ = -1;  // The row that is explained.

 private:
  // The names of the rows shown share one size, a pixel clear of their boxes' ends.
  Ref<OneSize> nameSize_ = New<OneSize>();

  Element Names();
  Element Controls();
  Element Choice(int value);
  Element Volume();
};

}  // namespace merrow
