#include "R/Building.h"
#include "R/Game.h"
#include "R/Num.h"
#include "R/Wall.h"
#include "framework/data/Rect.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/TextLayout.h"
#include "park/components/FloatingTexts.h"
#include "park/components/WallComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/systems/ButtonSystem.h"
#include "park/util/Format.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/ConstructionBase.h"
#include "park/world/MapChip.h"
#include "park/world/ScopedDrawing.h"
#include "park/world/World.h"

namespace merrow {

using Sheets = ResourceManagerExtension;

namespace {

int Sized(int length, int size) { return length * size / ConstructionBase::kFullSize; }
float Sized(float length, int size) { return length * static_cast<float>(size) / ConstructionBase::kFullSize; }

}  // namespace

void ConstructionBase::OnDynamicRender(Graphics& g) const {
  DrawWalls(g);
  const ScopedTopLayer onTop(g, ScopedTopLayer::kSigns);
  DrawConstructionPeriodBoard(g);
}

void ConstructionBase::DrawWalls(Graphics& g) const {
  constexpr int kPercentPerFrame = 25;
  constexpr int kLastFrame = 3;
  constexpr int kLowerLevelFrame = 1;
  if (totalTime_ <= 0 || !ShowsWallAndTent()) return;

  const Camera& camera = World::Current().GetCamera();
  const int topFrame = std::min(ProgressRate() / kPercentPerFrame, kLastFrame);
  const ScopedTint tint(g, Grayscale);
  for (const Location& top : locations_) {
    for (Location level(top.Xi, top.Yi); level.Hi <= top.Hi; ++level.Hi) {
      const PointF center = MapChip::ToIsometricViewCenter(level);
      if (!camera.Contains(center, *R::Wall::ConstructionWall00(), Graphics::kTopLeft)) continue;
      // A neighbour of another height counts as outside.
      const Direction::Bits open =
          Direction::SearchDirBitsFourWays([&](const Location& offset) { return !locations_.Contains(top + offset); });
      WallComponent::DrawSides(g, center, MapChip::CalcDepth(level), open, R::Wall::SEB_CONSTRUCTION_WALL_00,
                               level.Hi == top.Hi ? topFrame : kLowerLevelFrame, R::Wall::IMG_CONSTRUCTION_WALL_00);
    }
  }
}

void ConstructionBase::DrawTents(Graphics& g) const {
  if (!CoversChips()) return;

  const ScopedTint tint(g, Grayscale);
  for (const Location& cell : locations_) {
    const PointF center = MapChip::ToIsometricViewCenter(cell);
    const float depth = MapChip::CalcDepth(center);
    g.SetDepth(depth);
    Sheets::Render(*R::Building::Res(), g, center, depth, R::Building::SEB_OBJ_1_1, 0,
                   R::Building::IMG_CONSTRUCTION_1_1_00, Sheets::kAllLayers, 100, Graphics::kTopLeft);
  }
}

void ConstructionBase::DrawConstructionPeriodBoard(Graphics& g) const {
  constexpr PointF kAboveSite(0, 0, 60);
  const ParkHost& host = ParkHost::Current();
  // The park's opening shows stand in the middle of the view, where the board of a work begun under the marker is;
  // the board waits until they have gone.
  drawnSign_.reset();
  if (!ShouldDrawConstructionPeriodBoard() || host.ParkState() != ParkHost::STATE_MAIN || !host.IsParkOnTop() ||
      host.IsOpeningShown())
    return;
  const Location cell = GetConstructionPeriodBoardLocation();
  if (cell.IsEmpty()) return;

  // The board and its button move together out from under the bars over the map, so that the button can be pressed.
  const Camera& camera = World::Current().GetCamera();
  const int size = BoardSize(camera.Scale());
  PointF board = MapChip::ToIsometricViewCenter(cell) + kAboveSite;
  const FloatingTexts::Shift shift = FloatingTexts::ClearOfBars(SignArea(board, size), camera);
  board.X += shift.right;
  board.Y -= shift.lift;
  if (camera.Contains(board, *R::Game::OpenScheduleFrame(), Graphics::kCentered)) DrawBoard(g, board, size);
  DrawSkipButton(g, cell, board, size);
  drawnSign_ = SignArea(board, size);
}

int ConstructionBase::BoardSize(int zoom) {
  constexpr int kNormalZoom = 100;
  return std::max(kFullSize, kFullSize * kNormalZoom / std::max(zoom, 1));
}

RectangleF ConstructionBase::SignArea(const PointF& board, int size) {
  const Rect frame = R::Game::OpenScheduleFrame()->GetBRect();
  const float middle = board.Y - board.H;
  const Point at = SkipButtonPosition(board, size);
  const Rect button = ButtonSystem::DrawnArea(at.X, at.Y, size);
  const float halfWidth = Sized(static_cast<float>(frame.Width) / 2, size);
  const float halfHeight = Sized(static_cast<float>(frame.Height) / 2, size);
  return {std::min(board.X - halfWidth, static_cast<float>(button.Left())), static_cast<float>(button.Top()),
          std::max(board.X + halfWidth, static_cast<float>(button.Right())), middle + halfHeight};
}

Point ConstructionBase::SkipButtonPosition(const PointF& board, int size) {
  constexpr float kAboveBoard = 36 + 23;
  return {ToInt(board.X), ToInt(board.Y - board.H - Sized(kAboveBoard, size))};
}

void ConstructionBase::DrawBoard(Graphics& g, const PointF& position, int size) const {
  constexpr float kInFront = 100;
  const float y = position.Y - position.H;
  // The board and its words lie in front of the cell that it stands over, whatever was drawn before it: of two boards
  // that meet, the one in front covers the other whole.
  const float depth = MapChip::CalcDepth(position) + kInFront;
  g.SetDepth(depth);
  if (size == kFullSize) {
    Sheets::Render(*R::Game::Res(), g, position, depth, R::Game::SEB_OPEN_SCHEDULE_FRAME, Graphics::kCentered);
  } else {
    constexpr int kLayersOwnPicture = -1;
    Sheets::DrawScaledSeb(*R::Game::Res(), g, ToInt(position.X), ToInt(y), R::Game::SEB_OPEN_SCHEDULE_FRAME, 0,
                          Sheets::kAllLayers, size, kLayersOwnPicture, Graphics::kCentered);
  }

  // The words grow with the board, in a larger type over a box as much larger about the same middle.
  const ScopedFontSize font(g, Sized(g.GetFont()->GetHeight(), size));
  if (DE() || FR()) {
    constexpr int kFontSize = 17;
    const ScopedFontSize larger(g, Sized(kFontSize, size));
    g.DrawString2(GetPeriodText(), position.X + Sized(14.0f, size), y + Sized(3.0f, size), Graphics::kCentered,
                  Graphics::WHITE);
    return;
  }
  constexpr float kHeight = 22, kLeft = 28;
  constexpr int kLineSpace = 2;
  const float width = TH() ? 66 : 56;
  TextLayout::Draw(g, GetPeriodText(), position.X - Sized(kLeft, size), y - Sized(kHeight, size) / 2,
                   Sized(width, size), Sized(kHeight, size), Graphics::WHITE, Sized(kLineSpace, size),
                   Graphics::kCentered, false);
}

void ConstructionBase::DrawSkipButton(Graphics& g, const Location& cell, const PointF& board, int size) const {
  const AppData& apdat = AppData::GetInstance();
  const Point at = SkipButtonPosition(board, size);
  const int x = at.X, y = at.Y;

  ButtonSystem::ButtonParam button;
  button.ButtonId = ButtonSystem::BUTTON_ID_SKIP_TIME;
  button.Location = cell;
  button.ChipDataId = chipDataId_;
  button.IsDynamic = true;
  button.Enabled = true;
  ButtonSystem::DrawButton(g, button, x, y, apdat.CheckSkipTimer(), 1, size);
  const int stock = apdat.GetSkipTimersStock();
  const Rect count = SkipCountArea(at, stock, size);
  Sheets::DrawNum(*R::Num::Res(), g, Concat(u"x", stock), count.X, count.Y, R::Num::SEB_NUM_8X10,
                  R::Num::IMG_NUM_8X10_W, Graphics::kTopLeft, 0, size);
}

Rect ConstructionBase::SkipCountArea(const Point& button, int stock, int size) {
  // The count ends this far right of the button's middle, two pixels inside the rim of the face, which ends 18 right
  // of it: begun just right of the middle, "x3" ran onto the rim and past it.
  constexpr int kRight = 14, kBelowTop = 1, kFigureHeight = 10;
  const int width = AppData::GetNumImageWidth(Concat(u"x", stock), R::Res::NUM, R::Num::SEB_NUM_8X10, size, 0);
  return {button.X + Sized(kRight, size) - width, button.Y + Sized(kBelowTop, size), width, Sized(kFigureHeight, size)};
}

}  // namespace merrow
