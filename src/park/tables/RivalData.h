#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A rival park.
class RivalData : public BaseData {
 public:
  static constexpr int FLAG_COMPETITOR = 1;  // Its scores stay near the player's.

  String name;
  String location;
  Array<int> rating;  // 0 to 100, by ranking category.

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
