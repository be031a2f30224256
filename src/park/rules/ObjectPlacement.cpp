/*
 * Judges whether an object may stand on a spot, whether it would stand in a ride's way, and
 * whether the unlock conditions in the facility table can be met. Placement looks at the ground
 * under the whole footprint, while the blocking test looks at neighbouring sidewalks and reads
 * from their sprite layer which way they open. Nothing is changed or remembered here; the answers
 * come from the map and the tables.
 */
#include "park/rules/ObjectPlacement.h"

#include "park/components/ChipComponent.h"
#include "park/rules/CellShapes.h"
#include "park/state/ScriptCodes.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ZoneData.h"
#include "park/util/LocationUtil.h"
#include "park/world/Map.h"

namespace merrow {
namespace {

// The sprite layers of the sidewalks that open towards a neighbour.
constexpr int kEntranceToRight = 1, kOtherEntranceToRight = 2, kEntranceDownward = 9, kEntranceUpward = 10;
constexpr int kExitDownward = 0, kExitUpward = 4;
constexpr int kHighestRank = 5;

int LayerOf(const Entity& chip) { return chip.Require<SpriteComponent>().Layer(); }

bool HasTwinOn(const Map& map, const ChipData& chip, const Location& anchor) {
  const Entity* building = map.GetBuilding(anchor);
  if (!building) return false;
  const auto& standing = building->Require<ChipComponent>();
  // Heights are levelled first, so only the ground position counts. A building that merely covers
  // the anchor from another position is no twin.
  return AtHeight(standing.GetLocation(), 0) == AtHeight(anchor, 0) &&
         standing.GetChipData().GetSize() == chip.GetSize();
}

const char* Verdict(bool canBeMet) { return canBeMet ? "OK" : "NG"; }

String DescribeCondition(const ScriptLine& line) {
  // The line holds the kind first, then a rank or a facility id, and for a facility level the
  // level needed.
  const ScriptCondition kind{line[0]};
  if (kind == ScriptCondition::Rank) return Concat(u"[ﾗﾝｸ]", Verdict(line[1] <= kHighestRank));
  if (kind != ScriptCondition::FoundFacilityLevel && kind != ScriptCondition::FacilitySpecial) {
    return Concat(u"施設以外の条件(", line[0], u")");
  }

  const FacilityData* target = Data::Facility.Find(line[1]);
  const ResearchData* research = target ? target->GetResearchData() : nullptr;
  const String subject = Concat(u"対象施設 = ", target ? target->Name() : String(u""), u"\t");
  // This must come before the checks below, which read the research row. An unknown facility id
  // ends here too, with an empty name.
  if (!research || research->maxLevel <= 1) return Concat(subject, u"NG(研究不可)");
  if (kind == ScriptCondition::FoundFacilityLevel)
    return Concat(subject, u"[施設ﾚﾍﾞﾙ]", Verdict(research->maxLevel >= line[2]));
  return Concat(subject, u"[施設SP]", Verdict(research->GetSubjectByType(SpecialPowerType::Facility) != nullptr));
}

}  // namespace

bool CanPlaceObject(const Map& map, ChipGroupCategory category, const ChipData& chip, const Location& anchor) {
  if (IsLaidOverArea(category)) return true;
  const bool isInZone = category == ChipGroupCategory::Zone;
  // Comes before the check of the cells, which would refuse the spot because the twin occupies it.
  if (isInZone && HasTwinOn(map, chip, anchor)) return true;

  return std::ranges::all_of(
      LocationUtil::EnumerateLocationsInRect(FootprintOf(chip, anchor)), [&](const Location& cell) {
        const Entity* ground = map.GetMapChip(cell);
        // One cell without ground, or with a building on it, refuses the whole footprint.
        if (!ground || map.ExistsBuilding(cell)) return false;
        const ChipData& row = Map::RowOf(*ground);
        return isInZone ? row.IsZonePassage() || ZoneData::IsFloor(LayerOf(*ground)) : row.IsPassage();
      });
}

bool IsInFrontOfSidewalk(const Map& map, const Location& cell, Direction side) {
  const Location neighbour = cell + Direction::Offset::Of(side);
  // The sidewalk has to open towards the cell: one above it must open downward. An entrance on
  // this side settles the answer, so no exit is looked for. The right side never matches.
  if (const Entity* entrance = map.GetMapChip(ChipType::AttractionEntranceSidewalk, neighbour)) {
    const int layer = LayerOf(*entrance);
    if (side == Direction::Left) return layer == kEntranceToRight || layer == kOtherEntranceToRight;
    return (side == Direction::Up && layer == kEntranceDownward) ||
           (side == Direction::Down && layer == kEntranceUpward);
  }
  const Entity* exit = map.GetMapChip(ChipType::AttractionExitSidewalk, neighbour);
  return exit && ((side == Direction::Up && LayerOf(*exit) == kExitDownward) ||
                  (side == Direction::Down && LayerOf(*exit) == kExitUpward));
}

std::optional<Direction> FindBlockedSide(const Map& map, const Location& cell) {
  const auto has = [&](ChipType type, Direction side) {
    return map.GetMapChip(type, cell + Direction::Offset::Of(side));
  };
  const auto ifBlocked = [&](Direction side) {
    return IsInFrontOfSidewalk(map, cell, side) ? std::optional(side) : std::nullopt;
  };
  // The first entrance found settles the answer, left before up. If it opens elsewhere, the result
  // is none and the other sides are not tried.
  for (const Direction side : {Direction::Left, Direction::Up}) {
    if (has(ChipType::AttractionEntranceSidewalk, side)) return ifBlocked(side);
  }
  // An exit above counts whichever way its sprite opens, unlike the sides that go through
  // ifBlocked.
  if (has(ChipType::AttractionExitSidewalk, Direction::Up)) return Direction::Up;
  return ifBlocked(Direction::Down);
}

String DescribeUnlockConditions() {
  String report = u"";
  for (const FacilityData& facility : Data::Facility) {
    // Facilities without a condition get no line; for the others only the first condition is
    // described.
    if (facility.termScript.IsNullOrEmpty()) continue;
    report = Concat(report, u"id ", facility.id, u" ", facility.Name(), u":\t",
                    DescribeCondition(facility.termScript[0]), u"\n");
  }
  return report;
}

}  // namespace merrow
