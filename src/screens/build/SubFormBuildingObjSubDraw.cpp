#include <algorithm>

#include "R/Game.h"
#include "R/Icon.h"
#include "framework/graphics/SebData.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/MiniToastComponent.h"
#include "park/rules/CellShapes.h"
#include "park/rules/ObjectPlacement.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ButtonSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/FacilityData.h"
#include "park/util/LocationUtil.h"
#include "park/world/Brightness.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"
#include "park/world/Step.h"
#include "park/world/World.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/park/EditingSupport.h"
#include "screens/park/GameState.h"

namespace merrow {
namespace {

Camera& ParkCamera() { return AppData::GetInstance().GetWorld().GetCamera(); }

float Zoom() { return ParkCamera().Scale() / 100.0f; }

// As large as the map is shown.
template <class Paint>
void DrawZoomed(Graphics& g, const Point& pivot, Paint paint) {
  g.PushMatrix(Matrix::Scale(Zoom(), Zoom(), pivot.X, pivot.Y));
  const ScopeGuard unscale([&] { g.PopMatrix(); });
  paint();
}

// Whether visitors walk up to its front.
bool HasFront(const ChipData& chip) {
  return (chip.category == ChipCategory::Facility && chip.Check(ChipData::FLAG_AVAILABLE_FACILITY)) ||
         (chip.subcategory == ChipSubcategory::ZoneFacility &&
          !Require(chip.GetFacilityData()).Check(FacilityData::FLAG_UNAVAILABLE_ZONE_FACIITY));
}

}  // namespace

void SubFormBuildingObjSub::Draw(Graphics& g) {
  DrawNoLoadMarks(g);
  const ChipData* chip = isConfirmation_ ? GetSelectedChipData() : nullptr;
  FollowTheObject(chip != nullptr);
  if (chip) {
    DrawCells(g, *chip);
    if (blink_.IsOn()) DrawPreview(g, *chip);
    DrawEffectRange(g, *chip);
    if (chip->CanRotate() && HasFront(*chip)) DrawFacingArrow(g);
    DrawCheckButton(g, *chip);
    if (const auto focused = FocusedButtonArea()) {
      focusFrame_.SetPos(focused->X, focused->Y, focused->Width, focused->Height);
      focusFrame_.Draw(g);
    }
  }
  SubFormBuildingObj::Draw(g);
}

void SubFormBuildingObjSub::FollowTheObject(bool isShown) {
  if (!isShown) return shownFacing_.reset();
  const int64_t now = JSystem::UptimeMillis();
  if (shownFacing_ == direction_) return blink_.Decide(loopCounter_, now);
  blink_.Restart(loopCounter_, now);
  shownFacing_ = direction_;
}

// Beside the middle of the view, where the chosen cell lies.
void SubFormBuildingObjSub::DrawNoLoadMarks(Graphics& g) const {
  const std::optional<Direction> side = FindBlockedSide(apdat_.GetWorld().GetMap(), selectedLocation_);
  if (!side) return;
  const PointF step = *side == Direction::Up ? Step::Up : *side == Direction::Down ? Step::Down : Step::Left;
  const PointF offset = (step + Step::Above) * Zoom();
  R::Icon::NoLoadIcon00()->Draw(g, GetGameWidth() / 2 + offset.X,
                                SubForm::GetGameHeight() / 2 + offset.Y - offset.H + BlinkPhase(loopCounter_));
}

// The cells under the object stay marked in every frame, so that the frames in which it blinks out still show where it
// will stand; its picture stands over the marks.
void SubFormBuildingObjSub::DrawCells(Graphics& g, const ChipData& chip) const {
  Seb& marks = *R::Game::SelectFrame();
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(FootprintOf(chip, selectedLocation_))) {
    const Point middle = ParkCamera().ToScreenPosition(AtHeight(cell, selectedLocation_.Hi));
    DrawZoomed(g, {}, [&] { marks.Draw(g, middle.X, middle.Y, GameState::kFrameAllowed); });
  }
}

void SubFormBuildingObjSub::DrawPreview(Graphics& g, const ChipData& chip) const {
  const Point corner = ParkCamera().ToScreenPosition(selectedLocation_) - Point(0, MapChip::Step.Y);
  const R::Sprite& sprite = R::Res::GetSprite(chip.res, chip.sebId, 0, 0);
  DrawZoomed(g, {-sprite.TransX, -sprite.TransY},
             [&] { chip.Draw(g, corner, 0, direction_, {.IsPreview = true, .Brightness = Brightness::Normal}); });
}

void SubFormBuildingObjSub::DrawEffectRange(Graphics& g, const ChipData& chip) const {
  constexpr int kLineWidth = 3, kLineColor = Rgb(64, 64, 255, 128), kToastHeight = 30;
  const Point object = ParkCamera().ToScreenPosition(selectedLocation_);
  for (const Ref<Entity>& attraction : attractionsInEffectRange_) {
    const Point gate = ParkCamera().ToScreenPosition(attraction->Require<AttractionComponent>().MinigateLoc());
    g.DrawLine(gate.X, gate.Y, object.X, object.Y, kLineWidth, kLineColor);
    MiniToastComponent::Draw(g, Point(gate.X, gate.Y, kToastHeight), MiniToastType::PopularityPlus,
                             Require(chip.GetFacilityData()).rangeEffectPopularity, kOpaque,
                             MiniToastValueFormat::Normal, true);
  }
}

void SubFormBuildingObjSub::DrawFacingArrow(Graphics& g) const {
  const Point front = ParkCamera().ToScreenPosition(selectedLocation_ + Direction::Offset::Of(direction_));
  DrawZoomed(g, {}, [&] { R::Game::Arrow00()->Draw(g, front.X, front.Y, direction_.Invert().Value()); });
}

// The build button stands under the cell, or right of it beside the rotate button. The row and its price hang below
// the object's picture and the cell's foot, so that the player sees what is being placed, and end above the foot of
// the view. Where they would hide a ride or stall that stands by the object, they step aside along their line to the
// nearest spot within reach that hides none, or else that hides least, and always stay whole in the view.
Point SubFormBuildingObjSub::MapButtonPosition(const ChipData& chip, MapButton button) const {
  const Point row = RowPosition(chip);
  const int spread = !chip.CanRotate() ? 0 : button == MapButton::Build ? kButtonSpread : -kButtonSpread;
  return {row.X + spread, row.Y + kButtonsBelow};
}

Point SubFormBuildingObjSub::RowPosition(const ChipData& chip) const {
  const Point cursor = ParkCamera().ToScreenPosition(MapChip::ToCellLocation(ParkCamera().Cursor()));
  const int faceTop = ButtonSystem::FaceArea(0, kButtonsBelow).Top();
  const int belowPiece = PieceOnScreen(ParkCamera(), chip, selectedLocation_, 0).Bottom() - faceTop;
  const int line = RowBelowCursor(std::max(cursor.Y, belowPiece), BuildRowDepth(), SubForm::GetGameHeight());

  // What the row covers, centred on `column`.
  const int build = chip.CanRotate() ? kButtonSpread : 0, cost = chip.CalcBuildCost();
  const auto cover = [&](int column) {
    List<Rect> areas;
    areas.Add(ButtonSystem::FaceArea(column + build, line + kButtonsBelow));
    if (chip.CanRotate()) areas.Add(ButtonSystem::FaceArea(column - kButtonSpread, line + kButtonsBelow));
    const Rect price = PriceBalloonArea(PriceBalloon::Below, cost);
    areas.Add(Rect(column + build + price.X, line + kPriceBelow + price.Y, price.Width, price.Height));
    return areas;
  };
  const List<Rect> atCursor = cover(cursor.X);
  Rect reach = atCursor.First();
  for (const Rect& area : atCursor) reach = Enclose(reach, area);
  const int width = SubForm::GetGameWidth();
  const List<Rect> standing =
      FacilityPicturesOnScreen(apdat_.GetWorld(), Rect(0, 0, width, SubForm::GetGameHeight()),
                               LocationUtil::EnumerateLocationsInRect(FootprintOf(chip, selectedLocation_)),
                               Rect(0, reach.Top(), width, reach.Height));
  int64_t leastHidden = HiddenArea(atCursor, standing);
  int best = cursor.X;
  // Along the line, the nearest first and the right first of two alike; the row lies under the object all along.
  constexpr int kStep = 2;
  for (int shift = kStep; leastHidden > 0 && shift <= kRowWidthsOfReach * reach.Width; shift += kStep) {
    for (const int column : {cursor.X + shift, cursor.X - shift}) {
      if (reach.Left() + column - cursor.X < 0 || width < reach.Right() + column - cursor.X) continue;
      const int64_t hides = HiddenArea(cover(column), standing);
      if (hides >= leastHidden) continue;
      leastHidden = hides;
      best = column;
      if (hides == 0) break;
    }
  }
  return {best, line};
}

void SubFormBuildingObjSub::DrawCheckButton(Graphics& g, const ChipData& chip) const {
  constexpr int kPriceBelowButtons = kPriceBelow - kButtonsBelow;
  const Point build = MapButtonPosition(chip, MapButton::Build);
  ButtonSystem::DrawClickButton(g, build.X, build.Y, ButtonSystem::BUTTON_ID_SELECT, Ordinal(kBuildKey), false);
  if (chip.CanRotate()) {
    const Point rotate = MapButtonPosition(chip, MapButton::Rotate);
    ButtonSystem::DrawClickButton(g, rotate.X, rotate.Y, ButtonSystem::BUTTON_ID_ROTATE, Ordinal(kRotateKey), false);
  }
  const int cost = chip.CalcBuildCost();
  DrawPrice(g, cost, DrawPriceBalloon(g, PriceBalloon::Below, build.X, build.Y + kPriceBelowButtons, cost).center);
}

std::optional<Rect> SubFormBuildingObjSub::FocusedButtonArea() const {
  const ChipData* chip = isConfirmation_ ? GetSelectedChipData() : nullptr;
  if (!chip) return std::nullopt;
  const Point at = MapButtonPosition(*chip, focusedButton_);
  return ButtonSystem::FaceArea(at.X, at.Y);
}

}  // namespace merrow
