#pragma once

#include <array>

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A table of facilities with one column of figures. The timeline's state says which.
class SubFormFacilityList : public LayoutForm {
 public:
  // The first five are the pages of the list of all facilities; Category lists the buildings of one.
  enum TimeLineEventId { Stock, Upkeep, Popularity, UseCount, Season, Category, MAX_ID };
  // Keys 0 to 3 are the seasons themselves.
  static constexpr Key::ID kNextSeasonKey = Key::ID::_4, kPreviousSeasonKey = Key::ID::_5;
  static constexpr std::array kTabKeys{Key::ID::_6, Key::ID::_7};

 protected:
  struct Row {
    String name;
    int iconFrame = 0;
    bool iconVisible = false;
    bool underConstruction = false;
    int value = 0;
    bool dataVisible = true;
    int level = 0;
    bool levelVisible = false;
    bool levelMaxVisible = false;
  };

  Layout Declare() override;
  // The layout alone shows its first tab.
  virtual int ActiveTab() const { return 0; }

  String title_ = u"", itemName_ = u"", footerName_ = u"";
  List<Row> rows_;
  int footerValue_ = 0;
  int activeSeason_ = 0;
  int initialSelected_ = -1;

 private:
  Element RowElements();
  Element Header();
  Element Tab(int tab);
  Element SeasonBar();
  Element SeasonButton(int season);
  Element Footer(Element total);
};

}  // namespace merrow
