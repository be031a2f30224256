/*
 * Turns a wish to build into checks, a payment and a change to the map, and answers with the first
 * check that refused. BuildProposal does all of it in one call, while CheckObject and
 * CheckAreaOrder only look and leave the paying to PlaceObject and OrderArea. PayAndBuild takes up
 * a proposal that BuildProposal stopped at CourseToLevel. What is paid comes from the AppData
 * passed in and is booked as RecordType::Construction.
 */
#include "park/rules/Building.h"

#include "park/rules/BuildPlan.h"
#include "park/rules/ObjectPlacement.h"
#include "park/state/AppData.h"
#include "park/state/RecordType.h"
#include "park/systems/ConstructionSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/EventData.h"
#include "park/util/Format.h"
#include "park/util/Sounds.h"
#include "park/world/Map.h"
#include "park/world/Toast.h"
#include "park/world/World.h"

namespace merrow {
namespace {

int BuildSound(const ChipData& chip) { return IsPathOrTree(chip) ? Se::Slash : Se::Place; }

// Built means here that nothing refuses; no money is taken and no cell is changed yet. The first
// failing check decides, so a proposal short of both pieces and money answers NoStock.
BuildAnswer CheckProposal(AppData& park, const BuildPlan& plan, bool tellPlayer) {
  if (!plan.CanBuild()) {
    // Only an obstacle has a message here; any other error is answered silently, even with
    // `tellPlayer`.
    if (plan.GetError() != BuildPlan::Error::Obstacle) return BuildAnswer::Unplaceable;
    if (tellPlayer) {
      Toast::Clear();
      Toast::Add(LT(u"範囲内に設置物があります"));
    }
    return BuildAnswer::Obstacle;
  }
  const int count = plan.EnumerateBuildLocations().Count();
  if (count == 0) return BuildAnswer::NoCells;
  if (!plan.CheckStock(count)) {
    if (tellPlayer) park.ExecEvent(EventData::ID_NO_FACILITY, nullptr, plan.CurrentChipData().Name());
    return BuildAnswer::NoStock;
  }
  return park.CheckMoney(plan.CalcBuildCost(), tellPlayer) ? BuildAnswer::Built : BuildAnswer::NoMoney;
}

}  // namespace

// --- A proposal

bool IsPathOrTree(const ChipData& chip) { return chip.IsPassage() || chip.type == ChipType::Tree; }

BuildAnswer BuildProposal(AppData& park, BuildPlan& plan, bool tellPlayer) {
  if (const BuildAnswer refusal = CheckProposal(park, plan, tellPlayer); refusal != BuildAnswer::Built) return refusal;
  // Stops before the payment, so that a player who declines the levelling has spent nothing.
  if (plan.FindCourseToLevel()) return BuildAnswer::CourseToLevel;
  park.PayCost(plan.CalcBuildCost(), RecordType::Construction);
  if (tellPlayer) park.PlaySe(BuildSound(plan.CurrentChipData()));
  plan.ExecuteBuild(plan.EnumerateBuildLocations());
  return BuildAnswer::Built;
}

// Checks nothing itself and ignores the result of the payment, so stock, money and cells must have
// passed BuildProposal's checks first.
void PayAndBuild(AppData& park, BuildPlan& plan, int cost) {
  park.PayCost(cost, RecordType::Construction);
  plan.ExecuteBuild(plan.EnumerateBuildLocations());
}

bool RaiseAtCursor(AppData& park, BuildPlan& plan, bool tellPlayer) {
  // CanRaise comes first because PayCost takes the money as soon as it succeeds; the other way
  // round, a height that cannot change would be charged.
  if (!plan.CanRaise() || !park.PayCost(plan.CalcRaiseCost(), RecordType::Construction, tellPlayer)) return false;
  plan.ChangeHeight(true);
  return true;
}

// --- One object

BuildAnswer CheckObject(AppData& park, const Map& map, ChipGroupCategory category, const ChipData& chip,
                        const Location& anchor) {
  // Pieces already built still count in the stock: 3 in stock with 2 built leaves 1 to place, with
  // 3 built the answer is NoStock.
  if (chip.Stock() - chip.BuildNum() < 1) return BuildAnswer::NoStock;
  if (!CanPlaceObject(map, category, chip, anchor)) return BuildAnswer::Unplaceable;
  return park.CheckMoney(chip.CalcBuildCost()) ? BuildAnswer::Built : BuildAnswer::NoMoney;
}

// Neither the pieces in hand nor the cell is tested again here, so CheckObject has to come first.
BuildAnswer PlaceObject(AppData& park, Map& map, ChipData& chip, const Location& anchor, Direction facing,
                        bool tellPlayer) {
  if (!park.PayCost(chip.CalcBuildCost(), RecordType::Construction, tellPlayer)) return BuildAnswer::NoMoney;
  map.BuildSinglepart(chip, anchor, 0, facing, Map::BuildFlags::ShowEffect);
  return BuildAnswer::Built;
}

// --- An area

BuildAnswer CheckAreaOrder(AppData& park, int cost, bool tellPlayer) {
  // Asked without `tellPlayer`, since the sound and the talk are given below, in that order.
  if (park.CheckMoney(cost)) return BuildAnswer::Built;
  if (tellPlayer) {
    park.PlaySe(Se::Refuse);
    park.ExecEvent(EventData::ID_NO_MONEY);
  }
  return BuildAnswer::NoMoney;
}

// The money is checked before the works start, so that no work starts unpaid; the works are started before the
// payment, so that nothing is paid for an area where none can start.
BuildAnswer OrderArea(AppData& park, const AreaData& area, bool tellPlayer) {
  if (!park.CheckMoney(area.buildCost, tellPlayer)) return BuildAnswer::NoMoney;
  if (!park.GetWorld().GetSystem<ConstructionSystem>().StartInfraConstruction(area)) return BuildAnswer::Undevelopable;
  park.PayCost(area.buildCost, RecordType::Construction);
  return BuildAnswer::Built;
}

}  // namespace merrow
