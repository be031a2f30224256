#include <algorithm>
#include <optional>
#include <utility>

#include "R/Game.h"
#include "R/Num.h"
#include "framework/app/Canvas.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SebData.h"
#include "park/components/ChipComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/FloatingTexts.h"
#include "park/components/MiniToastComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/PopularitySystem.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "screens/park/BuildState.h"
#include "screens/park/EditingSupport.h"
#include "screens/park/GameForm.h"
#include "ui/widgets/Colors.h"

namespace merrow {
namespace {

// A free cell of a proposal that is refused as a whole.
constexpr int kFrameHeldBack = 11;

void DrawKeyButton(Graphics& g, int x, int y, int buttonId, int keyId, bool enabled) {
  ButtonSystem::DrawClickButton(g, x, y, buttonId, keyId, false, enabled);
}

// What the buttons and prices that DrawButtons lays out cover on the screen, from the cursor's column: the build row
// hangs at `below`, with its price at `priceRow`. A button that clicks a key has no badge over its face.
List<Rect> RowCover(const BuildPlan& plan, int below, int priceRow) {
  List<Rect> areas;
  if (plan.IsStandingTower()) {
    areas.Add(ButtonSystem::FaceArea(kButtonSpread, below));
    return areas;
  }
  const int build = plan.CanRotate() ? kButtonSpread : 0;
  areas.Add(ButtonSystem::FaceArea(build, below));
  if (plan.CanRotate()) areas.Add(ButtonSystem::FaceArea(-kButtonSpread, below));
  const Rect bounds = PriceBalloonArea(PriceBalloon::Below, plan.CalcBuildCost());
  areas.Add(Rect(build + bounds.X, priceRow + bounds.Y, bounds.Width, bounds.Height));
  return areas;
}

// The height buttons, which stand at `above`, and the price of a raise over them; none for a piece of one height.
List<Rect> HeightCover(const BuildPlan& plan, int above) {
  List<Rect> areas;
  if (!plan.CanChangeHeight()) return areas;
  areas.Add(ButtonSystem::FaceArea(-kButtonSpread, above));
  areas.Add(ButtonSystem::FaceArea(kButtonSpread, above));
  const Rect bounds = PriceBalloonArea(PriceBalloon::Above, plan.CalcRaiseCost());
  areas.Add(Rect(kButtonSpread + bounds.X, above + 1 + bounds.Y, bounds.Width, bounds.Height));
  return areas;
}

// The smallest rectangle around `start` and all of `areas`.
Rect Around(Rect start, const List<Rect>& areas) {
  for (const Rect& area : areas) start = Enclose(start, area);
  return start;
}

bool Meet(const Rect& a, const Rect& b) {
  return a.Left() < b.Right() && b.Left() < a.Right() && a.Top() < b.Bottom() && b.Top() < a.Bottom();
}

// The square of the shortest way from `area` to the nearest of `squares`; zero where they meet or touch.
int64_t GapSquared(const Rect& area, const List<Rect>& squares) {
  std::optional<int64_t> nearest;
  for (const Rect& square : squares) {
    const int64_t dx = std::max({0, square.Left() - area.Right(), area.Left() - square.Right()});
    const int64_t dy = std::max({0, square.Top() - area.Bottom(), area.Top() - square.Bottom()});
    if (!nearest || dx * dx + dy * dy < *nearest) nearest = dx * dx + dy * dy;
  }
  return nearest.value_or(0);
}

}  // namespace

// A piece carried to a side of the view keeps every button and price whole inside it, as one group, and clear of the
// column down the screen's left edge, of the bar along the top and of the point stocks under it. One laid low on the
// screen keeps its build button and price in sight above the bar and the figures on it. A path or another piece laid
// cell by cell hangs its row under the cursor's cell, from the start to the end of each line and at the next start, so
// that Confirm stays by the cell that the hand chooses or drags; where the bar lifts the row over that cell, the row
// stands level with it on its right, or on its left where the view ends. Any other piece's build row stays off the
// piece, the arrows before a ride's gates and its height buttons, so that the player sees what is being placed and
// which way it faces: under them where the bar leaves room, else along the line beside them, else over them where the
// bar and the stocks leave room; and where a spot beside the piece, level with its squares, lies nearer to them than
// that and hides no more, it stands there, so that it goes with the piece as it is carried. Nor does it hide a ride or
// stall already standing by the piece, or further in front with its foot among the buttons, where a spot within reach
// of the piece leaves them all in sight; where none does, it stands where it hides least of them. A ride that Entrance
// turns gets a spot clear of it in all its facings where there is one, and a piece that has only turned keeps the row
// where it stood, for as long as the row is clear of the turned piece and in the view, so that the hand finds the
// button again. A piece that the hand carries takes the row along where it stood by it, on the same terms, so that the
// row keeps to its side as the piece goes from cell to cell, and is placed afresh once the piece is let go.
BuildState::ButtonsPlace BuildState::PlaceButtons() const {
  constexpr int kButtonsAbove = 55;
  const BuildPlan& plan = Plan();
  const Point pos = GetCamera().ToScreenPosition(GetCursorLocation());
  const int depth = BuildRowDepth(), above = pos.Y - kButtonsAbove, floor = bottomBar_->FiguresTop();
  const ParkHost& host = ParkHost::Current();
  const int viewLeft = std::max(0, host.LeftColumnRight()), viewRight = host.ParkViewSize().Width;
  const int row = RowBelowCursor(pos.Y, depth, floor);
  // The bar along the top, and in a standing window the stocks under it, hide what reaches above the open map.
  const int openTop = OpenWhilePlacing().Top();

  // The whole group keeps to the cursor's column, or as near to it as the view allows; so do the height buttons.
  List<Rect> heights = HeightCover(plan, above);
  const List<Rect> rowAreas = RowCover(plan, row + kButtonsBelow, row + kPriceBelow);
  const Rect group = Around(Around(rowAreas.First(), rowAreas), heights);
  const int heightColumn = pos.X + ShiftIntoView(pos.X + group.Left(), pos.X + group.Right(), viewLeft, viewRight);
  for (Rect& area : heights) area.X += heightColumn;

  // The build row hanging from `line`, centred on `column` or as near to it as the view allows.
  const List<Rect> rowReach = RowCover(plan, kButtonsBelow, kPriceBelow);
  const Rect reach = Around(rowReach.First(), rowReach);
  const auto place = [&](int line, int column) -> ButtonsPlace {
    column += ShiftIntoView(column + reach.Left(), column + reach.Right(), viewLeft, viewRight);
    List<Rect> areas = RowCover(plan, line + kButtonsBelow, line + kPriceBelow);
    for (Rect& area : areas) area.X += column;
    return {column, line, above, heightColumn, std::move(areas)};
  };
  const auto finished = [&](ButtonsPlace placed) {
    placed.areas.AddRange(heights);
    return placed;
  };
  if (!plan.IsNormalMode()) {
    // Where the bar at the foot lifts the row over the cell, it stands level with it, beside it.
    const Rect cell = CellOnScreen(GetCursorLocation());
    const auto isClearOfTheCell = [&](const ButtonsPlace& placed) {
      return std::ranges::none_of(placed.areas, [&](const Rect& area) { return Meet(area, cell); });
    };
    for (const int column : {heightColumn, cell.Right() - reach.Left(), cell.Left() - reach.Right()}) {
      ButtonsPlace spot = place(row, column);
      if (isClearOfTheCell(spot)) return finished(std::move(spot));
    }
    return finished(place(row, heightColumn));
  }

  // The piece part by part, for a ride's parts leave room between them and the corners of its ground: as it faces
  // now, and in every way that Entrance turns it.
  List<Rect> kept = PieceAreas(), keptOnEveryTurn = PieceAreasInEveryFacing();
  for (List<Rect>* parts : {&kept, &keptOnEveryTurn}) parts->AddRange(heights);
  const auto isClearOf = [openTop](const ButtonsPlace& placed, const List<Rect>& parts) {
    return std::ranges::none_of(placed.areas, [&](const Rect& area) {
      return area.Top() < openTop || std::ranges::any_of(parts, [&](const Rect& part) { return Meet(area, part); });
    });
  };
  List<Rect> squares;
  for (const BuildPlan::Selection& selection : plan.Selections()) squares.Add(CellOnScreen(selection.Location));
  const auto gapOf = [&](const ButtonsPlace& spot) {
    return GapSquared(Around(spot.areas.First(), spot.areas), squares);
  };
  // A turned piece keeps the row where it stood, and a piece that the hand carries takes it along at the same place
  // by it, so that the row does not jump from side to side as the piece goes from cell to cell: for as long as the row
  // lies in the view, clear of the piece's picture, its parts, the arrows before a ride's gates and its height buttons.
  const auto keptAt = [&](const Point& offset, RowSide side) -> std::optional<ButtonsPlace> {
    const int column = pos.X + offset.X, line = pos.Y + offset.Y;
    ButtonsPlace stays = place(line, column);
    stays.side = side;
    const bool inView = stays.column == column && line + reach.Top() >= 0 && line + depth <= floor;
    if (!inView || !isClearOf(stays, kept)) return std::nullopt;
    return stays;
  };
  if (const std::optional<Point> spot = RowKeptOnTheTurn()) {
    if (std::optional<ButtonsPlace> stays = keptAt(*spot, RowSide::Under)) return finished(std::move(*stays));
  }
  // A row that the hand took up far out along the line, past what stands in front of the piece, is not carried out
  // there: it is placed afresh until it comes to stand by the piece.
  const int64_t byThePiece = int64_t{kRowWidthsOfReach} * reach.Width;
  if (const HeldRow* held = RowKeptInTheHand()) {
    std::optional<ButtonsPlace> stays = keptAt(held->offset, held->side);
    if (stays && gapOf(*stays) <= byThePiece * byThePiece) return finished(std::move(*stays));
  }

  // What the row would hide of the rides and stalls beside the piece, and of those further off in front of it whose
  // foot lies among the row's buttons where it hangs, in square units of the view.
  const List<StandingPicture> standing = StandingPictures(Rect(viewLeft, 0, viewRight - viewLeft, floor));
  const auto hidden = [&](const ButtonsPlace& placed) {
    return HiddenArea(placed.areas, PicturesUnderRow(standing, Around(placed.areas.First(), placed.areas)));
  };

  // The spots clear of the piece's `parts`, in the order that they are preferred: under it, along the line beside it,
  // the nearest first and the right first of two alike, and over it. Beside the piece, a spot lies within reach up to
  // a few rows' widths past the nearest one clear of it on that side; `visit` is shown each in turn until it answers
  // true.
  const auto eachSpotClearOf = [&](const List<Rect>& parts, const auto& visit) {
    const Rect whole = Around(parts.First(), parts);
    const auto isClear = [&](const ButtonsPlace& placed) { return isClearOf(placed, parts); };
    ButtonsPlace under = place(row, heightColumn);
    if (isClear(under) && visit(under)) return;
    const int belowPiece = whole.Bottom() - reach.Top();
    if (belowPiece > row && belowPiece + depth <= floor) {
      ButtonsPlace lowered = place(belowPiece, heightColumn);
      if (isClear(lowered) && visit(lowered)) return;
    }
    constexpr int kStep = 2;
    std::optional<int> nearestRight, nearestLeft;
    for (int shift = kStep; shift <= viewRight - viewLeft; shift += kStep) {
      for (const bool toTheRight : {true, false}) {
        std::optional<int>& nearest = toTheRight ? nearestRight : nearestLeft;
        if (nearest && shift > *nearest + kRowWidthsOfReach * reach.Width) continue;
        const int column = toTheRight ? heightColumn + shift : heightColumn - shift;
        if (column + reach.Left() < viewLeft || viewRight < column + reach.Right()) continue;
        ButtonsPlace beside = place(row, column);
        beside.side = toTheRight ? RowSide::Right : RowSide::Left;
        if (!isClear(beside)) continue;
        if (!nearest) nearest = shift;
        if (visit(beside)) return;
      }
    }
    if (whole.Top() - depth >= openTop) {
      ButtonsPlace over = place(std::min(row, whole.Top() - depth), heightColumn);
      over.side = RowSide::Over;
      if (isClear(over)) visit(over);
    }
  };
  // The spots beside the piece's squares, line by line up from the row's own line for as long as the row stays level
  // with some of them, on either side the nearest clear of its `parts` and then on outwards; `visit` is shown each in
  // turn, and answers whether to go on outwards on that line and side.
  const auto eachSpotAlongside = [&](const List<Rect>& parts, const List<Rect>& squares, const auto& visit) {
    if (squares.IsEmpty()) return;
    constexpr int kStep = 2, kLineStep = 4;
    const int squaresTop = Around(squares.First(), squares).Top();
    for (int line = row - kLineStep; line + reach.Bottom() > squaresTop && line + reach.Top() >= openTop;
         line -= kLineStep) {
      for (const bool toTheRight : {true, false}) {
        for (int shift = kStep; shift <= viewRight - viewLeft; shift += kStep) {
          const int column = toTheRight ? heightColumn + shift : heightColumn - shift;
          if (column + reach.Left() < viewLeft || viewRight < column + reach.Right()) break;
          ButtonsPlace beside = place(line, column);
          beside.side = toTheRight ? RowSide::Right : RowSide::Left;
          if (isClearOf(beside, parts) && !visit(beside)) break;
        }
      }
    }
  };
  const auto isOwnPlace = [&](const ButtonsPlace& spot) { return spot.side == RowSide::Under && spot.row == row; };
  // A spot clear of the piece however it turns comes first, where one hides no more than the others, so that the row
  // need not move as the piece turns. Of two spots that hide alike, the first found is taken.
  std::optional<ButtonsPlace> best;
  int64_t leastHidden = 0;
  for (const List<Rect>* parts : {&keptOnEveryTurn, &kept}) {
    eachSpotClearOf(*parts, [&](ButtonsPlace& spot) {
      const int64_t hides = hidden(spot);
      if (!best || hides < leastHidden) {
        leastHidden = hides;
        best = std::move(spot);
      }
      return leastHidden == 0;
    });
    if (best && leastHidden == 0) break;
  }
  // The row's own line runs under the piece's front corner, and where what stands in front of the piece fills it, the
  // first spot along it that hides nothing can lie far off. A spot alongside the piece, level with its squares, that
  // hides no more and lies nearer to them takes its place, so that the row stands by the piece it places wherever that
  // is carried; it is clear of the piece in all its facings, so that Entrance turns the piece under a row that stays.
  if (best && !isOwnPlace(*best)) {
    int64_t bestGap = gapOf(*best);
    eachSpotAlongside(keptOnEveryTurn, squares, [&](ButtonsPlace& spot) {
      const int64_t gap = gapOf(spot);
      if (gap >= bestGap) return false;
      const int64_t hides = hidden(spot);
      if (hides > leastHidden) return true;
      leastHidden = hides;
      bestGap = gap;
      best = std::move(spot);
      return false;
    });
  }
  if (best) return finished(std::move(*best));
  // No spot is clear of the piece: over it where there is room, else under the cursor.
  const Rect whole = Around(kept.First(), kept);
  if (whole.Top() - depth >= openTop) {
    ButtonsPlace over = place(std::min(row, whole.Top() - depth), heightColumn);
    over.side = RowSide::Over;
    return finished(std::move(over));
  }
  return finished(place(row, heightColumn));
}

std::optional<Point> BuildState::RowKeptOnTheTurn() const {
  if (!turnedRow_ || !turnedRow_->IsFor(Plan(), GetCamera().Scale())) return std::nullopt;
  return turnedRow_->offset;
}

const BuildState::HeldRow* BuildState::RowKeptInTheHand() const {
  const bool holds = heldRow_ && drag_.IsDragging() && heldRow_->chipId == plan_->CurrentChipData().id &&
                     heldRow_->facing == plan_->GetDirection() && heldRow_->zoom == GetCamera().Scale();
  return holds ? &*heldRow_ : nullptr;
}

List<StandingPicture> BuildState::StandingPictures(const Rect& within) const {
  List<Location> own;
  for (const BuildPlan::Selection& selection : plan_->Selections()) own.Add(selection.Location);
  return StandingFacilityPictures(world_, within, own);
}

// On the screen

// Until the building guide has come, the buttons wait for it, and so does the room kept for them.
void BuildState::Draw(Graphics& g) {
  if (!form_.IsBuildingGuideToCome()) DrawButtons(g, PlaceButtons());
}

List<Rect> BuildState::ButtonAreas() const {
  return form_.IsBuildingGuideToCome() ? List<Rect>() : PlaceButtons().areas;
}

Rect BuildState::CellOnScreen(const Location& cell) const {
  const Camera& camera = GetCamera();
  const Point first = camera.ToScreenPosition(MapChip::ToIsometricView(cell));
  int left = first.X, top = first.Y, right = first.X, bottom = first.Y;
  for (const Location& corner : {cell + Location(1, 0), cell + Location(1, 1), cell + Location(0, 1)}) {
    const Point at = camera.ToScreenPosition(MapChip::ToIsometricView(corner));
    left = std::min(left, at.X), top = std::min(top, at.Y), right = std::max(right, at.X), bottom = std::max(bottom, at.Y);
  }
  return {left, top, right - left, bottom - top};
}

// The plan turns through its facings and back to the one that it had.
List<Rect> BuildState::PieceAreasInEveryFacing() const {
  List<Rect> areas = PieceAreas();
  if (!plan_->CanRotate()) return areas;
  const Direction facing = plan_->GetDirection();
  for (int turns = 0; turns < Direction::Count; ++turns) {
    plan_->Rotate();
    if (plan_->GetDirection() == facing) break;
    areas.AddRange(PieceAreas());
  }
  return areas;
}

// The arrow's picture reaches past the diamond of its cell where it points.
Rect BuildState::ArrowOnScreen(const GateArrow& arrow) const {
  const Camera& camera = GetCamera();
  const PointF at = MapChip::ToIsometricViewCenter(arrow.cell);
  const Rect bounds = R::Game::Arrow00()->GetPixelRect(arrow.pointing.Value());
  const Point from = camera.ToScreenPosition(at + PointF(bounds.X, bounds.Y));
  const Point to = camera.ToScreenPosition(at + PointF(bounds.Right(), bounds.Bottom()));
  return Enclose(CellOnScreen(arrow.cell), Rect(from.X, from.Y, to.X - from.X, to.Y - from.Y));
}

List<Rect> BuildState::PieceAreas() const {
  List<Rect> areas;
  areas.Add(PieceOnScreen(GetCamera(), plan_->CurrentChipData(), plan_->Cursor(), 0));
  for (const GateArrow& arrow : EntranceArrows()) areas.Add(ArrowOnScreen(arrow));
  areas.AddRange(PartsOnScreen());
  return areas;
}

List<Rect> BuildState::PartsOnScreen() const {
  List<Rect> areas;
  if (!plan_->CurrentChipData().IsComplexBuildCommand() || !plan_->IsCommand()) return areas;
  for (const BuildPlan::Arg& piece : plan_->EnumerateBuildCommandArgs())
    areas.Add(PieceOnScreen(GetCamera(), Data::Chip[piece.ChipDataId], plan_->Cursor() + piece.Offset, piece.SebFrame));
  return areas;
}

// A ride that is built part by part is pictured by its parts alone (see DrawMapChip), each at its full height.
List<Rect> BuildState::ShownPiece() const {
  const BuildPlan& plan = Plan();
  const ChipData& chip = plan.CurrentChipData();
  List<Rect> parts = PartsOnScreen();
  if (!chip.IsComplexBuildCommand()) parts.Add(PieceOnScreen(GetCamera(), chip, plan.Cursor(), 0));
  for (const GateArrow& arrow : EntranceArrows()) parts.Add(ArrowOnScreen(arrow));
  for (const BuildPlan::Selection& selection : plan.Selections()) parts.Add(CellOnScreen(selection.Location));
  return parts;
}

void BuildState::DrawButtons(Graphics& g, const ButtonsPlace& place) const {
  const BuildPlan& plan = Plan();
  const auto& [column, row, above, heightColumn, areas, side] = place;
  const int below = row + kButtonsBelow;
  if (!plan.IsStandingTower()) {
    const int x = plan.CanRotate() ? column + kButtonSpread : column;
    DrawKeyButton(g, x, below, ButtonSystem::BUTTON_ID_SELECT, Canvas::KEYID_SELECT, CanExecuteBuild());
    if (plan.CanRotate())
      DrawKeyButton(g, column - kButtonSpread, below, ButtonSystem::BUTTON_ID_ATTRACTION_ENTRANCE, Canvas::KEYID_USER3,
                    true);
    DrawBuildCost(g, x, row + kPriceBelow);
  }
  if (!plan.CanChangeHeight()) return;

  const int left = heightColumn - kButtonSpread, right = heightColumn + kButtonSpread;

  DrawKeyButton(g, left, above, ButtonSystem::BUTTON_ID_LOWER, Canvas::KEYID_USER2, plan.CanLower());
  DrawKeyButton(g, right, above, ButtonSystem::BUTTON_ID_RAISE, Canvas::KEYID_USER1, CanExecuteRaise());
  if (plan.IsStandingTower())
    DrawKeyButton(g, column + kButtonSpread, below, ButtonSystem::BUTTON_ID_SELECT, Canvas::KEYID_SELECT, CanExecuteRaise());
  const int raiseCost = plan.CalcRaiseCost();
  DrawPrice(g, raiseCost, DrawPriceBalloon(g, PriceBalloon::Above, right, above + 1, raiseCost).center);
}

void BuildState::DrawBuildCost(Graphics& g, int x, int y) const {
  const BuildPlan& plan = Plan();
  const int cost = plan.CalcBuildCost();
  const auto [center, height] = DrawPriceBalloon(g, PriceBalloon::Below, x, y, cost);
  if (!plan.NeedToCheckStock()) return DrawPrice(g, cost, center);

  // The price moves up, and the stock that would be left stands under it.
  DrawPrice(g, cost, center - Point(0, height / 8 + 2));
  const int count = plan.EnumerateBuildLocations().Count();
  ResourceManagerExtension::DrawNum(*R::Num::Res(), g, LT(u"x<0>", plan.CalcRemainingNum(count)), center.X,
                                    center.Y + height / 8 - 4, R::Num::SEB_NUM_8X10,
                                    plan.CheckStock(count) ? R::Num::IMG_NUM_8X10_W : R::Num::IMG_NUM_8X10_R,
                                    Graphics::ANCHOR_CENTER);
}

// On the map

bool BuildState::IsBlinkOn() const { return blink_.IsOn(); }

void BuildState::FollowThePiece() {
  const Location at = plan_->Cursor();
  const Direction facing = plan_->GetDirection();
  const int64_t now = JSystem::UptimeMillis();
  if (at == shownAt_ && facing == shownFacing_ && !drag_.IsDragging()) return blink_.Decide(loopCounter_, now);
  blink_.Restart(loopCounter_, now);
  shownAt_ = at;
  shownFacing_ = facing;
}

void BuildState::DynamicRender(Graphics& g) {
  const BuildPlan& plan = Plan();
  FollowThePiece();
  DrawCursorFrame(g, drag_.Offset(), kFrameCursor);
  DrawEntranceExpansionFrame(g);
  if (IsBlinkOn()) DrawMapChip(g);
  DrawSelectionFrames(g);
  if (plan.IsSelectEndPointMode()) DrawSelectedRect(g);
  if (plan.IsSelectStartPointMode()) DrawCoursePivots(g);
  DrawAttractionEntranceArrows(g);
  tagShown_.reset();
  DrawAdditionalPopularity(g);
  DrawPopularity(g);
  DrawCursor(g, drag_.Offset());
  DrawNoLoadMark(g);
}

// Shows where the entrance can be widened.
void BuildState::DrawEntranceExpansionFrame(Graphics& g) const {
  if (!plan_->CurrentChipData().IsEntranceExpansion()) return;
  Seb& frame = *R::Game::EntranceFrame();
  for (const Ref<Entity>& light : GetMap().EnumerateChipEntitiesByType(ChipType::EntranceLight)) {
    const PointF at = MapChip::ToIsometricViewCenter(light->Require<ChipComponent>().GetLocation());
    if (GetCamera().Contains(at, frame, Graphics::kTopLeft)) frame.Draw(g, at.X, at.Y);
  }
}

void BuildState::DrawMapChip(Graphics& g) const {
  if (plan_->CurrentChipData().IsComplexBuildCommand()) {
    if (plan_->IsCommand()) DrawComplexMapChip(g);
  } else if (plan_->IsSelectEndPointMode()) {
    DrawMultiMapChips(g);
  } else {
    DrawSimpleMapChip(g, plan_->Cursor());
  }
}

void BuildState::DrawSimpleMapChip(Graphics& g, const Location& loc) const {
  const ChipData& chip = plan_->CurrentChipData();
  chip.Draw(g, MapChip::ToIsometricView(loc), 0, 0, {.ResId = chip.res, .Brightness = Brightness::Normal});
}

void BuildState::DrawMultiMapChips(Graphics& g) const {
  const Ref<Seb> sheet = FindSheet(plan_->CurrentChipData());
  for (const BuildPlan::Selection& selection : plan_->Selections()) {
    if (sheet && !GetCamera().Contains(MapChip::ToIsometricView(selection.Location), *sheet, Graphics::kTopLeft))
      continue;
    DrawSimpleMapChip(g, selection.Location);
  }
}

// A preview has no depths, so it is drawn from the back.
void BuildState::DrawComplexMapChip(Graphics& g) const {
  constexpr int kOrderPerDiagonal = 100;
  List<BuildPlan::Arg> pieces = plan_->EnumerateBuildCommandArgs();
  pieces.SortBy([](const BuildPlan::Arg& piece) {
    return (piece.Offset.Xi + piece.Offset.Yi) * kOrderPerDiagonal + piece.Offset.Hi * MapChip::Step.H;
  });
  for (const BuildPlan::Arg& piece : pieces) {
    Data::Chip[piece.ChipDataId].Draw(
        g, MapChip::ToIsometricView(plan_->Cursor() + piece.Offset), piece.SebFrame, piece.SebLayer,
        {.StepsNum = plan_->PreviewSteps(piece), .IsPreview = true, .Brightness = Brightness::Normal});
  }
}

void BuildState::DrawSelectionFrames(Graphics& g) const {
  const ChipData& chip = plan_->CurrentChipData();
  const bool skipsRefusedCells = chip.IsOverridable() || chip.type == ChipType::Tree;
  const int freeFrame = skipsRefusedCells || plan_->AreAllPlaceable() ? kFrameAllowed : kFrameHeldBack;
  for (const BuildPlan::Selection& selection : plan_->Selections()) {
    DrawCellFrame(g, selection.Location, selection.CanPlace ? freeFrame : kFrameRefused);
  }
}

void BuildState::DrawSelectedRect(Graphics& g) const {
  constexpr int kLineColor = Rgb(0, 0, 255, 128);
  const Rect rect = plan_->GetSelectedCellRect();
  const List<Location> corners{
      {rect.X, rect.Y}, {rect.Right(), rect.Y}, {rect.Right(), rect.Bottom()}, {rect.X, rect.Bottom()}};
  for (int i = 0; i < corners.Count(); ++i) {
    const PointF from = MapChip::ToIsometricView(corners[i]);
    const PointF to = MapChip::ToIsometricView(corners[(i + 1) % corners.Count()]);
    g.DrawLine(from.X, from.Y, to.X, to.Y, 1, kLineColor);
  }
}

// Marks the cells from which the course can be extended.
void BuildState::DrawCoursePivots(Graphics& g) const {
  constexpr int kStanding = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM;
  const CourseComponent* course = plan_->FindCourse();
  if (!course) return;
  Seb& pivot = *R::Game::Pivot();
  for (const Location& cell : course->GroundLocations()) {
    const PointF at = MapChip::ToIsometricViewCenter(cell);
    if (GetCamera().Contains(at, pivot, kStanding))
      pivot.DrawAnchor(g, at.X, at.Y + BlinkPhase(loopCounter_), 0, kStanding);
  }
}

List<BuildState::GateArrow> BuildState::EntranceArrows() const {
  using Offset = Direction::Offset;
  const ChipData& chip = plan_->CurrentChipData();
  const Direction facing = plan_->GetDirection();
  if (!chip.IsAttraction() || !plan_->CanRotate() || facing == Direction::Left) return {};

  // The cells in front of the ride's corner and of the one beside it.
  const Location front = facing == Direction::Up ? Location(0, chip.TopLeftOffset().Yi - 1) : Offset::Of(facing);
  const Location beside = front + (facing == Direction::Right ? Offset::Up : Offset::Left);
  const Location gates = plan_->Cursor() + plan_->SidewalkOffset();
  List<GateArrow> arrows;
  arrows.Add({gates + (facing == Direction::Down ? front : beside), facing.Invert()});
  arrows.Add({gates + (facing == Direction::Down ? beside : front), facing});
  return arrows;
}

void BuildState::DrawAttractionEntranceArrows(Graphics& g) const {
  if (!IsBlinkOn()) return;
  for (const GateArrow& arrow : EntranceArrows()) {
    const PointF at = MapChip::ToIsometricViewCenter(arrow.cell);
    R::Game::Arrow00()->Draw(g, at.X, at.Y, arrow.pointing.Value());
  }
}

// What the facilities nearby would add to a new attraction.
void BuildState::DrawAdditionalPopularity(Graphics& g) const {
  const ChipData& chip = plan_->CurrentChipData();
  if (!chip.IsAttraction() || !plan_->IsCommand()) return;
  int bonus = 0;
  for (const Ref<Entity>& facility : world_.GetSystem<AttractionSystem>().EnumerateFacilitiesAffectAttraction(
           chip, plan_->Cursor(), plan_->GetDirection())) {
    bonus += Require(Map::RowOf(*facility).GetFacilityData()).rangeEffectPopularity;
  }
  DrawToastOver(g, plan_->GetMinigateLocation(), MiniToastType::PopularityPlus, bonus);
}

// The popularity of what is being extended.
void BuildState::DrawPopularity(Graphics& g) const {
  const ChipData& chip = plan_->CurrentChipData();
  if (!chip.CanExtend() || plan_->IsCommand()) return;
  const AttractionComponent* attraction = plan_->FindAttraction();
  const CourseComponent* parade = chip.IsParade() ? plan_->FindCourse() : nullptr;
  if (!attraction && !parade) return;
  DrawToastOver(g, attraction ? attraction->MinigateLoc() : parade->StartLocation(), MiniToastType::Popularity,
                world_.GetSystem<PopularitySystem>().CalcPopularity(chip.id, PopularityFlags::IgnoreClosingTime));
}

// A label over a cell, moved clear of the buttons and prices beside the cursor, of the bars over the map, of the
// squares that mark the piece's cells, whose colours show where its entrance and exit come, and of the arrows before
// them; and off the other rides and stalls nearby, which it would hide, where a spot within two cells' width of its own
// is clear of them all.
void BuildState::DrawToastOver(Graphics& g, const Location& cell, MiniToastType type, int value) const {
  constexpr PointF kRaised{0, 0, 30};
  constexpr float kReach = 2 * MapChip::Size.Width;
  if (cell.IsEmpty()) return;
  const PointF at = MapChip::ToIsometricViewCenter(cell) + kRaised;
  List<Rect> covers = ButtonAreas();
  for (const BuildPlan::Selection& selection : plan_->Selections()) covers.Add(CellOnScreen(selection.Location));
  for (const GateArrow& arrow : EntranceArrows()) covers.Add(ArrowOnScreen(arrow));
  const int own = plan_->CurrentChipData().id;
  const auto isAnother = [own](const ChipComponent& facility) { return facility.GetChipData().id != own; };
  const auto [right, lift] =
      FloatingTexts::ClearOf(MiniToastComponent::Area(at), covers, GetCamera(), world_, isAnother, kReach);
  const PointF shown = at + PointF(right, -lift, 0);
  MiniToastComponent::Draw(g, shown, type, value, kOpaque, MiniToastValueFormat::Normal, false);
  tagShown_ = OnScreen(MiniToastComponent::Area(shown));
}

Rect BuildState::OnScreen(const RectangleF& onMap) const {
  const Point topLeft = GetCamera().ToScreenPosition(PointF(onMap.left, onMap.top));
  const Point bottomRight = GetCamera().ToScreenPosition(PointF(onMap.right, onMap.bottom));
  return {topLeft.X, topLeft.Y, bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y};
}

List<Rect> BuildState::InterfaceOnMap() const {
  List<Rect> areas = ButtonAreas();
  if (tagShown_) areas.Add(*tagShown_);
  return areas;
}

void BuildState::DrawNoLoadMark(Graphics& g) const {
  for (const Location& cell : plan_->EnumerateBlockedSidewalks()) AttractionSystem::DrawNoLoadMark(g, cell);
}

}  // namespace merrow
