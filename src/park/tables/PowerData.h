#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// A special power. Its subjects are offered only once it is found.
class PowerData : public BaseData {
 public:
  static constexpr int FLAG_INIT_FOUND = 1;

  SpecialPowerType type = SpecialPowerType::MAX_ID;
  int order = 0;
  int iconFrame = 0;
  String iconName;
  String wishName;  // As wish titles call it.
  String powerName;
  String name;
  String description;
  Array<int> costValue;  // The base cost; entry i is in point type i + 1.

  const String& GetPowerName() const { return iconName; }

  void NewGame() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
