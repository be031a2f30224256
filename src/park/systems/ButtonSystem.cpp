/*
 * Shows a row of buttons for the cell that was picked on the map and carries out the one that is
 * pressed. A tap runs through OnTouchCamera to ShowButtonsFor, whose helpers fill buttonParams_
 * from the building, attraction and map chip at the cell. A touch on a drawn button and a key
 * press on the focused one both end in Press, which clears the row before it acts. OnUpdate counts
 * hideCounter_ down and lets the row go, while lastZoneChipDataIds_ remembers which walls have to
 * be made opaque again. Only the NEW flags are saved.
 */
#include "park/systems/ButtonSystem.h"

#include "framework/app/Canvas.h"
#include "framework/app/TouchEvent.h"
#include "framework/app/TouchOption.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/PointComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/StaffComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/PointSystem.h"
#include "park/systems/StaffSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/StaffData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Extensions.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Camera.h"
#include "park/world/EntityId.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kShowSteps = 90;
constexpr int kSeeThroughAlpha = 64;
constexpr int kCameraMoveSteps = 5;
constexpr int kPassageSebLayer = 10;

// What a button's touch region carries.
enum TouchArg { kChipDataId, kEntityIndex, kEntityVersion, kCellX, kCellY };

// Decides whether a building gets the Destroy button: an object or facility that is bound to the
// lot and does not carry the no-destroy flag.
bool CanDemolishAlone(const ChipData& chip) {
  return (chip.category == ChipCategory::Object || chip.category == ChipCategory::Facility) &&
         chip.CanPlaceInLotOnly() && !chip.Check(ChipData::FLAG_NO_DESTROY);
}

// A passage offers the objects of its own chip group, a zone those of its zone row; any other chip
// opens nothing.
void OfferObjects(const ChipData& chip, const Location& cell) {
  if (chip.IsPassage()) {
    ParkHost::Current().OfferObjects(chip.ChipGroupId(), cell);
  } else if (chip.IsZone()) {
    ParkHost::Current().OfferObjects(Require(chip.GetZoneData()).chipGroupId, cell);
  }
}

}  // namespace

void ButtonSystem::OnCreate() {
  // Each kind starts out as new except Destroy, and the list is sized here so that Deserialize can
  // write into it by id.
  newFlags_.Resize(BUTTON_ID_END, true);
  newFlags_[BUTTON_ID_DESTROY] = false;
  AddEvent(&ButtonSystem::OnTouchCamera);
  AddEvent(&ButtonSystem::OnDragCamera);
  AddEvent(&ButtonSystem::OnTouchButton);
  AddEvent(&ButtonSystem::OnGameStateChanged);
}

void ButtonSystem::OnUpdate(int frameCount) {
  // The walls that the row made see-through stay so while it stands aside.
  if (!isJoystickMode_ && !IsWaitingForPlayer() && !rowAside_) --hideCounter_;
  // A count of 90 reaches 0 after 90 steps, and the next step takes it to -1 and clears the row.
  // ClearButtons sets it back to 0, so without a row it drops to -1 again on the next step, and
  // that is when walls left see-through by a press turn opaque.
  if (hideCounter_ < 0) ClearButtons();
  ++buttonEasingFrame_;
}

// Where the row waits for the player, only a row that has gone counts on, so that the walls come back a step later.
bool ButtonSystem::IsWaitingForPlayer() const {
  return !buttonParams_.IsEmpty() && ParkHost::Current().MapButtonsWait();
}

void ButtonSystem::OnGameStateChanged(const GameStateChangedEvent& ev) {
  // Both questions are settled before ClearButtons runs, since it empties the row that IsRowShown
  // looks at.
  const bool isLookBeginning = ev.NewState == ParkHost::STATE_MOVE_CAMERA && IsRowShown();
  const bool isLookPutOff = ev.OldState == ParkHost::STATE_MOVE_CAMERA && GetCamera().IsMovePutOff();
  // The stored row is taken out on any change of state, so it comes back only if this very change
  // is a look being put off.
  std::optional<RowAside> aside = std::exchange(rowAside_, std::nullopt);
  if (isLookBeginning) aside = RowAside{buttonParams_, hideCounter_, buttonEasingFrame_, focus_};
  ClearButtons();
  if (isLookBeginning) {
    rowAside_ = std::move(aside);
  } else if (isLookPutOff && aside) {
    buttonParams_ = std::move(aside->buttons);
    hideCounter_ = aside->hideCounter;
    buttonEasingFrame_ = aside->easingFrame;
    focus_ = aside->focus;
    // ClearButtons has refreshed the soft labels for an empty row, so they need another refresh
    // now that the row is back.
    ParkHost::Current().RefreshSoftLabels();
  }
}

void ButtonSystem::OnTouchCamera(const TouchCameraEvent& ev) {
  if (ev.EventType != TouchEvent::TYPE_CLICK) return;
  // A list that an earlier Place left waiting at the end of a move, put off or taken over by a look of the park's, would
  // open over whatever this tap brings.
  GetCamera().ForgetWhatTheMoveOpens();
  // The select key acts on the marked cell itself, so that a cell behind a tall building stays within its reach.
  const Location picked = ev.AtMarker ? MapChip::ToCellLocation(ev.Position) : GetMap().CellDrawnAt(ev.Position);
  ShowButtonsFor(picked);
  // Where nothing offers a button, the camera, the cursor and the walls stay as they are.
  if (buttonParams_.IsEmpty()) return;
  // The marker stands on the picked cell, also where a click on a building's picture, over the ground behind it, picked
  // the building's cell, which the row is for; and the map glides to bring that cell just over the row, the marker
  // staying on it as the map moves, so that the row reads as the cell's.
  Camera& camera = GetWorld().GetCamera();
  const PointF cellCentre = MapChip::ToIsometricViewCenter(picked);
  camera.SetCursor(cellCentre, false);
  // The lowest corner of the cell lies one Step.Y below its middle, which is the distance that
  // PickedCellPlace needs in screen units.
  const int cellFoot = camera.ToScreenUnits(MapChip::Step.Y);
  camera.GlideTo(cellCentre, PickedCellPlace(ParkHost::Current().ParkViewSize(), cellFoot));
  // This has to follow ShowButtonsFor, whose ClearButtons resets the picked cell.
  pickedToClear_ = picked;
  pickedCellRise_ = 0;

  const List<ZoneComponent*> inFront = SearchZoneRightAndDown(picked);
  for (const ZoneComponent* zone : inFront) {
    // A zone that is see-through already is only taken off the old list, so what remains there has
    // to turn opaque. With 4 and 7 on the list and 7 and 9 in front, 7 stays, 9 is faded,
    // RestoreWalls brings back 4, and the list becomes 7 and 9.
    if (lastZoneChipDataIds_.Remove(zone->ChipDataId())) continue;
    SetWallAlpha(*zone, kSeeThroughAlpha);
  }
  RestoreWalls();
  // The list is refilled only after RestoreWalls has emptied it. One zone can be found both to the
  // right and below, and it is entered once.
  for (const ZoneComponent* zone : inFront) IListExtension::AddIfNotContains(lastZoneChipDataIds_, zone->ChipDataId());
  Apdat().PlaySe(Se::Click);
}

List<ZoneComponent*> ButtonSystem::SearchZoneRightAndDown(const Location& cell) const {
  List<ZoneComponent*> zones;
  for (const Location& offset : {Direction::Offset::Right, Direction::Offset::Down}) {
    const Entity* chip = GetMap().GetMapChip(ChipCategory::Zone, cell + offset);
    // Only edge chips count, so a neighbouring cell in the middle of a zone does not fade that
    // zone's walls.
    if (!chip || !ZoneData::IsEdge(chip->Require<SpriteComponent>().Layer())) continue;
    if (ZoneComponent* zone = GetSystem<ZoneSystem>().TryFindByChipDataId(ChipRowOf(*chip).id)) zones.Add(zone);
  }
  return zones;
}

void ButtonSystem::SetWallAlpha(const ZoneComponent& zone, int alpha) const {
  using Types = ZoneComponent::Block::Types;
  for (const Ref<ZoneComponent::Block>& block : zone.EnumerateBlocks()) {
    // Floor blocks keep their alpha; only walls and entrances change.
    if (!block->HasType(Types::Wall) && !block->HasType(Types::Entrance)) continue;
    if (const Entity* chip = GetMap().GetMapChip(block->GetLocation()))
      chip->Require<SpriteComponent>().SetAlpha(alpha);
  }
  ParkHost::Current().RefreshMap();
}

void ButtonSystem::RestoreWalls() {
  for (const int chipDataId : lastZoneChipDataIds_) {
    // A zone may have gone since its walls were faded, in which case there is nothing to restore.
    if (const ZoneComponent* zone = GetSystem<ZoneSystem>().TryFindByChipDataId(chipDataId))
      SetWallAlpha(*zone, SpriteComponent::kOpaque);
  }
  lastZoneChipDataIds_.Clear();
}

// Unlike a tap, this neither moves the camera nor fades any walls.
void ButtonSystem::UpdateButtons(const Point& position) { ShowButtonsFor(GetMap().CellDrawnAt(position)); }

void ButtonSystem::ShowButtonsFor(const Location& cell) {
  ParkHost& host = ParkHost::Current();
  if (!host.IsMainState() || host.IsOpeningShown()) return;
  ClearButtons();
  rowLift_ = 0;
  host.HideStaffEffects();

  // The order of these three decides what a button acts on, because a later button of the same
  // kind is dropped. If a building and an attraction both offer Info, the building's stays, with
  // its entity.
  if (Entity* building = GetMap().GetBuilding(cell)) AddBuildingButtons(cell, *building);
  if (const auto* attraction = GetSystem<AttractionSystem>().TryFindByLocation(cell))
    AddAttractionButtons(cell, *attraction);
  if (Entity* chip = GetMap().GetMapChip(cell)) AddMapChipButtons(cell, *chip);
  if (buttonParams_.IsEmpty()) return;

  isJoystickMode_ = Config::IsConsole();
  const bool isDoubleSpeed = S::Int(SYSSAVEI_GAME_SPEED) == 1;
  // The row lasts 90 steps, or 180 at double speed.
  hideCounter_ = isDoubleSpeed ? 2 * kShowSteps : kShowSteps;
  buttonEasingFrame_ = 0;
  // The focus is looked up once the row is complete, as its place depends on which buttons are
  // there.
  focus_ = FirstFocus();
  host.RefreshSoftLabels();
}

void ButtonSystem::AddBuildingButtons(const Location& cell, Entity& building) {
  const ChipData& chip = ChipRowOf(building);
  if (building.HasComponent<GoodsSlotComponent>()) {
    AddButton(BUTTON_ID_INFO, cell, chip.id, &building);
  } else if (chip.type == ChipType::ParadeCourseGate) {
    AddButton(BUTTON_ID_INFO, cell, chip.id, &building);
    // The id is that of the parade and not of the gate, so a press hands the parade to
    // StartMoving.
    AddButton(BUTTON_ID_REPLACE, cell, DataQuerySystem::GetChipIdByType(ChipType::Parade));
  } else if (chip.IsCourse()) {
    AddCourseButtons(cell, building);
  } else if (chip.type == ChipType::StaffHouse || chip.type == ChipType::MascotHouse) {
    if (chip.type == ChipType::StaffHouse) VisitStaffHouse(building);
    AddButton(BUTTON_ID_INFO, cell, chip.id, &building);
  }

  if (!CanDemolishAlone(chip) || GetMap().LotNotContains(cell)) return;
  AddButton(BUTTON_ID_DESTROY, cell, chip.id);
  // A building that got its Info above keeps that one; a tree or an entrance gate is left with
  // Destroy alone.
  if (chip.type != ChipType::Tree && chip.type != ChipType::GateEnter)
    AddButton(BUTTON_ID_INFO, cell, chip.id, &building);
}

// Runs while the row is being put together, not when a button is pressed. A house with someone
// living in it shows that staff member's effect; an empty one starts recruiting, unless recruiting
// is already under way.
void ButtonSystem::VisitStaffHouse(Entity& house) const {
  ParkHost& host = ParkHost::Current();
  if (const Entity* staff = StaffSystem::GetStaffLivingIn(house)) {
    host.ShowStaffEffect(house, staff->Require<StaffComponent>().GetStaffData().id);
  } else if (host.GetRecruitState() == ParkHost::RecruitState::None) {
    Apdat().PlaySe(Se::Click);
    host.StartRecruiting(house);
  }
  if (const auto* gauge = Config::DEBUG ? house.GetComponent<PointComponent>() : nullptr) {
    Log::Print(Concat(u"[ｷｬｽﾄ感情] ", gauge->Value(), u"/", PointSystem::GetPointCapacity(house)));
  }
}

void ButtonSystem::AddAttractionButtons(const Location& cell, const AttractionComponent& attraction) {
  const ChipData& chip = attraction.GetChipData();
  // An attraction under construction at this cell adds no buttons.
  if (FacilityData::HasConstruction(cell, chip.id)) return;
  const Map& map = GetMap();
  AddButton(BUTTON_ID_INFO, cell, chip.id);
  if (chip.CanHeightChange() || chip.IsCourse()) AddButton(BUTTON_ID_EXPAND, cell, chip.id, &attraction.GetEntity());
  if (!map.ExistsMapChipOrBuilding(ChipCategory::Zone, cell) &&
      !map.ExistsMapChipOrBuilding(ChipType::ZonePassage, cell)) {
    AddButton(BUTTON_ID_RECOMMENDED, cell, chip.id);
    AddButton(BUTTON_ID_REPLACE, cell, chip.id);
  }
  // Reaches what the block above leaves out, such as an attraction on a zone's cell that is no
  // zone itself: it can be moved but not recommended. Where Replace is in the row already,
  // AddButton ignores this one.
  if (chip.IsCourse() ? CourseSystem::Exists(chip.id) : !chip.IsZone()) AddButton(BUTTON_ID_REPLACE, cell, chip.id);

  if (!Config::DEBUG) return;
  const Entity* board = map.GetBuilding(ChipType::PointBoardBase, AttractionSystem::PointBoardLocation(attraction));
  if (const auto* gauge = board ? board->GetComponent<PointComponent>() : nullptr) {
    Log::Print(Concat(chip.Name(), u" ﾎﾟｲﾝﾄ ", PointSystem::GetPointCapacity(*board), u"分の", gauge->Value()));
  }
}

void ButtonSystem::AddMapChipButtons(const Location& cell, Entity& entity) {
  const ChipData& chip = ChipRowOf(entity);
  const bool isVacant = !GetMap().ExistsBuilding(cell);
  if (chip.IsPassage() && chip.CanPlaceInLotOnly()) {
    if (isVacant) AddButton(BUTTON_ID_PLACE, cell, chip.id);
  } else if (chip.IsCourse()) {
    AddCourseButtons(cell, entity);
  }
  if (entity.HasComponent<GoodsSlotComponent>()) AddButton(BUTTON_ID_INFO, cell, chip.id, &entity);

  if (chip.IsZone()) {
    AddZoneButtons(cell, chip, entity.Require<SpriteComponent>().Layer());
  } else if (chip.IsZonePassage()) {
    // Info and Place carry the zone's own chip id, so they concern the zone; the removal keeps the
    // passage's id, from which Act finds the zone again.
    const ZoneData& zone = Require(chip.GetZoneData());
    AddButton(BUTTON_ID_INFO, cell, zone.chipDataId);
    if (zone.CanPlaceObj() && isVacant) AddButton(BUTTON_ID_PLACE, cell, zone.chipDataId);
    AddButton(BUTTON_ID_DESTROY_PASSAGE, cell, chip.id);
  }
}

// The sprite layer tells which part of the zone the cell is. Edges can be expanded and moved,
// floors take objects and passages, and the zone row decides where an entrance may go.
void ButtonSystem::AddZoneButtons(const Location& cell, const ChipData& chipData, int sebLayer) {
  const ZoneData& zone = Require(chipData.GetZoneData());
  AddButton(BUTTON_ID_INFO, cell, chipData.id);
  if (ZoneData::IsEdge(sebLayer)) {
    AddButton(BUTTON_ID_EXPAND, cell, chipData.id);
    AddButton(BUTTON_ID_REPLACE, cell, chipData.id);
  }
  if (zone.CanPlaceEntrance(sebLayer)) AddButton(BUTTON_ID_ENTRANCE, cell, chipData.id);

  // What follows puts something on the cell, so it needs one without a building.
  if (GetMap().ExistsBuilding(cell)) return;
  const bool isFloor = ZoneData::IsFloor(sebLayer);
  if ((isFloor || chipData.IsZonePassage()) && zone.CanPlaceObj()) AddButton(BUTTON_ID_PLACE, cell, chipData.id);
  // A zone without a passage has -1 here, which Act would otherwise use as an index into the chip
  // table.
  if (isFloor && zone.passageChipDataId != -1) AddButton(BUTTON_ID_PLACE_PASSAGE, cell, chipData.id);
}

void ButtonSystem::AddCourseButtons(const Location& cell, Entity& chip) {
  const int chipDataId = ChipRowOf(chip).id;
  AddButton(BUTTON_ID_INFO, cell, chipDataId, &chip);
  AddButton(BUTTON_ID_EXPAND, cell, chipDataId);
  AddButton(BUTTON_ID_REPLACE, cell, chipDataId);
}

void ButtonSystem::AddButton(int buttonId, const Location& cell, int chipDataId, Entity* entity, bool enabled) {
  // The id later indexes OrderTable and newFlags_, so one out of range has to be caught here.
  CheckIndex(buttonId, BUTTON_ID_END);
  if (IsShowing(buttonId)) return;
  buttonParams_.Add({buttonId, cell, chipDataId, entity, false, enabled});
  // The key that brought the row up must not press one of its buttons.
  if (Canvas* canvas = Canvas::TryGetInstance()) canvas->SetInputGuardKey();
}

void ButtonSystem::ClearButtons() {
  // A new row may want the same walls see-through, so they come back only once the time has run out.
  if (isJoystickMode_ || hideCounter_ < 0) RestoreWalls();
  // This must come after the test above, which reads the old count. Setting 0 and not -1 leaves a
  // new row one step to claim the same walls before OnUpdate restores them.
  hideCounter_ = 0;
  buttonParams_.Clear();
  pickedToClear_.reset();
  ParkHost::Current().RefreshSoftLabels();
}

bool ButtonSystem::IsShowing(int buttonId) const {
  return buttonParams_.Any([&](const ButtonParam& param) { return param.ButtonId == buttonId; });
}

List<ButtonSystem::ButtonParam> ButtonSystem::OrderedButtons() const {
  List<ButtonParam> row = buttonParams_;
  // The minus turns the ascending sort around. Recommended has 8, Info 6, Replace 5 and Expand 1,
  // so an attraction's row reads in that order from the left.
  row.SortBy([](const ButtonParam& param) { return -OrderTable[param.ButtonId]; });
  return row;
}

bool ButtonSystem::ShouldDrawNew(int buttonId) const {
  return newFlags_[buttonId] && (buttonId != BUTTON_ID_RECOMMENDED || Apdat().CheckRecommendTicket());
}

void ButtonSystem::DeleteNew(int buttonId) {
  // A badge that is not being drawn is not used up, so the one for recommending keeps its flag
  // while there is no ticket.
  if (ShouldDrawNew(buttonId)) newFlags_[buttonId] = false;
}

void ButtonSystem::DrawButton(Graphics& g, const ButtonParam& param, int x, int y, bool enabled, float scale,
                              int size) {
  const EntityId id = param.Entity ? param.Entity->Id() : EntityId::Null;
  // The values stand in the order of TouchArg, by which OnTouchButton reads them. The entity
  // travels as index and version, not as a pointer, because the touch comes back later.
  const Array<int> args{param.ChipDataId, id.Index, id.Version, param.Location.Xi, param.Location.Yi};
  DrawButton(g, kTouchIdButton, x, y, param.ButtonId, param.ButtonId, param.IsDynamic, TouchOption::Create(args), scale,
             enabled, size);
}

void ButtonSystem::OnTouchButton(const TouchButtonEvent& ev) {
  if (ev.EventType != TouchEvent::TYPE_CLICK || !ev.Args) return;
  ChipData& chip = Data::Chip[ev.Args[kChipDataId]];
  Entity* entity = GetWorld().GetEntity({ev.Args[kEntityIndex], ev.Args[kEntityVersion]});
  Press(ev.ButtonId, chip, entity, Location(ev.Args[kCellX], ev.Args[kCellY]));
}

void ButtonSystem::MoveFocus(int step) {
  // Stepping left from 0 stays at 0, and an empty row is skipped because its upper bound would be
  // -1.
  if (!buttonParams_.IsEmpty()) focus_ = std::clamp(focus_ + step, 0, buttonParams_.Count() - 1);
}

int ButtonSystem::FirstFocus() const {
  // Without an Info button the search gives -1, which the max turns into the leftmost place. In a
  // row of Recommended, Info, Replace and Expand the focus starts at 1.
  return std::max(
      0, OrderedButtons().FindIndex([](const ButtonParam& param) { return param.ButtonId == BUTTON_ID_INFO; }));
}

void ButtonSystem::PressFocused() {
  if (!IsRowShown()) return;
  // Taken as a copy, since the ordered list is a temporary and Press empties the row before the
  // cell is used.
  const ButtonParam focused = OrderedButtons()[std::min(focus_, buttonParams_.Count() - 1)];
  if (!focused.Enabled) return;
  Entity* entity = focused.Entity ? GetWorld().GetEntity(focused.Entity->Id()) : nullptr;
  Press(focused.ButtonId, Data::Chip[focused.ChipDataId], entity, focused.Location);
}

void ButtonSystem::Press(int buttonId, ChipData& chipData, Entity* entity, const Location& cell) {
  // The row goes first, so that an action that starts a camera move finds no row to set aside and
  // bring back later.
  ClearButtons();
  Act(buttonId, chipData, entity, cell);
  DeleteNew(buttonId);
}

void ButtonSystem::Act(int buttonId, ChipData& chipData, Entity* entity, const Location& cell) {
  using enum Map::BuildFlags;
  ParkHost& host = ParkHost::Current();
  switch (buttonId) {
    case BUTTON_ID_INFO:
      host.ShowInformation(chipData.id, entity);
      break;
    case BUTTON_ID_EXPAND:
      // A chip that cannot be extended starts nothing, though the click still sounds.
      if (chipData.CanExtend()) host.StartBuilding(chipData.id);
      break;
    case BUTTON_ID_DESTROY:
      host.ChangeParkState(ParkHost::STATE_DESTROY);
      break;
    case BUTTON_ID_PLACE:
      // The objects are offered once the camera has arrived. The cell is captured by value because
      // the caller's location is gone by then, while the chip is a row of the data table and can
      // be held by reference.
      GetCamera().StartMove(MapChip::ToIsometricViewCenter(cell), kCameraMoveSteps, true,
                            [&chipData, cell] { OfferObjects(chipData, cell); });
      break;
    case BUTTON_ID_ENTRANCE:
      GetSystem<ZoneSystem>().ToggleEntrance(chipData.id, cell);
      break;
    case BUTTON_ID_DESTROY_PASSAGE:
      // The passage is removed by laying the zone's own chip over it on the floor layer, with no
      // construction time.
      GetMap().BuildSinglepart(Data::Chip[Require(chipData.GetZoneData()).chipDataId], cell, 0,
                               ZoneData::SEB_LAYER_FLOOR, ShowEffect | SkipConstruction);
      break;
    case BUTTON_ID_PLACE_PASSAGE:
      GetMap().BuildSinglepart(Data::Chip[Require(chipData.GetZoneData()).passageChipDataId], cell, 0, kPassageSebLayer,
                               ShowEffect);
      break;
    case BUTTON_ID_SKIP_TIME:
      GetSystem<ConstructionSystem>().CompleteByUseSkipTimer(chipData.id, cell);
      break;
    case BUTTON_ID_RECOMMENDED:
      GetSystem<AttractionSystem>().Recommend(chipData.GetAttractionData());
      break;
    case BUTTON_ID_REPLACE:
      host.StartMoving(chipData.id);
      break;
    default:
      // Ids that the row does not handle, such as Rotate, leave without the click sound.
      return;
  }
  // It gives way to any sound that the action has asked for.
  Apdat().PlaySe(Se::Click);
}

void ButtonSystem::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteCounted(stream, newFlags_, StreamUtil::WriteBoolean);
}

void ButtonSystem::Deserialize(InputStream& stream) {
  const List<bool> saved = StreamUtil2::ReadCounted(stream, StreamUtil::ReadBoolean);
  // Only the flags present on both sides are copied. A save with 15 of them leaves ids 15 and 16
  // as OnCreate set them, and surplus ones are ignored.
  for (int id = 0; id < std::min(saved.Count(), BUTTON_ID_END); ++id) newFlags_[id] = saved[id];
}

}  // namespace merrow
