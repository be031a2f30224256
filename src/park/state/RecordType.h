#pragma once

namespace merrow {

// What a sum of money was for. Fee, Attraction and Goods are the park's sales.
enum class RecordType {
  Unknown,
  Fee,
  Attraction,
  Goods,
  Reward,
  Construction,
  Destroy,
  LaborCost,
  Upkeep,
  Event,
  Debug,
  TakeMoney,
};

enum class RecordPeriod { Daily, Yearly };

}  // namespace merrow
