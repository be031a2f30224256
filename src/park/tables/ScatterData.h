#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A small thing that mascots and parades throw to visitors.
class ScatterData : public BaseData {
 public:
  static constexpr int FLAG_SPRING_ONLY = 1;
  static constexpr int FLAG_SUMMER_ONLY = 2;
  static constexpr int FLAG_AUTUMN_ONLY = 4;
  static constexpr int FLAG_WINTER_ONLY = 8;

  // Columns
  int res = 0;
  int imgId = 0;
  int emotionId = 0;
  int emotionValue = 0;
  int emotionLifeTime = 0;
  int happinessValue = 0;

  // Whether it is tied to any season but the current one.
  bool IsOutOfSeason() const;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
