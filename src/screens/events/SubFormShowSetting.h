#pragma once

#include "screens/events/SeasonTabsForm.h"

namespace merrow {

class ShowData;

// The season's show on a little stage, above the list of those that could take its place.
class SubFormShowSetting : public SeasonTabsForm {
 protected:
  static constexpr Key::ID kDecideKey = Key::ID::_4;

  Layout Declare() override;
  virtual void OnDrawCasts(Graphics& g, int x, int y) {}

  List<const ShowData*> showDatas_;
  List<int> popularityValues_;
  int initialSelected_ = -1;

  const ShowData* onAir_ = nullptr;
  int selectedPopularity_ = 0;

  String description_, buttonText_, errorText_;
  bool infoVisible_ = false, buttonVisible_ = false, errorVisible_ = false;

 private:
  Element Stage();
  Element Row();
};

}  // namespace merrow
