#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// Somebody who speaks in events and talks.
class EventCharaData : public BaseData {
 public:
  static constexpr int FLAG_DRAFT = 1;

  static constexpr int ID_SHOPKEEPER = 1;
  static constexpr int ID_RANKING = 36;
  static constexpr int ID_ASSOCIATION = 37;

  // Columns
  String name;
  int res = 0;
  int imgId = 0;  // The portrait.
  int sebId = 0;  // Its animation.
  int imgU = 0;
  int imgV = 0;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
