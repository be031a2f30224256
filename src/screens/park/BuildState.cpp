#include "screens/park/BuildState.h"

#include <algorithm>
#include <utility>

#include "framework/app/Canvas.h"
#include "framework/app/TouchEvent.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/Building.h"
#include "park/rules/CellShapes.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/CourseSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "screens/attractions/SubFormEntranceFeeSub.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "screens/hud/SubFormEditModeSub.h"
#include "screens/park/EditingSupport.h"

namespace merrow {

BuildState::BuildState(GameForm& form)
    : GameState(form), bottomBar_(UIFormManager::AddFrontForm<SubFormBottomBarSub>()), drag_(GetCamera()) {}

BuildState::~BuildState() = default;

void BuildState::OnCreated(std::optional<int> arg) {
  ChipData& chip = Data::Chip[arg.value_or(-1)];
  Begin(New<BuildPlan>(world_, chip, apdat_.CanFacilityBuild(chip.facilityId)));
}

void BuildState::Begin(Ref<BuildPlan> plan) {
  plan_ = std::move(plan);
  ChangeMode(plan_->FirstMode());
}

// The map moves the cursor after the state's update, as it coasts or follows held keys, so a draw may find it on
// another cell: the proposal follows it there, and what is drawn is what a confirm would build.
BuildPlan& BuildState::Plan() const {
  const Location cursor = GetCursorLocation();
  if (plan_->Cursor() == cursor) return *plan_;
  plan_->SetCursor(cursor);
  plan_->UpdateSelections();
  return *plan_;
}

void BuildState::OnInitializing() {
  GetCamera().SetCursorToTouchEnabled(false);
  GetCamera().SetCursorToCenterOfScreen();
  ZoomOutToShowThePiece();
}

// The piece stands about the cursor in the middle of the view, which stays there: the view only zooms out, where the
// piece reaches further from the cursor than the open part of the view, as a large ride's ground does past the sides of
// a portrait window, or its picture up under the bar along the top of a landscape one. The piece's height is left out,
// which a carried piece brings into sight as it goes up or down with the hand.
void BuildState::ZoomOutToShowThePiece() {
  Camera& camera = GetCamera();
  const Size view = ParkHost::Current().ParkViewSize();
  const int scale = camera.Scale();
  // The camera measures a piece at the normal zoom, from the view's centre.
  constexpr float kNormalScale = 100;
  const float toNormal = kNormalScale / static_cast<float>(scale);
  const float middleX = static_cast<float>(view.Width / 2), middleY = static_cast<float>(view.Height / 2);
  RectangleF reach;
  for (const Rect& part : ShownPiece()) {
    reach = {std::min(reach.left, (static_cast<float>(part.Left()) - middleX) * toNormal),
             std::min(reach.top, (static_cast<float>(part.Top()) - middleY) * toNormal),
             std::max(reach.right, (static_cast<float>(part.Right()) - middleX) * toNormal),
             std::max(reach.bottom, (static_cast<float>(part.Bottom()) - middleY) * toNormal)};
  }
  const int fitting = camera.ScaleToShowAround(reach, OpenWhilePlacing());
  if (fitting >= scale) return;
  camera.SetScale(fitting);
  camera.SetCursorToCenterOfScreen();
  zoomedOut_ = ZoomedOut{scale, camera.Scale()};
}

RectangleF BuildState::SiteOnMap() const {
  const Camera& camera = GetCamera();
  const float toMap = 100.0f / static_cast<float>(camera.Scale());
  const PointF corner = camera.Position();
  std::optional<RectangleF> site;
  for (const Rect& part : ShownPiece()) {
    const RectangleF onMap{corner.X + static_cast<float>(part.Left()) * toMap,
                           corner.Y + static_cast<float>(part.Top()) * toMap,
                           corner.X + static_cast<float>(part.Right()) * toMap,
                           corner.Y + static_cast<float>(part.Bottom()) * toMap};
    site = !site ? onMap
                 : RectangleF{std::min(site->left, onMap.left), std::min(site->top, onMap.top),
                              std::max(site->right, onMap.right), std::max(site->bottom, onMap.bottom)};
  }
  return site.value_or(RectangleF{corner.X, corner.Y, corner.X, corner.Y});
}

Rect BuildState::OpenWhilePlacing() const {
  const ParkHost& host = ParkHost::Current();
  const Rect open = host.OpenMapArea();
  const int right = host.ParkViewSize().Width, bottom = std::min(open.Bottom(), bottomBar_->FiguresTop());
  return Rect(open.X, open.Y, std::max(0, right - open.X), std::max(0, bottom - open.Y));
}

// The ticket of a new entrance fee that is still to show over the park as it comes back stands under the bar along the
// top, across the middle: a piece just built stays below it.
Rect BuildState::OpenOnceBuilt() {
  const ParkHost& host = ParkHost::Current();
  const Rect open = host.OpenMapArea();
  const Ref<SubFormEntranceFeeSub> ticket = UIFormManager::SearchFrontForm<SubFormEntranceFeeSub>();
  if (!ticket) return open;
  const int top = std::max(open.Top(), ticket->CoveredArea(host.ParkViewSize()).Bottom());
  return Rect(open.X, top, open.Width, std::max(0, open.Bottom() - top));
}

void BuildState::Finish() {
  // The zoom that placing took comes back, unless the player has zoomed since. A piece just built stays whole in sight
  // of the main state's bars and its menu down the side, which come back now: the view comes back only as far in as
  // that allows, and moves no further than it must.
  Camera& camera = GetCamera();
  const int scale = zoomedOut_ && camera.Scale() == zoomedOut_->to ? zoomedOut_->from : camera.Scale();
  if (std::exchange(built_, false)) {
    camera.ShowWithin(SiteOnMap(), OpenOnceBuilt(), scale);
  } else {
    camera.SetScale(scale);
  }
  UIFormManager::RemoveAllForms<SubFormBottomBarSub>();
  UIFormManager::RemoveAllForms<SubFormEditModeSub>();
}

int BuildState::GetChipAlpha(const ChipData& chipData, const Location& location) {
  const bool standsOut = chipData.IsCourse() || chipData.IsZone()
                             ? chipData.id == plan_->CurrentChipData().id
                             : chipData.IsGround() || (chipData.IsPassage() && !GetMap().ExistsBuilding(location));
  return standsOut ? kOpaqueChip : kFadedChip;
}

void BuildState::ChangeMode(BuildMode mode) {
  apdat_.PlaySe(mode == BuildMode::SelectStartPoint ? Se::Cancel : Se::Click);
  turnedRow_.reset();
  Plan().SetMode(mode);

  UIFormManager::RemoveAllForms<SubFormEditModeSub>();
  const ChipData& chip = plan_->CurrentChipData();
  if (plan_->IsCommand() || !(chip.IsCourse() || chip.IsZone())) return;
  UIFormManager::AddFrontForm(New<SubFormEditModeSub>(chip.IsCourse() ? EditMode::Course : EditMode::Zone));
}

void BuildState::OnTouchCamera(int type, int v, TouchEvent& e) {
  drag_.OnTouch(type, e, [this] { return Plan().GetSelectedCellRect(); });
}

// Each update

void BuildState::Update() {
  built_ = false;
  UpdateBottomBar();
  if (IsBackRequested()) {
    return plan_->IsSelectEndPointMode() ? ChangeMode(BuildMode::SelectStartPoint) : GoBackToBuildList(form_);
  }
  if (apdat_.IsPushSoftLabel(AppData::SOFT_CLOSE)) return CloseEditing(form_);

  loopCounter_ = NextCount(loopCounter_);
  switch (plan_->Mode()) {
    case BuildMode::Normal:
      return UpdateNormalState();
    case BuildMode::SelectStartPoint:
      return UpdateSelectStartPointState();
    case BuildMode::SelectEndPoint:
      return UpdateSelectEndPointState();
  }
}

// Confirming on a tower that stands has nothing to build, and means that the player is done.
bool BuildState::IsBackRequested() {
  return apdat_.IsPushSoftLabel(AppData::SOFT_MODORU) ||
         (plan_->IsNormalMode() && plan_->IsStandingTower() && plan_->FindAttraction() &&
          canvas_.CheckKeyPulse(Canvas::KEY_SELECT));
}

bool BuildState::IsConfirmPressed() {
  return canvas_.CheckKeyPulse(Canvas::KEY_SELECT) || canvas_.CheckKeyPulse(Canvas::KEY_X);
}

void BuildState::UpdateBottomBar() {
  const BuildPlan& plan = Plan();
  const ChipData& chip = plan.CurrentChipData();
  const int planned = plan.EnumerateBuildLocations().Count(), size = plan.CurrentSize();
  bottomBar_->SetName(plan.NeedToCheckStock() ? Concat(size + planned, u"/", size + chip.Stock()) : chip.Name());
  bottomBar_->SetExplain(LT(GetExplain()));

  const bool isShort = !plan.IsNormalMode() && !plan.CheckStock(std::max(planned, 1));
  // Only where it can be built, as Confirm then shows, would the path go.
  const bool coversPaths = !isShort && CanExecuteBuild() && CoversPaths();
  const bool inTheWay = !isShort && IsInTheWay();
  const String blockedWay = isShort || coversPaths || inTheWay ? String(u"") : BlockedWayText();
  bottomBar_->SetIsBalloonVisible(isShort || coversPaths || inTheWay || !blockedWay.IsEmpty());
  bottomBar_->SetBalloonText(isShort       ? LT(u"数が足りません")
                             : coversPaths ? LT(u"下の道はなくなります")
                             : inTheWay    ? LT(u"範囲内に設置物があります")
                                           : blockedWay);
}

// The no-entry sign on the map stands on a way in or out with no walkable cell in front of it: the bar says whose it
// is, the ride's in hand, where something stands before its way in or out, or a standing ride's, where the piece in
// hand would stand before it. Nothing when no sign stands.
String BuildState::BlockedWayText() const {
  const BuildPlan& plan = Plan();
  const BuildPlan::Cells blocked = plan.EnumerateBlockedSidewalks();
  if (blocked.IsEmpty()) return u"";
  bool wayIn = false, wayOut = false;
  if (plan.IsCommand()) {
    for (const BuildPlan::Arg& piece : plan.EnumerateBuildCommandArgs()) {
      if (!blocked.Contains(plan.Cursor() + piece.Offset)) continue;
      const ChipType type = Data::Chip[piece.ChipDataId].type;
      wayIn = wayIn || type == ChipType::AttractionEntranceSidewalk;
      wayOut = wayOut || type == ChipType::AttractionExitSidewalk;
    }
  }
  if (wayIn) return LT(u"入口の前がふさがっています");
  if (wayOut) return LT(u"出口の前がふさがっています");
  return LT(u"乗り物の出入口をふさぎます");
}

// Confirm is dark where the piece, or the start of a path, cannot stand: where a cell of it is blocked, by a building,
// by ground that may not be built over or by the edge of the land, the bar says what a press on Confirm says of an
// obstacle. Before the end of a path or a track is chosen, a cell that cannot be built on is all that darkens it.
bool BuildState::IsInTheWay() const {
  const BuildPlan& plan = Plan();
  if (plan.IsStandingTower() || plan.CanBuild()) return false;
  return plan.GetError() == BuildPlan::Error::Obstacle || !plan.IsSelectEndPointMode();
}

// A piece of the lower layer takes the place of the path on its cells, where one of the upper layer stands on the path
// and leaves it: the player is told before confirming.
bool BuildState::CoversPaths() const {
  const BuildPlan& plan = Plan();
  const ChipData& chip = plan.CurrentChipData();
  if (chip.IsPassage()) return false;
  const auto isPath = [&](const Location& cell) {
    const Entity* ground = GetMap().GetMapChip(cell);
    return ground && ground->Require<ChipComponent>().GetChipData().IsPassage();
  };
  if (!plan.IsCommand()) {
    return chip.IsLowerLayer() && std::ranges::any_of(plan.Selections(), [&](const BuildPlan::Selection& cell) {
             return cell.CanPlace && isPath(cell.Location);
           });
  }
  return std::ranges::any_of(plan.EnumerateBuildCommandArgs(), [&](const BuildPlan::Arg& piece) {
    const ChipData& part = Data::Chip[piece.ChipDataId];
    if (!part.IsLowerLayer()) return false;
    const Rect cells = FootprintOf(part, plan.Cursor() + piece.Offset);
    return std::ranges::any_of(LocationUtil::EnumerateLocationsInRect(cells), isPath);
  });
}

String BuildState::GetExplain() const {
  const ChipData& chip = plan_->CurrentChipData();
  if (plan_->IsSelectEndPointMode())
    return IsPathOrTree(chip) ? String(u"どこまで建築しますか") : String(u"どこまで拡張しますか");
  if (plan_->IsSelectStartPointMode())
    return IsPathOrTree(chip) ? String(u"どこから建築しますか") : String(u"どこから拡張しますか");
  return chip.CanHeightChange() && !plan_->IsCommand() ? String(u"どこから拡大しますか")
                                                       : String(u"どこに建築しますか");
}

void BuildState::UpdateProposal() {
  Plan().UpdateSelections();
  bottomBar_->SetBuildCost(plan_->CalcBuildCost());
  KeepTheRowInTheHand();
}

void BuildState::UpdateNormalState() {
  UpdateProposal();
  if (turnedRow_ && !turnedRow_->IsFor(*plan_, GetCamera().Scale())) turnedRow_.reset();
  if (const AttractionComponent* tower = plan_->IsStandingTower() ? plan_->FindAttraction() : nullptr) {
    const Location pivot = tower->BottomRightLoc() + tower->GetAttractionData().PivotLocationOffset();
    GetCamera().SetCursor(MapChip::ToIsometricViewCenter(pivot), true);
  }

  if (IsConfirmPressed()) return Build();
  if (UpdateHeightKeys() || !canvas_.CheckKeyPulse(Canvas::KEY_USER3)) return;
  apdat_.PlaySe(Se::Click);
  Turn();
}

bool BuildState::TurnedRow::IsFor(const BuildPlan& plan, int scale) const {
  return cursor == plan.Cursor() && chipId == plan.CurrentChipData().id && facing == plan.GetDirection() &&
         zoom == scale;
}

void BuildState::KeepTheRowInTheHand() {
  if (!drag_.IsDragging()) return heldRow_.reset();
  const ButtonsPlace placed = PlaceButtons();
  const Point cursor = GetCamera().ToScreenPosition(GetCursorLocation());
  heldRow_ = HeldRow{plan_->CurrentChipData().id, plan_->GetDirection(), GetCamera().Scale(),
                     Point(placed.column - cursor.X, placed.row - cursor.Y), placed.side};
}

// The row stays where the hand found it for as long as the piece stays on its cell at the same zoom, facing that way.
void BuildState::Turn() {
  const ButtonsPlace before = PlaceButtons();
  const Point cursor = GetCamera().ToScreenPosition(GetCursorLocation());
  plan_->Rotate();
  turnedRow_ = TurnedRow{plan_->Cursor(), plan_->CurrentChipData().id, plan_->GetDirection(), GetCamera().Scale(),
                         Point(before.column - cursor.X, before.row - cursor.Y)};
}

void BuildState::UpdateSelectStartPointState() {
  Plan().MarkStart();
  UpdateProposal();
  if (!IsConfirmPressed()) {
    UpdateHeightKeys();
  } else if (plan_->CanPlace(plan_->Cursor())) {
    ChangeMode(BuildMode::SelectEndPoint);
  }
}

void BuildState::UpdateSelectEndPointState() {
  UpdateProposal();
  if (IsConfirmPressed()) Build();
}

// True when one of them was pressed.
bool BuildState::UpdateHeightKeys() {
  const bool raising = canvas_.CheckKeyPulse(Canvas::KEY_USER1);
  if (!raising && !canvas_.CheckKeyPulse(Canvas::KEY_USER2)) return false;
  turnedRow_.reset();
  if (raising ? Raise() : Lower()) {
    apdat_.PlaySe(Se::Click);
    form_.Refresh();
  }
  return true;
}

// Building

bool BuildState::CanExecuteBuild() const {
  const BuildPlan& plan = Plan();
  return !plan.IsStandingTower() && plan.CanBuild() && apdat_.CheckMoney(plan.CalcBuildCost()) &&
         plan.CheckStock(plan.EnumerateBuildLocations().Count());
}

void BuildState::Build() {
  BuildPlan& plan = Plan();
  const int cost = plan.CalcBuildCost();
  switch (BuildProposal(apdat_, plan, /*tellPlayer=*/true)) {
    case BuildAnswer::Built:
      return OnBuilt();
    case BuildAnswer::CourseToLevel:
      return world_.GetSystem<CourseSystem>().ShowDialogToResetCourseHeight(
          Require(plan.FindCourseToLevel()), [weak = WeakRef(this), cost] {
            if (const Ref<BuildState> state = weak.Lock()) {
              PayAndBuild(state->apdat_, *state->plan_, cost);
              state->OnBuilt();
            }
          });
    default:
      return;
  }
}

void BuildState::OnBuilt() {
  // The map asks for its changed chips to be drawn again. A course or a zone reshapes more than the cells around them,
  // and a work puts up its tents, so those draw the whole layer again.
  const ChipData& chip = plan_->CurrentChipData();
  if (chip.IsCourse() || chip.IsZone() || chip.BuildTime() >= 1) form_.Refresh();
  // Should the state end with it, the view makes sure of the site on the way out.
  built_ = true;
  OnBuild();
}

void BuildState::OnBuild() {
  // The next start is chosen from the end of the line just built.
  if (plan_->IsSelectEndPointMode()) return ChangeMode(BuildMode::SelectStartPoint);

  // Single pieces, overpasses and grandstands are built one after another.
  const ChipData& chip = plan_->CurrentChipData();
  if (!plan_->IsCommand() || chip.IsOverpass() || chip.IsParadeGrandstand()) return;
  if (!chip.IsCourse() && !chip.IsZone()) return form_.ChangeState(GameForm::STATE_MAIN);
  plan_->StartExtending();
  ChangeMode(BuildMode::SelectStartPoint);
}

// Heights

bool BuildState::CanExecuteRaise() const { return Plan().CanRaise() && apdat_.CheckMoney(plan_->CalcRaiseCost()); }

bool BuildState::Raise() { return RaiseAtCursor(apdat_, Plan(), /*tellPlayer=*/true); }

bool BuildState::Lower() {
  if (!Plan().CanLower()) return false;
  plan_->ChangeHeight(false);
  return true;
}

}  // namespace merrow
