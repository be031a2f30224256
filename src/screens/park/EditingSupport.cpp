/*
 * Helps the park's placing and editing states leave for the main state and lay out what they draw
 * around the cursor. Pure arithmetic on screen rectangles places button rows, while the drawing
 * helpers measure prices and widen the balloon to hold them. To weigh a row's position, the
 * facilities' pictures are gathered from the world, narrowed to those the row should keep off, and
 * summed as hidden area. The functions keep no state of their own; what they need comes from
 * arguments and the shared resources.
 */
#include "screens/park/EditingSupport.h"

#include <algorithm>
#include <cstdlib>

#include "R/Game.h"
#include "R/Num.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SebData.h"
#include "park/components/ChipComponent.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/systems/AttractionSystem.h"
#include "park/tables/ChipData.h"
#include "park/world/Camera.h"
#include "park/world/EntityManager.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "park/util/ResourceManagerExtension.h"
#include "screens/build/SubFormBuilding.h"
#include "screens/build/SubFormBuildingObj.h"
#include "screens/park/GameForm.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

// The popped screen goes back up only if it is one of the two building lists. A screen of another
// kind has left the stack by then and is not put back.
void ReopenBuildForm(FormManager& forms) {
  const Ref<FormBase> list = forms.PopTmpStack();
  if (!As<SubFormBuilding>(list) && !As<SubFormBuildingObj>(list)) return;
  forms.Push(list);
  list->SetProcessMode(FormManager::MODE_UPDATE);  // It resumes as it was left, without Init.
}

}  // namespace

// The change to the main state happens whether or not a list was reopened.
void GoBackToBuildList(GameForm& form) {
  ReopenBuildForm(form.formMan_);
  form.ChangeState(GameForm::STATE_MAIN);
}

void CloseEditing(GameForm& form) {
  form.formMan_.ClearTmpStack();
  form.ChangeState(GameForm::STATE_MAIN);
}

namespace {

// The paper left on each side of a price, within the tag's rim, as the tag's art leaves it about a price of five digits.
constexpr int kPriceMargin = 5;
// Half the width of the tail and its rim, in the middle of the tag's art. The plain stretch beside it widens.
constexpr int kTailHalf = 9;

String PriceText(int price) { return YEN(price); }

// Text and number sheet must stay the same as in DrawPrice, or the balloon would be sized for
// other digits than it holds.
int PriceWidth(int price) {
  return AppData::MeasureNumImage(*R::Num::Res(), PriceText(price), R::Num::SEB_NUM_8X10, 0, AppData::YES, 100);
}

}  // namespace

Rect PriceBalloonArea(PriceBalloon balloon, int price) {
  const Rect art = R::Game::Balloon()->GetBRect(Ordinal(balloon));
  // With art 50 wide and a price 47 wide, 47 + 10 - 50 gives 7 extra: the left edge moves out by 3
  // and the right by 4. A price that fits gives 0.
  const int extra = std::max(0, PriceWidth(price) + 2 * kPriceMargin - art.Width);
  return Rect(art.X - extra / 2, art.Y, art.Width + extra, art.Height);
}

BalloonInterior DrawPriceBalloon(Graphics& g, PriceBalloon balloon, int x, int y, int price) {
  constexpr int kTailRoom = 2;
  Seb& sheet = *R::Game::Balloon();
  const int frame = Ordinal(balloon);
  const Rect bounds = PriceBalloonArea(balloon, price);
  const Sprite tag = sheet.GetSprite(frame, 0);
  // Measured against the frame's first sprite, so the art's bounds must be as wide as that sprite
  // for 0 to mean unwidened.
  const int extra = bounds.Width - tag.W();
  if (extra == 0) {
    sheet.Draw(g, x, y, frame);
  } else {
    // The ends and the tail as drawn, and between them the plain column beside the tail drawn as wide as needed.
    Image& picture = *R::Game::Res()->img[tag.TexId()];
    // An odd pixel of the art falls to the middle piece. A tag 50 wide has ends of 16 and a middle
    // of 18; one 51 wide has ends of 16 and a middle of 19.
    const int left = x + bounds.X, top = y + tag.Y(), end = tag.W() / 2 - kTailHalf, middle = tag.W() - 2 * end;
    // The left stretch equals what PriceBalloonArea took off the left edge, so the tail stays
    // where the plain art has it. For 7 extra, 16 + 3 + 18 + 4 + 16 fills the 57 exactly.
    const int leftStretch = extra / 2, rightStretch = extra - leftStretch;
    g.DrawImage(picture, left, top, tag.U(), tag.V(), end, tag.H());
    g.DrawScaledImage(picture, left + end, top, leftStretch, tag.H(), tag.U() + end - 1, tag.V(), 1, tag.H());
    g.DrawImage(picture, left + end + leftStretch, top, tag.U() + end, tag.V(), middle, tag.H());
    g.DrawScaledImage(picture, left + end + leftStretch + middle, top, rightStretch, tag.H(), tag.U() + end + middle,
                      tag.V(), 1, tag.H());
    g.DrawImage(picture, left + bounds.Width - end, top, tag.U() + end + middle, tag.V(), end, tag.H());
  }
  // The area is relative to the hanging point, so x and y are added here. The centre then moves 2
  // away from the tail: down for Below, up for Above.
  return {bounds.Center() + Point(x, y + (balloon == PriceBalloon::Below ? kTailRoom : -kTailRoom)), bounds.Height};
}

// The frame count is checked before the sheet is asked for, so a pack without that sheet yields
// null, which callers must handle.
Ref<Seb> FindSheet(const ChipData& chip) {
  const int resId = R::Res::IsChip(chip.res)       ? R::Res::CHIP
                    : R::Res::IsBuilding(chip.res) ? R::Res::BUILDING
                                                   : chip.res;
  return R::Res::GetMaxFrame(resId, chip.sebId) > 0 ? Res::GetSeb({Pack{resId}, chip.sebId}) : nullptr;
}

Rect PieceOnScreen(const Camera& camera, const ChipData& chip, const Location& cell, int frame) {
  // The cell's position is the top corner of its diamond. With a step of 20 by 10 and a corner at
  // (100, 50), the diamond spans (80, 50) to (120, 70), and its middle is (100, 60).
  const PointF corner = MapChip::ToIsometricView(cell), middle = corner + PointF(0, MapChip::Step.Y);
  const Point top = camera.ToScreenPosition(corner - PointF(MapChip::Step.X, 0));
  const Point bottom = camera.ToScreenPosition(middle + PointF(MapChip::Step.X, MapChip::Step.Y));
  const Rect cellArea(top.X, top.Y, bottom.X - top.X, bottom.Y - top.Y);
  const Ref<Seb> sheet = FindSheet(chip);
  if (!sheet) return cellArea;
  const Rect bounds = sheet->GetPixelRect(frame);
  const Point from = camera.ToScreenPosition(middle + PointF(bounds.X, bounds.Y));
  const Point to = camera.ToScreenPosition(middle + PointF(bounds.Right(), bounds.Bottom()));
  return Enclose(cellArea, Rect(from.X, from.Y, to.X - from.X, to.Y - from.Y));
}

List<StandingPicture> StandingFacilityPictures(World& world, const Rect& within, const List<Location>& own) {
  const Camera& camera = world.GetCamera();
  const AttractionSystem& rides = world.GetSystem<AttractionSystem>();
  // Only what stands beside the piece is what the player places it by; the gate or a lamp further off is not.
  const auto isBeside = [&](const Location& cell) {
    constexpr int kBeside = 2;
    // Diagonals count as near: from (5, 5), the cell (7, 3) is beside, but (8, 5) is not.
    return std::ranges::any_of(own, [&](const Location& mine) {
      return std::abs(mine.Xi - cell.Xi) <= kBeside && std::abs(mine.Yi - cell.Yi) <= kBeside;
    });
  };
  // Strict comparisons, so pictures that merely touch at an edge do not meet.
  const auto meet = [](const Rect& a, const Rect& b) {
    return a.Left() < b.Right() && b.Left() < a.Right() && a.Top() < b.Bottom() && b.Top() < a.Bottom();
  };
  List<StandingPicture> pictures;
  for (const Entity* building : world.GetEntityManager().PeekEntities(EntityType::Building)) {
    const auto* chip = building->GetComponent<ChipComponent>();
    if (!chip) continue;
    const Location& cell = chip->GetLocation();
    // A ride's piece may have no facility data of its own, so its cell is looked up among the
    // rides as well.
    if (!chip->GetChipData().GetFacilityData() && !rides.TryFindByLocation(cell)) continue;
    if (std::ranges::any_of(own, [&](const Location& mine) { return mine.Xi == cell.Xi && mine.Yi == cell.Yi; }))
      continue;
    const std::optional<RectangleF> shown = chip->ShownPictureArea();
    if (!shown) continue;
    const Point from = camera.ToScreenPosition(PointF(shown->left, shown->top));
    const Point to = camera.ToScreenPosition(PointF(shown->right, shown->bottom));
    const Rect picture(from.X, from.Y, to.X - from.X, to.Y - from.Y);
    if (meet(picture, within)) pictures.Add(StandingPicture{picture, isBeside(cell)});
  }
  return pictures;
}

List<Rect> PicturesUnderRow(const List<StandingPicture>& standing, const Rect& underRow) {
  List<Rect> pictures;
  for (const StandingPicture& picture : standing) {
    // A tall ride or stall some cells in front stands with its foot under the row's top and its roof up among the
    // buttons, as near to the eye as one beside.
    const int foot = picture.area.Bottom();
    // The row's sides and bottom play no part. With its top at 200, a foot at 210 counts and one
    // at 200 does not; a row without height leaves just the pictures beside the piece.
    if (picture.isBeside || (underRow.Height > 0 && underRow.Top() < foot))
      pictures.Add(picture.area);
  }
  return pictures;
}

List<Rect> FacilityPicturesOnScreen(World& world, const Rect& within, const List<Location>& own,
                                    const Rect& underRow) {
  return PicturesUnderRow(StandingFacilityPictures(world, within, own), underRow);
}

int64_t HiddenArea(const List<Rect>& areas, const List<Rect>& pictures) {
  int64_t hidden = 0;
  for (const Rect& area : areas) {
    // Overlaps add up pair by pair: 100 units of an area lying under two pictures count as 200.
    for (const Rect& picture : pictures) hidden += area.SharedArea(picture);
  }
  return hidden;
}

// For a cursor at 300, a depth of 80 and a floor at 350, the row rises by 30 to 270 and ends at
// 350. At 200 it fits and stays.
int RowBelowCursor(int cursorY, int depth, int floor) { return cursorY - std::max(0, cursorY + depth - floor); }

int BuildRowDepth() {
  // Widening for a long price leaves the balloon's top and height alone, so the plain art gives
  // the depth for any price.
  const Rect price = R::Game::Balloon()->GetBRect(Ordinal(PriceBalloon::Below));
  return kPriceBelow + price.Y + price.Height;
}

// Between 0 and 240, buttons from 220 to 260 move by -20 and those from -15 to 30 by 15. From 10
// to 300 they are too wide: the left limit of -10 wins over -60.
int ShiftIntoView(int left, int right, int from, int to) { return std::max(from - left, std::min(0, to - right)); }

void DrawPrice(Graphics& g, int price, const Point& center) {
  const int digits = AppData::GetInstance().CheckMoney(price) ? R::Num::IMG_NUM_8X10_B : R::Num::IMG_NUM_8X10_R;
  ResourceManagerExtension::DrawNum(*R::Num::Res(), g, PriceText(price), center.X, center.Y, R::Num::SEB_NUM_8X10, digits,
                                    Graphics::kCentered);
}

}  // namespace merrow
