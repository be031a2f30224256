#pragma once

#include "park/rules/ParadeLineUp.h"
#include "screens/events/SeasonTabsForm.h"

namespace merrow {

// A grid of the floats and characters that can march in a season's parade.
class SubFormParadeSetting : public SeasonTabsForm {
 public:
  SubFormParadeSetting();

 protected:
  static constexpr Key::ID kResetKey = Key::ID::_4;

  Layout Declare() override;

  const int courseLength_;
  ParadeLineUp lineUp_;
  int popularity_ = 0;

 private:
  Element Cell();
  const ParadeElementData& ElementAt(int index) const { return *lineUp_.Elements()[index]; }
  void OnDrawCast(Graphics& g, int x, int y, int index) const;
};

}  // namespace merrow
