#pragma once

#include <array>

#include "park/state/RecordType.h"
#include "park/util/Merrow.h"

// The figures that the company reports. None of these changes the park.
namespace merrow {

class MascotData;

// Empty while there is none.
String CurrentParkName();

// A ledger, summed up in the categories of Define::COMPANYINFO_BALANCE_TEXTS.
struct BalanceSheet {
  struct Line {
    int64_t income = 0;
    int64_t expense = 0;
  };
  static constexpr int kCategories = 7;

  static BalanceSheet Of(RecordPeriod period);
  int64_t Total() const;

  std::array<Line, kCategories> lines;
};

struct Headcount {
  int heads = 0;
  int kinds = 0;
};
Headcount CountMascots();
// Those who live in staff houses.
Headcount CountStaff();

// Of this season's line-up. An element counts once, however often it marches.
int MeasureParadeVolume();

struct RankedMascot {
  const MascotData* mascot;
  int place;  // Shared by equals: 1, 2, 2, 4.
};
// The main mascots under contract that have any popularity, best loved first.
List<RankedMascot> RankMascots(int most);

// What each kind of points earned on a closed day (0 is yesterday); negative where nothing is recorded.
std::array<int, 4> PointsOfPastDay(int daysBack, bool bonus);

}  // namespace merrow
