/*
 * Lets the player place a rectangle of cells on undeveloped land and send a worker to dig it. The
 * constructor flood-fills from an entrance once and keeps the reached cells as labels. The
 * selection is worked out anew from the drag's cursor and the workers' equipment whenever it is
 * needed, then filtered down to the cells that can be dug. Update turns key presses into
 * StartDevelopment, which checks the selection, hands the cells to the worker system and leaves
 * any change of state to its caller.
 */
#include "screens/park/DevelopState.h"

#include "framework/app/Canvas.h"
#include "framework/app/TouchEvent.h"
#include "park/components/ChipComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/state/AppData.h"
#include "park/systems/WorkerSystem.h"
#include "park/util/Define.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/Map.h"
#include "park/world/Toast.h"
#include "park/world/World.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {
namespace {

bool CanDigRock() { return S::WorkerEquipment() != Ordinal(WorkerComponent::Equipment::Rammer); }

}  // namespace

DevelopState::DevelopState(GameForm& form)
    : GameState(form),
      map_(GetMap()),
      bottomBar_(UIFormManager::AddFrontForm<SubFormBottomBarSub>()),
      drag_(GetCamera()) {
  // The box is asked for at a proposed cursor, so it must be computed from the argument and not
  // from the drag's present position.
  drag_.KeepInSight([this](const Location& cursor) { return SelectionDrag::BoxOnMap(WorkerArea(cursor)); });
  MarkReachedCells();
}

void DevelopState::MarkReachedCells() {
  developementLabels_.Resize(map_.Width() * map_.Height());
  const Map::EntityList entrances = map_.EnumerateChipEntitiesByType(ChipType::EntranceFloor);
  // With no entrance nothing is marked, so no selection counts as touching the park and nothing
  // can be started.
  if (entrances.IsEmpty()) return;

  const Location start = entrances.First()->Require<ChipComponent>().GetLocation();
  const auto isWild = [this](const Location& cell) {
    return map_.ExistsMapChipOrBuilding(ChipType::Undeveloped, cell);
  };
  // Undeveloped land bounds the fill. The labels are not renewed while the state lasts, even after
  // a worker has been sent.
  for (const Location& cell : LocationUtil::EnumerateFloodFillRange(start, map_.Width(), map_.Height(), isWild)) {
    developementLabels_[map_.LocationToIndex(cell)] = true;
  }
}

void DevelopState::OnInitializing() {
  GetCamera().SetCursorToTouchEnabled(false);
  GetCamera().SetCursorToCenterOfScreen();
  bottomBar_->SetName(LT(u"拡張工事"));
  bottomBar_->SetExplain(LT(u"どの地点の工事を依頼しますか"));
  map_.NoteSiteCompletion();
}

void DevelopState::Finish() {
  map_.NoteSiteCompletion();
  UIFormManager::RemoveAllForms<SubFormBottomBarSub>();
}

int DevelopState::GetChipAlpha(const ChipData& chipData, const Location& location) {
  // Undeveloped land outside the lot is faded too, as it cannot be dug.
  return chipData.IsUndeveloped() && map_.LotContains(location) ? kOpaqueChip : kFadedChip;
}

Size DevelopState::GetSelectedCellSize() const {
  const int rate = Define::CONSTRUCTION_RANGE_RATES[S::WorkerEquipment()];
  // The rate is a percentage and the division drops the remainder: 100 gives 4 cells a side, 130
  // would give 520 / 100 = 5.
  return {rate * DevelopmentSize.Width / 100, rate * DevelopmentSize.Height / 100};
}

Rect DevelopState::GetSelectedCellRect() const {
  const Size size = GetSelectedCellSize();
  const Location cursor = drag_.CursorLocation();
  // The cursor is the last cell on both axes, hence the + 1: with the cursor at column 10 and a
  // width of 4, the columns are 7 to 10.
  return {cursor.Xi - size.Width + 1, cursor.Yi - size.Height + 1, size.Width, size.Height};
}

List<Location> DevelopState::EnumerateSelectedRange() const {
  return LocationUtil::EnumerateLocationsInRect(GetSelectedCellRect());
}

List<Location> DevelopState::EnumerateDevelopmentRange() const {
  return EnumerateSelectedRange().Where([this](const Location& cell) { return CanDevelop(cell); });
}

bool DevelopState::CanDevelop(const Location& cell) const {
  // The lot is checked first, so the map is asked only about cells inside it.
  const Entity* land = map_.LotContains(cell) ? map_.GetMapChip(ChipType::Undeveloped, cell) : nullptr;
  return land && (Map::RowOf(*land).id != Define::UNDEVELOPED_ROCK_DATA_ID || CanDigRock());
}

// The two tests are independent: one cell touching the park is enough, even if the cells that can
// be dug are others in the selection.
bool DevelopState::CanDevelop() const { return IsAnyAdjacentToPassable() && !EnumerateDevelopmentRange().IsEmpty(); }

bool DevelopState::IsAdjacentToPassable(const Location& cell) const {
  // Neighbours of a selection at the border can lie outside the lot, and the check keeps them from
  // being used as an index into the labels.
  return map_.LotContains(cell) && developementLabels_[map_.LocationToIndex(cell)];
}

bool DevelopState::IsAnyAdjacentToPassable() const {
  return EnumerateSelectedRange().Any([this](const Location& cell) {
    return std::ranges::any_of(Direction::Offset::FourWays,
                               [&](const Location& offset) { return IsAdjacentToPassable(cell + offset); });
  });
}

// True as soon as one selected cell is rock, even when the rest can be dug. It therefore explains
// a refusal but does not cause one.
bool DevelopState::NeedsHeavyMachine() const {
  return !CanDigRock() && EnumerateSelectedRange().Any([this](const Location& cell) {
    return map_.ExistsMapChipOrBuilding(Define::UNDEVELOPED_ROCK_DATA_ID, cell);
  });
}

// Not at once, or the tap that opened the state would also confirm in it.
bool DevelopState::IsReady() const { return loopCounter_ >= Define::DEVELOP_DISABLE_FRAMES; }

void DevelopState::Update() {
  loopCounter_ = NextCount(loopCounter_);
  // Until the state is ready all keys are ignored, back and close included.
  if (!IsReady()) return;

  if (canvas_.CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (!StartDevelopment()) return;
    apdat_.PlaySe(Se::Stamp);
    form_.ChangeState(GameForm::STATE_MAIN);
  } else if (canvas_.CheckKeyPulse(Canvas::KEY_USER1)) {
    SendWorkerAndStay();
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_MODORU) || apdat_.IsPushSoftLabel(AppData::SOFT_CLOSE)) {
    apdat_.PlaySe(Se::Cancel);
    form_.ChangeState(GameForm::STATE_MAIN);
  }
}

void DevelopState::SendWorkerAndStay() {
  // One to send now and one for the next selection.
  constexpr int kWorkersToStayFor = 2;
  apdat_.PlaySe(Se::Click);
  // The count is tested first, so with a single worker left nothing is started and no toast
  // appears.
  if (apdat_.GetRemainingWorkersNum() < kWorkersToStayFor || !StartDevelopment()) return;
  // The count is read again after the start. While a worker remains the state stays open for the
  // next selection; at zero it returns to the main state.
  if (apdat_.GetRemainingWorkersNum() > 0) return apdat_.PlaySe(Se::Stamp);
  apdat_.PlaySe(Se::Cancel);
  form_.ChangeState(GameForm::STATE_MAIN);
}

bool DevelopState::StartDevelopment() {
  if (!CanDevelop()) {
    if (NeedsHeavyMachine()) {
      // Cleared first, so repeated presses do not pile up the same message.
      Toast::Clear();
      Toast::Add(LT(u"重機が必要です"));
    }
    return false;
  }

  const List<Location> range = EnumerateDevelopmentRange();
  // Each cell here has passed CanDevelop, which found an undeveloped chip on it, so Require has a
  // chip to return.
  for (const Location& cell : range) map_.AddTempDynamicChip(Require(map_.GetMapChip(ChipType::Undeveloped, cell)));
  world_.GetSystem<WorkerSystem>().AddWorker(range);
  EventManager::Send<DevelopStartedEvent>();
  form_.Refresh();
  return true;
}

void DevelopState::OnTouchCamera(int type, int v, TouchEvent& e) {
  // The rectangle is passed as a function, so the drag gets the selection as it is at the moment
  // of asking.
  drag_.OnTouch(type, e, [this] { return GetSelectedCellRect(); });
}

}  // namespace merrow
