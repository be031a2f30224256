/*
 * Supplies what the base class asks of a facility's work: how long it takes, which covers and
 * board it shows, and the events sent at its start and end. The base runs the work and calls these
 * overrides, which answer from the ChipData row, the covered cells and the current park state.
 */
#include "park/world/Construction.h"

#include "framework/data/StreamUtil.h"
#include "park/state/ParkHost.h"
#include "park/tables/ChipData.h"
#include "park/world/EventManager.h"

namespace merrow {

Construction::Construction(const Chips& chips, const ChipData& chipData, bool isReplace)
    : ConstructionBase(chipData), isReplace_(isReplace) {
  Init(chips);
}

Location Construction::SearchMostFrontLocation() const {
  Location front = Location::Null;
  for (const Location& cell : Locations()) {
    // The larger the sum, the lower the cell lies on screen: (3, 5) with 8 beats (4, 3) with 7. On
    // a tie the cell met first stays.
    if (cell.Xi + cell.Yi > front.Xi + front.Yi) front = cell;
  }
  return front;
}

bool Construction::ShowsWallAndTent() const {
  const int state = ParkHost::Current().ParkState();
  return state != ParkHost::STATE_BUILD && state != ParkHost::STATE_BUILD_ROAD && state != ParkHost::STATE_DESTRUCT;
}

// Without tents CoversChips is false, so Init leaves a zone's chips visible.
bool Construction::ShowsTents() const { return GetChipData().category != ChipCategory::Zone; }

int Construction::CalcTotalTime() const { return GetChipData().CalcBuildTime(Locations().Count()); }

void Construction::OnStarted() { EventManager::Send(ConstructionStartedEvent{ChipDataId()}); }

void Construction::OnCompleted() {
  // Complete calls this before it clears the cells, so they can still be searched and listed here.
  EventManager::Send(
      ConstructionCompletedEvent{ChipDataId(), SearchMostFrontLocation(), Locations().ToList().ToArray(), isReplace_});
}

bool Construction::ShouldDrawConstructionPeriodBoard() const {
  const ChipData& chipData = GetChipData();
  return chipData.IsAttraction() || chipData.IsCourse() || chipData.IsZone() || chipData.IsEntranceExpansion();
}

void Construction::Serialize(OutputStream& stream) const {
  ConstructionBase::Serialize(stream);
  StreamUtil::WriteVersion(stream, 1);
  StreamUtil::WriteBoolean(stream, isReplace_);
}

void Construction::Deserialize(InputStream& stream) {
  ConstructionBase::Deserialize(stream);
  const auto version = StreamUtil::ReadVersion(stream);
  isReplace_ = stream.Version() >= 1 && StreamUtil::ReadBoolean(stream);
}

}  // namespace merrow
