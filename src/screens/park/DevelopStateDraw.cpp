#include <optional>

#include "R/Chara.h"
#include "R/Charapart.h"
#include "R/Game.h"
#include "R/Vehicle.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "park/components/BalloonComponent.h"
#include "park/components/FloatingTexts.h"
#include "park/components/WallComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/ButtonSystem.h"
#include "park/tables/Data.h"
#include "park/util/Define.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/Time.h"
#include "park/world/World.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "screens/park/DevelopState.h"
#include "screens/park/EditingSupport.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// A sheet of the character pack, with a picture for each of its layers.
struct Figure {
  int sebId;
  Array<int> imgIds;

  void Draw(Graphics& g, const PointF& at) const { SubForm::DrawHuman(g, at, sebId, Direction::Right, 0, imgIds); }
};

const Figure& IdleWorker() {
  static const Figure figure{R::Chara::SEB_WAITING_UP, {R::Chara::IMG_WORKER_00, -1, -1, -1}};
  return figure;
}

const Figure& EquippedWorker() {
  constexpr int kWorker = R::Chara::IMG_WORKER_00;
  constexpr int kShovelCar = R::Vehicle::IMG_VE_SHOVEL_CAR_00, kBulldozer = R::Vehicle::IMG_VE_BULLDOZER_00;
  static const List<Figure> byEquipment{
      {R::Chara::SEB_RAMMER_UP, {kWorker, -1, R::Charapart::IMG_RAMMER_00, -1}},
      {R::Chara::SEB_RIDING_SHOVEL_CAR_UP, {kShovelCar, kShovelCar, kWorker}},
      {R::Chara::SEB_RIDING_BULLDOZER_UP, {kBulldozer, kBulldozer, -1}},
  };
  return byEquipment[S::WorkerEquipment()];
}

// What the worker who shows the way covers about its feet, in map pixels.
constexpr float kWorkerHalfWidth = 8, kWorkerHeight = 30;

// 0 and 1 by turns, for what blinks or bobs.
int Beat(int counter) { return counter / 15 % 2; }

// A balloon over a worker, where it stands and how far it moves: within the view and clear of the bars and the point
// column, as the guests' balloons are, and off the worker.
struct PlacedBalloon {
  RectangleF area;
  FloatingTexts::Shift shift;

  RectangleF Drawn() const {
    return {area.left + shift.right, area.top - shift.lift, area.right + shift.right, area.bottom - shift.lift};
  }
};

PlacedBalloon PlaceBalloon(Graphics& g, const BalloonData& balloon, const PointF& at) {
  const RectangleF area = BalloonComponent::FukidashiArea(g, balloon, at);
  // From the balloon's tail down to the worker's feet.
  const RectangleF worker{at.X - kWorkerHalfWidth, area.bottom, at.X + kWorkerHalfWidth, at.Y};
  return {area, FloatingTexts::PlaceAlone(area, worker, World::Current().GetCamera())};
}

// Its tail stays at the worker, or at the end of the balloon nearest to the worker.
void DrawBalloon(Graphics& g, int balloonDataId, const PointF& at) {
  const BalloonData& balloon = Data::Balloon[balloonDataId];
  const PointF speaker = at + PointF(0, Beat(Time::FrameCount()));
  BalloonComponent::DrawFukidashi(g, balloon, speaker, true, false, PlaceBalloon(g, balloon, speaker).shift);
}

void DrawWorkerWithBalloon(Graphics& g, int balloonDataId, const PointF& at) {
  IdleWorker().Draw(g, at);
  DrawBalloon(g, balloonDataId, at);
}

}  // namespace

void DevelopState::Draw(Graphics& g) {
  constexpr int kConfirmPadButton = 0, kNextWorkerPadButton = 6;
  if (!IsReady()) return;

  const Point at = ButtonsPosition(g, GetCamera().ToScreenPosition(drag_.CursorLocation()));
  const bool canDevelop = CanDevelop();
  ButtonSystem::DrawClickButton(g, at.X - kButtonSpread, at.Y, ButtonSystem::BUTTON_ID_SELECT, GameView::KEYID_SELECT,
                                false, canDevelop, kConfirmPadButton);
  ButtonSystem::DrawClickButton(g, at.X + kButtonSpread, at.Y, ButtonSystem::BUTTON_ID_NEXT_WORKER,
                                GameView::KEYID_USER1, false, canDevelop && apdat_.GetRemainingWorkersNum() > 1,
                                kNextWorkerPadButton);
}

// Under the cursor's cell; a plot chosen at a side of the view, or low on it, keeps both buttons whole in sight, as one
// pair, above the bar and the figures on it. A pair that has to rise goes on over the worker and the balloon that stand
// above the cell, rather than onto them: those are drawn with the map, as large as the zoom makes it, and the buttons
// are not.
Point DevelopState::ButtonsPosition(Graphics& g, const Point& cursor) const {
  constexpr int kBob = 1;  // The balloon bobs up and down by this much, on the map.
  const Rect left = ButtonSystem::DrawnArea(-kButtonSpread, 0), right = ButtonSystem::DrawnArea(kButtonSpread, 0);
  const ParkHost& host = ParkHost::Current();
  const int column = cursor.X + ShiftIntoView(cursor.X + left.X, cursor.X + right.Right(),
                                              std::max(0, host.LeftColumnRight()), host.ParkViewSize().Width);
  const int depth = kButtonsBelow + left.Bottom();
  int row = RowBelowCursor(cursor.Y, depth, bottomBar_->FiguresTop());
  if (row < cursor.Y) {
    const Camera& camera = GetCamera();
    const PointF hint = WorkerHintPoint();
    float top = hint.Y - static_cast<float>(BalloonComponent::Reach());
    if (const std::optional<RectangleF> balloon = HintBalloonArea(g, hint, EnumerateDevelopmentRange())) {
      top = std::min(top, balloon->top);
    }
    const int hintTop = camera.ToScreenPosition(PointF(hint.X, top)).Y - camera.ToScreenUnits(kBob);
    // Over the balloon the pair keeps its whole face clear, the part that takes a press too.
    const int faceDepth = kButtonsBelow + std::max(left.Bottom(), ButtonSystem::FaceArea(-kButtonSpread, 0).Bottom());
    row = std::min(row, hintTop - faceDepth);
  }
  return {column, row + kButtonsBelow};
}

void DevelopState::DynamicRender(Graphics& g) {
  DrawCursorFrame(g, drag_.Offset(), kFrameCursor);
  DrawBusyWorkers(g);
  for (const Location& cell : EnumerateSelectedRange()) {
    DrawCellFrame(g, cell, CanDevelop(cell) ? kFrameAllowed : kFrameRefused);
  }
  const List<Location> range = EnumerateDevelopmentRange();
  DrawPivots(g, range);
  DrawWorkerHint(g, range);
  DrawCursor(g, drag_.Offset());
}

void DevelopState::DrawBusyWorkers(Graphics& g) const {
  for (const Ref<Entity>& worker : world_.GetEntities(EntityType::Worker)) {
    const List<Location>& cells = worker->Require<WorkerComponent>().Locations();
    for (const Location& cell : cells) DrawCellFrame(g, cell, kFrameWork);
    if (!cells.IsEmpty()) EquippedWorker().Draw(g, MapChip::ToIsometricViewCenter(cells.First()));
  }
}

// Marks the fences between the park and the land, where digging can start.
void DevelopState::DrawPivots(Graphics& g, const List<Location>& range) const {
  constexpr int kWidth = 18, kHeight = 24, kPlainPivot = 1, kSelectedPivot = 2;
  for (const Ref<Entity>& wall : world_.GetEntities(EntityType::Wall)) {
    const PointF at = wall->Position();
    const Location cell = MapChip::ToCellLocation(at);
    if (!map_.LotContains(cell) || !GetCamera().Contains(at.X - kWidth / 2, at.Y - kHeight, kWidth, kHeight)) continue;

    const Direction::Bits sides = wall->Require<WallComponent>().DirBit();
    for (const Direction side : Direction::FourWays) {
      if (!side.IsIn(sides) || !IsAdjacentToPassable(cell + Direction::Offset::Of(side))) continue;
      R::Game::Pivot()->DrawAnchor(g, at.X, at.Y + Beat(loopCounter_),
                                   range.Contains(cell) ? kSelectedPivot : kPlainPivot,
                                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM);
    }
  }
}

PointF DevelopState::WorkerHintPoint(const Location& cursor) const {
  const Size size = GetSelectedCellSize();
  return MapChip::ToIsometricViewCenter(cursor + Location(1 - size.Width / 2, 1 - size.Height / 2));
}

// The worker is what the player holds: it stays out from under the clock, the point column and the bars, as its
// balloon does, and the plot with it.
RectangleF DevelopState::WorkerArea(const Location& cursor) const {
  const PointF feet = WorkerHintPoint(cursor);
  return {feet.X - kWorkerHalfWidth, feet.Y - kWorkerHeight, feet.X + kWorkerHalfWidth, feet.Y};
}

int DevelopState::HintBalloonId(const List<Location>& range) const {
  constexpr int kNone = -1;
  if (!IsAnyAdjacentToPassable()) return Define::OUT_OF_RANGE_BALLOON_DATA_ID;
  if (NeedsHeavyMachine()) return Define::HEAVY_MACHINE_REQUIRED_BALLOON_DATA_ID;
  return range.IsEmpty() ? Define::OUT_OF_RANGE_BALLOON_DATA_ID : kNone;
}

std::optional<RectangleF> DevelopState::HintBalloonArea(Graphics& g, const PointF& at,
                                                        const List<Location>& range) const {
  const int balloonDataId = HintBalloonId(range);
  if (balloonDataId < 0) return std::nullopt;
  return PlaceBalloon(g, Data::Balloon[balloonDataId], at).Drawn();
}

void DevelopState::DrawWorkerHint(Graphics& g, const List<Location>& range) const {
  const PointF at = WorkerHintPoint();
  const int balloonDataId = HintBalloonId(range);
  if (!IsAnyAdjacentToPassable() || range.IsEmpty()) {
    DrawWorkerWithBalloon(g, balloonDataId, at);
  } else if (Beat(Time::FrameCount()) == 0) {
    EquippedWorker().Draw(g, at);
    if (balloonDataId >= 0) DrawBalloon(g, balloonDataId, at);
  }
}

}  // namespace merrow
