/*
 * Prices a single step from one chip onto its neighbour. CalcEdgeCost checks the direction and
 * builds a StepRules, which asks its rules in a fixed order and takes the first answer; when none
 * answers, the price is the movement cost of the chip entered. Rules such as Overpasses and
 * Facilities ask the chip being left before the chip being entered, so the way out of the first
 * settles a pair of special pieces. The tables turn a sprite's layer or frame into open
 * directions.
 */
#include "park/world/EdgeCost.h"

#include <span>

#include "park/tables/ChipData.h"
#include "park/tables/ZoneData.h"
#include "park/world/SparseGraph.h"

namespace merrow {
namespace {

using Bits = Direction::Bits;
using enum Direction::Bits;
// What a rule answers: a cost, or nothing when it leaves the step to the later rules.
using Verdict = std::optional<int>;

constexpr int kFree = 0;
constexpr int kGrandstandFrontCost = 20;
constexpr int kClosed = SparseGraph::kClosedCost;
constexpr int kWall = 99999;

// The ways out of a piece, by its layer or frame. None leaves the piece to the later rules.
constexpr Bits kExitSidewalkWays[] = {Down, Down, Up, Up, UpLeft};
// Layer 0 has no ways of its own, so a step from it goes on to the later checks, while layer 6
// lets walkers out by Up or Down only.
constexpr Bits kEntranceSidewalkWays[] = {None,   UpRight, Right, Right, DownLeft, DownRight,
                                          UpDown, UpDown,  Up,    Up,    DownRight};
constexpr Bits kBicycleParkingWays[] = {Up, RightLeft, Down, Down, Down, RightLeft, Up, Up, RightLeft};
constexpr Bits kParkingWays[] = {UpDown, RightLeft, Down, Down, Down, RightLeft, UpDown, UpDown, RightLeft};
// The side on which an attraction's fence stands, by its layer.
constexpr Bits kFenceSides[] = {Down, Right, Up, None, Down, None, Up, Down};

// The ways onto a span, by its axis (Up, Right) and its frame.
constexpr Bits kOverpassWaysIn[2][3] = {{Up, UpDown, Down}, {Right, RightLeft, Left}};
// An end is closed to a step in the direction that FrontOf gives for it: on the Up axis, frame 0
// leaves out Up and frame 2 leaves out Down.
constexpr Bits kGrandstandWaysIn[2][3] = {{RightDownLeft, UpDown, UpRightLeft}, {UpDownLeft, RightLeft, UpRightDown}};

// The steps out of and into the walls of a toilet zone, by layer and direction.
constexpr int kToiletWallLayers = 8;
using ToiletCosts = int[kToiletWallLayers][Direction::Count];
// clang-format off
constexpr ToiletCosts kToiletCostsOut = {
    // Up     Right    Down     Left
    {kWall,   kClosed, kFree,   kClosed},
    {kClosed, kFree,   kClosed, kWall},
    {kFree,   kWall,   kWall,   kFree},
    {kClosed, kFree,   kWall,   kWall},
    {kWall,   kClosed, kWall,   kFree},
    {kWall,   kFree,   kClosed, kWall},
    {kFree,   kClosed, kWall,   kClosed},
    {kClosed, kWall,   kClosed, kFree},
};
// Both tables go by the direction of the step, so one opening appears under opposite directions:
// layer 0 is left by Down and entered by Up, each at no cost. Layers 2, 4 and 7 have no open way
// in.
constexpr ToiletCosts kToiletCostsIn = {
    {kFree,   kClosed, kWall,   kClosed},
    {kClosed, kWall,   kClosed, kFree},
    {kClosed, kClosed, kClosed, kClosed},
    {kClosed, kClosed, kClosed, kFree},
    {kClosed, kClosed, kClosed, kClosed},
    {kClosed, kWall,   kWall,   kFree},
    {kClosed, kClosed, kFree,   kClosed},
    {kClosed, kClosed, kClosed, kClosed},
};
// clang-format on

// The hedges of a maze are told apart by their pictures.
struct Hedge {
  int imgId;
  Bits sides;
};
constexpr Hedge kMazeHedges[] = {{271, UpLeft}, {272, Left}, {273, Up}};

// A piece outside the table gives None, the same as a listed None, so callers need no range check
// of their own.
Bits WaysAt(std::span<const Bits> table, int piece) {
  return piece >= 0 && piece < std::ssize(table) ? table[piece] : None;
}

bool Is(const PlacedChip& chip, ChipType type) { return chip.data->type == type; }

bool Is(const PlacedChip& chip, ChipCategory category) { return chip.data->category == category; }

// Passing this test is what makes layer and frame usable as indexes into the 2 by 3 tables of ways
// in. A span with other values is left to the later rules.
bool IsSpan(const PlacedChip& chip, ChipType type) {
  return Is(chip, type) && chip.frame >= kSpanStartFrame && chip.frame <= kSpanEndFrame &&
         (chip.layer == Direction::Up || chip.layer == Direction::Right);
}

Bits AxisOf(const PlacedChip& span) { return span.layer == Direction::Up ? UpDown : RightLeft; }

bool IsRestaurantCounter(const PlacedChip& chip) {
  return Is(chip, ChipType::RestaurantZone) && ZoneData::IsRestaurantCounter(chip.layer);
}

// One step, and the rules that may price it. The first rule to answer decides.
class StepRules {
 public:
  StepRules(const PlacedChip& source, const PlacedChip& destination, Direction dir)
      : source_(source), destination_(destination), dir_(dir), ordinary_(destination.data->movementCost) {}

  int Cost() const {
    // The order is part of the pricing. A step from an object onto a zone's floor, for example, is
    // answered by Objects, so IntoZone never charges its 10 for it.
    for (const auto rule : {&StepRules::Gateways, &StepRules::Overpasses, &StepRules::Grandstands,
                            &StepRules::Facilities, &StepRules::Buildings, &StepRules::Objects, &StepRules::OutOfZone,
                            &StepRules::IntoZone, &StepRules::Parking, &StepRules::Fences}) {
      if (const Verdict cost = (this->*rule)()) return *cost;
    }
    return ordinary_;
  }

 private:
  int OpenIn(Bits ways, int cost) const { return dir_.IsIn(ways) ? cost : kClosed; }

  // An entry settles all directions: those it holds are free and the others closed. Only another
  // chip type or an entry of None gives no answer, and a cost of 0 still counts as one.
  Verdict OneWay(ChipType type, std::span<const Bits> table, int piece) const {
    const Bits ways = Is(source_, type) ? WaysAt(table, piece) : None;
    return ways == None ? Verdict() : OpenIn(ways, kFree);
  }

  Verdict Gateways() const {
    if (Is(source_, ChipType::Entrance)) return OpenIn(Left, kFree);
    if (const Verdict cost = OneWay(ChipType::AttractionExitSidewalk, kExitSidewalkWays, source_.layer)) return cost;
    if (const Verdict cost = OneWay(ChipType::AttractionEntranceSidewalk, kEntranceSidewalkWays, source_.layer))
      return cost;
    if (Is(destination_, ChipType::Entrance)) return OpenIn(Left, kFree);
    return {};
  }

  Verdict Overpasses() const {
    // Leaving goes by the axis alone, entering by the frame as well: on the Up axis, frame 0 is
    // entered by Up, frame 2 by Down and the middle by either.
    if (IsSpan(source_, ChipType::Overpass)) return OpenIn(AxisOf(source_), ordinary_);
    if (!IsSpan(destination_, ChipType::Overpass)) return {};
    return OpenIn(kOverpassWaysIn[destination_.layer][destination_.frame], ordinary_);
  }

  Verdict Grandstands() const {
    if (IsSpan(source_, ChipType::ParadeGrandstand)) return OutOfGrandstand();
    if (!IsSpan(destination_, ChipType::ParadeGrandstand)) return {};
    return OpenIn(kGrandstandWaysIn[destination_.layer][destination_.frame], ordinary_);
  }

  // From frame 0 on the Up axis, Up costs 20, Right and Left cost the ordinary price and Down is
  // closed. From the middle only Up and Down are open.
  int OutOfGrandstand() const {
    if (source_.frame == kSpanMiddleFrame) return OpenIn(AxisOf(source_), ordinary_);
    // Where two stands meet at a right angle, the other's back is in the way.
    const bool meetsCrossStand = IsSpan(destination_, ChipType::ParadeGrandstand) &&
                                 destination_.layer != source_.layer && destination_.frame != kSpanMiddleFrame;
    // The table of ways in is not consulted when a stand is being left, so the neighbour's back
    // has to be checked here. Going Right from an end of an Up stand onto frame 0 of a Right stand
    // is closed, though Right is otherwise open.
    if (meetsCrossStand && dir_ == FrontOf(destination_)) return kClosed;
    if (dir_ == FrontOf(source_)) return kGrandstandFrontCost;
    return OpenIn(~AxisOf(source_), ordinary_);
  }

  // Holds for the two ends only. A middle would be taken for the far end, so OutOfGrandstand rules
  // it out before each call.
  static Direction FrontOf(const PlacedChip& stand) {
    const Direction axis(stand.layer);
    return stand.frame == kSpanStartFrame ? axis : axis.Invert();
  }

  Verdict Facilities() const {
    if (source_.IsAvailableFacility()) {
      const int facing = source_.data->CanRotate() ? source_.layer : Direction::Right.Value();
      return dir_ == facing ? ordinary_ : kClosed;
    }
    return destination_.IsAvailableFacility() ? InByTheFront() : Verdict();
  }

  // A step against the facing is free, such as Left into a facility that faces Right. The other
  // sides are not closed but cost the ordinary price.
  int InByTheFront() const {
    const Direction facing = destination_.data->CanRotate() ? Direction::FromInt(destination_.layer) : Direction::Right;
    return dir_ == facing.Invert() ? kFree : ordinary_;
  }

  Verdict Buildings() const {
    if (Is(source_, ChipCategory::Building)) return OpenIn(Right, ordinary_);
    if (Is(destination_, ChipCategory::Building)) return dir_ == Direction::Left ? kFree : ordinary_;
    return {};
  }

  Verdict Objects() const {
    if (Is(source_, ChipCategory::Object)) {
      if (!CanLeaveObject()) return kClosed;
      return destination_.IsOpenZonePiece() ? kFree : ordinary_;
    }
    return Is(destination_, ChipCategory::Object) ? InByTheFront() : Verdict();
  }

  // A listed hedge picture is left by any side except its own: 271 by Right or Down. Everything
  // else, including a maze with another picture, is left only in the direction of its layer.
  bool CanLeaveObject() const {
    for (const Hedge& hedge : kMazeHedges) {
      if (Is(source_, ChipType::Maze) && source_.data->imgId == hedge.imgId) return !dir_.IsIn(hedge.sides);
    }
    return dir_ == source_.layer;
  }

  // What leaving and entering a zone have in common.
  Verdict SpecialZones(const PlacedChip& zone, const ToiletCosts& toiletCosts, int counterCost) const {
    if (Is(zone, ChipType::ToiletZone)) {
      if (ZoneData::IsFloor(zone.layer)) return kFree;
      if (zone.layer >= 0 && zone.layer < kToiletWallLayers) return toiletCosts[zone.layer][dir_.Value()];
    }
    // Only a step Left is settled here, closed on the way out and free on the way in.
    if (IsRestaurantCounter(zone) && dir_ == Direction::Left) return counterCost;
    if (Is(zone, ChipType::PandacarZone)) return ordinary_;
    return {};
  }

  Verdict OutOfZone() const {
    return Is(source_, ChipCategory::Zone) ? SpecialZones(source_, kToiletCostsOut, kClosed) : Verdict();
  }

  Verdict IntoZone() const {
    if (!Is(destination_, ChipCategory::Zone)) return {};
    if (const Verdict cost = SpecialZones(destination_, kToiletCostsIn, kFree)) return cost;
    if (ZoneData::IsFloor(destination_.layer)) return kZoneFloorCost;
    if (ZoneData::IsEntranceUpOrDownDir(destination_.layer)) return dir_.IsIn(UpDown) ? kFree : ordinary_;
    if (ZoneData::IsEntranceRightOrLeftDir(destination_.layer)) return dir_.IsIn(RightLeft) ? kFree : ordinary_;
    return {};
  }

  Verdict Parking() const {
    const Verdict bicycles = Lot(ChipType::BicycleParking, kBicycleParkingWays);
    return bicycles ? bicycles : Lot(ChipType::Parking, kParkingWays);
  }

  // Only the lanes, which run from side to side, can be entered; the rest are stalls.
  Verdict Lot(ChipType type, std::span<const Bits> table) const {
    // A step between two pieces of one lot is settled by the piece being left. The check below
    // serves arrivals from elsewhere.
    if (const Verdict cost = OneWay(type, table, source_.frame)) return cost;
    const Bits ways = Is(destination_, type) ? WaysAt(table, destination_.frame) : None;
    if (ways == None) return {};
    return ways == RightLeft ? kFree : kClosed;
  }

  Verdict Fences() const {
    // Only leaving is priced here. Layers 3 and 5 have no fenced side, so they stay open in all
    // directions.
    return Is(source_, ChipType::AttractionFence) ? OpenIn(~WaysAt(kFenceSides, source_.layer), ordinary_) : Verdict();
  }

  const PlacedChip& source_;
  const PlacedChip& destination_;
  Direction dir_;
  int ordinary_;
};

}  // namespace

bool PlacedChip::IsAvailableFacility() const {
  return data->category == ChipCategory::Facility && data->Check(ChipData::FLAG_AVAILABLE_FACILITY);
}

bool PlacedChip::IsOpenZonePiece() const { return data->IsZone() && !ZoneData::IsWall(layer); }

int CalcEdgeCost(const PlacedChip& source, const PlacedChip& destination, Direction dir) {
  // The direction later indexes the rows of the toilet tables, so it is checked before any rule
  // runs. Both chips must have data, which the rules read without a test.
  CheckIndex(dir, Direction::Count);
  return StepRules(source, destination, dir).Cost();
}

}  // namespace merrow
