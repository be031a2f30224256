/*
 * Lets the player point at an attraction and sends the current VIP there. Each update looks up the
 * attraction under the dragged cursor and keeps its chip id, from which the bar's name and the
 * selected rectangle follow. The select key hands that attraction to Invite, which opens the next
 * screen and leaves this state. GetChipAlpha requires the VIP row, so OnCreated has to run before
 * chips are drawn.
 */
#include "screens/park/VipState.h"

#include "R/Game.h"
#include "framework/app/Canvas.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "park/components/AttractionComponent.h"
#include "park/components/MiniToastComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VipData.h"
#include "park/tables/ZoneData.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "screens/guests/GuestScreens.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/ScreenRegistry.h"
#include "ui/forms/UIFormManager.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

bool IsGateOrFence(ChipType type) {
  return type == ChipType::GateEnter || type == ChipType::AttractionEntranceSidewalk ||
         type == ChipType::AttractionExitSidewalk || type == ChipType::TowerFence || type == ChipType::AttractionFence;
}

void SelectVipAgainIfCancelled(int result) {
  if (result != -1) return;
  GameForm::GetInstance().Push(ScreenRegistry::Make(u"VipSelect"));
}

}  // namespace

// The cursor is what a drag carries: it stays in sight, whatever ride it frames.
VipState::VipState(GameForm& form)
    : GameState(form), bottomBar_(UIFormManager::AddFrontForm<SubFormBottomBarSub>()), drag_(GetCamera()) {
  drag_.KeepInSight([](const Location& cursor) { return SelectionDrag::CellsOnMap({cursor.Xi, cursor.Yi, 1, 1}); });
}

// A missing argument throws here, since value() has no fallback.
void VipState::OnCreated(std::optional<int> arg) { currentVipData_ = &Data::Vip[arg.value()]; }

void VipState::OnInitializing() {
  // SelectionDrag measures its offset from the camera's cursor, so that cursor has to follow the
  // touch.
  GetCamera().SetCursorToTouchEnabled(true);
  GetCamera().SetCursorToCenterOfScreen();
}

void VipState::Finish() { UIFormManager::RemoveAllForms<SubFormBottomBarSub>(); }

AttractionComponent* VipState::AttractionAt(const Location& cell) const {
  return world_.GetSystem<AttractionSystem>().TryFindByLocation(cell);
}

// With no attraction under the cursor the id is 0, so this yields row 0, and the bar shows that
// row's name.
const ChipData& VipState::CurrentChipData() const { return Data::Chip[currentChipDataId_]; }

// Attractions and zone facilities lead to their owner through their own rows. Gates and fences are
// traced by the cell they stand on, with the attraction asked before the zone, so it wins where
// both are found.
int VipState::OwnerOf(const ChipData& chipData, const Location& location) const {
  if (chipData.IsAttraction()) return chipData.id;
  if (chipData.subcategory == ChipSubcategory::ZoneFacility && chipData.GetZoneData()) {
    return chipData.GetZoneData()->chipDataId;
  }
  if (!IsGateOrFence(chipData.type)) return kNone;
  if (const AttractionComponent* attraction = AttractionAt(location)) return attraction->ChipDataId();
  const ZoneComponent* zone = world_.GetSystem<ZoneSystem>().TryFindByLocation(location);
  return zone ? zone->ChipDataId() : kNone;
}

// A chip stays opaque only if its owner has yet to please the VIP. A chip without an owner gives
// kNone and is faded before the VIP row is consulted.
int VipState::GetChipAlpha(const ChipData& chipData, const Location& location) {
  const int owner = OwnerOf(chipData, location);
  return owner == kNone || Require(currentVipData_).IsSucceededAttraction(owner) ? kFadedChip : kOpaqueChip;
}

// The VIP's successes are looked up by chip id, not attraction id, hence the way through the
// facility row. Without a VIP nothing can be selected.
bool VipState::CanSelectAttraction(const AttractionData& attractionData) const {
  return currentVipData_ &&
         !currentVipData_->IsSucceededAttraction(Require(attractionData.GetFacilityData()).chipDataId);
}

// The lookup comes first because the bottom bar reads the id it stores. If several keys arrive in
// one update, back wins over close, and close over select.
void VipState::Update() {
  const AttractionComponent* attraction = AttractionAt(drag_.CursorLocation());
  currentChipDataId_ = attraction ? attraction->ChipDataId() : 0;
  UpdateBottomBar();

  if (apdat_.IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form_.ChangeState(GameForm::STATE_MAIN);
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_CLOSE)) {
    formMan_.ClearTmpStack();
    form_.ChangeState(GameForm::STATE_MAIN);
  } else if (canvas_.CheckKeyPulse(Canvas::KEY_SELECT) && attraction) {
    Invite(attraction->GetAttractionData());
  }
}

void VipState::UpdateBottomBar() {
  bottomBar_->SetName(CurrentChipData().Name());
  bottomBar_->SetExplain(LT(u"どこに招待しますか"));
  bottomBar_->SetIsBalloonVisible(false);
  bottomBar_->SetBalloonText(u"");
  bottomBar_->SetBuildCost(0);
}

void VipState::Invite(AttractionData& attractionData) {
  if (!CanSelectAttraction(attractionData)) return;
  // The VIP pointer is not null here, as CanSelectAttraction has refused that case.
  form_.Push(GuestScreen::VipStart(currentVipData_->id, attractionData.id), SelectVipAgainIfCancelled);
  form_.ChangeState(GameForm::STATE_MAIN);
}

// The cursor stands on the rectangle's last cell. For a simple build chip of 3 x 2 with the cursor
// on (10, 10) this gives {8, 9, 3, 2}, which covers columns 8 to 10 and rows 9 to 10. Otherwise
// the corner offset sets the size: (-2, -3) gives {8, 7, 3, 4}. A tower selects no cells.
Rect VipState::GetSelectedCellRect() const {
  const Location cell = drag_.CursorLocation();
  const ChipData& chip = CurrentChipData();
  if (chip.IsSimpleBuildCommand()) {
    return {cell.Xi - chip.sizeWidth + 1, cell.Yi - chip.sizeHeight + 1, chip.sizeWidth, chip.sizeHeight};
  }
  if (chip.IsTower()) return {0, 0, 0, 0};
  const Location& corner = chip.TopLeftOffset();
  return {cell.Xi + corner.Xi, cell.Yi + corner.Yi, 1 - corner.Xi, 1 - corner.Yi};
}

void VipState::OnTouchCamera(int type, int v, TouchEvent& e) {
  drag_.OnTouch(type, e, [this] { return GetSelectedCellRect(); });
}

void VipState::Draw(Graphics& g) {
  constexpr int kBelowCursor = 24;
  const Point at = GetCamera().ToScreenPosition(drag_.CursorLocation());
  ButtonSystem::DrawClickButton(g, at.X, at.Y + kBelowCursor, ButtonSystem::BUTTON_ID_SELECT, GameView::KEYID_SELECT,
                                false);
}

void VipState::DynamicRender(Graphics& g) {
  DrawCursorFrame(g, drag_.Offset(), kFrameCursor);
  // Runs when the function returns, so the finger is drawn over the popularity toasts, while the
  // frame lies beneath them.
  const ScopeGuard drawFinger([&] { DrawCursor(g, drag_.Offset()); });
  for (const Ref<Entity>& attraction : world_.GetEntities(EntityType::Attraction)) DrawPopularity(g, *attraction);
}

void VipState::DrawPopularity(Graphics& g, const Entity& attraction) const {
  constexpr PointF kLift{0, 0, 30};
  const auto& ride = attraction.Require<AttractionComponent>();
  const PointF at = MapChip::ToIsometricViewCenter(ride.MinigateLoc()) + kLift;
  if (!GetCamera().Contains(at, *R::Game::Toast00(), Graphics::kCentered)) return;

  // A popularity of zero or less shows a text in place of the number.
  if (const int popularity = ride.GetChipData().Popularity(); popularity > 0) {
    MiniToastComponent::Draw(g, at, MiniToastType::Popularity, popularity, kOpaque, MiniToastValueFormat::Normal,
                             false);
  } else {
    MiniToastComponent::Draw(g, at, LT(u"準備中"), kOpaque, false);
  }
}

}  // namespace merrow
