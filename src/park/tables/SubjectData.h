#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

class PowerData;

// Something to research. It raises one special power, and holds that power's effect at each star.
class SubjectData : public BaseData {
 public:
  static constexpr int FLAG_INIT_FOUND = 1;
  static constexpr int MAX_COUNT = 15;  // Costs stop growing at this many stars.

  int powerId = 0;
  int maxStars = 0;
  int firstPowerRatio = 0;  // The chance of a star in percent, at no stars...
  int lastPowerRatio = 0;   // ...and at maxStars.
  Array<int> effectValues;  // Entry s - 1 applies at s stars.

  PowerData* GetPowerData() const;
  // The cost in each point type when the power has `count` stars.
  Array<int> CalcCosts(int count) const;

  void NewGame() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
