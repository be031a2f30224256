#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "R/Com.h"
#include "R/Effect.h"
#include "R/FormEditor.h"
#include "R/Game.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/app/Canvas.h"
#include "framework/app/TouchComponent.h"
#include "framework/base/JSystem.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/rules/BuildPlan.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SebData.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/Language.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/QueueComponent.h"
#include "park/components/EffectComponent.h"
#include "park/components/FloatingTexts.h"
#include "park/components/SpriteComponent.h"
#include "park/rules/CellShapes.h"
#include "park/state/AppData.h"
#include "park/state/HudBands.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/PopupSystem.h"
#include "park/tables/BalloonData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/TalkData.h"
#include "park/util/Define.h"
#include "park/util/Format.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/Direction.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityManager.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindow.h"
#include "platform/Window.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/hud/SubFormStatusBar.h"
#include "screens/park/BuildState.h"
#include "screens/park/DevelopState.h"
#include "screens/park/EditingSupport.h"
#include "screens/park/GameState.h"
#include "screens/park/GameForm.h"
#include "ui/forms/FormManager.h"
#include "screens/park/VipState.h"
#include "support/Overlap.h"
#include "support/TempPlayerFolder.h"
#include "support/VisibleRect.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/Key.h"

namespace merrow {
namespace {

class EditingStatesTest : public testing::Test {
 protected:
  explicit EditingStatesTest(const std::string& language = "en") : player({.launch = {.language = language}}) {
    player.NewPark();
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(At(0, 0), Size(16, 16)))
      GetMap().DestroyMapChip(cell);
  }

  static GameForm& Park() { return GameForm::GetInstance(); }
  static Map& GetMap() { return Park().GetWorld().GetMap(); }
  static int64_t Money() { return Park().apdat_.GetMoney(); }
  static Location At(int x, int y) { return {GetMap().Lot().Left() + 20 + x, GetMap().Lot().Top() + 20 + y}; }
  static AttractionComponent* Ride() {
    return Park().GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups);
  }

  void PointAt(int x, int y) {
    Park().GetWorld().GetCamera().SetCursor(MapChip::ToIsometricViewCenter(At(x, y)), true);
    player.Frames(kPointing);
  }
  static constexpr int kPointing = 25;
  // Points so that the cells carried with the cursor, on their bottom-right one, stand about the view's middle.
  void PointAtTheMiddleOf(const std::function<Rect()>& carried) {
    PointAt(6, 6);
    const Rect cells = carried();
    const Location middle = At(6 + cells.Width / 2, 6 + cells.Height / 2);
    Park().GetWorld().GetCamera().SetCursor(MapChip::ToIsometricViewCenter(middle), false);
    player.Frames(kPointing);
  }
  // The cursor put at a point of the view, the view itself left where it is.
  void CarryCursorTo(float x, float y) {
    Camera& camera = Park().GetWorld().GetCamera();
    const float viewUnits = 100.0f / static_cast<float>(camera.Scale());
    camera.SetCursor(camera.Position() + PointF(x * viewUnits, y * viewUnits), false);
    player.Frames(kPointing);
  }
  void Press(const std::string& key) {
    player.Key(key);
    player.Frames(25);
  }
  void ConfirmAt(int x, int y) {
    PointAt(x, y);
    Press("enter");
  }
  // What a one-cell piece shows of itself on the screen, in view units: its cell's diamond, and its picture standing on
  // the cell's middle, up to the picture's top.
  static RectangleF CoveredByPiece(const ChipData& chip, const Location& cell) {
    constexpr float kNormalScale = 100;
    const Camera& camera = Park().GetWorld().GetCamera();
    const Rect picture = Res::GetSeb({Pack{R::Res::GetSheetResourceId(chip.res)}, chip.sebId})->GetPixelRect(0);
    const float toScreen = static_cast<float>(camera.Scale()) / kNormalScale;
    const Point top = camera.ToScreenPosition(MapChip::ToIsometricView(cell));
    return {static_cast<float>(top.X) - MapChip::Step.X * toScreen,
            static_cast<float>(top.Y) + (MapChip::Step.Y + static_cast<float>(picture.Y)) * toScreen,
            static_cast<float>(top.X) + MapChip::Step.X * toScreen,
            static_cast<float>(top.Y) + 2 * MapChip::Step.Y * toScreen};
  }
  static RectangleF Covered(const Rect& area) {
    return {static_cast<float>(area.Left()), static_cast<float>(area.Top()), static_cast<float>(area.Right()),
            static_cast<float>(area.Bottom())};
  }
  // Where a drag of what the player carries on the map heads, in window pixels: into the clock, the point column, the
  // top bar and the bar at the foot.
  static std::vector<std::pair<std::string, Graphics::Point>> TowardsTheBars(const PixelSize& size) {
    const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    return {{"the clock", {width * 0.03f, height * 0.04f}},
            {"the point column", {width * 0.04f, height * 0.4f}},
            {"the top bar", {width * 0.8f, height * 0.05f}},
            {"the foot", {width * 0.5f, height * 0.95f}}};
  }
  // What is carried, in view units, stands whole in the view and clear of every bar.
  static void ExpectInSight(const RectangleF& box, const std::string& where) {
    const auto width = static_cast<float>(GameView::GetInstance().GetGameWidth());
    const auto height = static_cast<float>(GameView::GetInstance().GetGameHeight());
    const std::string at = "(" + std::to_string(box.left) + ", " + std::to_string(box.top) + ") to (" +
                           std::to_string(box.right) + ", " + std::to_string(box.bottom) + ")";
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height)
        << where << ": what is carried, at " << at << ", is cut by the view's edge";
    for (const Rect& band : HudBands::Get()) {
      EXPECT_FALSE(Overlap(box, Covered(band))) << where << ": what is carried, at " << at << ", is under a bar at ("
                                                << band.X << ", " << band.Y << ") " << band.Width << " x "
                                                << band.Height;
    }
  }
  // The cells of the piece being placed, the cursor on the bottom-right one.
  static Rect PlacedCells(int chipId) {
    const ChipData& chip = Data::Chip[chipId];
    const Location cursor = As<BuildState>(Park().GetState())->GetCursorLocation();
    return chip.IsSimpleBuildCommand() ? FootprintOf(chip, cursor) : SpanOf(cursor + chip.TopLeftOffset(), cursor);
  }
  // The diamond that cells make on the screen, in view units: its top, right, bottom and left corners.
  static std::array<PointF, 4> DiamondOnScreen(const Rect& cells) {
    const Camera& camera = Park().GetWorld().GetCamera();
    const auto corner = [&](int x, int y) {
      return PointF(camera.ToScreenPosition(MapChip::ToIsometricView(Location(x, y))));
    };
    return {corner(cells.X, cells.Y), corner(cells.Right(), cells.Y), corner(cells.Right(), cells.Bottom()),
            corner(cells.X, cells.Bottom())};
  }
  // The four ways that a line runs over the map.
  static std::array<Location, 4> FourWays() {
    return {Location(1, 0), Location(-1, 0), Location(0, 1), Location(0, -1)};
  }
  // The ride's ground, a diamond, and the pictures of its pieces that stand on it, on the screen.
  struct RideOnScreen {
    std::array<PointF, 4> ground;
    std::vector<RectangleF> pieces;
    float bottom = 0;
    // Whether the ground, by the sides of the area and of the diamond, or a piece meets the area.
    bool Meets(const RectangleF& area) const {
      const std::array<PointF, 4> corners{PointF(area.left, area.top), PointF(area.right, area.top),
                                          PointF(area.right, area.bottom), PointF(area.left, area.bottom)};
      const auto apart = [](const std::array<PointF, 4>& a, const std::array<PointF, 4>& b, const PointF& axis) {
        const auto span = [&](const std::array<PointF, 4>& points) {
          float low = points[0].X * axis.X + points[0].Y * axis.Y, high = low;
          for (const PointF& point : points) {
            low = std::min(low, point.X * axis.X + point.Y * axis.Y);
            high = std::max(high, point.X * axis.X + point.Y * axis.Y);
          }
          return std::pair{low, high};
        };
        const auto [lowA, highA] = span(a);
        const auto [lowB, highB] = span(b);
        return highA <= lowB || highB <= lowA;
      };
      bool groundMeets = !apart(ground, corners, PointF(1, 0)) && !apart(ground, corners, PointF(0, 1));
      for (size_t side = 0; side < ground.size() && groundMeets; ++side) {
        const PointF& from = ground[side];
        const PointF& to = ground[(side + 1) % ground.size()];
        groundMeets = !apart(ground, corners, PointF(from.Y - to.Y, to.X - from.X));
      }
      return groundMeets || std::ranges::any_of(pieces, [&](const RectangleF& piece) { return Overlap(piece, area); });
    }
  };
  static RideOnScreen TheRideOnScreen() {
    const Camera& camera = Park().GetWorld().GetCamera();
    RideOnScreen ride{DiamondOnScreen(Ride()->GetRect()), {}, 0};
    ride.bottom = ride.ground[2].Y;
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(Ride()->Loc(), Ride()->GetSize())) {
      const Entity* piece = GetMap().GetBuilding(cell);
      const std::optional<RectangleF> shown =
          piece ? piece->Require<ChipComponent>().ShownPictureArea() : std::optional<RectangleF>();
      if (!shown) continue;
      const Point from = camera.ToScreenPosition(PointF(shown->left, shown->top));
      const Point to = camera.ToScreenPosition(PointF(shown->right, shown->bottom));
      ride.pieces.push_back(
          {static_cast<float>(from.X), static_cast<float>(from.Y), static_cast<float>(to.X), static_cast<float>(to.Y)});
      ride.bottom = std::max(ride.bottom, static_cast<float>(to.Y));
    }
    return ride;
  }
  // The first day's park as the guide lays it: the Teacups, and the stall on the path along their back, right of the
  // ride's middle, with the ride's gate in front of the stall. Where the stall stands, from At(0, 0).
  Point BuildTheStallBehindTheTeacups() {
    Park().ChangeToBuildState(Rows::Chip::kTeacups);
    ConfirmAt(6, 6);
    player.Settle();
    auto& works = Park().GetWorld().GetSystem<ConstructionSystem>();
    while (!works.Constructions().IsEmpty()) works.Update(0);
    if (!Ride()) return {};
    const Rect cells = Ride()->GetRect();
    const Location origin = At(0, 0);
    // Along the ride's back, and the stall on it three cells from the ride's left end.
    const int back = cells.Y - 1 - origin.Yi;
    const int stallX = cells.X + 3 - origin.Xi;
    Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
    ConfirmAt(cells.X - 1 - origin.Xi, back);
    ConfirmAt(cells.Right() + 1 - origin.Xi, back);
    Press("escape");
    Park().ChangeToBuildState(Rows::Chip::kDrinksStall);
    ConfirmAt(stallX, back);
    Press("escape");
    player.Settle();
    return {stallX, back};
  }
  // Picks the stall with the view already standing on it, as a talk that looked at it leaves it, and waits until the
  // map has glided.
  void PickTheStallInView(const Point& stall) {
    PointAt(stall.X, stall.Y);
    player.WaitUntil("the opening show to go", [] { return !ParkHost::Current().IsOpeningShown(); });
    player.Settle();
    PickTheStall(stall);
  }
  void PickTheStall(const Point& stall) {
    const Camera& camera = Park().GetWorld().GetCamera();
    EventManager::Send(TouchCameraEvent{
        TouchEvent::TYPE_CLICK, Point(MapChip::ToIsometricViewCenter(At(stall.X, stall.Y))), /*AtMarker=*/true});
    for (int frame = 0; frame < 20 && (camera.IsGliding() || frame < 2); ++frame) player.Frames(1);
  }
  // The cells, as drawn, stand whole in the view and no bar covers any of them.
  static void ExpectCellsInSight(const Rect& cells, const std::string& where) {
    const std::array<PointF, 4> diamond = DiamondOnScreen(cells);
    const auto width = static_cast<float>(GameView::GetInstance().GetGameWidth());
    const auto height = static_cast<float>(GameView::GetInstance().GetGameHeight());
    const PointF &top = diamond[0], &right = diamond[1], &bottom = diamond[2], &left = diamond[3];
    const std::string at = "the diamond from (" + std::to_string(left.X) + ", " + std::to_string(top.Y) + ") to (" +
                           std::to_string(right.X) + ", " + std::to_string(bottom.Y) + ")";
    EXPECT_TRUE(left.X >= 0 && top.Y >= 0 && right.X <= width && bottom.Y <= height)
        << where << ": " << at << " is cut by the view's edge";
    // A point lies inside the diamond when it is inside all four of its sides, taken clockwise.
    const auto inside = [&](float x, float y) {
      for (size_t i = 0; i < diamond.size(); ++i) {
        const PointF& from = diamond[i];
        const PointF& to = diamond[(i + 1) % diamond.size()];
        if ((to.X - from.X) * (y - from.Y) - (to.Y - from.Y) * (x - from.X) <= 0) return false;
      }
      return true;
    };
    for (const Rect& band : HudBands::Get()) {
      bool covered = false;
      for (int y = std::max(band.Top(), ToInt(top.Y)); y < std::min(band.Bottom(), ToInt(bottom.Y)) && !covered; ++y)
        for (int x = std::max(band.Left(), ToInt(left.X)); x < std::min(band.Right(), ToInt(right.X)) && !covered; ++x)
          covered = inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      EXPECT_FALSE(covered) << where << ": " << at << " is under a bar at (" << band.X << ", " << band.Y << ") "
                            << band.Width << " x " << band.Height;
    }
  }
  // Presses at `from` and drags to `to`, in window pixels, holding there a while.
  void DragAndHold(const Graphics::Point& from, const Graphics::Point& to) {
    constexpr int kMoves = 8, kHeld = 10;
    auto& hand = static_cast<HeadlessWindow&>(Window::Current());
    hand.MoveMouse(from[0], from[1]);
    hand.Press(KeyCode::MouseLeft);
    for (int move = 1; move <= kMoves; ++move) {
      hand.MoveMouse(from[0] + (to[0] - from[0]) * move / kMoves, from[1] + (to[1] - from[1]) * move / kMoves);
      player.Frames(1);
    }
    player.Frames(kHeld);
  }
  void LetGo() {
    static_cast<HeadlessWindow&>(Window::Current()).Release(KeyCode::MouseLeft);
    player.Frames(kPointing);
  }

  // The picker of what stands on a path, opened for the middle cell (3, 2) of a path of three cells laid for it.
  void OpenThePickerOnAPath(const ChipData& path) {
    Park().ChangeToBuildState(path.id);
    ConfirmAt(2, 2);
    ConfirmAt(4, 2);
    Press("escape");
    PointAt(3, 2);
    Park().Push(New<SubFormBuildingObjSub>(path.ChipGroupId(), At(3, 2)));
    player.Frames(25);
  }

  // A short path for things to stand on, from (2, 2) to (4, 3).
  void LayAPath() {
    Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
    ConfirmAt(2, 2);
    ConfirmAt(4, 3);
    Press("escape");
  }
  // A toilet on the path's first cell.
  void PutAStallOnThePath() {
    LayAPath();
    Park().ChangeToBuildState(Rows::Chip::kToilet);
    ConfirmAt(2, 2);
    Press("escape");
    player.Settle();
    ASSERT_TRUE(GetMap().GetBuilding(At(2, 2))) << "no stall on the path";
  }
  // Carries the Teacups in hand with the top left cell of their footprint on that cell, and answers whether they can
  // be built there.
  bool CarryTheTeacupsTo(int x, int y) {
    const Location anchor = At(x, y) - Data::Chip[Rows::Chip::kTeacups].TopLeftOffset();
    PointAt(anchor.Xi - GetMap().Lot().Left() - 20, anchor.Yi - GetMap().Lot().Top() - 20);
    return As<BuildState>(Park().GetState())->Plan().CanBuild();
  }

  // Taps the path's cells in turn until one brings a row with Place: each call picks a cell afresh.
  bool PickAPathCell() {
    Camera& camera = Park().GetWorld().GetCamera();
    const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
    const std::array<Location, 6> around = {At(2, 2), At(3, 2), At(4, 2), At(2, 3), At(3, 3), At(4, 3)};
    for (size_t tried = 0; tried < around.size() && !buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); ++tried) {
      camera.SetCursor(MapChip::ToIsometricViewCenter(around[nextPathCell_++ % around.size()]), true);
      player.Frames(kPointing);
      EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, camera.Cursor()});
      player.Frames(kPointing);
    }
    return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE);
  }
  // Clicks the row's Place as a mouse does, with what comes between the press and the release, and waits the frames
  // that the release takes to reach the button.
  void ClickPlace(const std::function<void()>& underThePress = [] {}) {
    const Ref<TouchComponent> face =
        GameView::GetInstance().GetComponent(GameView::ID_BUTTON, ButtonSystem::BUTTON_ID_PLACE);
    ASSERT_TRUE(face);
    const auto [x, y] = GameView::GetInstance().LocalTouchToScreen(face->x + face->width / 2, face->y + face->height / 2);
    auto& hand = static_cast<HeadlessWindow&>(Window::Current());
    hand.MoveMouse(static_cast<float>(x), static_cast<float>(y));
    hand.Press(KeyCode::MouseLeft);
    player.Frames(1);
    underThePress();
    hand.Release(KeyCode::MouseLeft);
    constexpr int kReaching = 3;
    const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
    for (int frame = 0; frame < kReaching && buttons.IsRowShown(); ++frame) player.Frames(1);
  }
  // Until the view has stopped, with nothing put off, for three seconds of frames at most.
  void LetTheViewSettle() {
    const Camera& camera = Park().GetWorld().GetCamera();
    constexpr int kSecondsOfFrames = 180;
    for (int frame = 0; frame < kSecondsOfFrames && (camera.IsMoving() || camera.IsMovePutOff()); ++frame) {
      player.Frames(1);
    }
    player.Frames(kPointing);
  }

  // A ride confirmed leaves its site whole in sight of the main state's bars and of the menu down the right side, which
  // come back with it: a portrait view zoomed out to place the ride comes back in only as far as that allows, and a
  // landscape view moves the site out from under the bar along the top, back at the zoom it had before placing.
  void ExpectTheSiteClearOnceConfirmed(const PixelSize& size) {
    Camera& camera = Park().GetWorld().GetCamera();
    const int normal = camera.Scale();
    const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
    player.Resize(size);
    PointAt(6, 6);
    Park().ChangeToBuildState(Rows::Chip::kTeacups);
    player.Frames(kPointing);
    const Rect site = PlacedCells(Rows::Chip::kTeacups);
    player.Key("enter");
    player.Settle();
    ASSERT_TRUE(Ride()) << what << ": not built";
    ASSERT_EQ(Park().CurrentState(), GameForm::STATE_MAIN) << what;
    player.Frames(kPointing);
    ExpectCellsInSight(site, what + ", the site");
    if (size.width > size.height) {
      EXPECT_EQ(camera.Scale(), normal) << what << ": the zoom did not come back";
    }
  }

  TempPlayerFolder folder;
  Player player;
  size_t nextPathCell_ = 0;
};

// A tall building's picture rises over the cells behind it: a point on an opaque pixel of its top is the building's,
// though the ground under the point is a cell behind; a clear pixel beside the top, inside the picture's rectangle, is
// not, and neither is bare ground.
TEST_F(EditingStatesTest, APointPicksTheBuildingDrawnThereOverTheGroundBehindIt) {
  constexpr unsigned kOpaque = 0xff;
  const Map& map = GetMap();
  // The picture that the building shows, where it is drawn, and whether a point of it is opaque.
  struct Picture {
    velmo::Sprite cut;
    Image* image = nullptr;
    PointF origin;
    unsigned AlphaAt(int x, int y) const {
      return static_cast<unsigned>(image->GetARGBPixel(cut.U() + x, cut.V() + y)) >> 24;
    }
    PointF At(int x, int y) const {
      return origin + PointF(static_cast<float>(cut.X() + x) + 0.5f, static_cast<float>(cut.Y() + y) + 0.5f);
    }
  };
  const auto pictureOf = [](const Entity& building) {
    const auto& sprite = building.Require<SpriteComponent>();
    const ChipData& chip = building.Require<ChipComponent>().GetChipData();
    Picture picture;
    picture.cut = Res::GetSeb({Pack{R::Res::GetSheetResourceId(sprite.ResId())}, sprite.SebId()})
                      ->GetSpriteLocal(sprite.Frame(), sprite.Layer());
    picture.image = R::PackageAt(sprite.ResId())->img[chip.imgId == -1 ? picture.cut.TexId() : chip.imgId].Get();
    const PointF at = building.Position();
    picture.origin = PointF(at.X, at.Y + MapChip::Step.Y - at.H);
    return picture;
  };
  // The first opaque pixel of the picture's top row, in the middle half, and a clear one on that row.
  struct Aim {
    const Entity* building = nullptr;
    PointF opaque, clear;
  };
  const auto aimAt = [&](const Entity& building) -> std::optional<Aim> {
    const Picture picture = pictureOf(building);
    if (picture.cut.Kind() < 0 || !picture.image || picture.cut.ReverseU()) return std::nullopt;
    for (int y = 0; y < picture.cut.H() / 4; ++y) {
      std::optional<PointF> opaque, clear;
      for (int x = 0; x < picture.cut.W(); ++x) {
        const unsigned alpha = picture.AlphaAt(x, y);
        if (alpha == kOpaque && !opaque) opaque = picture.At(x, y);
        if (alpha == 0 && !clear) clear = picture.At(x, y);
      }
      if (opaque && clear) return Aim{&building, *opaque, *clear};
    }
    return std::nullopt;
  };
  std::optional<Aim> aim;
  for (int index = 0; index < map.Width() * map.Height() && !aim; ++index) {
    const Entity* building = map.GetBuilding(map.IndexToLocation(index));
    if (!building || !building->Visible() || building->Require<SpriteComponent>().Alpha() < 255) continue;
    const ChipData& chip = building->Require<ChipComponent>().GetChipData();
    if (chip.sizeWidth != 1 || chip.sizeHeight != 1) continue;
    const std::optional<Aim> found = aimAt(*building);
    if (found && map.GetBuilding(MapChip::ToCellLocation(found->opaque)) != building &&
        map.GetBuilding(MapChip::ToCellLocation(found->clear)) != building)
      aim = found;
  }
  ASSERT_TRUE(aim) << "no building rises over the cells behind it";

  EXPECT_EQ(map.GetBuilding(map.CellDrawnAt(aim->opaque)), aim->building);
  EXPECT_NE(map.GetBuilding(map.CellDrawnAt(aim->clear)), aim->building);

  const Location bare = At(3, 3);
  ASSERT_EQ(map.GetBuilding(bare), nullptr);
  EXPECT_EQ(map.CellDrawnAt(MapChip::ToIsometricViewCenter(bare)), bare);
}

// An arch's feet stand a little past its own cell, over the bare cells beside it in front: a point on them is the
// arch's, not the ground's.
TEST_F(EditingStatesTest, APointOnABuildingsFootOverTheCellInFrontPicksTheBuilding) {
  constexpr unsigned kOpaque = 0xff;
  Map& map = GetMap();
  const Location anchor = At(8, 8);
  map.BuildSinglepart(Data::Chip[Rows::Chip::kRedArch], anchor, 0, Direction::Right, Map::BuildFlags::None);
  auto& works = Park().GetWorld().GetSystem<ConstructionSystem>();
  while (!works.Constructions().IsEmpty()) works.Update(0);
  player.Frames(kPointing);
  const Entity* arch = map.GetBuilding(anchor);
  ASSERT_NE(arch, nullptr);

  const auto& sprite = arch->Require<SpriteComponent>();
  const velmo::Sprite cut = Res::GetSeb({Pack{R::Res::GetSheetResourceId(sprite.ResId())}, sprite.SebId()})
                                ->GetSpriteLocal(sprite.Frame(), sprite.Layer());
  const int imageId = Data::Chip[Rows::Chip::kRedArch].imgId;
  const Image& image = *R::PackageAt(sprite.ResId())->img[imageId == -1 ? cut.TexId() : imageId];
  const PointF at = arch->Position();
  const PointF origin(at.X, at.Y + MapChip::Step.Y - at.H);
  std::optional<PointF> foot;
  for (int y = cut.H() - 1; y >= 0 && !foot; --y) {
    for (int x = 0; x < cut.W() && !foot; ++x) {
      const int across = cut.ReverseU() ? cut.W() - 1 - x : x;
      const int down = cut.ReverseV() ? cut.H() - 1 - y : y;
      if (static_cast<unsigned>(image.GetARGBPixel(cut.U() + across, cut.V() + down)) >> 24 != kOpaque) continue;
      const PointF pixel = origin + PointF(static_cast<float>(cut.X() + x) + 0.5f, static_cast<float>(cut.Y() + y) + 0.5f);
      const Location ground = MapChip::ToCellLocation(pixel);
      if (ground.Xi + ground.Yi > anchor.Xi + anchor.Yi && !map.GetBuilding(ground)) foot = pixel;
    }
  }
  ASSERT_TRUE(foot) << "the arch stands over no bare cell in front of its own";
  EXPECT_EQ(map.CellDrawnAt(*foot), anchor);
}

// The select key acts on the cell under the marker: a cell behind a building whose picture covers its middle is still
// the one that it opens the row for, and the marker stays on it.
TEST_F(EditingStatesTest, TheSelectKeyActsOnTheMarkedCellEvenWhereABuildingInFrontCoversIt) {
  Map& map = GetMap();
  Camera& camera = Park().GetWorld().GetCamera();
  const auto markedCell = [&] { return MapChip::ToCellLocation(camera.Cursor()); };
  // A tall building on the cleared lawn, and a bare cell behind it whose middle its picture covers, so that a click
  // there is for the building.
  const Location front = At(8, 8);
  map.BuildSinglepart(Data::Chip[Rows::Chip::kTownHall], front, 0, Direction::Right, Map::BuildFlags::None);
  auto& works = Park().GetWorld().GetSystem<ConstructionSystem>();
  while (!works.Constructions().IsEmpty()) works.Update(0);
  player.Frames(kPointing);
  std::optional<Location> behind;
  for (int dx = 0; dx <= 4 && !behind; ++dx) {
    for (int dy = 0; dy <= 4 && !behind; ++dy) {
      const Location cell(front.Xi - dx, front.Yi - dy);
      if (map.GetBuilding(cell)) continue;
      const PointF middle = MapChip::ToIsometricViewCenter(cell);
      if (map.GetBuilding(map.CellDrawnAt(middle)) != map.GetBuilding(front)) continue;
      camera.SetCursor(middle, false);
      EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, camera.Cursor()});
      if (markedCell() != cell) behind = cell;
      EventManager::Send(DragCameraEvent{TouchEvent::TYPE_GRID_DRAG, camera.Cursor()});
    }
  }
  ASSERT_TRUE(behind) << "the building's picture covers the middle of no bare cell behind it";
  player.Frames(kPointing);

  // The select key's press, as the main state sends it.
  camera.SetCursor(MapChip::ToIsometricViewCenter(*behind), false);
  EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, camera.Cursor(), /*AtMarker=*/true});
  EXPECT_EQ(markedCell(), *behind);
}

TEST_F(EditingStatesTest, APathIsChosenLaidAndFurnished) {
  player.Open(u"BuildingObj");
  player.Frames(25);
  for (int press = 0; press < 2 && Park().CurrentState() != GameForm::STATE_BUILD; ++press) Press("enter");
  ASSERT_EQ(Park().CurrentState(), GameForm::STATE_BUILD);
  const int64_t before = Money();
  ConfirmAt(2, 2);
  ConfirmAt(4, 3);
  EXPECT_EQ(before - Money(), 6 * Data::Chip[Rows::Chip::kSandstonePath].CalcBuildCost());
  Press("escape");
  ASSERT_EQ(Park().CurrentState(), GameForm::STATE_MAIN);

  PointAt(3, 2);
  Park().Push(New<SubFormBuildingObjSub>(Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId(), At(3, 2)));
  player.Frames(25);
  Press("9");  // The build key, before anything is chosen.
  Press("enter");
  EXPECT_FALSE(GetMap().ExistsBuilding(At(3, 2)));
  for (int press = 0; press < 2 && !GetMap().ExistsBuilding(At(3, 2)); ++press) Press("enter");
  EXPECT_TRUE(GetMap().ExistsBuilding(At(3, 2)));
  EXPECT_EQ(Park().CurrentState(), GameForm::STATE_MAIN);
}

TEST_F(EditingStatesTest, ARideIsRefusedBuiltMovedAndDemolished) {
  const int cost = Data::Chip[Rows::Chip::kTeacups].CalcBuildCost();
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  ConfirmAt(2, 2);  // Partly on wild land.
  Park().apdat_.SubMoney(Money() - cost + 1, RecordType::Construction);
  ConfirmAt(6, 6);
  player.Settle();
  EXPECT_FALSE(Ride());

  Park().apdat_.AddMoney(1 + cost / 10, RecordType::Fee);
  ConfirmAt(6, 6);
  player.Settle();
  ASSERT_TRUE(Ride());
  EXPECT_EQ(Park().CurrentState(), GameForm::STATE_MAIN);

  Park().ChangeToReplaceState(Rows::Chip::kTeacups);
  const int64_t before = Money();
  ConfirmAt(12, 12);
  player.Settle();
  EXPECT_EQ(Ride()->BottomRightLoc(), At(12, 12));
  EXPECT_EQ(before - Money(), cost / 10);

  Park().ChangeState(GameForm::STATE_DESTRUCT);
  ConfirmAt(11, 11);
  EXPECT_TRUE(Ride());
  player.Tap(u"Yes");
  player.Frames(25);
  EXPECT_FALSE(Ride());
}

// A ride may stand on paths, and takes their place: while its cells cover a path, the bar says that the path under it
// will go, and once it is built the path's cells are the ride's. Away from paths nothing is said.
TEST_F(EditingStatesTest, ARideOverAPathSaysThatThePathWillGoAndTakesItsPlace) {
  const String notice = u"The path under it will go";
  const ChipData& teacups = Data::Chip[Rows::Chip::kTeacups];
  Require(teacups.GetFacilityData()).buildTime = 0;
  LayAPath();
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  PointAt(14, 14);
  EXPECT_FALSE(player.Sees(notice)) << "told of a path where there is none";
  const Location over = At(2, 2) - teacups.TopLeftOffset();  // Its top left cell on the path's first.
  PointAt(over.Xi - GetMap().Lot().Left() - 20, over.Yi - GetMap().Lot().Top() - 20);
  ASSERT_TRUE(GetMap().GetMapChip(At(3, 2))->Require<ChipComponent>().GetChipData().IsPassage());
  EXPECT_TRUE(player.Sees(notice)) << player.Describe();

  // A stall of the upper layer stands on the path and leaves it.
  Press("escape");
  ASSERT_TRUE(Data::Chip[Rows::Chip::kToilet].IsUpperLayer());
  Park().ChangeToBuildState(Rows::Chip::kToilet);
  PointAt(3, 2);
  ASSERT_EQ(Park().CurrentState(), GameForm::STATE_BUILD);
  EXPECT_FALSE(player.Sees(notice)) << "a building on a path said that the path would go";
  Press("escape");

  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  PointAt(over.Xi - GetMap().Lot().Left() - 20, over.Yi - GetMap().Lot().Top() - 20);
  ASSERT_TRUE(player.Sees(notice)) << player.Describe();
  Press("enter");
  player.Settle();
  ASSERT_TRUE(Ride()) << "not built over the path";
  EXPECT_FALSE(GetMap().GetMapChip(At(3, 2))->Require<ChipComponent>().GetChipData().IsPassage());
  EXPECT_FALSE(player.Sees(notice));
}

// The bar says that the path under a ride will go only while the ride can be built where it stands, as its lit Confirm
// shows: with a stall in its way on the path it says nothing, and once the ride is carried off the path, on bare lawn,
// it stops saying it.
TEST_F(EditingStatesTest, ThePathUnderARideIsSaidToGoOnlyWhereTheRideCanBeBuilt) {
  const String notice = u"The path under it will go";
  Require(Data::Chip[Rows::Chip::kTeacups].GetFacilityData()).buildTime = 0;
  ASSERT_NO_FATAL_FAILURE(PutAStallOnThePath());
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  struct Case {
    const char* where;
    int x, y;
    bool canBuild, tells;
  };
  for (const Case& at : {Case{"over the path, on the stall", 2, 2, false, false},
                         Case{"over the path, beside the stall", 3, 3, true, true},
                         Case{"on bare lawn", 9, 9, true, false}, Case{"back on the stall", 2, 2, false, false}}) {
    ASSERT_EQ(CarryTheTeacupsTo(at.x, at.y), at.canBuild) << at.where;
    EXPECT_EQ(player.Sees(notice), at.tells) << at.where << ": " << player.Describe();
  }
}

// Where a ride or the start of a path cannot stand, Confirm is dark, and the bar says why: something is in the way.
// Where it can stand, on bare lawn or, for a ride, over a path that it takes the place of, the bar does not say so.
TEST_F(EditingStatesTest, ADarkConfirmSaysThatSomethingIsInTheWay) {
  const String notice = u"Something is in the way";
  ASSERT_NO_FATAL_FAILURE(PutAStallOnThePath());
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  struct Case {
    const char* where;
    int x, y;
    bool canBuild;
  };
  for (const Case& at : {Case{"on the stall", 2, 2, false}, Case{"over the path, beside the stall", 3, 3, true},
                         Case{"on bare lawn", 9, 9, true}, Case{"partly on wild land", -3, -3, false}}) {
    ASSERT_EQ(CarryTheTeacupsTo(at.x, at.y), at.canBuild) << at.where;
    EXPECT_EQ(player.Sees(notice), !at.canBuild) << at.where << ": " << player.Describe();
  }
  Press("escape");

  Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
  for (const Case& at :
       {Case{"a path's start on wild land", -5, -5, false}, Case{"a path's start on bare lawn", 9, 9, true}}) {
    PointAt(at.x, at.y);
    ASSERT_EQ(As<BuildState>(Park().GetState())->Plan().CanBuild(), at.canBuild) << at.where;
    EXPECT_EQ(player.Sees(notice), !at.canBuild) << at.where << ": " << player.Describe();
  }
}

// A ride whose way in or way out has something standing before it shows a no-entry sign there, and the bar says in
// words which way is blocked; so does a piece that would stand before the way in of a ride that stands. On bare lawn,
// where guests walk up to both, the bar says nothing of it.
TEST_F(EditingStatesTest, TheBarSaysWhatTheNoEntrySignMeans) {
  const std::array<String, 3> words = {u"Its way in is blocked", u"Its way out is blocked",
                                       u"It blocks a ride's way in or out"};
  const auto saying = [&]() -> String {
    for (const String& said : words) {
      if (player.Sees(said)) return said;
    }
    return u"";
  };
  FacilityData& teacups = Require(Data::Chip[Rows::Chip::kTeacups].GetFacilityData());
  const int buildTime = std::exchange(teacups.buildTime, 0);
  const ScopeGuard restore([&] { teacups.buildTime = buildTime; });
  // A Toilet on a path's end, with lawn about it, so that nothing but the Toilet stands before a way and the ride,
  // standing on the lawn behind it, covers no path.
  Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
  ConfirmAt(9, 9);
  ConfirmAt(10, 9);
  Press("escape");
  Park().ChangeToBuildState(Rows::Chip::kToilet);
  ConfirmAt(9, 9);
  Press("escape");
  player.Settle();
  const Location toilet = At(9, 9);
  ASSERT_TRUE(GetMap().GetBuilding(toilet)) << "no Toilet on the path";
  GetMap().DestroyMapChip(At(10, 9));

  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  ASSERT_TRUE(CarryTheTeacupsTo(2, 2));
  EXPECT_EQ(saying(), u"") << "on bare lawn";

  // The ride carried so that the cell before its way in is the Toilet's, where it can be built and its sign stands.
  const auto faceTheToilet = [&] {
    const BuildPlan& plan = As<BuildState>(Park().GetState())->Plan();
    const Location ahead = Direction::Offset::Of(plan.GetDirection());
    for (const BuildPlan::Arg& piece : plan.EnumerateBuildCommandArgs()) {
      if (Data::Chip[piece.ChipDataId].type != ChipType::AttractionEntranceSidewalk) continue;
      const Location cursor = toilet - ahead - piece.Offset;
      PointAt(cursor.Xi - GetMap().Lot().Left() - 20, cursor.Yi - GetMap().Lot().Top() - 20);
      if (plan.CanBuild() && plan.EnumerateBlockedSidewalks().Contains(cursor + piece.Offset)) return true;
    }
    return false;
  };
  ASSERT_TRUE(faceTheToilet()) << "no way in of the ride meets the Toilet";
  EXPECT_EQ(saying(), words[0]) << player.Describe();

  // The ride built on the lawn, and a second Toilet carried before its way in.
  ASSERT_TRUE(CarryTheTeacupsTo(2, 2));
  Press("enter");
  player.Settle();
  ASSERT_TRUE(Ride()) << "the Teacups were not built";
  const Location before = Ride()->GetFrontOfEntranceLoc();
  Park().ChangeToBuildState(Rows::Chip::kToilet);
  PointAt(before.Xi - GetMap().Lot().Left() - 20, before.Yi - GetMap().Lot().Top() - 20);
  const BuildPlan& plan = As<BuildState>(Park().GetState())->Plan();
  ASSERT_TRUE(plan.CanBuild()) << "a Toilet cannot stand before the way in";
  ASSERT_FALSE(plan.EnumerateBlockedSidewalks().IsEmpty()) << "no sign on the ride's way in";
  EXPECT_EQ(saying(), words[2]) << player.Describe();
}

// The bar's "Something is in the way" speaks for the figure peeking up at its left, and it ends clear of her, a few of
// the art's pixels above her hair and bow in each column, rather than resting its tail on her head; in both shapes of
// the window.
TEST_F(EditingStatesTest, TheBarsBalloonStandsClearOfTheFiguresHead) {
  // In the art's pixels: the least gap, and how far into her the balloon could reach, below which what is drawn is no
  // part of it.
  constexpr float kLeastGap = 2, kDeepest = 8;
  const String notice = u"Something is in the way";
  ASSERT_NO_FATAL_FAILURE(PutAStallOnThePath());
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  const Ref<Seb>& figureSheet = R::Com::CharaJump();
  const String figure = figureSheet->GetImage(figureSheet->GetSprite(0, 0).TexId())->GetFullName();
  const String balloonParts[] = {R::FormEditor::ImgNineSlice00()->GetFullName(),
                                 R::FormEditor::ImgNineSlice()->GetFullName()};
  // One column of a drawn picture on the screen, from `left` to `right`, and the top or the bottom of what shows in it.
  struct Column {
    float left, right, edge;
  };
  // The columns of a drawn picture whose pixels show within its clip, each with its highest shown row's top or its
  // lowest shown row's bottom.
  const auto shownColumns = [](const DrawnBox& drawn, bool topmost) {
    const float fromX = std::min(drawn.source.left, drawn.source.right);
    const float fromY = std::min(drawn.source.top, drawn.source.bottom);
    const float toX = std::max(drawn.source.left, drawn.source.right);
    const float toY = std::max(drawn.source.top, drawn.source.bottom);
    const float across = (drawn.box.right - drawn.box.left) / (toX - fromX);
    const float down = (drawn.box.bottom - drawn.box.top) / (toY - fromY);
    const float clipTop = drawn.clip ? drawn.clip->top : drawn.box.top;
    const float clipBottom = drawn.clip ? drawn.clip->bottom : drawn.box.bottom;
    std::vector<Column> columns;
    for (int x = static_cast<int>(fromX); x < static_cast<int>(toX); ++x) {
      std::optional<float> edge;
      for (int y = static_cast<int>(fromY); y < static_cast<int>(toY); ++y) {
        if (static_cast<unsigned>(drawn.image->GetARGBPixel(x, y)) >> 24 == 0) continue;
        const float top = drawn.box.top + (static_cast<float>(y) - fromY) * down;
        if (top + down <= clipTop || top >= clipBottom) continue;
        edge = topmost ? std::max(top, clipTop) : std::min(top + down, clipBottom);
        if (topmost) break;
      }
      const float left = drawn.box.left + (static_cast<float>(x) - fromX) * across;
      if (edge) columns.push_back({left, left + across, *edge});
    }
    return columns;
  };
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string where = std::to_string(size.width) + " x " + std::to_string(size.height);
    player.Resize(size);
    ASSERT_FALSE(CarryTheTeacupsTo(2, 2)) << where;
    ASSERT_TRUE(player.Sees(notice)) << where << ": " << player.Describe();
    std::vector<Column> hair, balloonFoot;
    float pixel = 0;  // Screen pixels to one of the art's.
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture || !drawn.image) return;
      if (std::ranges::find(balloonParts, drawn.name) != std::end(balloonParts)) {
        std::ranges::copy(shownColumns(drawn, false), std::back_inserter(balloonFoot));
      } else if (drawn.name == figure) {
        std::ranges::copy(shownColumns(drawn, true), std::back_inserter(hair));
        pixel = (drawn.box.bottom - drawn.box.top) / std::abs(drawn.source.bottom - drawn.source.top);
      }
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player.Frames(1);
    ASSERT_FALSE(hair.empty()) << where << ": the figure was not drawn";
    // Of the balloon's columns over her, the one that comes nearest her.
    std::optional<float> gap;
    for (const Column& over : balloonFoot) {
      for (const Column& under : hair) {
        if (over.left >= under.right || under.left >= over.right || over.edge > under.edge + kDeepest * pixel) continue;
        gap = std::min(gap.value_or(under.edge - over.edge), under.edge - over.edge);
      }
    }
    ASSERT_TRUE(gap) << where << ": no balloon drawn over her";
    EXPECT_GE(*gap, kLeastGap * pixel) << where << ": the balloon comes within " << *gap << " pixels of her head";
  }
}

// The count of tickets left for featuring a ride stands on the Feature button's face, clear of the Details button
// beside it and of the focus frame round Details at every breath: drawn centred on the face's right edge, it ran into
// the gap between the two, and the frame hid its digit.
TEST_F(EditingStatesTest, TheTicketCountStandsOnTheFeatureButtonClearOfDetails) {
  constexpr int kBreath = 31;  // Frames of the focus frame's breathing, out and back.
  Require(Data::Chip[Rows::Chip::kTeacups].GetFacilityData()).buildTime = 0;  // Its row comes with no works.
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  ConfirmAt(6, 6);
  player.Settle();
  ASSERT_TRUE(Ride());
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  const String buttonFaces = R::Game::ImgBuildButton01()->GetFullName();
  const String digits = R::Num::ImgNum8x10W()->GetFullName();
  // What is drawn over the row's buttons: the focus frame and the new badges.
  const String overTheRow[] = {R::FormEditor::ImgEffectKeySelect()->GetFullName(),
                               R::Com::ImgNewBalloon()->GetFullName()};
  for (const int tickets : {0, 12}) {
    Park().apdat_.AddRecommendTicket(tickets - Park().apdat_.GetRecommendTicket());
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
      const std::string where = std::to_string(tickets) + " tickets, " + std::to_string(size.width);
      player.Resize(size);
      PointAt(6, 6);
      EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, Park().GetWorld().GetCamera().Cursor()});
      player.Frames(10);
      ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_RECOMMENDED)) << where;
      ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) << where;
      for (int frame = 0; frame < kBreath; ++frame) {
        std::vector<RectangleF> faces, others;
        std::optional<RectangleF> count;
        drawnBoxObserver = [&](const DrawnBox& drawn) {
          const std::optional<RectangleF> shown = ShownBox(drawn);
          if (!shown) return;
          if (drawn.name == digits) {
            count = count ? RectangleF{std::min(count->left, shown->left), std::min(count->top, shown->top),
                                       std::max(count->right, shown->right), std::max(count->bottom, shown->bottom)}
                          : *shown;
          } else if (drawn.name == buttonFaces) {
            faces.push_back(*shown);
          } else if (std::ranges::find(overTheRow, drawn.name) != std::end(overTheRow)) {
            others.push_back(*shown);
          }
        };
        const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
        player.Frames(1);
        ASSERT_TRUE(count) << where;
        std::ranges::sort(faces, {}, &RectangleF::left);
        // Feature, then Details, in the row's order.
        ASSERT_GE(faces.size(), 2u) << where;
        const RectangleF& feature = faces[0];
        const auto at = [&] {
          return where + ", frame " + std::to_string(frame) + ": the count at (" + std::to_string(count->left) + ", " +
                 std::to_string(count->top) + ")-(" + std::to_string(count->right) + ", " +
                 std::to_string(count->bottom) + ")";
        };
        EXPECT_TRUE(count->left >= feature.left && count->right <= feature.right && count->top >= feature.top &&
                    count->bottom <= feature.bottom)
            << at() << " outside Feature's face at (" << feature.left << ", " << feature.top << ")-(" << feature.right
            << ", " << feature.bottom << ")";
        EXPECT_FALSE(Overlap(*count, faces[1])) << at() << " on Details";
        for (const RectangleF& other : others) {
          EXPECT_FALSE(Overlap(*count, other)) << at() << " under (" << other.left << ", " << other.top << ")-("
                                               << other.right << ", " << other.bottom << ")";
        }
      }
    }
  }
}

// What the point stocks, a ride's row and the Save key show over the map in one frame, in window pixels, and where a
// sale's money is drawn then.
struct OverTheMap {
  std::vector<RectangleF> stocks;   // Each stock's figures, from the first.
  std::vector<RectangleF> plates;   // The bars that hold the stocks and the money.
  std::vector<RectangleF> row;      // The buttons' faces, their badges, the focus frame and the facility's name.
  std::vector<RectangleF> phone;    // The telephone's face.
  std::vector<RectangleF> side;     // The side buttons' faces, from the top.
  std::optional<RectangleF> details, save;
  std::optional<RectangleF> sale;
  std::optional<RectangleF> saleDrawn;  // Where the sale's figures were drawn, from a whole pixel of the map.
  std::vector<RectangleF> All() const {
    std::vector<RectangleF> all = plates;
    for (const std::vector<RectangleF>* more : {&stocks, &row, &phone, &side})
      all.insert(all.end(), more->begin(), more->end());
    if (save) all.push_back(*save);
    return all;
  }
};

RectangleF Enclosing(const std::optional<RectangleF>& a, const RectangleF& b) {
  return a ? RectangleF{std::min(a->left, b.left), std::min(a->top, b.top), std::max(a->right, b.right),
                        std::max(a->bottom, b.bottom)}
           : b;
}

std::string Text(const RectangleF& r) {
  return "(" + std::to_string(ToInt(r.left)) + ", " + std::to_string(ToInt(r.top)) + ")-(" +
         std::to_string(ToInt(r.right)) + ", " + std::to_string(ToInt(r.bottom)) + ")";
}

// Window pixels to a view unit.
float WindowPerUnit() {
  constexpr int kFar = 1000;
  return static_cast<float>(GameView::GetInstance().LocalTouchToScreen(kFar, kFar)[0]) / kFar;
}

// A box on the map, in map pixels, in window pixels as the camera shows it now.
RectangleF MapToWindow(const RectangleF& area) {
  const Camera& camera = GameForm::GetInstance().GetWorld().GetCamera();
  const float perMapPixel = static_cast<float>(camera.Scale()) / 100 * WindowPerUnit();
  const PointF corner = camera.Position();
  return {(area.left - corner.X) * perMapPixel, (area.top - corner.Y) * perMapPixel,
          (area.right - corner.X) * perMapPixel, (area.bottom - corner.Y) * perMapPixel};
}

// A point of the window, in window pixels, on the map.
PointF WindowToMap(float x, float y) {
  const Camera& camera = GameForm::GetInstance().GetWorld().GetCamera();
  const float perMapPixel = static_cast<float>(camera.Scale()) / 100 * WindowPerUnit();
  return camera.Position() + PointF(x / perMapPixel, y / perMapPixel, 0);
}

// Runs a frame and tells what it showed, with the money of `sale` where it was drawn, if it was.
OverTheMap WatchFrame(Player& player, const Ref<Entity>& sale) {
  const String plates = R::Uisozai::ImgStatusBar()->GetFullName();
  const String stockFigures = R::Num::ImgNum8x9B()->GetFullName();
  const String rowPictures[] = {R::Game::ImgBuildButton01()->GetFullName(), R::Com::ImgNewBalloon()->GetFullName(),
                                R::FormEditor::ImgEffectKeySelect()->GetFullName()};
  OverTheMap seen;
  std::vector<RectangleF> faces, unnamed;
  std::optional<RectangleF> detailsCaption, saveCaption;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Text) {
      if (drawn.name == u"Details") detailsCaption = drawn.box;
      if (drawn.name == u"Save") saveCaption = drawn.box;
      if (drawn.name.StartsWith(u"Teacups")) seen.row.push_back(drawn.box);
      return;
    }
    const std::optional<RectangleF> shown = ShownBox(drawn);
    if (!shown) return;
    if (drawn.name == plates) seen.plates.push_back(*shown);
    if (drawn.name == stockFigures) {
      // Figures of one stock stand less than a figure apart on one line.
      const auto stock = std::ranges::find_if(seen.stocks, [&](const RectangleF& s) {
        return s.top == shown->top && shown->left - s.right < shown->Width() && s.left - shown->right < shown->Width();
      });
      if (stock == seen.stocks.end()) seen.stocks.push_back(*shown);
      else *stock = Enclosing(*stock, *shown);
    }
    if (std::ranges::find(rowPictures, drawn.name) != std::end(rowPictures)) seen.row.push_back(*shown);
    if (drawn.name == R::Game::ImgBuildButton01()->GetFullName()) faces.push_back(*shown);
    if (drawn.name == R::Game::ImgPhoneButton()->GetFullName()) seen.phone.push_back(*shown);
    if (drawn.name == R::Uisozai::ImgMainButton()->GetFullName()) seen.side.push_back(*shown);
    if (drawn.name.IsEmpty()) unnamed.push_back(*shown);
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player.Frames(1);
  drawnBoxObserver = nullptr;
  const auto holding = [](const std::vector<RectangleF>& boxes, const std::optional<RectangleF>& caption) {
    std::optional<RectangleF> found;
    if (!caption) return found;
    for (const RectangleF& box : boxes) {
      if (box.left <= caption->left && caption->right <= box.right && box.top <= caption->top &&
          caption->bottom <= box.bottom)
        found = box;
    }
    return found;
  };
  seen.details = holding(faces, detailsCaption);
  seen.save = holding(unnamed, saveCaption);
  if (seen.save) seen.save = Enclosing(seen.save, *saveCaption);
  if (IsAlive(sale)) {
    // Of the boxes placed as wide as the money, the nearest to where it rises from.
    const std::optional<RectangleF> spot = sale->Require<EffectComponent>().DrawnArea();
    const auto off = [&](const RectangleF& box) { return std::abs(box.left - spot->left) + std::abs(box.top - spot->top); };
    for (const RectangleF& box : spot ? FloatingTexts::DrawnAreas() : std::vector<RectangleF>{}) {
      if (box.Width() == spot->Width() && box.Height() == spot->Height() && (!seen.sale || off(box) < off(*seen.sale)))
        seen.sale = box;
    }
    if (seen.sale) {
      // The figures are drawn from the whole pixel of the map at or above the top of their place, and their cells'
      // outlines fill it.
      const float top = std::floor(seen.sale->top);
      seen.saleDrawn = MapToWindow({seen.sale->left, top, seen.sale->right, top + seen.sale->Height()});
      seen.sale = MapToWindow(*seen.sale);
    }
  }
  return seen;
}

// Money started with its middle on (x, y) of the window: it is placed there once it has been measured.
Ref<Entity> StartSaleAt(Player& player, float x, float y) {
  constexpr int kSale = 98765;  // Wider than any takings of a guest, so that no other money is taken for it.
  const Ref<Entity> sale = EntityFactory::CreateMoneyEffect(WindowToMap(x, y), kSale);
  player.Frames(1);
  const std::optional<RectangleF> drawn = sale->Require<EffectComponent>().DrawnArea();
  if (!drawn) throw std::runtime_error("the money is not drawn");
  const PointF middle = WindowToMap(x, y);
  sale->SetPosition(sale->Position() + PointF(middle.X - (drawn->left + drawn->right) / 2,
                                              middle.Y - (drawn->top + drawn->bottom) / 2, 0));
  return sale;
}

// A sale's money that rises under any of the four point stocks, the Details button of a ride's row, the Save key, the
// telephone or a side button is drawn clear of each of them for its whole life, at both sizes: of the stocks' bars,
// their figures, the telephone's and the side buttons' faces, the row's faces, badges and name and the focus frame
// round Details at every breath, and also when the row comes up while it rises.
// Beside a stock it stands a figure's width off, so that it does not read as more of the stock's figures. Drawn from a
// whole pixel of the map, its figures stand two map pixels off the faces of the telephone, the side buttons and the
// Save key: a single pixel between the figures' outline and a face's foot reads as the two touching.
TEST_F(EditingStatesTest, MoneyRisesClearOfTheStocksTheRowAndTheSaveKey) {
  constexpr int kLife = 30, kRowComesAfter = 3, kFigureWidth = 8, kRoomFromButtons = 2;
  Require(Data::Chip[Rows::Chip::kTeacups].GetFacilityData()).buildTime = 0;  // Its row comes with no works.
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  ConfirmAt(6, 6);
  player.Settle();
  ASSERT_TRUE(Ride());
  ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  const auto showRow = [&] {
    EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, Park().GetWorld().GetCamera().Cursor()});
  };
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player.Resize(size);
    PointAt(6, 6);
    showRow();
    player.Frames(10);
    ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) << size.width;
    const OverTheMap before = WatchFrame(player, nullptr);
    ASSERT_EQ(before.stocks.size(), 4u) << size.width;
    ASSERT_TRUE(before.details && before.save) << size.width;
    ASSERT_FALSE(before.phone.empty() || before.side.empty()) << size.width;
    const float perMapPixel = static_cast<float>(Park().GetWorld().GetCamera().Scale()) / 100 * WindowPerUnit();
    const float figureWidth = kFigureWidth * perMapPixel;
    const auto watchLife = [&](const Ref<Entity>& sale, const std::string& what, const std::function<void(int)>& step) {
      int shown = 0;
      for (int frame = 0; frame < kLife && IsAlive(sale); ++frame) {
        step(frame);
        const OverTheMap seen = WatchFrame(player, sale);
        if (!seen.sale) continue;
        ++shown;
        const std::string at = what + ", frame " + std::to_string(frame) + ": the money at " + Text(*seen.sale);
        for (const RectangleF& cover : seen.All())
          EXPECT_FALSE(Overlap(*seen.sale, cover)) << at << " under " << Text(cover);
        EXPECT_GE(GapBeforeLabel(*seen.sale, seen.plates), figureWidth) << at << ", beside a stock";
        std::vector<RectangleF> buttons = seen.phone;
        buttons.insert(buttons.end(), seen.side.begin(), seen.side.end());
        if (seen.save) buttons.push_back(*seen.save);
        for (const RectangleF& button : buttons) {
          EXPECT_GE(Apart(*seen.saleDrawn, button), kRoomFromButtons * perMapPixel)
              << at << ", drawn at " << Text(*seen.saleDrawn) << ", by " << Text(button);
        }
      }
      EXPECT_GT(shown, kLife / 2) << what;
      if (IsAlive(sale)) sale->Destroy();
      player.Frames(1);
    };
    const auto middle = [](const RectangleF& r) { return std::pair{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    std::vector<std::pair<std::string, RectangleF>> starts;
    for (size_t stock = 0; stock < before.stocks.size(); ++stock)
      starts.emplace_back("stock " + std::to_string(stock + 1), before.stocks[stock]);
    starts.emplace_back("Details", *before.details);
    starts.emplace_back("Save", *before.save);
    starts.emplace_back("the telephone", before.phone.front());
    starts.emplace_back("BUILD", before.side.front());
    for (const auto& [name, under] : starts) {
      const auto [x, y] = middle(under);
      watchLife(StartSaleAt(player, x, y), std::to_string(size.width) + ", under " + name, [](int) {});
    }
    // The row goes, and comes up again while money rises where Details stands.
    buttons.ClearButtons();
    player.Frames(2);
    const auto [x, y] = middle(*before.details);
    watchLife(StartSaleAt(player, x, y), std::to_string(size.width) + ", the row coming up", [&](int frame) {
      if (frame == kRowComesAfter) showRow();
    });
  }
}

// The marker's cells, as the last frame previewed them: the path drawn as a picture, out of the map's depths.
std::vector<Location> previewed;
ChipData::DrawCallback drawPath = nullptr;
void RecordPreview(const ChipData& chip, Graphics& g, const PointF& pos, int depth, int frame, int layer,
                   const ChipData::DrawingOption& option, int imgId) {
  constexpr int kPictureDepth = -2;
  if (depth == kPictureDepth) previewed.push_back(MapChip::ToCellLocation(pos + PointF(0, MapChip::Step.Y)));
  drawPath(chip, g, pos, depth, frame, layer, option, imgId);
}

// A held arrow key moves the map's cursor after the marker's update, so a frame draws it on the next cell before the
// update has seen it. A confirm in the next update builds up to that cell, so the path shown must reach it too.
TEST_F(EditingStatesTest, ThePreviewedPathReachesTheCursorAndIsLaidWhereItWasShown) {
  ChipData& path = Data::Chip[Rows::Chip::kSandstonePath];
  Park().ChangeToBuildState(path.id);
  ConfirmAt(2, 2);
  drawPath = std::exchange(path.OnDraw, &RecordPreview);
  const ScopeGuard restore([&] { path.OnDraw = drawPath; });
  const Camera& camera = Park().GetWorld().GetCamera();
  const auto cursorCell = [&] { return MapChip::ToCellLocation(camera.Cursor()); };

  Canvas& canvas = Canvas::GetInstance();
  canvas.KeyDown(Canvas::KEY_DOWN);
  int cellsReached = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const Location before = cursorCell();
    previewed.clear();
    player.Frames(1);
    if (cursorCell() != before) ++cellsReached;
    if (previewed.empty()) continue;  // The preview blinks.
    EXPECT_NE(std::ranges::find(previewed, cursorCell()), previewed.end())
        << "frame " << frame << ": the preview stops short of the cursor's cell";
  }
  canvas.KeyUp(Canvas::KEY_DOWN);
  ASSERT_GE(cellsReached, 3) << "the held key did not move the cursor along the map";

  // Where it came to rest, a confirm lays the path on the cells shown round the cursor, and on no others there.
  std::vector<Location> shown;
  for (int frame = 0; frame < 40 && shown.empty(); ++frame) {
    previewed.clear();
    player.Frames(1);
    shown = previewed;
  }
  const Location end = cursorCell();
  ASSERT_NE(std::ranges::find(shown, end), shown.end());
  const List<Location> nearTheCursor = LocationUtil::EnumerateLocationsInRect(end - Location(3, 3), Size(7, 7));
  std::vector<Location> before;
  for (const Location& cell : nearTheCursor) {
    if (GetMap().ExistsMapChipOrBuilding(path, cell)) before.push_back(cell);
  }
  player.Key("enter");
  int laid = 0;
  for (const Location& cell : nearTheCursor) {
    if (!GetMap().ExistsMapChipOrBuilding(path, cell) || std::ranges::find(before, cell) != before.end()) continue;
    ++laid;
    EXPECT_NE(std::ranges::find(shown, cell), shown.end()) << "laid where not shown: " << cell.Xi << ", " << cell.Yi;
  }
  EXPECT_TRUE(GetMap().ExistsMapChipOrBuilding(path, end)) << "the confirm did not build up to the cursor";
  EXPECT_GT(laid, 0);
}

// The dust that rises over a path just laid plays out while the player goes on laying path, the park standing still
// all the while, and is then gone, so that the new path shows under it.
TEST_F(EditingStatesTest, TheDustOverANewPathPlaysOutWhileThePlayerGoesOnLayingPath) {
  constexpr int kLongest = 90, kLastFrames = 10;
  Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
  ConfirmAt(2, 2);
  PointAt(4, 3);
  player.Key("enter");
  player.Frames(1);
  ASSERT_TRUE(GetMap().ExistsMapChipOrBuilding(Data::Chip[Rows::Chip::kSandstonePath], At(4, 3)));
  List<Ref<Entity>> dust;
  for (const Ref<Entity>& effect : Park().GetWorld().GetEntityManager().GetEntities(EntityType::Effect)) {
    const auto* sprite = effect->GetComponent<SpriteComponent>();
    if (sprite && sprite->ResId() == R::Effect::kId && sprite->SebId() == R::Effect::SEB_AROUND_EFFECT)
      dust.Add(effect);
  }
  ASSERT_FALSE(dust.IsEmpty()) << "no dust rose over the new path";
  // Each puff's frames as drawn, frame by frame, while it is drawn.
  std::vector<std::set<int>> sheetFrames(dust.Count());
  std::vector<int> lastDrawn(dust.Count(), -1);
  for (int frame = 0; frame < kLongest; ++frame) {
    for (int i = 0; i < dust.Count(); ++i) {
      const auto& puff = dust[i]->Require<EffectComponent>();
      if (puff.HasOutstayed()) continue;
      sheetFrames[i].insert(puff.DrawnSheetFrame());
      lastDrawn[i] = frame;
    }
    player.Frames(1);
  }
  ASSERT_EQ(Park().CurrentState(), GameForm::STATE_BUILD);
  for (int i = 0; i < dust.Count(); ++i) {
    EXPECT_GT(sheetFrames[i].size(), 2u) << "puff " << i << " stood still over the new path";
    EXPECT_LT(lastDrawn[i], kLongest - kLastFrames) << "puff " << i << " still over the new path at the end";
  }
}

// Where each frame drew a stall as the picture of what is about to be placed.
std::vector<Point> stallsPreviewed;
int stallFacing = -1;  // The layer of the last one.
ChipData::DrawCallback drawStall = nullptr;
void RecordStallPreview(const ChipData& chip, Graphics& g, const PointF& pos, int depth, int frame, int layer,
                        const ChipData::DrawingOption& option, int imgId) {
  if (option.IsPreview) {
    stallsPreviewed.emplace_back(static_cast<int>(pos.X), static_cast<int>(pos.Y));
    stallFacing = layer;
  }
  drawStall(chip, g, pos, depth, frame, layer, option, imgId);
}

// A stall chosen from the list that a path holds is pictured standing on the chosen cell until it is confirmed, and
// not before it is chosen. The picture blinks, half a second shown and half a second not.
TEST_F(EditingStatesTest, AChosenStallIsPicturedOnItsCellHalfOfEachSecond) {
  constexpr int kBlinkCycle = 30;
  ChipData& path = Data::Chip[Rows::Chip::kSandstonePath];
  ChipData& stall = Data::Chip[Rows::Chip::kDrinksStall];
  OpenThePickerOnAPath(path);
  drawStall = std::exchange(stall.OnDraw, &RecordStallPreview);
  const ScopeGuard restore([&] { stall.OnDraw = drawStall; });

  // The list opens on its first piece; the stall stands a row lower and one along.
  Press("down");
  Press("right");
  ASSERT_TRUE(player.Sees(stall.Name())) << player.Describe();
  stallsPreviewed.clear();
  player.Frames(kBlinkCycle);
  EXPECT_TRUE(stallsPreviewed.empty()) << "pictured while it is only pointed at in the list";

  player.Key("enter");
  player.Frames(1);
  int shown = 0;
  const Point onCell = Park().GetWorld().GetCamera().ToScreenPosition(At(3, 2)) - Point(0, MapChip::Step.Y);
  for (int frame = 0; frame < 2 * kBlinkCycle; ++frame) {
    stallsPreviewed.clear();
    player.Frames(1);
    if (stallsPreviewed.empty()) continue;
    ++shown;
    EXPECT_EQ(stallsPreviewed.front(), onCell) << "frame " << frame;
  }
  EXPECT_EQ(shown, kBlinkCycle);
  EXPECT_FALSE(GetMap().ExistsBuilding(At(3, 2)));
}

// Where the stall's picture stood in each frame from the one in which a key goes down, empty where it was not drawn.
std::vector<std::vector<Point>> StallPicturedAfter(Player& player, const std::string& key, int frames) {
  // The hook runs as a frame begins, before its input: it finds what the frame before drew.
  std::vector<std::vector<Point>> pictured;
  player.SetFrameHook([&] { pictured.push_back(std::exchange(stallsPreviewed, {})); });
  player.Key(key);
  player.Frames(std::max(0, frames + 1 - static_cast<int>(pictured.size())));
  player.SetFrameHook(nullptr);
  pictured.erase(pictured.begin());
  return pictured;
}

// However far the list's own blinking has come when the stall is taken, its picture stands on the cell from the first
// frame for a whole half second, and again from the frame in which Rotate turns it; only then does it blink.
TEST_F(EditingStatesTest, AStallIsPicturedFromTheFrameItIsTakenOrTurned) {
  // The frame in which the key goes down may come before the one that answers it.
  constexpr int kShownFrames = 15, kBlinkCycle = 30, kLanding = 1;
  ChipData& path = Data::Chip[Rows::Chip::kSandstonePath];
  ChipData& stall = Data::Chip[Rows::Chip::kDrinksStall];
  ASSERT_TRUE(stall.CanRotate());
  OpenThePickerOnAPath(path);
  drawStall = std::exchange(stall.OnDraw, &RecordStallPreview);
  const ScopeGuard restore([&] { stall.OnDraw = drawStall; });
  Press("down");
  Press("right");
  ASSERT_TRUE(player.Sees(stall.Name())) << player.Describe();

  // Taken at four moments half a blink apart, so that some of them fall where a blink counted from the list's opening
  // would hide it. The select key takes it from the list, and presses Rotate once the left arrow has framed it.
  for (const int wait : {0, 7, 15, 22}) {
    player.Frames(wait);
    for (const char* step : {"taken", "turned"}) {
      if (step == std::string("turned")) Press("left");
      const auto pictured = StallPicturedAfter(player, "enter", 2 * kBlinkCycle);
      int shown = 0;
      for (int frame = 0; frame < 2 * kBlinkCycle; ++frame) {
        if (frame >= kLanding && frame < kShownFrames) {
          EXPECT_FALSE(pictured[frame].empty()) << step << ", " << wait << " frames on: not pictured in frame " << frame;
        }
        shown += pictured[frame].empty() ? 0 : 1;
      }
      EXPECT_EQ(shown, kBlinkCycle) << step << ", " << wait << " frames on: it no longer blinks";
    }
    EXPECT_NE(stallFacing, Direction::Right.Value()) << "Rotate did not turn it";
    Press("escape");  // Back to the list, still on the stall.
    ASSERT_TRUE(player.Sees(stall.Name())) << player.Describe();
  }
  EXPECT_FALSE(GetMap().ExistsBuilding(At(3, 2)));
}

// The rows of the pieces that were drawn as the picture of what is about to be built, since the list was last cleared.
std::vector<int> piecesPreviewed;
std::map<int, ChipData::DrawCallback> drawPiece;
void RecordPiecePreview(const ChipData& chip, Graphics& g, const PointF& pos, int depth, int frame, int layer,
                        const ChipData::DrawingOption& option, int imgId) {
  if (option.IsPreview) piecesPreviewed.push_back(chip.id);
  drawPiece.at(chip.id)(chip, g, pos, depth, frame, layer, option, imgId);
}

// A ride being placed is pictured whole, itself with its way in and its way out, from the frame in which it comes up,
// from the frame in which it comes to another cell, and in every frame that the hand carries it; only a ride left
// lying blinks.
TEST_F(EditingStatesTest, ARideIsPicturedWithItsWaysInAndOutFromTheFrameItComesOrMovesAndWhileItIsCarried) {
  constexpr int kShownFrames = 15, kBlinkCycle = 30;
  constexpr int kLanding = 1;  // The frame that the cursor or the hand moves in may come before the one that answers.
  for (ChipData& chip : Data::Chip) {
    if (chip.OnDraw) drawPiece[chip.id] = std::exchange(chip.OnDraw, &RecordPiecePreview);
  }
  const ScopeGuard restore([] {
    for (const auto& [id, draw] : drawPiece) Data::Chip[id].OnDraw = draw;
    drawPiece.clear();
  });
  std::vector<std::vector<int>> frames;
  player.SetFrameHook([&] { frames.push_back(std::exchange(piecesPreviewed, {})); });
  const ScopeGuard unhook([&] { player.SetFrameHook(nullptr); });
  // Each frame since `from`, the first left out: the hook runs before its frame, and finds what the one before drew.
  const auto whole = [&](size_t frame) {
    const std::vector<int>& drawn = frames[frame + 1];
    const auto has = [&](auto test) { return std::ranges::any_of(drawn, [&](int id) { return test(Data::Chip[id]); }); };
    return has([](const ChipData& piece) { return piece.id == Rows::Chip::kTeacups; }) &&
           has([](const ChipData& piece) { return piece.type == ChipType::AttractionEntranceSidewalk; }) &&
           has([](const ChipData& piece) { return piece.type == ChipType::AttractionExitSidewalk; });
  };
  const auto expectShownFrom = [&](size_t from, const std::string& what) {
    player.Frames(2 * kBlinkCycle + 1);
    int shown = 0;
    for (int frame = 0; frame < 2 * kBlinkCycle; ++frame) {
      const bool isWhole = whole(from + frame);
      if (frame >= kLanding && frame < kShownFrames) {
        EXPECT_TRUE(isWhole) << what << ": not whole in frame " << frame;
      }
      shown += isWhole ? 1 : 0;
    }
    EXPECT_EQ(shown, kBlinkCycle) << what << ": it no longer blinks";
  };

  frames.clear();
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  expectShownFrom(0, "as it comes up");
  // Moved at four moments half a blink apart, so that some fall where a blink that ran on regardless would hide it.
  Camera& camera = Park().GetWorld().GetCamera();
  for (const int wait : {0, 7, 15, 22}) {
    player.Frames(wait);
    const Location next = As<BuildState>(Park().GetState())->GetCursorLocation() + Location(1, 0);
    const size_t from = frames.size();
    camera.SetCursor(MapChip::ToIsometricViewCenter(next), false);
    expectShownFrom(from, "moved " + std::to_string(wait) + " frames on");
  }

  // Taken up by the hand and carried slowly, a blink and more long, then let go.
  const Rect taken = PlacedCells(Rows::Chip::kTeacups);
  const Point grip =
      camera.ToScreenPosition(MapChip::ToIsometricViewCenter(Location(taken.Right() - 1, taken.Bottom() - 1)));
  const auto [gripX, gripY] = GameView::GetInstance().LocalTouchToScreen(grip.X, grip.Y);
  auto& hand = static_cast<HeadlessWindow&>(Window::Current());
  hand.MoveMouse(static_cast<float>(gripX), static_cast<float>(gripY));
  hand.Press(KeyCode::MouseLeft);
  player.Frames(3);
  ASSERT_TRUE(As<BuildState>(Park().GetState())->IsDragging()) << "the Teacups were not taken up";
  const size_t carried = frames.size();
  const Rect before = PlacedCells(Rows::Chip::kTeacups);
  for (int step = 1; step <= 2 * kBlinkCycle; ++step) {
    hand.MoveMouse(static_cast<float>(gripX) + static_cast<float>(step) * 4, static_cast<float>(gripY));
    player.Frames(1);
  }
  for (size_t frame = carried; frame + 1 < frames.size(); ++frame) {
    EXPECT_TRUE(whole(frame)) << "carried: not whole in frame " << frame - carried;
  }
  EXPECT_NE(PlacedCells(Rows::Chip::kTeacups), before) << "the Teacups were not carried";
  hand.Release(KeyCode::MouseLeft);
  expectShownFrom(frames.size(), "let go");
}

// Since the lists were cleared: the rows of the pieces drawn as what is about to be placed, and the pictures that they
// put on the screen, in window pixels, leaving out what shows wholly through. The map's own picture tells no boxes, so
// a piece drawn into it, as a ride is, counts by its draw.
std::vector<int> previewsDrawn;
std::vector<RectangleF> previewPictures;
bool isDrawingPreview = false;
std::map<int, ChipData::DrawCallback> drawWatched;
void WatchPreviewPictures(const ChipData& chip, Graphics& g, const PointF& pos, int depth, int frame, int layer,
                          const ChipData::DrawingOption& option, int imgId) {
  if (option.IsPreview) previewsDrawn.push_back(chip.id);
  const ScopedValue drawing(isDrawingPreview, option.IsPreview);
  drawWatched.at(chip.id)(chip, g, pos, depth, frame, layer, option, imgId);
}

// On a busy machine the frames come slowly, and a blink counted in updates stretches with them: what is about to be
// placed, a stall on its path or a ride on its cells, is out of sight for no longer than the blink's hidden half lasts
// at full speed, however far apart the frames are, and it is in sight in a good share of them.
TEST_F(EditingStatesTest, APieceBeingPlacedIsNeverOutOfSightForLongerThanHalfASecondHoweverSlowlyTheFramesCome) {
  constexpr int64_t kFrameMillis = 1000 / 30, kHiddenHalfMillis = 500, kLeeway = kFrameMillis;
  constexpr int kFrames = 40;
  for (const int watched : {Rows::Chip::kDrinksStall, Rows::Chip::kTeacups})
    drawWatched[watched] = std::exchange(Data::Chip[watched].OnDraw, &WatchPreviewPictures);
  const ScopeGuard restore([] {
    for (const auto& [id, draw] : drawWatched) Data::Chip[id].OnDraw = draw;
    drawWatched.clear();
  });
  GameView& view = GameView::GetInstance();
  const auto [viewRight, viewBottom] = view.LocalTouchToScreen(view.GetGameWidth(), view.GetGameHeight());
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    constexpr int kSeeThrough = 255;
    const bool inView = drawn.box.right > 0 && drawn.box.bottom > 0 && drawn.box.left < static_cast<float>(viewRight) &&
                        drawn.box.top < static_cast<float>(viewBottom);
    if (isDrawingPreview && drawn.kind == DrawnBox::Kind::Picture && drawn.showsUnder < kSeeThrough && inView)
      previewPictures.push_back(drawn.box);
  };
  const ScopeGuard unobserve([] { drawnBoxObserver = nullptr; });
  auto& clock = static_cast<SteppedClock&>(Clock::Current());

  const auto watch = [&](const std::string& what, const std::function<bool()>& inSight) {
    for (const int64_t frameMillis : {kFrameMillis, int64_t{150}, int64_t{250}, int64_t{400}, int64_t{1000}}) {
      const std::string where = what + ", a frame every " + std::to_string(frameMillis) + " ms";
      int64_t lastSeen = JSystem::UptimeMillis(), longestOut = 0;
      int seen = 0;
      for (int frame = 0; frame < kFrames; ++frame) {
        previewsDrawn.clear();
        previewPictures.clear();
        clock.AdvanceMillis(frameMillis - kFrameMillis);
        player.Frames(1);
        const int64_t now = JSystem::UptimeMillis();
        if (!inSight()) {
          longestOut = std::max(longestOut, now - lastSeen);
        } else {
          ++seen;
          lastSeen = now;
        }
      }
      EXPECT_LE(longestOut, kHiddenHalfMillis + kLeeway) << where << ": out of sight too long";
      EXPECT_GE(3 * seen, kFrames) << where << ": in sight in " << seen << " of " << kFrames << " frames";
    }
  };

  OpenThePickerOnAPath(Data::Chip[Rows::Chip::kSandstonePath]);
  Press("down");
  Press("right");
  ASSERT_TRUE(player.Sees(Data::Chip[Rows::Chip::kDrinksStall].Name())) << player.Describe();
  player.Key("enter");
  player.Frames(1);
  ASSERT_TRUE(As<SubFormBuildingObjSub>(FormManager::GetInstance().GetTopForm())->FocusedButtonArea())
      << "the stall is not waiting for Confirm";
  watch("the Drinks Stall", [] { return !previewPictures.empty(); });
  Press("escape");
  Press("escape");
  player.Frames(kPointing);

  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  player.Frames(1);
  watch("the Teacups", [] { return std::ranges::count(previewsDrawn, Rows::Chip::kTeacups) > 0; });
}

// A bin or a stall chosen for a path in a window standing up is pictured on its cell at every zoom of the map, frame by
// frame: in the shown half of each blink its picture is drawn, solid and in the view, over the cell's diamond and the
// height of its own picture, and nowhere else.
TEST_F(EditingStatesTest, AChosenBinOrStallIsPicturedOnItsCellAtEveryZoomInAPortraitWindow) {
  constexpr int kBlinkCycle = 30, kShownHalf = 15;
  const PixelSize portrait{720, 1280};
  const ChipGroupData& group = Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  for (const int watched : {Rows::Chip::kLitterBin, Rows::Chip::kHotDogStall})
    drawWatched[watched] = std::exchange(Data::Chip[watched].OnDraw, &WatchPreviewPictures);
  const ScopeGuard restore([] {
    for (const auto& [id, draw] : drawWatched) Data::Chip[id].OnDraw = draw;
    drawWatched.clear();
  });
  GameView& view = GameView::GetInstance();
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    constexpr int kSeeThrough = 255;
    if (isDrawingPreview && drawn.kind == DrawnBox::Kind::Picture && drawn.showsUnder < kSeeThrough)
      previewPictures.push_back(drawn.box);
  };
  const ScopeGuard unobserve([] { drawnBoxObserver = nullptr; });
  player.Resize(portrait);
  LayAPath();
  Camera& camera = Park().GetWorld().GetCamera();

  for (const int piece : {Rows::Chip::kLitterBin, Rows::Chip::kHotDogStall}) {
    const ChipData& chip = Data::Chip[piece];
    const auto entry = std::ranges::find(group.chipIds, piece);
    ASSERT_NE(entry, group.chipIds.end()) << chip.Name().ToUtf8();
    for (const int scale : {camera.GetScaleMin(), 100, 150, camera.GetScaleMax()}) {
      const std::string where = chip.Name().ToUtf8() + " at a zoom of " + std::to_string(scale);
      camera.SetScale(scale);
      PointAt(3, 2);
      ASSERT_EQ(camera.Scale(), scale) << where;
      const Ref<SubFormBuildingObjSub> chooser = New<SubFormBuildingObjSub>(group.id, At(3, 2));
      Park().Push(chooser);
      player.Frames(kPointing);
      const int index = static_cast<int>(entry - group.chipIds.begin());
      chooser->ListAt().SetSelectId(index);
      player.Frames(1);
      chooser->OnSelectedScrollList(index);
      player.Frames(1);
      ASSERT_TRUE(chooser->FocusedButtonArea()) << where << ": not waiting for Confirm";

      // The cell and the picture's height over it, in window pixels.
      const RectangleF cell = CoveredByPiece(chip, At(3, 2));
      const auto [left, top] = view.LocalTouchToScreen(ToInt(cell.left), ToInt(cell.top));
      const auto [right, bottom] = view.LocalTouchToScreen(ToInt(cell.right), ToInt(cell.bottom));
      const RectangleF onCell{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                              static_cast<float>(bottom)};
      const RectangleF window{0, 0, static_cast<float>(portrait.width), static_cast<float>(portrait.height)};
      int shown = 0;
      for (int frame = 0; frame < 2 * kBlinkCycle; ++frame) {
        previewsDrawn.clear();
        previewPictures.clear();
        player.Frames(1);
        if (previewsDrawn.empty()) continue;
        ++shown;
        EXPECT_FALSE(previewPictures.empty()) << where << ": drawn but nothing shows in frame " << frame;
        for (const RectangleF& picture : previewPictures) {
          EXPECT_TRUE(Overlap(picture, onCell) && Overlap(picture, window))
              << where << ", frame " << frame << ": pictured at (" << picture.left << ", " << picture.top << ")-("
              << picture.right << ", " << picture.bottom << "), away from its cell at (" << onCell.left << ", "
              << onCell.top << ")-(" << onCell.right << ", " << onCell.bottom << ")";
        }
      }
      EXPECT_EQ(shown, 2 * kShownHalf) << where << ": pictured in " << shown << " of " << 2 * kBlinkCycle << " frames";
      Press("escape");
      Press("escape");
    }
  }
}

// A bin or a stall waiting for Confirm keeps its cell marked in every frame, those in which it blinks out as much as
// those in which it shows, so that a glance at any moment finds where it will stand; in a window lying on its side and
// in one standing up, zoomed out and in. The mark is the square of a cell that takes what is placed, as large as the
// map shows the cell.
TEST_F(EditingStatesTest, TheCellOfAChosenBinOrStallStaysMarkedWhileItBlinks) {
  constexpr int kBlinkCycle = 30, kHiddenHalf = 15;
  const ChipGroupData& group = Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  for (const int watched : {Rows::Chip::kLitterBin, Rows::Chip::kDrinksStall})
    drawWatched[watched] = std::exchange(Data::Chip[watched].OnDraw, &WatchPreviewPictures);
  const ScopeGuard restore([] {
    for (const auto& [id, draw] : drawWatched) Data::Chip[id].OnDraw = draw;
    drawWatched.clear();
  });
  const Sprite mark = R::Game::SelectFrame()->GetSprite(GameState::kFrameAllowed, 0);
  const Image* markImage = R::Game::Res()->img[mark.TexId()].Get();
  std::vector<RectangleF> marks;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.image.Get() == markImage &&
        std::min(drawn.source.left, drawn.source.right) == static_cast<float>(mark.U()) &&
        std::min(drawn.source.top, drawn.source.bottom) == static_cast<float>(mark.V()))
      marks.push_back(drawn.box);
  };
  const ScopeGuard unobserve([] { drawnBoxObserver = nullptr; });
  LayAPath();
  GameView& view = GameView::GetInstance();
  Camera& camera = Park().GetWorld().GetCamera();
  const int normal = camera.Scale();
  const ScopeGuard unzoom([&] { camera.SetScale(normal); });

  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    for (const int zoom : {camera.GetScaleMin(), camera.GetScaleMax()}) {
      for (const int piece : {Rows::Chip::kLitterBin, Rows::Chip::kDrinksStall}) {
        const ChipData& chip = Data::Chip[piece];
        const std::string where =
            chip.Name().ToUtf8() + ", " + std::to_string(size.width) + " at zoom " + std::to_string(zoom);
        camera.SetScale(zoom);
        PointAt(3, 2);
        const Ref<SubFormBuildingObjSub> chooser = New<SubFormBuildingObjSub>(group.id, At(3, 2));
        Park().Push(chooser);
        player.Frames(kPointing);
        const int index = static_cast<int>(std::ranges::find(group.chipIds, piece) - group.chipIds.begin());
        chooser->ListAt().SetSelectId(index);
        player.Frames(1);
        chooser->OnSelectedScrollList(index);
        player.Frames(1);
        ASSERT_TRUE(chooser->FocusedButtonArea()) << where << ": not waiting for Confirm";

        // The cell's diamond in window pixels: its middle, and its width from the left corner to the right.
        const auto toWindow = [&](const Location& corner) {
          const Point at = camera.ToScreenPosition(MapChip::ToIsometricView(corner));
          const auto [x, y] = view.LocalTouchToScreen(at.X, at.Y);
          return PointF(static_cast<float>(x), static_cast<float>(y));
        };
        const PointF top = toWindow(At(3, 2)), right = toWindow(At(4, 2)), bottom = toWindow(At(4, 3)),
                     left = toWindow(At(3, 3));
        const PointF middle((top.X + bottom.X) / 2, (top.Y + bottom.Y) / 2);
        const float width = right.X - left.X, nearby = width / 8;
        int hidden = 0;
        for (int frame = 0; frame < 2 * kBlinkCycle; ++frame) {
          previewsDrawn.clear();
          marks.clear();
          player.Frames(1);
          const bool isShown = !previewsDrawn.empty();
          hidden += isShown ? 0 : 1;
          const bool isMarked = std::ranges::any_of(marks, [&](const RectangleF& box) {
            return std::abs((box.left + box.right) / 2 - middle.X) <= nearby &&
                   std::abs((box.top + box.bottom) / 2 - middle.Y) <= nearby &&
                   std::abs(box.right - box.left - width) <= nearby;
          });
          EXPECT_TRUE(isMarked) << where << ", frame " << frame << (isShown ? ", shown" : ", blinked out")
                                << ": the cell about (" << middle.X << ", " << middle.Y << "), " << width
                                << " wide, is not marked (" << marks.size() << " marks drawn)";
        }
        EXPECT_EQ(hidden, 2 * kHiddenHalf) << where << ": it no longer blinks";
        Press("escape");
        Press("escape");
      }
    }
  }
}

// The tag that tells what the facilities nearby add to a ride being placed stands clear of every square that marks the
// piece's cells, the entrance's and the exit's among them, whichever way the ride faces, in both orientations. A
// square is the diamond of its cell; the tag is the box of its words as drawn.
TEST_F(EditingStatesTest, TheNearbyTagOverARideBeingPlacedCoversNoneOfItsSquares) {
  constexpr int kFacings = 4;
  Camera& camera = Park().GetWorld().GetCamera();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    Park().ChangeToBuildState(Rows::Chip::kTeacups);
    PointAt(6, 6);
    BuildPlan& plan = As<BuildState>(Park().GetState())->Plan();
    ASSERT_TRUE(plan.CanRotate());
    const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    for (int facing = 0; facing < kFacings; ++facing) {
      const std::string where = std::to_string(size.width) + " facing " + std::to_string(facing);
      std::optional<RectangleF> tag;
      velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
        if (drawn.kind != DrawnBox::Kind::Text || !drawn.name.StartsWith(u"Pop. +")) return;
        tag = tag ? RectangleF{std::min(tag->left, drawn.box.left), std::min(tag->top, drawn.box.top),
                               std::max(tag->right, drawn.box.right), std::max(tag->bottom, drawn.box.bottom)}
                  : drawn.box;
      };
      const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
      player.Frames(1);
      velmo::drawnBoxObserver = nullptr;
      ASSERT_TRUE(tag) << where << ": no tag";
      ASSERT_FALSE(plan.Selections().IsEmpty()) << where;
      for (const BuildPlan::Selection& selection : plan.Selections()) {
        // The diamond's corners in window pixels: top, right, bottom, left.
        const Location cell = selection.Location;
        std::array<PointF, 4> corners;
        const std::array<Location, 4> around{cell, cell + Location(1, 0), cell + Location(1, 1), cell + Location(0, 1)};
        for (size_t i = 0; i < around.size(); ++i) {
          const Point at = camera.ToScreenPosition(MapChip::ToIsometricView(around[i]));
          corners[i] = PointF(static_cast<float>(at.X) * perUnit, static_cast<float>(at.Y) * perUnit);
        }
        const float middleX = (corners[0].X + corners[2].X) / 2, middleY = (corners[0].Y + corners[2].Y) / 2;
        const float halfWidth = std::abs(corners[1].X - corners[3].X) / 2;
        const float halfHeight = std::abs(corners[2].Y - corners[0].Y) / 2;
        // The point of the tag's box nearest the diamond's middle lies outside the diamond.
        const float across = std::max({0.0f, tag->left - middleX, middleX - tag->right});
        const float down = std::max({0.0f, tag->top - middleY, middleY - tag->bottom});
        EXPECT_GE(across / halfWidth + down / halfHeight, 1.0f)
            << where << ": the tag at (" << tag->left << ", " << tag->top << ")-(" << tag->right << ", " << tag->bottom
            << ") over the square of " << cell.Xi << ", " << cell.Yi << " about (" << middleX << ", " << middleY << ")";
      }
      plan.Rotate();
    }
    Press("escape");
  }
}

// The same tag stays off a stall that stands by the ride's gate, where the tag would cover its picture, and stays by the
// gate, whichever way the ride faces. The tag is the box of its words and the stall what its picture shows, in window
// pixels.
TEST_F(EditingStatesTest, TheNearbyTagOverARideBeingPlacedStaysOffAStallByItsGate) {
  constexpr int kFacings = 4;
  constexpr int kAround = 3;
  player.Resize({1280, 800});
  const Camera& camera = Park().GetWorld().GetCamera();
  const float perUnit = 1280.0f / static_cast<float>(GameView::GetInstance().GetGameWidth());
  const auto onWindow = [&](const RectangleF& onMap) {
    const Point topLeft = camera.ToScreenPosition(PointF(onMap.left, onMap.top));
    const Point bottomRight = camera.ToScreenPosition(PointF(onMap.right, onMap.bottom));
    return RectangleF{static_cast<float>(topLeft.X) * perUnit, static_cast<float>(topLeft.Y) * perUnit,
                      static_cast<float>(bottomRight.X) * perUnit, static_cast<float>(bottomRight.Y) * perUnit};
  };
  const auto drawnTag = [&] {
    std::optional<RectangleF> tag;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Text || !drawn.name.StartsWith(u"Pop. +")) return;
      tag = tag ? RectangleF{std::min(tag->left, drawn.box.left), std::min(tag->top, drawn.box.top),
                             std::max(tag->right, drawn.box.right), std::max(tag->bottom, drawn.box.bottom)}
                : drawn.box;
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player.Frames(1);
    return tag;
  };
  for (int facing = 0; facing < kFacings; ++facing) {
    const std::string where = "facing " + std::to_string(facing);
    Park().ChangeToBuildState(Rows::Chip::kTeacups);
    PointAt(6, 6);
    BuildPlan& plan = As<BuildState>(Park().GetState())->Plan();
    for (int turn = 0; turn < facing; ++turn) plan.Rotate();
    const std::optional<RectangleF> alone = drawnTag();
    ASSERT_TRUE(alone) << where << ": no tag";

    // A stall beside the ride, off its cells, whose picture the tag lies on.
    std::set<std::pair<int, int>> ridesCells;
    for (const BuildPlan::Selection& selection : plan.Selections())
      ridesCells.insert({selection.Location.Xi, selection.Location.Yi});
    const Location gate = plan.GetMinigateLocation();
    Entity* stall = nullptr;
    for (int dy = -kAround; dy <= kAround && !stall; ++dy) {
      for (int dx = -kAround; dx <= kAround && !stall; ++dx) {
        const Location cell(gate.Xi + dx, gate.Yi + dy);
        if (ridesCells.contains({cell.Xi, cell.Yi}) || GetMap().ExistsBuilding(cell)) continue;
        stall = GetMap().BuildBuilding(Data::Chip[Rows::Chip::kDrinksStall], cell, 0, 0);
        if (!stall) continue;
        const std::optional<RectangleF> shown = stall->Require<ChipComponent>().ShownPictureArea();
        if (shown && onWindow(*shown).Meets(*alone)) break;
        GetMap().DestroyBuilding(*stall);
        stall = nullptr;
      }
    }
    ASSERT_TRUE(stall) << where << ": no cell by the gate puts a stall under the tag";
    const ScopeGuard takeDown([&] { GetMap().DestroyBuilding(*stall); });
    const std::optional<RectangleF> tag = drawnTag();
    ASSERT_TRUE(tag) << where << ": no tag by the stall";
    const RectangleF picture = onWindow(*stall->Require<ChipComponent>().ShownPictureArea());
    EXPECT_FALSE(tag->Meets(picture)) << where << ": the tag at (" << tag->left << ", " << tag->top << ")-("
                                      << tag->right << ", " << tag->bottom << ") over the stall shown at ("
                                      << picture.left << ", " << picture.top << ")-(" << picture.right << ", "
                                      << picture.bottom << ")";
    const float twoCells = 2.0f * MapChip::Size.Width * static_cast<float>(camera.Scale()) / 100.0f * perUnit;
    EXPECT_LE(std::abs(tag->left - alone->left) + std::abs(tag->top - alone->top), 2 * twoCells)
        << where << ": the tag left the gate";
    Press("escape");
  }
}

// What the park shows of its running: the clock, the money and the guests of the day and in the park.
struct ParkFigures {
  int time;
  int64_t money;
  int guestsToday, guestsIn;
  bool operator==(const ParkFigures&) const = default;
};
ParkFigures ReadFigures() {
  const AppData& park = AppData::GetInstance();
  return {park.GetTime(), park.GetMoney(), park.GetDailyCustomersNum(), park.GetCurrentCustomersNum()};
}
std::ostream& operator<<(std::ostream& out, const ParkFigures& figures) {
  return out << "time " << figures.time << ", money " << figures.money << ", guests today " << figures.guestsToday
             << ", in the park " << figures.guestsIn;
}

// The clock waits while something is placed, as the guide says: a ride from its first frame on the map until it is
// confirmed, and a stall from the press on a path's Place, through its list and its picture on the cell, until it is
// confirmed. Nothing that the guests do moves the money or their count meanwhile. While the map is only looked at, a
// path's buttons and all, the park runs.
TEST_F(EditingStatesTest, TheParkWaitsWhileAThingIsPlacedAndRunsWhileTheMapIsLookedAt) {
  constexpr int kWhile = 90;
  GrowSamplePark(3);
  LayAPath();
  S::SetTime(12 * AppData::kSecondsPerHour);
  // The crowd comes in, and spends.
  const ParkFigures morning = ReadFigures();
  for (int second = 0; second < 60 && ReadFigures().guestsIn < 5; ++second) {
    player.Frames(30);
    player.Settle();
  }
  ASSERT_GE(ReadFigures().guestsIn, 5) << "nobody came: " << ReadFigures() << ", from " << morning;

  // A ride, from its first frame on the map.
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  const ParkFigures rideBegun = ReadFigures();
  player.Frames(kWhile);
  EXPECT_EQ(ReadFigures(), rideBegun) << "the park ran while a ride was placed";
  Press("escape");
  player.Settle();

  // A path's buttons: the park runs under them.
  ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  PointAt(3, 2);
  Press("enter");
  ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << player.Describe();
  const ParkFigures buttonsUp = ReadFigures();
  player.Frames(kWhile);
  EXPECT_GT(ReadFigures().time, buttonsUp.time) << "the clock stood while only a path's buttons were up";

  // Place, the list, the stall on its cell and Confirm, each frame watched.
  ChipData& stall = Data::Chip[Rows::Chip::kDrinksStall];
  const int price = stall.CalcBuildCost();
  std::vector<ParkFigures> placing;
  player.SetFrameHook([&] { placing.push_back(ReadFigures()); });
  const ScopeGuard unhook([&] { player.SetFrameHook(nullptr); });
  player.Key("enter");  // Place, framed on the row.
  const ParkFigures placeBegun = placing.front();
  player.Frames(25);
  ASSERT_TRUE(player.Sees(Language::TranslateSoftLabel(u"戻る"))) << player.Describe();
  Press("down");
  Press("right");
  ASSERT_TRUE(player.Sees(stall.Name())) << player.Describe();
  Press("enter");
  player.Frames(kWhile);
  const size_t confirmed = placing.size();
  Press("enter");
  player.SetFrameHook(nullptr);
  ASSERT_TRUE(GetMap().ExistsBuilding(At(3, 2)));
  for (size_t frame = 0; frame < confirmed; ++frame) {
    EXPECT_EQ(placing[frame], placeBegun) << "frame " << frame << " of placing the stall";
  }
  // Confirm takes the price, and the park runs on from there.
  const auto paid = std::find_if(placing.begin() + static_cast<std::ptrdiff_t>(confirmed), placing.end(),
                                 [&](const ParkFigures& figures) { return figures.money != placeBegun.money; });
  ASSERT_NE(paid, placing.end());
  EXPECT_EQ(paid->money, placeBegun.money - price);
}

// Each price in the stall picker stays between the sides of its own card, from five figures (a stall's first price,
// then raised by the one already standing) to six, at every orientation.
TEST_F(EditingStatesTest, ThePricesInTheStallPickerStayOnTheirCards) {
  constexpr int kBasePrice = 18'000;
  constexpr std::array kStanding{0, 1, 23};  // 18,000, 21,600 and, for a stall raised by 3,600 a piece, 100,800.
  ChipData& path = Data::Chip[Rows::Chip::kSandstonePath];
  List<FacilityData*> stalls;
  for (const int chipId : Data::ChipGroup[path.ChipGroupId()].chipIds) {
    FacilityData* facility = Data::Chip[chipId].GetFacilityData();
    if (facility && facility->buildCost == kBasePrice && stalls.Count() < static_cast<int>(kStanding.size()))
      stalls.Add(facility);
  }
  ASSERT_EQ(stalls.Count(), static_cast<int>(kStanding.size()));
  for (int i = 0; i < stalls.Count(); ++i) {
    stalls[i]->Find(false);
    stalls[i]->BuildNum = kStanding[i];
    stalls[i]->Stock = kStanding[i] + 1;
  }
  ASSERT_GE(stalls[2]->CalcBuildCost(), 100'000);

  Seb& cards = *R::Window::ObjWindowBg();
  const String card = cards.GetImage(cards.GetSprite(0, 0).TexId())->GetFullName();
  ResourceManager& numbers = *R::Num::Res();
  const std::array digits{numbers.img[R::Num::IMG_NUM_8X10_B]->GetFullName(),
                          numbers.img[R::Num::IMG_NUM_8X10_R]->GetFullName()};
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player.Resize(size);
    Park().Push(New<SubFormBuildingObjSub>(path.ChipGroupId(), At(3, 2)));
    player.Frames(25);
    std::vector<RectangleF> cardsDrawn, digitsDrawn;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture) return;
      if (drawn.name == card) cardsDrawn.push_back(drawn.box);
      if (std::ranges::find(digits, drawn.name) != digits.end()) digitsDrawn.push_back(drawn.box);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player.Frames(1);
    ASSERT_GE(digitsDrawn.size(), 3 * 6) << size.width;
    for (const RectangleF& digit : digitsDrawn) {
      const bool onACard = std::ranges::any_of(cardsDrawn, [&](const RectangleF& on) {
        const bool across = digit.top < on.bottom && on.top < digit.bottom;
        return across && digit.left >= on.left && digit.right <= on.right;
      });
      EXPECT_TRUE(onACard) << size.width << ": a digit from " << digit.left << " to " << digit.right
                           << " runs past the side of its card";
    }
    Press("escape");
  }
}

// A stall waiting on its cell to be confirmed frames the map button that the select key will press, Confirm at first.
// The arrows move the frame along Rotate and Confirm and Tab takes it round, and the select key presses what is framed.
TEST_F(EditingStatesTest, TheKeysPressTheFramedButtonOfAStallWaitingToBeConfirmed) {
  const String confirm = Language::Japanese() ? String(u"決定") : Language::TranslateSoftLabel(u"確認");
  const String rotate = Language::Japanese() ? String(u"回転") : String(u"Rotate");
  ChipData& path = Data::Chip[Rows::Chip::kSandstonePath];
  ChipData& stall = Data::Chip[Rows::Chip::kDrinksStall];
  constexpr PixelSize kWindow{1280, 800};
  ASSERT_TRUE(stall.CanRotate());
  player.Resize(kWindow);
  Park().ChangeToBuildState(path.id);
  ConfirmAt(2, 2);
  ConfirmAt(4, 2);
  Press("escape");
  PointAt(3, 2);
  auto chooser = New<SubFormBuildingObjSub>(path.ChipGroupId(), At(3, 2));
  Park().Push(chooser);
  player.Frames(25);
  Press("down");
  Press("right");
  ASSERT_TRUE(player.Sees(stall.Name())) << player.Describe();
  EXPECT_FALSE(chooser->FocusedButtonArea()) << "framed while the list is up";
  Press("enter");

  // The label that starts inside the frame, whose place the player is told of in window pixels.
  const float scale = static_cast<float>(kWindow.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
  const auto framed = [&]() -> String {
    const std::optional<Rect> area = chooser->FocusedButtonArea();
    if (!area) return u"nothing";
    for (const Player::DrawnText& text : player.Texts()) {
      const float x = text.x / scale, y = text.y / scale;
      if ((text.text == confirm || text.text == rotate) && x >= area->X && x < area->Right() && y >= area->Y &&
          y < area->Bottom())
        return text.text;
    }
    return u"nothing";
  };
  struct Step {
    const char* key;
    String framed;
  };
  const Step steps[] = {{"", confirm},      {"left", rotate}, {"left", rotate}, {"right", confirm},
                        {"right", confirm}, {"tab", rotate},  {"tab", confirm}, {"tab", rotate}};
  for (const Step& step : steps) {
    if (*step.key) Press(step.key);
    EXPECT_EQ(framed(), step.framed) << "after " << (*step.key ? step.key : "choosing") << "\n" << player.Describe();
  }

  // On Rotate the select key turns the stall and builds nothing; on Confirm it builds the stall, turned.
  Press("enter");
  EXPECT_FALSE(GetMap().ExistsBuilding(At(3, 2))) << "the select key on Rotate built";
  Press("right");
  Press("enter");
  const Entity* built = GetMap().GetBuilding(At(3, 2));
  ASSERT_NE(built, nullptr) << "the select key on Confirm did not build";
  EXPECT_NE(built->Require<SpriteComponent>().Layer(), Direction::Right.Value()) << "the stall was not turned";
}

// The buttons and the price of a build stand beside its marker on the map: under a guide that opens over the park,
// whose picture it blurs, they are not drawn, and they come back with the park.
TEST_F(EditingStatesTest, TheMarkersButtonsAndPriceHideUnderAGuideOverTheBlurredPark) {
  const String confirm = Language::Japanese() ? String(u"決定") : Language::TranslateSoftLabel(u"確認");
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  PointAt(6, 6);
  ASSERT_TRUE(player.Sees(confirm));
  player.Open(u"Talk");
  player.Frames(25);
  EXPECT_FALSE(player.Sees(confirm));
  player.CloseAll();
  player.Frames(25);
  EXPECT_TRUE(player.Sees(confirm));
}

// The list of what a path can hold names the chosen piece in a panel at the top, which on a portrait screen stands
// under the row of point stocks instead of over it.
TEST_F(EditingStatesTest, ThePlaceListsPanelLeavesThePortraitPointStocksClear) {
  constexpr int kPortraitPointsFrame = 1, kPanelWidth = 218, kPanelHeight = 40;
  const Rect stocks = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), kPortraitPointsFrame);
  player.Resize({800, 1280});
  player.Open(u"BuildingObj");
  player.Frames(25);
  std::optional<editor::Rect> panel;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
    const bool isPanel = node.bounds && node.bounds->width == kPanelWidth && node.bounds->height == kPanelHeight;
    if (isPanel && form.GetTypeName().Contains(u"BuildingObj")) panel = node.bounds;
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player.Frames(1);
  ASSERT_TRUE(panel) << "no information panel drawn";
  EXPECT_GE(panel->y, SubFormStatusBar::kPortraitPointsTop + stocks.Bottom());
}

// The panel that names the chosen piece stands clear of the status bar's money and board, of its point stocks and of
// the clock, within the view, at every window size between a small one and the first one, lying on its side and
// standing up.
TEST_F(EditingStatesTest, ThePlaceListsPanelLeavesTheBarsAndTheClockClearAtEverySize) {
  constexpr int kPanelWidth = 218, kPanelHeight = 40, kStripWidth = 220, kStripHeight = 60;
  constexpr int kMainStrip = 0, kPortraitPoints = 1, kLandscapePoints = 2;
  const auto moved = [](const Rect& r, float x, float y) {
    return RectangleF{x + static_cast<float>(r.Left()), y + static_cast<float>(r.Top()),
                      x + static_cast<float>(r.Right()), y + static_cast<float>(r.Bottom())};
  };
  const auto shown = [&](int frame, float x, float y) {
    return moved(VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), frame), x, y);
  };
  player.Open(u"BuildingObj");
  player.Frames(25);
  for (const PixelSize size :
       {PixelSize{1280, 800}, PixelSize{1000, 700}, PixelSize{1024, 768}, PixelSize{900, 600}, PixelSize{800, 600},
        PixelSize{600, 800}, PixelSize{500, 800}, PixelSize{700, 1000}, PixelSize{800, 1280}}) {
    player.Resize(size);
    player.Frames(5);
    std::optional<RectangleF> panel, strip;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      if (!node.bounds || node.bounds->width <= 0 || node.bounds->height <= 0) return;
      const bool isPanel = node.bounds->width == kPanelWidth && node.bounds->height == kPanelHeight;
      const bool isStrip = node.bounds->width == kStripWidth && node.bounds->height == kStripHeight;
      if (isPanel && form.GetTypeName().Contains(u"BuildingObj")) panel = Edges(*node.bounds);
      if (isStrip && form.GetTypeName().Contains(u"StatusBar")) strip = Edges(*node.bounds);
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player.Frames(1);
    const std::string at = std::to_string(size.width) + " x " + std::to_string(size.height);
    ASSERT_TRUE(panel) << at << ": no information panel drawn";
    ASSERT_TRUE(strip) << at << ": no status bar drawn";
    const bool portrait = size.height > size.width;
    std::vector<RectangleF> covers{
        shown(kMainStrip, strip->left, strip->top),
        portrait ? shown(kPortraitPoints, 52, SubFormStatusBar::kPortraitPointsTop) : shown(kLandscapePoints, 0, 70),
        // The clock's face with its plate of the year and season, at the view's top left.
        moved(VisibleRect(*R::Uisozai::TimeBar(), *R::Uisozai::ImgTimeBar(), 0), 0, 0),
    };
    const float viewWidth = static_cast<float>(GameView::GetInstance().GetGameWidth());
    EXPECT_LE(panel->right, viewWidth) << at;
    for (const RectangleF& cover : covers) {
      EXPECT_FALSE(Overlap(*panel, cover)) << at << ": the panel at (" << panel->left << ", " << panel->top << ")-("
                                           << panel->right << ", " << panel->bottom << ") over (" << cover.left << ", "
                                           << cover.top << ")-(" << cover.right << ", " << cover.bottom << ")";
    }
  }
}

// The cards of the list of what a path can hold are translucent, but the middle of each thumbnail stands on something
// drawn solid before it, so that the park under the list does not show through the piece's picture: the path's pieces
// and the facilities, at both shapes of window.
TEST_F(EditingStatesTest, ThePlaceListsThumbnailsStandOnSolidGround) {
  constexpr float kClipWidth = 43, kClipHeight = 17, kMiddle = 7;  // The thumbnail's clip, its plate, and half its middle.
  LayAPath();
  const std::pair<const char*, std::function<void()>> lists[] = {
      {"the paths", [&] { player.Open(u"BuildingObj"); }},
      {"what a path holds",
       [] { Park().Push(New<SubFormBuildingObjSub>(Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId(), At(3, 2))); }},
  };
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player.Resize(size);
    const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    for (const auto& [name, open] : lists) {
      const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + ", " + name;
      open();
      player.Frames(25);
      std::vector<DrawnBox> drawn;
      drawnBoxObserver = [&](const DrawnBox& box) {
        if (box.kind == DrawnBox::Kind::Picture) drawn.push_back(box);
      };
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      player.Frames(1);
      drawnBoxObserver = nullptr;
      const auto isThumbnailClip = [&](const std::optional<RectangleF>& clip) {
        return clip && std::abs(clip->Width() - kClipWidth * scale) < 1 && std::abs(clip->Height() - kClipHeight * scale) < 1;
      };
      // Within the list: the park, the bars and the panel are drawn unclipped, and the thumbnail in its own clip.
      const auto solidOver = [&](const DrawnBox& under, float x, float y) {
        const Texture* texture = under.image ? under.image->GetImage() : nullptr;
        if (!under.clip || isThumbnailClip(under.clip) || under.showsUnder > 0 || !texture ||
            texture->IsRenderTarget() || x < under.box.left || x >= under.box.right || y < under.box.top || y >= under.box.bottom)
          return false;
        const float u = under.source.left + (x - under.box.left) / under.box.Width() * under.source.Width();
        const float v = under.source.top + (y - under.box.top) / under.box.Height() * under.source.Height();
        return (static_cast<uint32_t>(under.image->GetARGBPixel(ToInt(u), ToInt(v))) >> 24) == 0xFF;
      };
      int thumbnails = 0;
      for (size_t i = 0; i < drawn.size(); ++i) {
        if (!isThumbnailClip(drawn[i].clip) || (i > 0 && drawn[i - 1].clip == drawn[i].clip)) continue;
        ++thumbnails;
        const RectangleF& clip = *drawn[i].clip;
        const float middleX = (clip.left + clip.right) / 2, middleY = (clip.top + clip.bottom) / 2;
        for (const auto& [x, y] : {std::pair{middleX - kMiddle * scale, middleY - kMiddle * scale},
                                   std::pair{middleX + kMiddle * scale, middleY - kMiddle * scale},
                                   std::pair{middleX - kMiddle * scale, middleY + kMiddle * scale},
                                   std::pair{middleX + kMiddle * scale, middleY + kMiddle * scale}}) {
          const bool grounded = std::any_of(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(i),
                                            [&](const DrawnBox& under) { return solidOver(under, x, y); });
          EXPECT_TRUE(grounded) << where << ": the park shows through the thumbnail in the clip at (" << clip.left
                                << ", " << clip.top << ") by (" << x << ", " << y << ")";
        }
      }
      EXPECT_GE(thumbnails, 2) << where << " on " << player.TopFormName();
      player.CloseAll();
      player.Frames(25);
    }
  }
}

// The price balloon under a ride's marker, in the view's units, as the last frame drew it round the price's figure.
std::optional<RectangleF> PriceTag(const Player& player, const String& price, PixelSize size) {
  const auto shown = std::ranges::find_if(player.Figures(), [&](const auto& drawn) { return drawn.text == price; });
  if (shown == player.Figures().end()) return std::nullopt;
  // The figure is told of where it starts, in window pixels; the balloon stands round its middle, its tail above.
  constexpr float kDigitHeight = 10, kTailRoom = 2;
  const Rect balloon = R::Game::Balloon()->GetBRect(Ordinal(PriceBalloon::Below));
  const auto width =
      static_cast<float>(AppData::MeasureNumImage(*R::Num::Res(), price, R::Num::SEB_NUM_8X10, 0, AppData::YES, 100));
  const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
  const float x = shown->x / scale + width / 2;
  const float y = shown->y / scale + kDigitHeight / 2 - kTailRoom;
  return RectangleF{x - static_cast<float>(balloon.Width) / 2, y - static_cast<float>(balloon.Height) / 2,
                    x + static_cast<float>(balloon.Width) / 2, y + static_cast<float>(balloon.Height) / 2};
}

// A price tag keeps its art's width while the figure fits it with paper to spare, and grows about its middle to hold a
// wider one, so that a grouped price of millions stands whole on its paper.
TEST_F(EditingStatesTest, APriceTagGrowsToHoldItsFigure) {
  const Rect art = R::Game::Balloon()->GetBRect(Ordinal(PriceBalloon::Below));
  for (const int price : {500, 70'000, 183'000, 7'000'000}) {
    const int figure = AppData::MeasureNumImage(*R::Num::Res(), YEN(price), R::Num::SEB_NUM_8X10, 0, AppData::YES, 100);
    const Rect tag = PriceBalloonArea(PriceBalloon::Below, price);
    EXPECT_GE(tag.Width, art.Width) << price;
    EXPECT_GE(tag.Width - figure, 2 * 5) << price << ": the paper and rim on each side of the figure";
    EXPECT_LE(std::abs(tag.Center().X - art.Center().X), 1) << price << ": under its button";
    EXPECT_EQ(tag.Y, art.Y);
    EXPECT_EQ(tag.Height, art.Height);
  }
  // Four figures fit the art; a comma's room in five makes the tag a little wider than it.
  EXPECT_EQ(PriceBalloonArea(PriceBalloon::Below, 7'000).Width, art.Width);
  EXPECT_GT(PriceBalloonArea(PriceBalloon::Below, 70'000).Width, art.Width);
}

// The price balloon under a ride's marker stands clear of the two figures that peek over the bar at the bottom, on a
// screen lying on its side and on one standing up.
TEST_F(EditingStatesTest, TheBuildPriceStandsClearOfTheFiguresOverTheBar) {
  constexpr int kFigureWidth = 59, kFigureHeight = 41;  // The window that each figure peeks through.
  const String price = YEN(Data::Chip[Rows::Chip::kTeacups].CalcBuildCost());
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{852, 532}, PixelSize{800, 1280}}) {
    player.Resize(size);
    PointAt(6, 6);
    std::vector<RectangleF> figures;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      const bool isFigure = node.bounds && node.bounds->width == kFigureWidth && node.bounds->height == kFigureHeight;
      if (isFigure && form.GetTypeName().Contains(u"BottomBar")) figures.push_back(Edges(*node.bounds));
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player.Frames(1);
    ASSERT_EQ(figures.size(), 2u) << size.width;
    const std::optional<RectangleF> shown = PriceTag(player, price, size);
    ASSERT_TRUE(shown) << size.width << ": no price drawn";
    const RectangleF& tag = *shown;
    for (const RectangleF& figure : figures) {
      EXPECT_FALSE(Overlap(tag, figure)) << size.width << ": the price at (" << tag.left << ", " << tag.top << ")-("
                                         << tag.right << ", " << tag.bottom << ") under a figure at (" << figure.left
                                         << ", " << figure.top << ")-(" << figure.right << ", " << figure.bottom << ")";
    }
  }
}

// The building guide comes due a couple of seconds into a build, and tells what Confirm does: the build shows Confirm
// only once the guide has been read. A press under way as the guide comes due, dragging the marker, does its job first
// and the guide opens after it, so that the path is laid up to the end that the held drag brought.
class BuildGuideTest : public EditingStatesTest {
 protected:
  // Skipping the story counted the lesson as told; it is told again.
  ScopedValue<bool> toldAgain_{Data::Event[EventData::ID_TUTORIAL_BUILD].onceLimit, false};

  static HeadlessWindow& Hand() { return static_cast<HeadlessWindow&>(Window::Current()); }
  static Graphics::Point InWindow(int x, int y) {
    const Point at = Park().GetWorld().GetCamera().ToScreenPosition(At(x, y));
    const auto [windowX, windowY] = GameView::GetInstance().LocalTouchToScreen(at.X, at.Y);
    return {static_cast<float>(windowX), static_cast<float>(windowY)};
  }
  // Holds the button down, as a slow click does, until the build has run past the step at which its guide comes due,
  // lets go, and answers that the guide opened only then.
  bool HoldPastTheGuide() {
    constexpr int kPastTheGuide = 10, kGuideOpening = 60;
    for (int frame = 0; frame < kPastTheGuide; ++frame) {
      player.Frames(1);
      if (IsGuideOpen()) return false;
    }
    Hand().Release(KeyCode::MouseLeft);
    LeaveTheButtons();
    for (int frame = 0; frame < kGuideOpening && !IsGuideOpen(); ++frame) player.Frames(1);
    return IsGuideOpen();
  }
  // The hand goes to the marker in the middle of the map, off the build's buttons, which hold the guide back while it
  // rests on them.
  static void LeaveTheButtons() {
    const Location marker = MapChip::ToCellLocation(Park().GetWorld().GetCamera().Cursor());
    const Point at = Park().GetWorld().GetCamera().ToScreenPosition(marker);
    const auto [x, y] = GameView::GetInstance().LocalTouchToScreen(at.X, at.Y);
    Hand().MoveMouse(static_cast<float>(x), static_cast<float>(y));
  }
  bool IsGuideOpen() const { return player.TopFormName().find("Talk") != std::string::npos; }
  void LayFromTwoTwoToFourThree(const std::function<void()>& firstHalf, const std::function<void()>& secondHalf) {
    const int64_t before = Money();
    Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
    PointAt(2, 2);
    firstHalf();
    secondHalf();
    EXPECT_EQ(before - Money(), 6 * Data::Chip[Rows::Chip::kSandstonePath].CalcBuildCost()) << "no path laid";
  }
};

// A person who saw Confirm beside the marker before the guide came up over it, and clicked it after, would only read
// the guide on. So Confirm is not there until the guide has come and been read, and then its first click chooses the
// start. Once the guide has been told, a build shows Confirm from its first frame.
TEST_F(BuildGuideTest, ConfirmComesOnlyOnceTheGuideIsReadAndItsFirstClickChoosesTheStart) {
  const String confirm = Language::Japanese() ? String(u"決定") : Language::TranslateSoftLabel(u"確認");
  const String upToWhere = Language::LT(u"どこまで建築しますか");
  constexpr int kMostFrames = 200;
  const auto confirmRegion = [] {
    constexpr int kKeyValue = 0x10000;  // Marks the value of a region that clicks a key.
    return GameView::GetInstance().GetComponent(GameView::ID_KEYCLICK, Canvas::KEYID_SELECT | kKeyValue) != nullptr;
  };
  LeaveTheButtons();
  Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
  int frames = 0;
  for (; frames < kMostFrames && !IsGuideOpen(); ++frames) {
    player.Frames(1);
    if (IsGuideOpen()) break;
    ASSERT_FALSE(player.Sees(confirm)) << "Confirm showed " << frames << " frames in, before the guide";
    ASSERT_FALSE(confirmRegion()) << "Confirm took clicks " << frames << " frames in, before the guide";
  }
  ASSERT_TRUE(IsGuideOpen()) << "no guide after " << frames << " frames";
  // Nor does it show under the guide as the guide opens over the park.
  constexpr int kOpening = 10;
  for (int frame = 0; frame < kOpening; ++frame) {
    player.Frames(1);
    ASSERT_FALSE(player.Sees(confirm)) << "Confirm showed under the opening guide, " << frame << " frames in";
  }
  player.CloseAll();
  PointAt(2, 2);
  const auto button = std::ranges::find_if(player.Texts(), [&](const auto& drawn) { return drawn.text == confirm; });
  ASSERT_NE(button, player.Texts().end()) << "no Confirm once the guide was read, on " << player.TopFormName();
  Hand().MoveMouse(button->x, button->y);
  Hand().Press(KeyCode::MouseLeft);
  player.Frames(1);
  Hand().Release(KeyCode::MouseLeft);
  player.Frames(kPointing);
  EXPECT_TRUE(player.Sees(upToWhere)) << "the first click on Confirm chose no start";
  EXPECT_FALSE(IsGuideOpen()) << "the guide came again";

  Data::Event[EventData::ID_TUTORIAL_BUILD].onceLimit = true;
  Park().ChangeState(GameForm::STATE_MAIN);
  player.Frames(kPointing);
  Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
  player.Frames(2);
  EXPECT_TRUE(player.Sees(confirm)) << "a build after the guide was told waited for it";
}

TEST_F(BuildGuideTest, ADragOfTheEndHeldAsTheGuideComesDueKeepsItsEnd) {
  LayFromTwoTwoToFourThree([&] { Press("enter"); },
                           [&] {
                             constexpr int kMoves = 8;
                             ASSERT_FALSE(IsGuideOpen()) << "the guide came before the drag";
                             const Graphics::Point from = InWindow(2, 2), to = InWindow(4, 3);
                             Hand().MoveMouse(from[0], from[1]);
                             Hand().Press(KeyCode::MouseLeft);
                             for (int move = 1; move <= kMoves; ++move) {
                               Hand().MoveMouse(from[0] + (to[0] - from[0]) * move / kMoves,
                                                from[1] + (to[1] - from[1]) * move / kMoves);
                               player.Frames(1);
                             }
                             EXPECT_TRUE(HoldPastTheGuide()) << "the guide opened under the drag";
                             player.CloseAll();
                             player.Frames(25);
                             Press("enter");
                           });
}

// Carried to a side of the view, a ride keeps its build and entrance buttons and its price whole inside it, each button
// as wide as in the middle, so that the player can always reach Confirm; on a wide window and on a narrow one.
TEST_F(EditingStatesTest, TheBuildButtonsAndPriceStayWholeInsideTheViewAtEverySide) {
  constexpr int kKeyValue = 0x10000;  // Marks the value of a region that clicks a key.
  const String price = YEN(Data::Chip[Rows::Chip::kTeacups].CalcBuildCost());
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  const auto buttons = [] {
    std::vector<Ref<TouchComponent>> drawn;
    for (const int key : {Canvas::KEYID_SELECT, Canvas::KEYID_USER3}) {
      drawn.push_back(GameView::GetInstance().GetComponent(GameView::ID_KEYCLICK, key | kKeyValue));
    }
    return drawn;
  };
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player.Resize(size);
    PointAt(6, 6);
    std::vector<int> widths;
    for (const Ref<TouchComponent>& button : buttons()) {
      ASSERT_TRUE(button) << size.width << ": a button is missing in the middle of the view";
      widths.push_back(button->width);
    }
    const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
    const float height = static_cast<float>(GameView::GetInstance().GetGameHeight());
    const std::pair<const char*, PointF> sides[] = {
        {"left", {0, height / 2}}, {"right", {width - 1, height / 2}}, {"bottom", {width - 1, height - 1}}};
    for (const auto& [side, at] : sides) {
      CarryCursorTo(at.X, at.Y);
      const std::string where = std::to_string(size.width) + " at the " + side;
      const std::vector<Ref<TouchComponent>> drawn = buttons();
      for (size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_TRUE(drawn[i]) << where << ": a button is gone";
        EXPECT_EQ(drawn[i]->width, widths[i]) << where << ": a button is cut by the edge";
        // Nor under the column of point stocks down the left edge of a screen lying on its side.
        EXPECT_GE(drawn[i]->x, std::max(0, ParkHost::Current().LeftColumnRight())) << where;
        EXPECT_LE(drawn[i]->x + drawn[i]->width, width) << where;
        EXPECT_LE(drawn[i]->y + drawn[i]->height, height) << where;
      }
      const std::optional<RectangleF> tag = PriceTag(player, price, size);
      ASSERT_TRUE(tag) << where << ": no price drawn";
      EXPECT_GE(tag->left, 0) << where;
      EXPECT_LE(tag->right, width) << where;
    }
  }
}

// A one-cell piece keeps its Confirm and price off its own cell and picture, so that the player sees what is being
// placed: in the middle of the view, where the row hangs under the piece, and carried low, where the row has to rise
// above the bar; on a screen lying on its side and on one standing up, at the usual zoom and zoomed in.
TEST_F(EditingStatesTest, TheBuildRowLeavesTheCarriedPieceInSight) {
  constexpr int kNormalScale = 100, kZoomedIn = 200;
  Camera& camera = Park().GetWorld().GetCamera();
  // Confirm alone, and Rotate beside it.
  for (const int piece : {Rows::Chip::kLitterBin, Rows::Chip::kToilet}) {
    const ChipData& chip = Data::Chip[piece];
    Park().ChangeToBuildState(chip.id);
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
      for (const int zoom : {kNormalScale, kZoomedIn}) {
        player.Resize(size);
        camera.SetScale(zoom);
        PointAt(6, 6);
        const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
        const float height = static_cast<float>(GameView::GetInstance().GetGameHeight());
        for (const float low : {height / 2, height * 3 / 4, height * 7 / 8, height - 1}) {
          CarryCursorTo(width / 2, low);
          const std::string where = chip.Name().ToUtf8() + ", " + std::to_string(size.width) + " at zoom " +
                                    std::to_string(zoom) + ", " + std::to_string(static_cast<int>(low)) + " down";
          const auto* build = dynamic_cast<const BuildState*>(Park().GetState().Get());
          ASSERT_TRUE(build) << where;
          const RectangleF piece = CoveredByPiece(chip, build->GetCursorLocation());
          if (piece.bottom > height) continue;  // The cell itself lies under the bar.
          for (const Rect& cover : build->ButtonAreas()) {
            const RectangleF covered = Covered(cover);
            EXPECT_FALSE(Overlap(piece, covered))
                << where << ": a button or price at (" << cover.X << ", " << cover.Y << ") " << cover.Width << " x "
                << cover.Height << " over the piece at (" << piece.left << ", " << piece.top << ")-(" << piece.right
                << ", " << piece.bottom << ")";
            EXPECT_GE(covered.top, 0) << where << ": above the view";
          }
        }
      }
    }
    camera.SetScale(kNormalScale);
    Press("escape");
  }
}

// A path's Confirm hangs under the cursor's cell, with its price under it, or where the bar at the foot lifts the row,
// stands level with the cell beside it, clear of it: at the start, all the way as the line is dragged out, short or
// long, in each of the four ways, and at the next start, from the end of the line just built. A line begun at a side
// or the foot of the view keeps the row whole inside it. So it is in a window lying on its side and in one standing
// up.
TEST_F(EditingStatesTest, ThePathsConfirmHangsUnderTheCursorsCell) {
  const ChipData& path = Data::Chip[Rows::Chip::kSandstonePath];
  Camera& camera = Park().GetWorld().GetCamera();
  Park().ChangeToBuildState(path.id);
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    PointAt(6, 6);
    const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
    const float height = static_cast<float>(GameView::GetInstance().GetGameHeight());
    const std::pair<const char*, PointF> starts[] = {{"the middle", {width / 2, height / 2}},
                                                     {"the left", {width / 5, height / 2}},
                                                     {"the right", {width * 4 / 5, height / 2}},
                                                     {"the foot", {width / 2, height * 3 / 4}}};
    for (const auto& [side, at] : starts) {
      for (const Location& way : FourWays()) {
        for (const int length : {2, 4, 7}) {
          const std::string where = std::to_string(size.width) + ", from " + side + ", " + std::to_string(length) +
                                    " cells along (" + std::to_string(way.Xi) + ", " + std::to_string(way.Yi) + ")";
          PointAt(6, 6);
          CarryCursorTo(at.X, at.Y);
          const Ref<BuildState> build = As<BuildState>(Park().GetState());
          ASSERT_TRUE(build && build->Plan().IsSelectStartPointMode()) << where << ": not choosing a start";
          const auto expectUnderTheCursor = [&](const std::string& when) {
            const std::string what = where + ", " + when;
            const Point cell = camera.ToScreenPosition(build->GetCursorLocation());
            const int halfWidth = camera.ToScreenUnits(MapChip::Step.X);
            const int halfHeight = camera.ToScreenUnits(MapChip::Step.Y);
            const Rect tile(cell.X - halfWidth, cell.Y - halfHeight, 2 * halfWidth, 2 * halfHeight);
            const Rect confirm = build->ButtonAreas().First();
            // Under the cell, or beside it where the bar at the foot lifts the row, and over a cell laid lower than
            // the bar lets the row go; a cell at a side of the view has the row as near it as the view allows.
            EXPECT_FALSE(Overlap(Covered(tile), Covered(confirm))) << what << ": Confirm covers the cell";
            EXPECT_LE(confirm.Top(), cell.Y + kButtonsBelow) << what << ": Confirm hangs far below the cell";
            const int gap = std::max({0, confirm.Left() - tile.Right(), tile.Left() - confirm.Right()});
            const int viewLeft = std::max(0, ParkHost::Current().LeftColumnRight());
            const bool roomBeside = cell.X - 2 * confirm.Width >= viewLeft && cell.X + 2 * confirm.Width <= width;
            if (roomBeside) {
              EXPECT_LE(gap, confirm.Width) << what << ": Confirm stands " << gap << " away from the cell";
            }
            for (const Rect& cover : build->ButtonAreas()) {
              EXPECT_TRUE(cover.Left() >= 0 && cover.Top() >= 0 && cover.Right() <= width && cover.Bottom() <= height)
                  << what << ": a button or the price at (" << cover.X << ", " << cover.Y << ") is cut by the view";
            }
          };
          expectUnderTheCursor("choosing the start");
          const Location start = build->GetCursorLocation();
          Press("enter");
          ASSERT_TRUE(build->Plan().IsSelectEndPointMode()) << where << ": no start taken";
          for (int cells = 2; cells <= length; ++cells) {
            const Location end(start.Xi + way.Xi * (cells - 1), start.Yi + way.Yi * (cells - 1));
            camera.SetCursor(MapChip::ToIsometricViewCenter(end), false);
            player.Frames(kPointing);
            ASSERT_EQ(build->Plan().Selections().Count(), cells) << where;
            expectUnderTheCursor(std::to_string(cells) + " cells laid out");
          }
          Press("enter");
          ASSERT_TRUE(build->Plan().IsSelectStartPointMode()) << where << ": the path was not built";
          expectUnderTheCursor("the next start");
          for (int step = 0; step < length; ++step)
            GetMap().DestroyMapChip(Location(start.Xi + way.Xi * step, start.Yi + way.Yi * step));
          player.Frames(1);
        }
      }
    }
  }
}

// A ride's Confirm, Entrance, price and Nearby tag stand clear of the cells that the ride and its gates will take, and
// of the cells in front of the gates, where the arrows in and out lie, so that the player sees where it goes and where
// its way in is; whichever way it faces, on a screen lying on its side and on one standing up.
TEST_F(EditingStatesTest, ARidesButtonsAndPriceLeaveItsCellsInSight) {
  constexpr int kKeyValue = 0x10000;  // Marks the value of a region that clicks a key.
  constexpr float kNormalScale = 100;
  const String price = YEN(Data::Chip[Rows::Chip::kTeacups].CalcBuildCost());
  const Camera& camera = Park().GetWorld().GetCamera();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player.Resize(size);
    const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    for (const int turns : {0, 1, 2}) {
      const std::string where = std::to_string(size.width) + ", turned " + std::to_string(turns) + " times";
      Park().ChangeToBuildState(Rows::Chip::kTeacups);
      PointAt(6, 6);
      for (int turn = 0; turn < turns; ++turn) As<BuildState>(Park().GetState())->Plan().Rotate();
      std::optional<RectangleF> nearby;
      velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
        if (drawn.kind != DrawnBox::Kind::Text || !drawn.name.StartsWith(u"Pop. +")) return;
        const RectangleF box{drawn.box.left / perUnit, drawn.box.top / perUnit, drawn.box.right / perUnit,
                             drawn.box.bottom / perUnit};
        nearby = nearby ? RectangleF{std::min(nearby->left, box.left), std::min(nearby->top, box.top),
                                     std::max(nearby->right, box.right), std::max(nearby->bottom, box.bottom)}
                        : box;
      };
      const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
      player.Frames(1);
      velmo::drawnBoxObserver = nullptr;
      std::vector<RectangleF> covers;
      for (const int key : {Canvas::KEYID_SELECT, Canvas::KEYID_USER3}) {
        const auto button = GameView::GetInstance().GetComponent(GameView::ID_KEYCLICK, key | kKeyValue);
        ASSERT_TRUE(button) << where << ": a button is missing";
        covers.push_back({static_cast<float>(button->x), static_cast<float>(button->y),
                          static_cast<float>(button->x + button->width),
                          static_cast<float>(button->y + button->height)});
      }
      const std::optional<RectangleF> tag = PriceTag(player, price, size);
      ASSERT_TRUE(tag) << where << ": no price drawn";
      covers.push_back(*tag);
      ASSERT_TRUE(nearby) << where << ": no Nearby tag";
      covers.push_back(*nearby);
      // Placing ends with the zoom that it began with: the cells are looked at as the view showed them.
      const int shownAt = camera.Scale();
      const PointF shownFrom = camera.Position();
      Press("enter");
      player.Settle();
      const AttractionComponent* ride = Ride();
      ASSERT_TRUE(ride) << where << ": not built where it was shown";
      Park().GetWorld().GetCamera().SetScale(shownAt);
      Park().GetWorld().GetCamera().SetCameraPosition(shownFrom.X, shownFrom.Y);

      List<Location> cells = LocationUtil::EnumerateLocationsInRect(ride->Loc(), ride->GetSize());
      cells.Add(ride->GetEntranceLoc());
      cells.Add(ride->GetExitLoc());
      cells.Add(ride->GetFrontOfEntranceLoc());
      cells.Add(ride->GetFrontOfExitLoc());
      const float toScreen = static_cast<float>(camera.Scale()) / kNormalScale;
      for (const Location& cell : cells) {
        const Point top = camera.ToScreenPosition(MapChip::ToIsometricView(cell));
        const RectangleF diamond{static_cast<float>(top.X) - MapChip::Step.X * toScreen, static_cast<float>(top.Y),
                                 static_cast<float>(top.X) + MapChip::Step.X * toScreen,
                                 static_cast<float>(top.Y) + 2 * MapChip::Step.Y * toScreen};
        for (const RectangleF& cover : covers) {
          EXPECT_FALSE(Overlap(diamond, cover))
              << where << ": a button, the price or the tag at (" << cover.left << ", " << cover.top << ")-("
              << cover.right << ", " << cover.bottom << ") over the cell (" << cell.Xi << ", " << cell.Yi << ")";
        }
      }
      Park().ChangeState(GameForm::STATE_DESTRUCT);
      ConfirmAt(5, 5);
      player.Tap(u"Yes");
      player.Frames(25);
      ASSERT_FALSE(Ride()) << where;
    }
  }
}

// The picture of the building on a cell as the map shows it, in view units.
RectangleF BuildingOnScreen(const Location& cell) {
  const Entity* building = GameForm::GetInstance().GetWorld().GetMap().GetBuilding(cell);
  const std::optional<RectangleF> shown =
      building ? building->Require<ChipComponent>().ShownPictureArea() : std::nullopt;
  if (!shown) return {};
  const Camera& camera = GameForm::GetInstance().GetWorld().GetCamera();
  const Point from = camera.ToScreenPosition(PointF(shown->left, shown->top));
  const Point to = camera.ToScreenPosition(PointF(shown->right, shown->bottom));
  return {static_cast<float>(from.X), static_cast<float>(from.Y), static_cast<float>(to.X), static_cast<float>(to.Y)};
}

// A bin or a toilet being placed keeps its buttons and price off a stall that stands beside it, as well as off itself:
// with the stall in front of it, before it to the left and to the right, on a screen lying on its side and on one
// standing up.
TEST_F(EditingStatesTest, TheBuildRowLeavesTheStallBesideThePieceInSight) {
  LayAPath();
  Park().ChangeToBuildState(Rows::Chip::kDrinksStall);
  ConfirmAt(4, 3);
  Press("escape");
  const Location stallAt = At(4, 3);
  ASSERT_TRUE(GetMap().ExistsBuilding(stallAt)) << "the stall was not built";
  // Only what stands beside the object is kept in sight: a stall further down the path, like the gate or a lamp, does
  // not send the row off along its line, away from the object.
  const Rect view(0, 0, GameView::GetInstance().GetGameWidth(), GameView::GetInstance().GetGameHeight());
  EXPECT_EQ(FacilityPicturesOnScreen(Park().GetWorld(), view, List<Location>{At(3, 2)}).Count(), 1);
  EXPECT_TRUE(FacilityPicturesOnScreen(Park().GetWorld(), view, List<Location>{At(4, 6)}).IsEmpty())
      << "a stall three cells off counts as standing beside the object";
  struct Case {
    const char* stallStands;
    int x, y;  // The piece's cell.
  };
  // Three or more cells before it, the tall stall's roof reaches up among the buttons under the piece.
  const Case cases[] = {{"in front", 3, 2},
                        {"before it to the left", 4, 2},
                        {"before it to the right", 3, 3},
                        {"three cells before it to the left", 3, 0},
                        {"three cells before it on both sides", 1, 0},
                        {"far before it", 0, 0}};
  for (const int piece : {Rows::Chip::kLitterBin, Rows::Chip::kToilet}) {
    const ChipData& chip = Data::Chip[piece];
    Park().ChangeToBuildState(chip.id);
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      player.Resize(size);
      for (const Case& beside : cases) {
        const std::string where = chip.Name().ToUtf8() + " with the stall " + beside.stallStands + ", " +
                                  std::to_string(size.width) + "x" + std::to_string(size.height);
        PointAt(beside.x, beside.y);
        const Ref<BuildState> build = As<BuildState>(Park().GetState());
        ASSERT_TRUE(build) << where;
        const RectangleF stall = BuildingOnScreen(stallAt);
        ASSERT_GT(stall.right - stall.left, 0) << where << ": the stall shows nothing";
        const RectangleF placed = CoveredByPiece(chip, build->GetCursorLocation());
        for (const Rect& cover : build->ButtonAreas()) {
          const std::string at = "(" + std::to_string(cover.X) + ", " + std::to_string(cover.Y) + ") " +
                                 std::to_string(cover.Width) + " x " + std::to_string(cover.Height);
          EXPECT_FALSE(Overlap(stall, Covered(cover)))
              << where << ": a button or the price at " << at << " over the stall at (" << stall.left << ", "
              << stall.top << ")-(" << stall.right << ", " << stall.bottom << ")";
          EXPECT_FALSE(Overlap(placed, Covered(cover))) << where << ": a button or the price at " << at << " over the piece";
        }
      }
    }
    Press("escape");
  }
}

// A ride turned by a click on its Entrance button keeps the button under the hand, so that a second click where the
// first one was turns it again, as the guide asks for: in a landscape window, with the ride in the middle of the view
// and carried low, where the row cannot hang under the ride and stands beside it. The row stays clear of the turned
// ride all the while.
TEST_F(EditingStatesTest, TheEntranceButtonStaysUnderTheHandAsTheRideTurns) {
  constexpr int kKeyValue = 0x10000;  // Marks the value of a region that clicks a key.
  player.Resize({1280, 800});
  const float perUnit = 1280.0f / static_cast<float>(GameView::GetInstance().GetGameWidth());
  const auto entrance = [&]() -> std::optional<Rect> {
    const auto button = GameView::GetInstance().GetComponent(GameView::ID_KEYCLICK, Canvas::KEYID_USER3 | kKeyValue);
    if (!button) return std::nullopt;
    return Rect(button->x, button->y, button->width, button->height);
  };
  const float height = static_cast<float>(GameView::GetInstance().GetGameHeight());
  const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
  for (const float low : {height / 2, height * 5 / 8, height * 3 / 4}) {
    const std::string where = std::to_string(static_cast<int>(low)) + " down";
    Park().ChangeToBuildState(Rows::Chip::kTeacups);
    PointAt(6, 6);
    CarryCursorTo(width / 2, low);
    const Ref<BuildState> build = As<BuildState>(Park().GetState());
    ASSERT_TRUE(build) << where;
    const std::optional<Rect> first = entrance();
    ASSERT_TRUE(first) << where << ": no Entrance button";
    // The hand stays where it clicked first.
    auto& hand = static_cast<HeadlessWindow&>(Window::Current());
    hand.MoveMouse((static_cast<float>(first->X) + static_cast<float>(first->Width) / 2) * perUnit,
                   (static_cast<float>(first->Y) + static_cast<float>(first->Height) / 2) * perUnit);
    for (int click = 1; click <= 2; ++click) {
      const Direction facing = build->Plan().GetDirection();
      hand.Press(KeyCode::MouseLeft);
      player.Frames(2);
      hand.Release(KeyCode::MouseLeft);
      player.Frames(kPointing);
      EXPECT_NE(build->Plan().GetDirection(), facing) << where << ": click " << click << " did not turn the ride";
      const std::optional<Rect> now = entrance();
      ASSERT_TRUE(now) << where << ": no Entrance button after click " << click;
      EXPECT_EQ(*now, *first) << where << ": the Entrance button moved from (" << first->X << ", " << first->Y
                              << ") to (" << now->X << ", " << now->Y << ") on click " << click;
      // Clear of the squares of the ride's cells.
      for (const BuildPlan::Selection& cell : build->Plan().Selections()) {
        const std::array<PointF, 4> diamond = DiamondOnScreen(Rect(cell.Location.Xi, cell.Location.Yi, 1, 1));
        const RectangleF square{diamond[3].X, diamond[0].Y, diamond[1].X, diamond[2].Y};
        for (const Rect& cover : build->ButtonAreas()) {
          EXPECT_FALSE(Overlap(square, Covered(cover)))
              << where << ": after click " << click << ", a button at (" << cover.X << ", " << cover.Y
              << ") over the ride's square at (" << square.left << ", " << square.top << ")";
        }
      }
    }
    Press("escape");
  }
}

// A ride turned by its Entrance button keeps its Confirm, its Entrance and its price off the arrows before its gates, so
// that the player sees which way its way in now lies: in the middle of a landscape window, the ride left where it
// comes and carried low. The arrows stand on the cells in front of the gates, as large as their pictures.
TEST_F(EditingStatesTest, ARideTurnedByItsEntranceButtonKeepsItsButtonsOffTheArrowsBeforeItsGates) {
  constexpr int kKeyValue = 0x10000;  // Marks the value of a region that clicks a key.
  player.Resize({1280, 800});
  const float perUnit = 1280.0f / static_cast<float>(GameView::GetInstance().GetGameWidth());
  const Camera& camera = Park().GetWorld().GetCamera();
  Seb& arrows = *R::Game::Arrow00();
  const float height = static_cast<float>(GameView::GetInstance().GetGameHeight());
  const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
  int checked = 0;
  for (const float low : {0.0f, height / 2, height * 5 / 8, height * 3 / 4}) {
    const std::string where =
        low == 0 ? std::string("where it comes") : std::to_string(static_cast<int>(low)) + " down";
    Park().ChangeToBuildState(Rows::Chip::kTeacups);
    PointAt(6, 6);
    if (low > 0) CarryCursorTo(width / 2, low);
    const Ref<BuildState> build = As<BuildState>(Park().GetState());
    ASSERT_TRUE(build) << where;
    for (int click = 1; click <= 3; ++click) {
      const auto button = GameView::GetInstance().GetComponent(GameView::ID_KEYCLICK, Canvas::KEYID_USER3 | kKeyValue);
      ASSERT_TRUE(button) << where << ": no Entrance button before click " << click;
      auto& hand = static_cast<HeadlessWindow&>(Window::Current());
      hand.MoveMouse((static_cast<float>(button->x) + static_cast<float>(button->width) / 2) * perUnit,
                     (static_cast<float>(button->y) + static_cast<float>(button->height) / 2) * perUnit);
      hand.Press(KeyCode::MouseLeft);
      player.Frames(2);
      hand.Release(KeyCode::MouseLeft);
      player.Frames(kPointing);
      const Direction facing = build->Plan().GetDirection();
      if (facing == Direction::Left) continue;  // A ride facing so has no arrows.
      for (const BuildPlan::Arg& piece : build->Plan().EnumerateBuildCommandArgs()) {
        const ChipType type = Data::Chip[piece.ChipDataId].type;
        if (type != ChipType::AttractionEntranceSidewalk && type != ChipType::AttractionExitSidewalk) continue;
        const PointF middle = MapChip::ToIsometricViewCenter(build->GetCursorLocation() + piece.Offset +
                                                             Direction::Offset::Of(facing));
        for (const Direction pointing : {facing, facing.Invert()}) {
          const Rect picture = arrows.GetPixelRect(pointing.Value());
          const Point from = camera.ToScreenPosition(middle + PointF(picture.X, picture.Y));
          const Point to = camera.ToScreenPosition(middle + PointF(picture.Right(), picture.Bottom()));
          const RectangleF arrow{static_cast<float>(from.X), static_cast<float>(from.Y), static_cast<float>(to.X),
                                 static_cast<float>(to.Y)};
          ++checked;
          for (const Rect& cover : build->ButtonAreas()) {
            EXPECT_FALSE(Overlap(arrow, Covered(cover)))
                << where << ", after click " << click << ": a button or price at (" << cover.X << ", " << cover.Y
                << ") " << cover.Width << " x " << cover.Height << " over an arrow at (" << arrow.left << ", "
                << arrow.top << ")-(" << arrow.right << ", " << arrow.bottom << ")";
          }
        }
      }
    }
    Press("escape");
  }
  EXPECT_GT(checked, 0) << "no arrows were looked at";
}

// An object picked to stand on a path keeps its Confirm, its Rotate and its price off its cell and picture, so that the
// player sees it blink where it will stand; on a screen lying on its side and on ones standing up, at every zoom.
TEST_F(EditingStatesTest, ThePickedObjectStaysInSightOfItsButtonsAndPrice) {
  constexpr int kKeyValue = 0x10000;  // Marks the value of a region that clicks a key.
  Camera& camera = Park().GetWorld().GetCamera();
  const int normal = camera.Scale();
  const ScopeGuard unzoom([&] { camera.SetScale(normal); });
  LayAPath();
  const ChipGroupData& group = Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  // Confirm alone, and Rotate beside it.
  for (const int piece : {Rows::Chip::kLitterBin, Rows::Chip::kToilet}) {
    const ChipData& chip = Data::Chip[piece];
    const auto entry = std::ranges::find(group.chipIds, piece);
    ASSERT_NE(entry, group.chipIds.end()) << chip.Name().ToUtf8();
    for (const auto& [size, zoom] : {std::pair{PixelSize{1280, 800}, normal}, {PixelSize{500, 800}, normal},
                                     {PixelSize{720, 1280}, camera.GetScaleMin()}, {PixelSize{720, 1280}, normal},
                                     {PixelSize{720, 1280}, camera.GetScaleMax()}}) {
      const std::string where =
          chip.Name().ToUtf8() + ", " + std::to_string(size.width) + " at zoom " + std::to_string(zoom);
      player.Resize(size);
      camera.SetScale(zoom);
      PointAt(3, 2);
      const Ref<SubFormBuildingObjSub> chooser = New<SubFormBuildingObjSub>(group.id, At(3, 2));
      Park().Push(chooser);
      player.Frames(kPointing);
      const int index = static_cast<int>(entry - group.chipIds.begin());
      chooser->ListAt().SetSelectId(index);
      player.Frames(1);
      chooser->OnSelectedScrollList(index);
      player.Frames(kPointing);
      ASSERT_TRUE(chooser->FocusedButtonArea()) << where << ": not waiting for Confirm";

      const RectangleF placed = CoveredByPiece(chip, At(3, 2));
      std::vector<RectangleF> covers;
      std::vector<Key::ID> keys{Key::ID::_9};  // Confirm, and Rotate for what can turn.
      if (chip.CanRotate()) keys.push_back(Key::ID::_8);
      for (const Key::ID key : keys) {
        const auto button = GameView::GetInstance().GetComponent(GameView::ID_KEYCLICK, Ordinal(key) | kKeyValue);
        ASSERT_TRUE(button) << where << ": a button is missing";
        covers.push_back({static_cast<float>(button->x), static_cast<float>(button->y),
                          static_cast<float>(button->x + button->width),
                          static_cast<float>(button->y + button->height)});
      }
      const std::optional<RectangleF> tag = PriceTag(player, YEN(chip.CalcBuildCost()), size);
      ASSERT_TRUE(tag) << where << ": no price drawn";
      covers.push_back(*tag);
      for (const RectangleF& cover : covers) {
        EXPECT_FALSE(Overlap(placed, cover))
            << where << ": a button or the price at (" << cover.left << ", " << cover.top << ")-(" << cover.right
            << ", " << cover.bottom << ") over the object at (" << placed.left << ", " << placed.top << ")-("
            << placed.right << ", " << placed.bottom << ")";
        EXPECT_LE(cover.bottom, static_cast<float>(GameView::GetInstance().GetGameHeight())) << where;
      }
      Press("escape");
      Press("escape");
    }
  }
}

// A bin or a toilet picked to stand on a path beside a stall keeps its Confirm, its Rotate and its price off the stall
// as well as off itself, so that the player sees what it will stand by: with the stall in front of it, before it to
// the left and to the right, on a screen lying on its side and on one standing up.
TEST_F(EditingStatesTest, ThePickedObjectsButtonsAndPriceLeaveTheStallBesideItInSight) {
  constexpr int kKeyValue = 0x10000;  // Marks the value of a region that clicks a key.
  LayAPath();
  const ChipGroupData& group = Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  const auto choose = [&](int piece, const Location& cell) {
    const auto entry = std::ranges::find(group.chipIds, piece);
    const Ref<SubFormBuildingObjSub> chooser = New<SubFormBuildingObjSub>(group.id, cell);
    Park().Push(chooser);
    player.Frames(kPointing);
    const int index = static_cast<int>(entry - group.chipIds.begin());
    chooser->ListAt().SetSelectId(index);
    player.Frames(1);
    chooser->OnSelectedScrollList(index);
    player.Frames(kPointing);
    return chooser;
  };
  const Location stallAt = At(4, 3);
  PointAt(4, 3);
  ASSERT_TRUE(choose(Rows::Chip::kDrinksStall, stallAt)->FocusedButtonArea());
  Press("enter");
  ASSERT_TRUE(GetMap().ExistsBuilding(stallAt)) << "the stall was not built";
  // Only what stands beside the object is kept in sight: a stall further down the path, like the gate or a lamp, does
  // not send the row off along its line, away from the object.
  const Rect view(0, 0, GameView::GetInstance().GetGameWidth(), GameView::GetInstance().GetGameHeight());
  EXPECT_EQ(FacilityPicturesOnScreen(Park().GetWorld(), view, List<Location>{At(3, 2)}).Count(), 1);
  EXPECT_TRUE(FacilityPicturesOnScreen(Park().GetWorld(), view, List<Location>{At(4, 6)}).IsEmpty())
      << "a stall three cells off counts as standing beside the object";
  struct Case {
    const char* stallStands;
    int x, y;  // The object's cell.
  };
  // Three or more cells before it, the tall stall's roof reaches up among the buttons under the object: a path leads
  // up to those cells.
  Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
  ConfirmAt(3, 0);
  ConfirmAt(3, 1);
  ConfirmAt(0, 0);
  ConfirmAt(2, 0);
  Press("escape");
  const Case cases[] = {{"in front", 3, 2},
                        {"before it to the left", 4, 2},
                        {"before it to the right", 3, 3},
                        {"three cells before it to the left", 3, 0},
                        {"three cells before it on both sides", 1, 0},
                        {"far before it", 0, 0}};
  for (const Case& beside : cases) {
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      player.Resize(size);
      for (const int piece : {Rows::Chip::kLitterBin, Rows::Chip::kToilet}) {
        const ChipData& chip = Data::Chip[piece];
        const std::string where = chip.Name().ToUtf8() + " with the stall " + beside.stallStands + ", " +
                                  std::to_string(size.width) + "x" + std::to_string(size.height);
        PointAt(beside.x, beside.y);
        const Ref<SubFormBuildingObjSub> chooser = choose(piece, At(beside.x, beside.y));
        ASSERT_TRUE(chooser->FocusedButtonArea()) << where << ": not waiting for Confirm";
        const RectangleF stall = BuildingOnScreen(stallAt);
        ASSERT_GT(stall.right - stall.left, 0) << where << ": the stall shows nothing";
        const RectangleF placed = CoveredByPiece(chip, At(beside.x, beside.y));
        std::vector<RectangleF> covers;
        for (const Key::ID key : {Key::ID::_9, Key::ID::_8}) {
          const auto button = GameView::GetInstance().GetComponent(GameView::ID_KEYCLICK, Ordinal(key) | kKeyValue);
          if (!button) continue;
          covers.push_back({static_cast<float>(button->x), static_cast<float>(button->y),
                            static_cast<float>(button->x + button->width),
                            static_cast<float>(button->y + button->height)});
        }
        ASSERT_EQ(covers.size(), chip.CanRotate() ? 2u : 1u) << where << ": a button is missing";
        const std::optional<RectangleF> tag = PriceTag(player, YEN(chip.CalcBuildCost()), size);
        ASSERT_TRUE(tag) << where << ": no price drawn";
        covers.push_back(*tag);
        for (const RectangleF& cover : covers) {
          const std::string at = "(" + std::to_string(cover.left) + ", " + std::to_string(cover.top) + ")-(" +
                                 std::to_string(cover.right) + ", " + std::to_string(cover.bottom) + ")";
          EXPECT_FALSE(Overlap(stall, cover))
              << where << ": a button or the price at " << at << " over the stall at (" << stall.left << ", "
              << stall.top << ")-(" << stall.right << ", " << stall.bottom << ")";
          EXPECT_FALSE(Overlap(placed, cover)) << where << ": a button or the price at " << at << " over the object";
          EXPECT_TRUE(cover.left >= 0 && cover.right <= static_cast<float>(GameView::GetInstance().GetGameWidth()) &&
                      cover.bottom <= static_cast<float>(GameView::GetInstance().GetGameHeight()))
              << where << ": a button or the price at " << at << " is cut by the view's edge";
        }
        Press("escape");
        Press("escape");
      }
    }
  }
}

// The name of a tapped ride keeps clear of the board of points at the ride's exit, wherever the board comes to stand
// about the name's place over the row, on a screen lying on its side and on one standing up.
TEST_F(EditingStatesTest, TheNameOverTheRowKeepsClearOfTheBoardOfPoints) {
  constexpr int kNameAbove = 108;  // The name's middle, over the foot of the view and the row's badges.
  Require(Data::Chip[Rows::Chip::kTeacups].GetFacilityData()).buildTime = 0;  // Its row comes with no works.
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  ConfirmAt(6, 6);
  player.Settle();
  ASSERT_TRUE(Ride());
  const Entity* board = GetMap().GetBuilding(ChipType::PointBoardBase, AttractionSystem::PointBoardLocation(*Ride()));
  ASSERT_TRUE(board) << "the ride has no board of points";
  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  const PointF ride = MapChip::ToIsometricViewCenter(At(6, 6));
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
    const float name = static_cast<float>(GameView::GetInstance().GetGameHeight()) - kNameAbove;
    for (const float aside : {-60.0f, -20.0f, 0.0f, 20.0f, 60.0f}) {
      for (const float down : {-8.0f, 0.0f, 8.0f}) {
        const std::string where = std::to_string(size.width) + ", the board " + std::to_string(int(aside)) +
                                  " aside and " + std::to_string(int(down)) + " down";
        const std::optional<RectangleF> badge = board->Require<ChipComponent>().BadgeArea();
        ASSERT_TRUE(badge) << where;
        const float viewUnits = 100.0f / static_cast<float>(camera.Scale());
        const PointF middle((badge->left + badge->right) / 2, (badge->top + badge->bottom) / 2);
        if (!buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) {
          camera.SetCursor(ride, false);
          EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, camera.Cursor()});
          player.Frames(kPointing);
        }
        // The view moved under the row once the tap's glide is over.
        camera.SetCameraPosition(middle.X - (width / 2 + aside) * viewUnits, middle.Y - (name + down) * viewUnits);
        player.Frames(2);
        ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) << where;
        ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << where << ": the row and the name";
        const Rect shown = buttons.DrawnAreas()[1];
        const Point from = camera.ToScreenPosition(PointF(badge->left, badge->top));
        const Point to = camera.ToScreenPosition(PointF(badge->right, badge->bottom));
        const RectangleF onScreen{static_cast<float>(from.X), static_cast<float>(from.Y), static_cast<float>(to.X),
                                  static_cast<float>(to.Y)};
        EXPECT_FALSE(Overlap(Covered(shown), onScreen))
            << where << ": the name at (" << shown.X << ", " << shown.Y << ") " << shown.Width << " x "
            << shown.Height << " over the board at (" << onScreen.left << ", " << onScreen.top << ")-("
            << onScreen.right << ", " << onScreen.bottom << ")";
        EXPECT_GE(shown.Top(), 0) << where;
      }
    }
  }
}

// The name over a tapped ride's row keeps clear of the NEW badges over the row's buttons, with room between, in both
// orientations: a badge that touches the name reads as part of it.
TEST_F(EditingStatesTest, TheNameOverTheRowKeepsClearOfTheRowsBadges) {
  Require(Data::Chip[Rows::Chip::kTeacups].GetFacilityData()).buildTime = 0;  // Its row comes with no works.
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  ConfirmAt(6, 6);
  player.Settle();
  ASSERT_TRUE(Ride());
  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  const Image* badge = R::Com::ImgNewBalloon().Get();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string where = std::to_string(size.width);
    player.Resize(size);
    if (!buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) {
      camera.SetCursor(MapChip::ToIsometricViewCenter(At(6, 6)), false);
      EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, camera.Cursor()});
    }
    player.Frames(kPointing);
    const float perPixel = static_cast<float>(GameView::GetInstance().GetGameWidth()) / static_cast<float>(size.width);
    std::vector<RectangleF> badges;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture || drawn.image.Get() != badge) return;
      badges.push_back({drawn.box.left * perPixel, drawn.box.top * perPixel, drawn.box.right * perPixel,
                        drawn.box.bottom * perPixel});
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player.Frames(1);
    velmo::drawnBoxObserver = nullptr;
    ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << where << ": the row and the name";
    ASSERT_FALSE(badges.empty()) << where << ": no NEW badge over the row";
    const Rect name = buttons.DrawnAreas()[1];
    for (const RectangleF& mark : badges) {
      const bool across = mark.left < static_cast<float>(name.Right()) && static_cast<float>(name.Left()) < mark.right;
      if (!across) continue;
      EXPECT_LT(static_cast<float>(name.Bottom()), mark.top)
          << where << ": the name at (" << name.X << ", " << name.Y << ") " << name.Width << " x " << name.Height
          << " on the badge at (" << mark.left << ", " << mark.top << ")-(" << mark.right << ", " << mark.bottom << ")";
    }
  }
}

// Money that rises where the name over a tapped ride's row comes to stand is drawn clear of the name from the frame
// that first draws it there, in both orientations: the name stands over the board of points at the ride's exit as the
// view moves, and the map's picture, drawn first, keeps out of where this frame puts the name, not where it last was.
TEST_F(EditingStatesTest, MoneyKeepsClearOfTheNameOverTheRowWhereverItMoves) {
  constexpr int kNameAbove = 108, kSale = 200;  // The name's middle over the foot of the view, over the row.
  Require(Data::Chip[Rows::Chip::kTeacups].GetFacilityData()).buildTime = 0;  // Its row comes with no works.
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  ConfirmAt(6, 6);
  player.Settle();
  ASSERT_TRUE(Ride());
  const Entity* board = GetMap().GetBuilding(ChipType::PointBoardBase, AttractionSystem::PointBoardLocation(*Ride()));
  ASSERT_TRUE(board);
  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  const PointF ride = MapChip::ToIsometricViewCenter(At(6, 6));
  // A rectangle of the screen on the map as the view stands now, in map pixels.
  const auto onMap = [&](const Rect& area) {
    const float viewUnits = 100.0f / static_cast<float>(camera.Scale());
    const PointF corner = camera.Position();
    return RectangleF{corner.X + static_cast<float>(area.Left()) * viewUnits,
                      corner.Y + static_cast<float>(area.Top()) * viewUnits,
                      corner.X + static_cast<float>(area.Right()) * viewUnits,
                      corner.Y + static_cast<float>(area.Bottom()) * viewUnits};
  };
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string where = std::to_string(size.width);
    player.Resize(size);
    if (!buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) {
      camera.SetCursor(ride, false);
      EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, camera.Cursor()});
      player.Frames(kPointing);
    }
    ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << where << ": the row and the name";
    const PointF before = camera.Position();
    // The view that puts the board where the name stands over the row, so that the name stands over the board.
    const std::optional<RectangleF> badge = board->Require<ChipComponent>().BadgeArea();
    ASSERT_TRUE(badge) << where;
    const float viewUnits = 100.0f / static_cast<float>(camera.Scale());
    const PointF onBoard((badge->left + badge->right) / 2 -
                             static_cast<float>(GameView::GetInstance().GetGameWidth()) / 2 * viewUnits,
                         (badge->top + badge->bottom) / 2 -
                             static_cast<float>(GameView::GetInstance().GetGameHeight() - kNameAbove) * viewUnits);
    camera.SetCameraPosition(onBoard.X, onBoard.Y);
    player.Frames(2);
    const RectangleF name = onMap(buttons.DrawnAreas()[1]);
    camera.SetCameraPosition(before.X, before.Y);
    player.Frames(2);
    ASSERT_FALSE(Overlap(onMap(buttons.DrawnAreas()[1]), name)) << where << ": the name stood in the same place";

    // Each figure's middle on the name that the view will bring, at its left end, its middle and its right end.
    List<Ref<Entity>> sales;
    for (const float across : {0.2f, 0.5f, 0.8f})
      sales.Add(EntityFactory::CreateMoneyEffect(PointF(name.left + name.Width() * across, name.top, 0), kSale));
    player.Frames(1);
    for (const Ref<Entity>& sale : sales) {
      const std::optional<RectangleF> spot = sale->Require<EffectComponent>().DrawnArea();
      ASSERT_TRUE(spot) << where;
      sale->SetPosition(sale->Position() + PointF(0, (name.top + name.bottom) / 2 - (spot->top + spot->bottom) / 2, 0));
    }
    camera.SetCameraPosition(onBoard.X, onBoard.Y);
    player.Frames(1);
    ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << where;
    const RectangleF drawn = onMap(buttons.DrawnAreas()[1]);
    ASSERT_TRUE(Overlap(drawn, name)) << where << ": the name stands where it stood over the board";
    ASSERT_GE(FloatingTexts::DrawnAreas().size(), sales.Count()) << where;
    for (const RectangleF& money : FloatingTexts::DrawnAreas()) {
      EXPECT_FALSE(Overlap(money, drawn)) << where << ": (" << money.left << ", " << money.top << ")-(" << money.right
                                          << ", " << money.bottom << ") under the name at (" << drawn.left << ", "
                                          << drawn.top << ")-(" << drawn.right << ", " << drawn.bottom << ")";
    }
    for (const Ref<Entity>& sale : sales) {
      if (IsAlive(sale)) sale->Destroy();
    }
  }
}

// The name of what stands on a tapped path keeps clear of the marker on that cell, wherever the cell lies on the
// screen, so that the player sees which cell was chosen; on a screen lying on its side and on one standing up.
TEST_F(EditingStatesTest, TheNameOverTheRowLeavesTheChosenCellsMarkerInSight) {
  // The name's middle, over the foot of the view and the row's badges, where nothing is under it.
  constexpr int kNameAbove = 108;
  LayAPath();
  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  const Rect frame = R::Game::SelectFrame()->GetBRect();
  const PointF middle = MapChip::ToIsometricViewCenter(At(3, 2));
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player.Resize(size);
    const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
    const float height = static_cast<float>(GameView::GetInstance().GetGameHeight());
    const float name = height - kNameAbove;
    for (const float down : {height / 4, name - 12, name - 6, name, name + 6, name + 12}) {
      const std::string where =
          std::to_string(size.width) + ", the cell " + std::to_string(static_cast<int>(down)) + " down";
      const float viewUnits = 100.0f / static_cast<float>(camera.Scale());
      camera.SetCameraPosition(middle.X - width / 2 * viewUnits, middle.Y - down * viewUnits);
      camera.SetCursor(middle, false);
      EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, camera.Cursor()});
      player.Frames(10);
      ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << where;
      ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << where << ": the row and the name";
      const Rect shown = buttons.DrawnAreas()[1];
      const PointF center = MapChip::ToSnappedIsometricViewCenter(camera.Cursor());
      const Point from = camera.ToScreenPosition(center + PointF(frame.X, frame.Y));
      const Point to = camera.ToScreenPosition(center + PointF(frame.Right(), frame.Bottom()));
      const RectangleF marker{static_cast<float>(from.X), static_cast<float>(from.Y), static_cast<float>(to.X),
                              static_cast<float>(to.Y)};
      EXPECT_FALSE(Overlap(Covered(shown), marker))
          << where << ": the name at (" << shown.X << ", " << shown.Y << ") " << shown.Width << " x " << shown.Height
          << " over the marker at (" << marker.left << ", " << marker.top << ")-(" << marker.right << ", "
          << marker.bottom << ")";
      EXPECT_GE(shown.Top(), 0) << where;
      // Where it does not hide the marker there, the name keeps its place over the row.
      const Rect overTheRow(static_cast<int>(width) / 2 - shown.Width / 2, static_cast<int>(name) - shown.Height / 2,
                            shown.Width, shown.Height);
      if (!Overlap(Covered(overTheRow), marker)) {
        EXPECT_EQ(shown.X, overTheRow.X) << where << ": the name left its place over the row";
        EXPECT_EQ(shown.Y, overTheRow.Y) << where << ": the name left its place over the row";
      }
    }
  }
}

// The label by a ride's gate of the popularity that the places nearby would add ("Pop. +0") stands clear of the
// buttons and the price beside the ride's marker, whichever way its entrance faces, also where the marker's buttons
// move to stay in the view or above the bar at the bottom; on a screen lying on its side and on one standing up.
// A path picked beside a ride, where the ride lies under the path's column: the name and the row of buttons stand off
// the ride and next to the path, with nothing of the ride between them, and the marker on the cell stays in the open
// part of the view.
TEST_F(EditingStatesTest, APickedCellBesideARideBringsItsNameAndButtonsOffTheRide) {
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  ConfirmAt(6, 6);
  player.Settle();
  Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
  ConfirmAt(4, 1);
  ConfirmAt(4, 1);
  Press("escape");
  player.Settle();
  auto& works = Park().GetWorld().GetSystem<ConstructionSystem>();
  while (!works.Constructions().IsEmpty()) works.Update(0);
  ASSERT_TRUE(Ride());
  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{480, 852}}) {
    player.Resize(size);
    {
      const Location picked = At(4, 1);
      const std::string what = std::to_string(size.width);
      PointAt(10, 10);
      // The park's opening shows, which the first ride brings, take no taps on the map.
      player.WaitUntil("the opening show to go", [] { return !ParkHost::Current().IsOpeningShown(); });
      player.Settle();
      EventManager::Send(
          TouchCameraEvent{TouchEvent::TYPE_CLICK, Point(MapChip::ToIsometricViewCenter(picked)), /*AtMarker=*/true});
      for (int frame = 0; frame < 20 && buttons.IsRowShown(); ++frame) player.Frames(1);
      ASSERT_FALSE(camera.IsGliding()) << what;
      ASSERT_TRUE(buttons.IsRowShown()) << what;
      ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << what << ": no name over the row";
      const RideOnScreen ride = TheRideOnScreen();
      for (const Rect& drawn : buttons.DrawnAreas()) {
        EXPECT_FALSE(ride.Meets(Covered(drawn)))
            << what << ": the name or row at (" << drawn.X << ", " << drawn.Y << ") " << drawn.Width << " x "
            << drawn.Height << " over the ride, whose ground's top corner is at (" << ride.ground[0].X << ", "
            << ride.ground[0].Y << ")";
      }
      const Point cell = camera.ToScreenPosition(MapChip::ToIsometricViewCenter(picked));
      EXPECT_GT(cell.Y, ParkHost::Current().OpenMapArea().Top()) << what << ": the cell went under the top bar";
      // Next to the cell, under it or over it, with nothing of the ride between them: a cell risen over the ride, and
      // a name and a row at the foot of the view under it, read as the ride's. Over the cell, the ride stands between
      // only where it stands behind the cell.
      const Rect& row = buttons.DrawnAreas()[0];
      const Rect& name = buttons.DrawnAreas()[1];
      const bool under = name.Y > cell.Y;
      const int from = under ? cell.Y : row.Bottom(), to = under ? name.Y : cell.Y;
      const int left = std::min(row.X, name.X), right = std::max(row.Right(), name.Right());
      const int tile = camera.ToScreenUnits(2 * MapChip::Step.Y);
      EXPECT_LE(to - from, 2 * tile) << what << ": the name and the row stand " << to - from << " "
                                     << (under ? "under" : "over") << " the cell, whose tile is " << tile << " high";
      EXPECT_FALSE(ride.Meets(Covered(Rect(left, from, right - left, to - from))) &&
                   (under || ride.bottom <= static_cast<float>(to)))
          << what << ": the ride, its ground's top corner at (" << ride.ground[0].X << ", " << ride.ground[0].Y
          << "), stands between the cell at " << cell.Y << " and its name and row, from " << from << " to " << to;
      EXPECT_NEAR(cell.X, GameView::GetInstance().GetGameWidth() / 2, 1) << what;
      Press("escape");
    }
  }
}

// The first day's park as the guide lays it: the Teacups, and the stall on the path along their back, right of the
// ride's middle, with the ride's gate in front of the stall and the view already standing on the stall, as a talk that
// looked at it leaves it. Picked, the stall shows its name and buttons next to itself, off the ride's ground, its gate
// and its pieces, so that they read as the stall's and not the ride's.
TEST_F(EditingStatesTest, AStallPickedBehindTheTeacupsGateShowsItsNameAndButtonsByItselfOffTheRide) {
  const Point spot = BuildTheStallBehindTheTeacups();
  ASSERT_TRUE(Ride());
  const Location stallAt = At(spot.X, spot.Y);
  ASSERT_TRUE(GetMap().ExistsBuilding(stallAt)) << "the stall was not built";

  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
    player.Resize(size);
    PickTheStallInView(spot);
    ASSERT_FALSE(camera.IsGliding()) << what;
    ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) << what << ": no Details for the stall";
    ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << what << ": no name over the row";

    const RideOnScreen ride = TheRideOnScreen();
    for (const Rect& drawn : buttons.DrawnAreas()) {
      EXPECT_FALSE(ride.Meets(Covered(drawn)))
          << what << ": the name or the row at (" << drawn.X << ", " << drawn.Y << ") " << drawn.Width << " x "
          << drawn.Height << " over the Teacups, whose ground's top corner is at (" << ride.ground[0].X << ", "
          << ride.ground[0].Y << ")";
    }
    // Next to the stall: under its cell or over its picture, no farther off than two tiles' height.
    const RectangleF stall = BuildingOnScreen(stallAt);
    const Rect& row = buttons.DrawnAreas()[0];
    const Rect& name = buttons.DrawnAreas()[1];
    const int top = std::min(row.Top(), name.Top()), bottom = std::max(row.Bottom(), name.Bottom());
    const int cellFoot =
        camera.ToScreenPosition(MapChip::ToIsometricViewCenter(stallAt)).Y + camera.ToScreenUnits(MapChip::Step.Y);
    const int off = top >= cellFoot ? top - cellFoot : ToInt(stall.top) - bottom;
    EXPECT_LE(off, camera.ToScreenUnits(4 * MapChip::Step.Y))
        << what << ": the name and the row, from " << top << " to " << bottom << ", stand " << off
        << " off the stall, from " << stall.top << " to " << cellFoot;
    EXPECT_GE(top, ParkHost::Current().OpenMapArea().Top()) << what << ": under the top bar";
    Press("escape");
  }
}

// The same stall picked while notices stand at the top left, under the money in a portrait window, and picked before
// a notice comes in: its name keeps to its row, centred over it or under it, and clear of every notice. It stepped
// right of the notices, away from its row. Picked under the notices, the map glides the stall lower, as under the bars;
// under a notice that comes later, the name stands under the row.
TEST_F(EditingStatesTest, AStallsNameKeepsToItsRowClearOfTheNoticesAtTheTopLeft) {
  constexpr int kNoticesFirst = 3, kNoticesAfter = 1, kComingIn = 40;
  const Point spot = BuildTheStallBehindTheTeacups();
  ASSERT_TRUE(Ride());
  ASSERT_TRUE(GetMap().ExistsBuilding(At(spot.X, spot.Y))) << "the stall was not built";
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  const PopupSystem& notices = Park().GetWorld().GetSystem<PopupSystem>();
  const auto bringNotices = [&](int count) {
    for (int i = 0; i < count; ++i) PopupSystem::AddPopup(Concat(u"A guest has a wish ", i + 1));
    player.Frames(kComingIn);
  };
  int glidesForTheNotices = 0, namesUnderTheRow = 0;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    std::optional<int> liftAlone;
    for (const int pass : {0, 1, 2}) {
      const bool noticesFirst = pass == 1, noticesAfter = pass == 2;
      const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) +
                               (noticesFirst   ? ", notices first"
                                : noticesAfter ? ", a notice after"
                                               : ", alone");
      player.Resize(size);
      PointAt(spot.X, spot.Y);
      player.WaitUntil("the opening show to go", [] { return !ParkHost::Current().IsOpeningShown(); });
      player.Settle();
      if (noticesFirst) bringNotices(kNoticesFirst);
      PickTheStall(spot);
      if (noticesAfter) bringNotices(kNoticesAfter);
      ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << what << ": no name by the row";
      const Rect& row = buttons.DrawnAreas()[0];
      const Rect& name = buttons.DrawnAreas()[1];
      if (!liftAlone) liftAlone = buttons.RowLift();
      if (pass == 0) {
        Press("escape");
        continue;
      }
      ASSERT_FALSE(notices.CoveredAreas().IsEmpty()) << what << ": the notices went";
      EXPECT_NEAR(name.Center().X, row.Center().X, 1) << what << ": the name stands aside from its row";
      const int apart = std::max(name.Top() - row.Bottom(), row.Top() - name.Bottom());
      EXPECT_LE(apart, ButtonSystem::BUTTON_MARGIN) << what << ": the name stands away from its row";
      for (const Rect& notice : notices.CoveredAreas()) {
        EXPECT_FALSE(Overlap(Covered(notice), Covered(name)))
            << what << ": a notice at (" << notice.X << ", " << notice.Y << ") over the name at (" << name.X << ", "
            << name.Y << ")";
      }
      glidesForTheNotices += noticesFirst && buttons.RowLift() != *liftAlone;
      namesUnderTheRow += noticesAfter && name.Top() >= row.Bottom();
      Press("escape");
      player.WaitUntil("the notices to go", [&] { return notices.Popups().IsEmpty(); });
    }
  }
  EXPECT_GT(glidesForTheNotices, 0) << "the notices never stood where the name would";
  EXPECT_GT(namesUnderTheRow, 0) << "a notice that came never stood where the name was";
}

// A path cell picked away from the middle of the view, beside a stall that stands in front of it: the map glides the
// cell sideways to its place over the row, which brings the stall under where the row and its name stand at the foot
// of the view. They keep off the stall there as they do where the cell was picked in the middle of the view.
TEST_F(EditingStatesTest, APathPickedAsideKeepsItsNameAndButtonsOffTheStallThatTheGlideBringsUnderThem) {
  Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
  ConfirmAt(2, 2);
  ConfirmAt(8, 2);
  ConfirmAt(6, 2);
  ConfirmAt(6, 4);
  Press("escape");
  player.Settle();
  // The stall two cells in front of the picked cell, straight below it on the screen.
  const Location picked = At(4, 2), stallAt = At(6, 4);
  const ChipGroupData& group = Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  PointAt(6, 4);
  const Ref<SubFormBuildingObjSub> chooser = New<SubFormBuildingObjSub>(group.id, stallAt);
  Park().Push(chooser);
  player.Frames(kPointing);
  const int index = static_cast<int>(std::ranges::find(group.chipIds, Rows::Chip::kDrinksStall) - group.chipIds.begin());
  chooser->ListAt().SetSelectId(index);
  player.Frames(1);
  chooser->OnSelectedScrollList(index);
  player.Frames(kPointing);
  Press("enter");
  player.Settle();
  ASSERT_TRUE(GetMap().ExistsBuilding(stallAt)) << "the stall was not built";

  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  struct Case {
    const char* viewed;
    int x, y;  // The cell in the middle of the view when the path is picked.
  };
  const Case cases[] = {{"in the middle", 4, 2}, {"to the right", 1, 5}, {"to the left", 7, -1}};
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    for (const Case& viewed : cases) {
      const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) + ", the path " +
                               viewed.viewed + " of the view";
      PointAt(viewed.x, viewed.y);
      player.WaitUntil("the opening show to go", [] { return !ParkHost::Current().IsOpeningShown(); });
      player.Settle();
      ASSERT_TRUE(ParkHost::Current().IsMainState()) << what;
      EventManager::Send(
          TouchCameraEvent{TouchEvent::TYPE_CLICK, Point(MapChip::ToIsometricViewCenter(picked)), /*AtMarker=*/true});
      for (int frame = 0; frame < 20 && (camera.IsGliding() || frame < 2); ++frame) player.Frames(1);
      ASSERT_FALSE(camera.IsGliding()) << what;
      ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << what;
      ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << what << ": no name over the row";
      const RectangleF stall = BuildingOnScreen(stallAt);
      ASSERT_GT(stall.right - stall.left, 0) << what << ": the stall shows nothing";
      for (const Rect& drawn : buttons.DrawnAreas()) {
        EXPECT_FALSE(Overlap(stall, Covered(drawn)))
            << what << ": the name or the row at (" << drawn.X << ", " << drawn.Y << ") " << drawn.Width << " x "
            << drawn.Height << " over the stall at (" << stall.left << ", " << stall.top << ")-(" << stall.right
            << ", " << stall.bottom << ")";
      }
      const Point cell = camera.ToScreenPosition(MapChip::ToIsometricViewCenter(picked));
      EXPECT_NEAR(cell.X, GameView::GetInstance().GetGameWidth() / 2, 1) << what << ": the cell did not glide";
      Press("escape");
    }
  }
}

// The path cells along the park's gate, whose arches stand on the next cells in front and rise high over them. Where
// no place under the cell, over it or with the cell risen keeps the cell's name and row of buttons clear of the gate,
// as on a screen lying on its side, they stand next to the cell where they hide the least of it: less than at the foot
// of the view, where they covered the arches. On a screen standing up the cell rises clear of them. Either way they
// keep off the marker on the cell and in the open part of the view.
TEST_F(EditingStatesTest, APathHemmedInByTheGateShowsItsNameAndButtonsWhereTheyHideTheLeastOfIt) {
  const MapLot& lot = GetMap().Lot();
  const auto facilityAt = [&](const Location& cell) {
    const Entity* building = GetMap().GetBuilding(cell);
    return building && building->Require<ChipComponent>().GetChipData().GetFacilityData();
  };
  List<Location> alongTheGate;
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(
           Location(lot.Left(), lot.Top()), Size(lot.Right() - lot.Left() + 1, lot.Bottom() - lot.Top() + 1))) {
    const Entity* chip = GetMap().GetMapChip(cell);
    if (chip && chip->Require<ChipComponent>().GetChipData().type == ChipType::Passage && !GetMap().GetBuilding(cell) &&
        facilityAt(cell + Direction::Offset::Right)) {
      alongTheGate.Add(cell);
    }
  }
  ASSERT_GE(alongTheGate.Count(), 2) << "no path along the gate";

  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    for (const Location& picked : alongTheGate) {
      const std::string what = std::to_string(size.width) + ", the path at (" + std::to_string(picked.Xi) + ", " +
                               std::to_string(picked.Yi) + ")";
      PointAt(picked.Xi - lot.Left() - 20, picked.Yi - lot.Top() - 20);
      player.WaitUntil("the opening show to go", [] { return !ParkHost::Current().IsOpeningShown(); });
      player.Settle();
      EventManager::Send(
          TouchCameraEvent{TouchEvent::TYPE_CLICK, Point(MapChip::ToIsometricViewCenter(picked)), /*AtMarker=*/true});
      for (int frame = 0; frame < 20 && (camera.IsGliding() || frame < 2); ++frame) player.Frames(1);
      ASSERT_FALSE(camera.IsGliding()) << what;
      ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << what;
      ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << what << ": no name over the row";

      // The facilities' pictures around the cell, and how much of them the areas hide, with the map moved by `down`.
      List<RectangleF> around;
      for (const Location& cell : LocationUtil::EnumerateLocationsInRect(picked - Location(6, 6), Size(13, 13))) {
        if (cell != picked && facilityAt(cell)) around.Add(BuildingOnScreen(cell));
      }
      const auto hidden = [&](float lower, float down) {
        float area = 0;
        for (const Rect& drawn : buttons.DrawnAreas()) {
          for (const RectangleF& picture : around) {
            const float across = std::min(picture.right, static_cast<float>(drawn.Right())) -
                                 std::max(picture.left, static_cast<float>(drawn.Left()));
            const float deep = std::min(picture.bottom + down, static_cast<float>(drawn.Bottom()) + lower) -
                               std::max(picture.top + down, static_cast<float>(drawn.Top()) + lower);
            if (across > 0 && deep > 0) area += across * deep;
          }
        }
        return area;
      };
      // At the foot of the view, with the cell at its place over them.
      const float atTheFoot =
          hidden(static_cast<float>(buttons.RowLift()), static_cast<float>(buttons.PickedCellRise()));
      const float here = hidden(0, 0);
      EXPECT_TRUE(here == 0 || here < atTheFoot)
          << what << ": the name and the row hide " << here << " of the gate, and " << atTheFoot << " at the foot";

      const Point cell = camera.ToScreenPosition(MapChip::ToIsometricViewCenter(picked));
      // The cell's diamond.
      const float halfWidth = static_cast<float>(camera.ToScreenUnits(MapChip::Step.X));
      const float halfHeight = static_cast<float>(camera.ToScreenUnits(MapChip::Step.Y));
      const RectangleF marker{static_cast<float>(cell.X) - halfWidth, static_cast<float>(cell.Y) - halfHeight,
                              static_cast<float>(cell.X) + halfWidth, static_cast<float>(cell.Y) + halfHeight};
      for (const Rect& drawn : buttons.DrawnAreas()) {
        EXPECT_FALSE(Overlap(marker, Covered(drawn)))
            << what << ": the name or the row at " << drawn.Y << " over the cell";
        EXPECT_GE(drawn.Top(), ParkHost::Current().OpenMapArea().Top()) << what << ": cut by the top bar";
      }
      Press("escape");
    }
  }
}

// A ride picked to be placed shows whole, its picture at its full height, its squares and the arrows before its gates,
// inside the view and clear of every bar: the view, its cursor staying in the middle, zooms out as far as that needs,
// in a portrait window for the ground to stand between the view's sides, which the menu down the right side leaves
// free while placing, and in a landscape one for the ground and the Carousel's canopy, which rise from the cursor, to
// stand below the bar along the top. Scrolling the map keeps it so. The zoom comes back once placing ends, and a piece
// that already shows whole keeps it.
TEST_F(EditingStatesTest, ARidePickedToBePlacedShowsWholeClearOfTheBars) {
  Camera& camera = Park().GetWorld().GetCamera();
  const int normal = camera.Scale();
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{1280, 800}}) {
    for (const int chip : {Rows::Chip::kTeacups, Rows::Chip::kCarousel, Rows::Chip::kDrinksStall}) {
      const std::string what = std::to_string(size.width) + ", " + Data::Chip[chip].Name().ToUtf8();
      player.Resize(size);
      camera.SetScale(normal);
      PointAt(6, 6);
      Park().ChangeToBuildState(chip);
      player.Frames(kPointing);
      const Size view = ParkHost::Current().ParkViewSize();
      const Point cursor = camera.ToScreenPosition(PointF(camera.Cursor()));
      EXPECT_NEAR(cursor.X, view.Width / 2, 1) << what << ": the cursor left the middle";
      EXPECT_NEAR(cursor.Y, view.Height / 2, 1) << what << ": the cursor left the middle";
      const auto expectWhole = [&](const std::string& where) {
        ExpectCellsInSight(PlacedCells(chip), where);
        for (const Rect& part : As<BuildState>(Park().GetState())->ShownPiece()) ExpectInSight(Covered(part), where);
      };
      expectWhole(what);
      if (chip == Rows::Chip::kDrinksStall) {
        EXPECT_EQ(camera.Scale(), normal) << what << ": zoomed out for a piece that shows whole";
      } else if (size.width == 720 && chip == Rows::Chip::kTeacups) {
        // The Teacups' ground, as they come, reaches further from the cursor than their picture and the arrows before
        // their gates, so zoomed out no further than it must be, it comes within half a cell of a side.
        const std::array<PointF, 4> diamond = DiamondOnScreen(PlacedCells(chip));
        const float halfCell = MapChip::Step.X * static_cast<float>(camera.Scale()) / 100;
        const auto width = static_cast<float>(view.Width);
        EXPECT_LE(std::min(diamond[3].X, width - diamond[1].X), halfCell)
            << what << ": zoomed out to " << camera.Scale() << "%, further than the ground from " << diamond[3].X
            << " to " << diamond[1].X << " needs in a view " << view.Width << " wide";
      }
      // The map scrolled, as a drag on the grass beside the ride scrolls it, takes the ride along in the middle of the
      // view.
      const PointF scrolled = camera.Position() + PointF(-90, 45);
      camera.SetCameraPosition(scrolled.X, scrolled.Y);
      player.Frames(kPointing);
      expectWhole(what + ", the map scrolled");
      Press("escape");
      ASSERT_EQ(Park().CurrentState(), GameForm::STATE_MAIN) << what;
      EXPECT_EQ(camera.Scale(), normal) << what << ": the zoom did not come back after placing";
    }
  }
  camera.SetScale(normal);
}

TEST_F(EditingStatesTest, AConfirmedRideLeavesItsSiteClearOfTheButtonsInAPortraitWindow) {
  ExpectTheSiteClearOnceConfirmed({720, 1280});
}

TEST_F(EditingStatesTest, AConfirmedRideLeavesItsSiteClearOfTheBarsInALandscapeWindow) {
  ExpectTheSiteClearOnceConfirmed({1280, 800});
}

TEST_F(EditingStatesTest, TheRidesPopularityLabelStandsClearOfItsButtonsAndPrice) {
  constexpr int kTurns = 4;
  const Rect label = Res::GetSeb(R::Game::SEB_TOAST_00)->GetBRect();
  Camera& camera = Park().GetWorld().GetCamera();
  const int normal = camera.Scale();
  // In the portrait window the ride is placed in a view zoomed out to show its ground whole.
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    camera.SetScale(normal);
    Park().ChangeToBuildState(Rows::Chip::kTeacups);
    PointAt(6, 6);
    const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
    const float height = static_cast<float>(GameView::GetInstance().GetGameHeight());
    const float scale = static_cast<float>(size.width) / width;
    const PointF corner = camera.Position();
    const std::pair<const char*, PointF> places[] = {{"middle", {width / 2, height / 2}},
                                                     {"bottom", {width / 2, height * 7 / 8}},
                                                     {"left", {width / 8, height * 3 / 4}},
                                                     {"right", {width * 7 / 8, height * 3 / 4}}};
    for (const auto& [place, at] : places) {
      const float viewUnits = 100.0f / static_cast<float>(camera.Scale());
      camera.SetCursor(corner + PointF(at.X * viewUnits, at.Y * viewUnits), false);
      player.Frames(kPointing);
      for (int turn = 0; turn < kTurns; ++turn) {
        const std::string where = std::to_string(size.width) + " at the " + place + ", turn " + std::to_string(turn);
        const String wording = LT(u"人気 +<0>");
        const String before = wording.Substring(0, wording.IndexOf(u"<0>"));
        const auto shown =
            std::ranges::find_if(player.Texts(), [&](const auto& drawn) { return drawn.text.StartsWith(before); });
        ASSERT_NE(shown, player.Texts().end()) << where << ": no popularity label";
        // The label's words are centred to a whole pixel of the window, so the label found from them may lie up to
        // half a pixel off its place, which can be just beside a button.
        const float x = shown->x / scale, y = shown->y / scale, halfPixel = 0.5f / scale;
        // The label is drawn on the map, as large as the zoom draws the map.
        const float zoom = static_cast<float>(camera.Scale()) / 100;
        const float halfWidth = static_cast<float>(label.Width) * zoom / 2 - halfPixel;
        const float halfHeight = static_cast<float>(label.Height) * zoom / 2 - halfPixel;
        const RectangleF area{x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
        const auto* build = dynamic_cast<const BuildState*>(Park().GetState().Get());
        ASSERT_TRUE(build) << where;
        for (const Rect& cover : build->ButtonAreas()) {
          const RectangleF covered{static_cast<float>(cover.Left()), static_cast<float>(cover.Top()),
                                   static_cast<float>(cover.Right()), static_cast<float>(cover.Bottom())};
          EXPECT_FALSE(Overlap(area, covered))
              << where << ": the label at (" << area.left << ", " << area.top << ") under a button or price at ("
              << cover.X << ", " << cover.Y << ") " << cover.Width << " x " << cover.Height;
        }
        player.Tap(LT(u"入口"));
        player.Frames(kPointing);
      }
    }
  }
}

class ExpansionTest : public EditingStatesTest {
 protected:
  static constexpr int kKeyValue = 0x10000;  // Marks the value of a region that clicks a key.
  static constexpr int kConfirm = Canvas::KEYID_SELECT, kNextOne = Canvas::KEYID_USER1;

  ExpansionTest() {
    Park().ChangeState(GameForm::STATE_DEVELOP);
    player.Frames(kPointing);
  }
  static DevelopState& Expansion() { return *As<DevelopState>(Park().GetState()); }
  static HeadlessWindow& Hand() { return static_cast<HeadlessWindow&>(Window::Current()); }
  static Ref<TouchComponent> Button(int key) {
    return GameView::GetInstance().GetComponent(GameView::ID_KEYCLICK, key | kKeyValue);
  }
  // The window at a size, the map at a zoom, in view units.
  struct View {
    std::string name;
    float width, height;
    float scale;     // Window pixels to a view unit.
    float mapPixel;  // View units to a map pixel.
  };
  // Looks at a plot in the middle of the view at each of the three sizes and each zoom.
  void ForEachView(std::initializer_list<int> zooms, const std::function<void(const View&)>& look) {
    Camera& camera = Park().GetWorld().GetCamera();
    for (const int zoom : zooms) {
      for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{800, 500}}) {
        player.Resize(size);
        PointAt(6, 6);
        camera.SetScale(zoom);
        const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
        look({std::to_string(size.width) + "x" + std::to_string(size.height) + ", zoom " + std::to_string(zoom), width,
              static_cast<float>(GameView::GetInstance().GetGameHeight()), static_cast<float>(size.width) / width,
              static_cast<float>(zoom) / 100});
      }
    }
  }
  // The worker's balloon as the next frame draws it, frame and tail, in view units.
  struct DrawnBalloon {
    std::optional<RectangleF> frame, tail;
  };
  DrawnBalloon WatchBalloon(float scale) {
    Seb& sheet = Velmolib::Balloon();
    constexpr int kTail = 9;
    const Sprite tail = sheet.GetSprite(kTail, 0);
    const String sheetImage = sheet.GetImage(tail.TexId())->GetFullName(), templateImage = u"Balloon";
    DrawnBalloon drawn;
    drawnBoxObserver = [&](const DrawnBox& box) {
      if (box.kind != DrawnBox::Kind::Picture || (box.name != sheetImage && box.name != templateImage)) return;
      const RectangleF at{box.box.left / scale, box.box.top / scale, box.box.right / scale, box.box.bottom / scale};
      const bool isTail = box.name == sheetImage &&
                          static_cast<int>(std::min(box.source.left, box.source.right)) == tail.U() &&
                          static_cast<int>(std::min(box.source.top, box.source.bottom)) == tail.V();
      std::optional<RectangleF>& part = isTail ? drawn.tail : drawn.frame;
      part = part ? RectangleF{std::min(part->left, at.left), std::min(part->top, at.top),
                               std::max(part->right, at.right), std::max(part->bottom, at.bottom)}
                  : at;
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player.Frames(1);
    return drawn;
  }
  // Where the worker who shows the way stands on the screen, in view units: above the middle of the plot.
  static PointF WorkerOnScreen() {
    const Camera& camera = Park().GetWorld().GetCamera();
    const Rect plot = Expansion().GetSelectedCellRect();  // The cursor on its bottom-right cell.
    const Point at = camera.ToScreenPosition(MapChip::ToIsometricViewCenter(
        Location(plot.X + plot.Width - plot.Width / 2, plot.Y + plot.Height - plot.Height / 2)));
    return {static_cast<float>(at.X), static_cast<float>(at.Y)};
  }
  // The first plot, from the top, that a worker can be sent to.
  void PointAtAPlotToDig() {
    Camera& camera = Park().GetWorld().GetCamera();
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(Location(0, 0), Size(110, 110))) {
      camera.SetCursor(MapChip::ToIsometricViewCenter(cell), false);
      if (!Expansion().CanDevelop()) continue;
      camera.SetCursor(MapChip::ToIsometricViewCenter(cell), true);
      player.Frames(kPointing);
      return;
    }
    FAIL() << "no plot to dig";
  }
};

TEST_F(ExpansionTest, ThePlotsButtonsStayWholeInsideTheViewAndAboveTheBarAtEverySide) {
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{800, 500}}) {
    player.Resize(size);
    PointAt(6, 6);
    std::vector<int> widths;
    for (const int key : {kConfirm, kNextOne}) {
      ASSERT_TRUE(Button(key)) << size.width << ": a button is missing in the middle of the view";
      widths.push_back(Button(key)->width);
    }
    const float width = static_cast<float>(GameView::GetInstance().GetGameWidth());
    const float height = static_cast<float>(GameView::GetInstance().GetGameHeight());
    const std::pair<const char*, PointF> sides[] = {{"left", {0, height / 2}},
                                                    {"right", {width - 1, height / 2}},
                                                    {"bottom left", {0, height - 1}},
                                                    {"bottom right", {width - 1, height - 1}}};
    for (const auto& [side, at] : sides) {
      std::vector<RectangleF> figures;
      ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
        constexpr int kFigureWidth = 30, kFigureHeight = 28;  // Each figure, in the window that it peeks through.
        const bool isFigure = node.bounds && node.bounds->width == kFigureWidth && node.bounds->height == kFigureHeight;
        if (isFigure && form.GetTypeName().Contains(u"BottomBar")) figures.push_back(Edges(*node.bounds));
      };
      const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
      CarryCursorTo(at.X, at.Y);
      const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " at the " + side;
      ASSERT_FALSE(figures.empty()) << where;
      for (size_t i = 0; i < widths.size(); ++i) {
        const Ref<TouchComponent> button = Button(i == 0 ? kConfirm : kNextOne);
        ASSERT_TRUE(button) << where << ": a button is gone";
        EXPECT_EQ(button->width, widths[i]) << where << ": a button is cut by the edge";
        EXPECT_GE(button->x, 0) << where;
        EXPECT_LE(button->x + button->width, width) << where;
        EXPECT_LE(button->y + button->height, height) << where;
        const RectangleF face{static_cast<float>(button->x), static_cast<float>(button->y),
                              static_cast<float>(button->x + button->width),
                              static_cast<float>(button->y + button->height)};
        for (const RectangleF& figure : figures) EXPECT_FALSE(Overlap(face, figure)) << where << ": under a figure";
      }
    }
  }
}

// A plot low in the view, where the pair has to rise above the bar, keeps both buttons off the worker who shows the way
// and off the balloon over the worker, where the balloon is drawn, and whole in the view, also with the map zoomed in,
// where the worker and the balloon stand larger and the buttons keep their size.
TEST_F(ExpansionTest, ThePlotsButtonsRiseClearOfTheWorkerAndItsBalloon) {
  // A box that the worker under the balloon's tail surely covers, in map pixels about the point it stands on.
  constexpr float kWorkerHalfWidth = 8, kWorkerHeight = 30;
  ForEachView({100, 200}, [&](const View& view) {
    const std::pair<const char*, PointF> sides[] = {{"bottom left", {0, view.height - 1}},
                                                    {"bottom right", {view.width - 1, view.height - 1}}};
    for (const auto& [side, at] : sides) {
      CarryCursorTo(at.X, at.Y);
      const std::string where = view.name + " at the " + side;
      const std::optional<RectangleF> balloon = WatchBalloon(view.scale).frame;
      ASSERT_TRUE(balloon) << where << ": no balloon over the worker\n" << player.Describe();
      const PointF feet = WorkerOnScreen();
      const RectangleF worker{feet.X - kWorkerHalfWidth * view.mapPixel, feet.Y - kWorkerHeight * view.mapPixel,
                              feet.X + kWorkerHalfWidth * view.mapPixel, feet.Y};
      for (const int key : {kConfirm, kNextOne}) {
        const Ref<TouchComponent> button = Button(key);
        ASSERT_TRUE(button) << where << ": a button is missing";
        const RectangleF face{static_cast<float>(button->x), static_cast<float>(button->y),
                              static_cast<float>(button->x + button->width),
                              static_cast<float>(button->y + button->height)};
        EXPECT_FALSE(Overlap(face, *balloon)) << where << ": over the balloon";
        EXPECT_FALSE(Overlap(face, worker)) << where << ": over the worker";
        EXPECT_GE(face.top, 0) << where << ": above the view";
        EXPECT_LE(face.bottom, view.height) << where << ": below the view";
      }
    }
  });
}

// The worker's balloon over a plot carried to a side of the view stands whole in the view and clear of the column of
// point stocks and of the bars, as the guests' balloons do, and off the worker, with its tail over the worker, or with
// none where the balloon has moved off the worker; on a screen lying on its side and on one standing up, the map zoomed
// in and out.
TEST_F(ExpansionTest, TheWorkersBalloonStandsWholeInTheViewClearOfTheColumnAndTheBars) {
  // From the tail's middle to the balloon's end, where the last tail that the frame can hold stands, and a box that the
  // worker surely covers about its feet, in map pixels.
  constexpr float kTailReach = 10, kWorkerHalfWidth = 6, kWorkerHeight = 28;
  ForEachView({50, 100, 200}, [&](const View& view) {
    // A plot a little below the middle has its balloon beside the point column of a screen lying on its side.
    const std::pair<const char*, PointF> sides[] = {{"left", {0, view.height * 3 / 5}},
                                                    {"right", {view.width - 1, view.height * 3 / 5}},
                                                    {"bottom left", {0, view.height - 1}},
                                                    {"bottom right", {view.width - 1, view.height - 1}}};
    for (const auto& [side, at] : sides) {
      CarryCursorTo(at.X, at.Y);
      const std::string where = view.name + " at the " + side;
      const DrawnBalloon drawn = WatchBalloon(view.scale);
      ASSERT_TRUE(drawn.frame) << where << ": no balloon over the worker";
      const RectangleF& balloon = *drawn.frame;
      EXPECT_GE(balloon.left, 0) << where << ": cut by the side";
      EXPECT_LE(balloon.right, view.width) << where << ": cut by the side";
      EXPECT_GE(balloon.top, 0) << where;
      EXPECT_LE(balloon.bottom, view.height) << where;
      for (const Rect& band : HudBands::Get()) {
        const RectangleF bar{static_cast<float>(band.Left()), static_cast<float>(band.Top()),
                             static_cast<float>(band.Right()), static_cast<float>(band.Bottom())};
        EXPECT_FALSE(Overlap(balloon, bar)) << where << ": under a bar at " << band.X << ", " << band.Y;
      }
      const PointF feet = WorkerOnScreen();
      const RectangleF worker{feet.X - kWorkerHalfWidth * view.mapPixel, feet.Y - kWorkerHeight * view.mapPixel,
                              feet.X + kWorkerHalfWidth * view.mapPixel, feet.Y};
      EXPECT_FALSE(Overlap(balloon, worker)) << where << ": over the worker";
      const float tailReach = kTailReach * view.mapPixel, slack = view.mapPixel;
      const bool workerPastTheEnds =
          feet.X < balloon.left + tailReach - slack || feet.X > balloon.right - tailReach + slack;
      // A balloon drawn whole from its template has its tail in its middle; one moved off the worker has none.
      if (drawn.tail || !workerPastTheEnds) {
        const RectangleF tail = drawn.tail.value_or(balloon);
        EXPECT_NEAR((tail.left + tail.right) / 2, feet.X, tailReach) << where << ": the tail is off the worker";
      }
    }
  });
}

// With no room above the worker, under the top of the view, the balloon stands just under or beside the worker rather
// than far down past the point column.
TEST_F(ExpansionTest, TheWorkersBalloonStaysNearTheWorkerAtTheTopOfTheView) {
  constexpr float kWorkerHalfWidth = 6, kWorkerHeight = 28;
  constexpr int kBlink = 30;
  int said = 0;
  ForEachView({100, 200}, [&](const View& view) {
    // Far from the park, where every plot is out of reach and the worker says so.
    const Location farAway(GetMap().Lot().Left() + 60, GetMap().Lot().Top() + 60);
    Park().GetWorld().GetCamera().SetCursor(MapChip::ToIsometricViewCenter(farAway), true);
    player.Frames(kPointing);
    for (const float across : {0.15f, 0.25f, 0.5f}) {
      // The worker stands about half the plot above its cursor; its feet come a little lower than its height.
      constexpr float kFeetDown = 40;
      CarryCursorTo(view.width * across + 2 * MapChip::Step.X * view.mapPixel,
                    (2 * MapChip::Step.Y + kFeetDown) * view.mapPixel);
      const std::string where = view.name + ", the worker at " + std::to_string(across) + " of the width";
      DrawnBalloon drawn = WatchBalloon(view.scale);
      // A balloon that says what the plot needs blinks with its worker.
      for (int frame = 0; frame < kBlink && !drawn.frame; ++frame) drawn = WatchBalloon(view.scale);
      if (!drawn.frame) continue;  // A plot that can be dug has nothing to say.
      ++said;
      const RectangleF& balloon = *drawn.frame;
      const PointF feet = WorkerOnScreen();
      const RectangleF worker{feet.X - kWorkerHalfWidth * view.mapPixel, feet.Y - kWorkerHeight * view.mapPixel,
                              feet.X + kWorkerHalfWidth * view.mapPixel, feet.Y};
      const float gap = std::max({0.0f, worker.top - balloon.bottom, balloon.top - worker.bottom});
      EXPECT_LE(gap, balloon.Height()) << where << ": the balloon, from " << balloon.top << " to " << balloon.bottom
                                       << ", stands far from the worker, from " << worker.top << " to "
                                       << worker.bottom;
    }
  });
  EXPECT_GT(said, 0) << "no worker had anything to say";
}

// The worker over the plot is what the player carries: dragged by it towards the clock, the point column, the top bar or
// the bar at the foot, the plot stops where the worker stands whole in the view and clear of them all, while the button
// is held, with the view stepping on at an edge, and after it is let go.
TEST_F(ExpansionTest, AWorkerDraggedTowardsTheBarsStaysInSight) {
  constexpr float kWorkerHalfWidth = 6, kWorkerHeight = 26;  // A box that the worker surely covers about its feet.
  const auto inSight = [&](const std::string& where) {
    const PointF feet = WorkerOnScreen();
    ExpectInSight({feet.X - kWorkerHalfWidth, feet.Y - kWorkerHeight, feet.X + kWorkerHalfWidth, feet.Y}, where);
  };
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{640, 400}, velmo::kLeastScreen}) {
    player.Resize(size);
    for (const auto& [name, to] : TowardsTheBars(size)) {
      const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + ", towards " + name;
      PointAt(6, 6);
      const PointF feet = WorkerOnScreen();
      const auto [fromX, fromY] = GameView::GetInstance().LocalTouchToScreen(ToInt(feet.X), ToInt(feet.Y) - 8);
      DragAndHold({static_cast<float>(fromX), static_cast<float>(fromY)}, to);
      ASSERT_TRUE(Expansion().IsDragging()) << where << ": the plot was not taken up";
      inSight(where + ", held");
      LetGo();
      inSight(where + ", let go");
    }
  }
}

// The cursor that chooses where a guest of honour goes is carried as the land screen's plot is: dragged towards the
// clock, the point column or the bars, it stops whole in sight.
TEST_F(EditingStatesTest, WhatADragCarriesOnTheMapStaysInSight) {
  struct Carrier {
    const char* name;
    std::function<void()> enter;
    std::function<Rect()> carried;  // The cells carried, the cursor on the bottom-right one.
  };
  const Carrier carriers[] = {
      {"the guest of honour's cursor", [] { Park().ChangeToVipState(0); },
       [] {
         const Location cursor = As<VipState>(Park().GetState())->GetCursorLocation();
         return Rect(cursor.Xi, cursor.Yi, 1, 1);
       }},
  };
  for (const Carrier& carrier : carriers) {
    carrier.enter();
    player.Frames(kPointing);
    const auto inSight = [&](const std::string& where) {
      const Rect cells = carrier.carried();
      // A ride wider than a narrow view cannot be whole in it, nor clear of the bars.
      const std::array<PointF, 4> diamond = DiamondOnScreen(cells);
      if (diamond[1].X - diamond[3].X > static_cast<float>(GameView::GetInstance().GetGameWidth())) return;
      ExpectCellsInSight(cells, where);
    };
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
      player.Resize(size);
      for (const auto& [name, to] : TowardsTheBars(size)) {
        const std::string where = std::string(carrier.name) + ", " + std::to_string(size.width) + "x" +
                                  std::to_string(size.height) + ", towards " + name;
        PointAtTheMiddleOf(carrier.carried);
        const Rect cells = carrier.carried();
        const Point grip = Park().GetWorld().GetCamera().ToScreenPosition(
            MapChip::ToIsometricViewCenter(Location(cells.Right() - 1, cells.Bottom() - 1)));
        const auto [fromX, fromY] = GameView::GetInstance().LocalTouchToScreen(grip.X, grip.Y);
        DragAndHold({static_cast<float>(fromX), static_cast<float>(fromY)}, to);
        inSight(where + ", held");
        LetGo();
        inSight(where + ", let go");
        EXPECT_NE(carrier.carried(), cells) << where << ": nothing was carried";
      }
    }
  }
}

// Where a ride stands in front of the piece, the build row would hide it under the piece and beside it, and stands over
// the piece instead, towards the top of the view: in a standing window, the point stocks under the bar along the top
// leave less room there than the bar alone.
struct RowOverThePieceCase {
  const char* language;
  PixelSize size;
};

void PrintTo(const RowOverThePieceCase& spot, std::ostream* out) {
  *out << spot.language << ", " << spot.size.width << "x" << spot.size.height;
}

class RowOverThePieceTest : public EditingStatesTest, public testing::WithParamInterface<RowOverThePieceCase> {
 protected:
  RowOverThePieceTest() : EditingStatesTest(GetParam().language) {}
};

// The Carousel pointed at just behind the Teacups, in the middle of the view, and then carried up towards the bar a few
// pixels at a time and let go, keeps every button of its row, and the price, clear of the bar and of the point stocks
// under it.
TEST_P(RowOverThePieceTest, TheRowOverACarouselBehindTheTeacupsStaysClearOfTheBars) {
  const auto& [language, size] = GetParam();
  player.Resize(size);
  Park().ChangeToBuildState(Rows::Chip::kTeacups);
  PointAt(6, 6);
  const Rect teacups = PlacedCells(Rows::Chip::kTeacups);
  Press("enter");
  player.Settle();
  ASSERT_TRUE(Ride()) << "the Teacups were not built";

  Park().ChangeToBuildState(Rows::Chip::kCarousel);
  // The Carousel's bottom corner, where the cursor is, two cells behind the Teacups' top corner.
  Camera& camera = Park().GetWorld().GetCamera();
  camera.SetCursor(MapChip::ToIsometricViewCenter(Location(teacups.X, teacups.Y - 2)), true);
  player.Frames(kPointing);
  const std::string where =
      std::string(language) + ", " + std::to_string(size.width) + "x" + std::to_string(size.height);
  const auto expectRowClear = [&](const std::string& when) {
    const Ref<BuildState> build = As<BuildState>(Park().GetState());
    ASSERT_TRUE(build) << where << ", " << when;
    for (const Rect& cover : build->ButtonAreas()) {
      for (const Rect& band : HudBands::Get()) {
        EXPECT_FALSE(Overlap(Covered(cover), Covered(band)))
            << where << ", " << when << ": a button or the price at (" << cover.X << ", " << cover.Y << ") "
            << cover.Width << " x " << cover.Height << " meets a bar at (" << band.X << ", " << band.Y << ") "
            << band.Width << " x " << band.Height;
      }
    }
  };
  expectRowClear("pointed at");
  // Taken by its bottom corner: the first carry leaves it on its cells, the second takes it a cell up.
  for (const int up : {8, 16}) {
    const Point grip =
        camera.ToScreenPosition(MapChip::ToIsometricViewCenter(As<BuildState>(Park().GetState())->GetCursorLocation()));
    const auto [fromX, fromY] = GameView::GetInstance().LocalTouchToScreen(grip.X, grip.Y);
    const auto x = static_cast<float>(fromX), y = static_cast<float>(fromY);
    DragAndHold({x, y}, {x, y - static_cast<float>(up)});
    ASSERT_TRUE(As<BuildState>(Park().GetState())->IsDragging()) << where << ": the Carousel was not taken up";
    const std::string carry = "carried " + std::to_string(up) + " pixels up";
    expectRowClear(carry + " and held");
    LetGo();
    expectRowClear(carry + " and let go");
  }
}

INSTANTIATE_TEST_SUITE_P(StandingAndLying, RowOverThePieceTest,
                         testing::Values(RowOverThePieceCase{"ja", {720, 1280}},
                                         RowOverThePieceCase{"en", {1280, 800}}),
                         [](const testing::TestParamInfo<RowOverThePieceCase>& info) {
                           return std::string(info.param.language) + "_" + std::to_string(info.param.size.width) + "x" +
                                  std::to_string(info.param.size.height);
                         });

// A ride pushed on into the bar along the top, where it cannot follow the hand, steps the map on as the window's edge
// does and at the same pace, so that the player need not drag the grass to bring free lawn under it; held in the middle
// of the map it leaves the view where it is.
TEST_F(EditingStatesTest, ARidePushedIntoTheTopBarStepsTheMapOn) {
  constexpr int kWindowsStrip = 24;  // View units along the window's edge where a held piece steps the map on.
  constexpr int kInTheStrip = 10;    // How far below the open map's top the hand pushes, in view units.
  constexpr int kUpToSpeed = 25, kMeasured = 10;  // Frames held before the pace is measured, and for how long.
  player.Resize({1280, 800});
  Park().ChangeToBuildState(Rows::Chip::kCarousel);
  player.Frames(kPointing);
  const Rect open = ParkHost::Current().OpenMapArea();
  const int underTheBar = open.Top() + kInTheStrip;
  ASSERT_GE(underTheBar, kWindowsStrip) << "the top bar is too low to show a strip of its own below the window's";
  Camera& camera = Park().GetWorld().GetCamera();
  const Point start(camera.Position());
  // How far up the view goes in the measured frames while the ride is held with the hand at `handY` in view units,
  // each time from the same view.
  const auto viewRiseHeldAt = [&](int handY) {
    camera.SetCameraPosition(start);
    player.Frames(kPointing);
    PointAtTheMiddleOf([] { return PlacedCells(Rows::Chip::kCarousel); });
    const Rect cells = PlacedCells(Rows::Chip::kCarousel);
    const Point grip = Park().GetWorld().GetCamera().ToScreenPosition(
        MapChip::ToIsometricViewCenter(Location(cells.Right() - 1, cells.Bottom() - 1)));
    const auto [fromX, fromY] = GameView::GetInstance().LocalTouchToScreen(grip.X, grip.Y);
    const auto [toX, toY] = GameView::GetInstance().LocalTouchToScreen(open.X + open.Width / 2, handY);
    DragAndHold({static_cast<float>(fromX), static_cast<float>(fromY)},
                {static_cast<float>(toX), static_cast<float>(toY)});
    EXPECT_TRUE(As<BuildState>(Park().GetState())->IsDragging()) << "held at " << handY << ": not taken up";
    player.Frames(kUpToSpeed);
    const float before = Park().GetWorld().GetCamera().Position().Y;
    player.Frames(kMeasured);
    const float rise = before - Park().GetWorld().GetCamera().Position().Y;
    LetGo();
    return rise;
  };
  const float pushedIntoTheBar = viewRiseHeldAt(underTheBar);
  const float atTheWindowsEdge = viewRiseHeldAt(2);
  const float inTheMiddle = viewRiseHeldAt(open.Y + open.Height / 2);
  EXPECT_GT(pushedIntoTheBar, 0) << "the ride pushed into the top bar left the map where it was";
  EXPECT_EQ(pushedIntoTheBar, atTheWindowsEdge) << "the top bar steps the map on at another pace than the window's edge";
  EXPECT_EQ(inTheMiddle, 0) << "a ride held in the middle of the map stepped the view";
  Press("escape");
}

// A ride held in the top bar or over the point stocks steps the map on only as far as the map's own limits, as a drag
// of the map would take it, and is let go on the cells where it was held: the view does not wander off past the park,
// so the piece has no way back to jump at the release.
TEST_F(EditingStatesTest, ARideHeldInABarStopsTheMapAtItsLimitsAndIsLetGoWhereItWasHeld) {
  constexpr int kInTheStrip = 10;  // How far inside the open map's edge the hand pushes, in view units.
  // The map steps on at most 12 view units a frame, at that pace after 21 frames; the hand is held past the time that
  // it takes to reach the limit.
  constexpr float kFastestStep = 12;
  constexpr int kUpToSpeed = 21, kHeldOn = 30;
  player.Resize({1280, 800});
  Park().ChangeToBuildState(Rows::Chip::kCarousel);
  player.Frames(kPointing);
  const Rect open = ParkHost::Current().OpenMapArea();
  const struct {
    const char* bar;
    Point hand;      // In view units.
    PointF towards;  // The way the view steps.
  } cases[] = {{"the top bar", {open.X + open.Width / 2, open.Top() + kInTheStrip}, {0, -1}},
               {"the point stocks", {open.Left() + kInTheStrip, open.Y + open.Height / 2}, {-1, 0}}};
  for (const auto& [bar, hand, towards] : cases) {
    PointAtTheMiddleOf([] { return PlacedCells(Rows::Chip::kCarousel); });
    Camera& camera = Park().GetWorld().GetCamera();
    // Where a drag of the map as far as it goes that way would leave the view.
    const PointF middle = camera.Position();
    camera.SetCameraPosition(middle.X + towards.X * 1e6f, middle.Y + towards.Y * 1e6f);
    const PointF limit = camera.Position();
    PointAtTheMiddleOf([] { return PlacedCells(Rows::Chip::kCarousel); });
    ASSERT_EQ(camera.Position(), middle) << bar;

    const Rect cells = PlacedCells(Rows::Chip::kCarousel);
    const Point grip =
        camera.ToScreenPosition(MapChip::ToIsometricViewCenter(Location(cells.Right() - 1, cells.Bottom() - 1)));
    const auto [fromX, fromY] = GameView::GetInstance().LocalTouchToScreen(grip.X, grip.Y);
    const auto [toX, toY] = GameView::GetInstance().LocalTouchToScreen(hand.X, hand.Y);
    DragAndHold({static_cast<float>(fromX), static_cast<float>(fromY)},
                {static_cast<float>(toX), static_cast<float>(toY)});
    ASSERT_TRUE(As<BuildState>(Park().GetState())->IsDragging()) << bar << ": the ride was not taken up";
    player.Frames(kUpToSpeed + ToInt((middle - limit).Length() / kFastestStep) + kHeldOn);
    EXPECT_EQ(camera.Position(), limit) << bar << ": the map did not stop at its limit";
    const Rect held = PlacedCells(Rows::Chip::kCarousel);
    LetGo();
    EXPECT_EQ(PlacedCells(Rows::Chip::kCarousel), held) << bar << ": the ride jumped as it was let go";
    EXPECT_EQ(camera.Position(), limit) << bar << ": the view jumped as the ride was let go";
  }
  Press("escape");
}

// The shortest way from the box to the diamond, in view units: zero where they meet.
float GapToDiamond(const RectangleF& box, const std::array<PointF, 4>& diamond) {
  const auto inside = [&](const PointF& point) {
    for (size_t i = 0; i < diamond.size(); ++i) {
      const PointF& from = diamond[i];
      const PointF& to = diamond[(i + 1) % diamond.size()];
      if ((to.X - from.X) * (point.Y - from.Y) - (to.Y - from.Y) * (point.X - from.X) < 0) return false;
    }
    return true;
  };
  const auto toSegment = [](const PointF& point, const PointF& from, const PointF& to) {
    const PointF along = to - from;
    const float length = along.X * along.X + along.Y * along.Y;
    const float t =
        length > 0 ? std::clamp(((point.X - from.X) * along.X + (point.Y - from.Y) * along.Y) / length, 0.0f, 1.0f) : 0;
    const float dx = from.X + along.X * t - point.X, dy = from.Y + along.Y * t - point.Y;
    return std::sqrt(dx * dx + dy * dy);
  };
  const std::array<PointF, 4> corners{PointF(box.left, box.top), PointF(box.right, box.top),
                                      PointF(box.right, box.bottom), PointF(box.left, box.bottom)};
  float gap = std::numeric_limits<float>::max();
  for (const PointF& vertex : diamond) {
    if (vertex.X >= box.left && vertex.X <= box.right && vertex.Y >= box.top && vertex.Y <= box.bottom) return 0;
  }
  for (size_t i = 0; i < corners.size(); ++i) {
    if (inside(corners[i])) return 0;
    for (size_t j = 0; j < diamond.size(); ++j) {
      gap = std::min({gap, toSegment(corners[i], diamond[j], diamond[(j + 1) % diamond.size()]),
                      toSegment(diamond[j], corners[i], corners[(i + 1) % corners.size()])});
    }
  }
  return gap;
}

// The Carousel opened over a row of stalls and carried up off them onto the free lawn behind takes its build row along:
// where the stalls in front fill the line under its front corner, the row stands beside its squares, level with them,
// not out past the stalls.
TEST_F(EditingStatesTest, ARideCarriedOffTheStallsTakesItsRowAlong) {
  player.Resize({1280, 800});
  // A broad path in front of the lawn that the Carousel is carried onto, two cells off, with stalls all along it.
  const auto layAPath = [&](const Location& from, const Location& to) {
    Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
    ConfirmAt(from.Xi, from.Yi);
    ConfirmAt(to.Xi, to.Yi);
    Press("escape");
  };
  layAPath({2, 7}, {14, 8});
  for (const Location& stall : {Location(3, 7), Location(5, 7), Location(7, 7), Location(9, 7), Location(11, 7),
                                Location(13, 7), Location(8, 8), Location(10, 8), Location(12, 8), Location(14, 8)}) {
    Park().ChangeToBuildState(Rows::Chip::kDrinksStall);
    ConfirmAt(stall.Xi, stall.Yi);
    Press("escape");
  }
  player.Settle();

  PointAt(8, 5);
  Park().ChangeToBuildState(Rows::Chip::kCarousel);
  player.Frames(kPointing);
  Camera& camera = Park().GetWorld().GetCamera();
  camera.SetCursor(MapChip::ToIsometricViewCenter(At(12, 8)), false);
  player.Frames(kPointing);
  const Rect start = PlacedCells(Rows::Chip::kCarousel);
  const Point grip = camera.ToScreenPosition(MapChip::ToIsometricViewCenter(Location(start.Right() - 1, start.Bottom() - 1)));
  const auto [fromX, fromY] = GameView::GetInstance().LocalTouchToScreen(grip.X, grip.Y);
  const auto x = static_cast<float>(fromX), y = static_cast<float>(fromY);
  const Point lawn = camera.ToScreenPosition(MapChip::ToIsometricViewCenter(At(8, 5)));
  const auto [toX, toY] = GameView::GetInstance().LocalTouchToScreen(lawn.X, lawn.Y);
  DragAndHold({x, y}, {static_cast<float>(toX), static_cast<float>(toY)});
  const auto expectRowByTheSquares = [&](const std::string& when) {
    const Ref<BuildState> build = As<BuildState>(Park().GetState());
    ASSERT_TRUE(build) << when;
    const Rect cells = PlacedCells(Rows::Chip::kCarousel);
    ASSERT_NE(cells, start) << when << ": the Carousel was not carried";
    const List<Rect> row = build->ButtonAreas();
    ASSERT_FALSE(row.IsEmpty()) << when;
    Rect around = row.First();
    for (const Rect& area : row) around = Enclose(around, area);
    const float gap = GapToDiamond(Covered(around), DiamondOnScreen(cells));
    constexpr float kBeside = kButtonSpread / 2.0f;
    EXPECT_LE(gap, kBeside) << when << ": the row at (" << around.X << ", " << around.Y << ") " << around.Width
                               << " x " << around.Height << " stands " << gap << " from the Carousel's squares";
  };
  expectRowByTheSquares("held");
  LetGo();
  expectRowByTheSquares("let go");
}

// A ride's or a stall's footprint carried a little at a time towards the clock, the top bar, the point column and the
// far corner goes with the hand cell for cell, its picture and far corners going under the bars where the hand takes
// it: at no step does it fall behind the hand or run ahead of it by more than the cell that it snaps to, and it is let
// go where it was held. So it does in a window made narrower or taller while the piece was placed, where the bars
// stand elsewhere than when it was picked, and in a portrait window that it was picked in, zoomed out to show the
// ride's ground whole.
TEST_F(EditingStatesTest, ACarriedFootprintGoesWithTheHandCellForCell) {
  constexpr float kStep = 12;  // Window pixels the hand moves in a frame.
  // View units: short of the strip along the open map's edge where the view steps on under a held touch, so that the
  // view stays and what moves on the screen is what is carried.
  constexpr float kEdgeRoom = 30;
  const std::pair<const char*, PointF> towards[] = {
      {"the clock", {0, 0}}, {"the top bar", {0.5f, 0}}, {"the point column", {0, 0.5f}}, {"the far corner", {1, 1}}};
  const std::pair<const char*, int> pieces[] = {{"the Teacups", Rows::Chip::kTeacups},
                                                 {"the Carousel", Rows::Chip::kCarousel},
                                                 {"a hot dog stall", Rows::Chip::kHotDogStall}};
  struct Sizing {
    PixelSize size;
    bool picksThePiece;  // Or carries on with the piece that a window before picked.
  };
  const Sizing windows[] = {
      {{1280, 800}, true}, {{500, 800}, false}, {{720, 1280}, false}, {{720, 1280}, true}};
  for (const auto& [piece, chipId] : pieces) {
    for (const auto& [size, picksThePiece] : windows) {
      player.Resize(size);
      if (picksThePiece) {
        if (Park().CurrentState() != GameForm::STATE_MAIN) Press("escape");
        Park().ChangeToBuildState(chipId);
        player.Frames(kPointing);
      }
      const float viewPerPixel =
          static_cast<float>(GameView::GetInstance().GetGameWidth()) / static_cast<float>(size.width);
      for (const auto& [name, corner] : towards) {
        const std::string where = std::string(piece) + ", " + std::to_string(size.width) + "x" +
                                  std::to_string(size.height) +
                                  (picksThePiece ? ", picked there" : ", picked in another window") + ", towards " + name;
        PointAtTheMiddleOf([chipId] { return PlacedCells(chipId); });
        const Rect grabbed = PlacedCells(chipId);
        const Point grip = Park().GetWorld().GetCamera().ToScreenPosition(
            MapChip::ToIsometricViewCenter(Location(grabbed.Right() - 1, grabbed.Bottom() - 1)));
        const auto [gripX, gripY] = GameView::GetInstance().LocalTouchToScreen(grip.X, grip.Y);
        const PointF from(static_cast<float>(gripX), static_cast<float>(gripY));
        const Rect open = ParkHost::Current().OpenMapArea();
        const PointF to((static_cast<float>(open.Left()) + kEdgeRoom +
                         corner.X * (static_cast<float>(open.Width) - 2 * kEdgeRoom)) / viewPerPixel,
                        (static_cast<float>(open.Top()) + kEdgeRoom +
                         corner.Y * (static_cast<float>(open.Height) - 2 * kEdgeRoom)) / viewPerPixel);
        const int steps = std::max(1, ToInt(std::ceil((to - from).Length() / kStep)));
        auto& hand = static_cast<HeadlessWindow&>(Window::Current());
        hand.MoveMouse(from.X, from.Y);
        hand.Press(KeyCode::MouseLeft);
        player.Frames(3);
        ASSERT_TRUE(As<BuildState>(Park().GetState())->IsDragging()) << where << ": the footprint was not taken up";
        // Along the hand's way, in view units: the footprint snaps to cells, so it may fall back by one cell's step
        // as it goes, and run ahead by one.
        const Camera& camera = Park().GetWorld().GetCamera();
        const PointF way = (to - from) * viewPerPixel, along = way * (1 / way.Length());
        const float toView = static_cast<float>(camera.Scale()) / 100;
        const float cellStep = (MapChip::Step.X * std::abs(along.X) + MapChip::Step.Y * std::abs(along.Y)) * toView;
        const PointF startedAt = DiamondOnScreen(PlacedCells(chipId))[0];
        const auto gone = [&] { return (DiamondOnScreen(PlacedCells(chipId))[0] - startedAt).Dot(along); };
        const auto handGone = [&](const PointF& at) { return ((at - from) * viewPerPixel).Dot(along); };
        // The map takes each of the hand's moves in the frame after it, so the footprint may stand where the hand was a
        // frame before.
        PointF handBefore = from;
        for (int step = 1; step <= steps; ++step) {
          const PointF handNext = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
          hand.MoveMouse(handNext.X, handNext.Y);
          player.Frames(1);
          const std::string at = where + ", step " + std::to_string(step) + " of " + std::to_string(steps) +
                                 ": the hand has gone " + std::to_string(handGone(handNext)) +
                                 " on its way and the footprint " + std::to_string(gone());
          EXPECT_GE(gone(), handGone(handBefore) - cellStep) << at << ": the footprint fell behind the hand";
          EXPECT_LE(gone(), handGone(handNext) + cellStep) << at << ": the footprint ran ahead of the hand";
          handBefore = handNext;
        }
        // The hand rests at the end of its way before it lets go, and the footprint stands with it there.
        player.Frames(1);
        EXPECT_NEAR(gone(), handGone(to), cellStep) << where << ": the footprint stopped short of the hand or past it";
        const Rect held = PlacedCells(chipId);
        LetGo();
        EXPECT_EQ(PlacedCells(chipId), held) << where << ": let go somewhere other than where it was held";
      }
    }
    Press("escape");
  }
}

TEST_F(ExpansionTest, NextOneSendsAWorkerAndStaysOnTheLandScreen) {
  ASSERT_GE(Park().apdat_.GetRemainingWorkersNum(), 2);
  PointAtAPlotToDig();
  const int workers = Park().apdat_.GetRemainingWorkersNum();
  const Ref<TouchComponent> nextOne = Button(kNextOne);
  ASSERT_TRUE(nextOne);
  const auto [x, y] =
      GameView::GetInstance().LocalTouchToScreen(nextOne->x + nextOne->width / 2, nextOne->y + nextOne->height / 2);
  player.Tap(static_cast<float>(x), static_cast<float>(y));
  player.Frames(kPointing);
  ASSERT_EQ(Park().CurrentState(), GameForm::STATE_DEVELOP) << "the land screen closed";
  EXPECT_EQ(Park().apdat_.GetRemainingWorkersNum(), workers - 1) << "no worker was sent";
  // The land stays undeveloped until the worker has dug it, so the plot can still be given to the next one.
  EXPECT_TRUE(Expansion().CanDevelop());
}

// Place opens the list of what may stand on the cell once the view has come to the cell, whatever else moved the view
// when it was clicked or on the way: a look that the park took by itself and put off for the hand that then clicks, the
// glide to the cell just picked, a look of the park's own begun during the Place move or over it while it was put off,
// or the Place move put off until the hand rests.
TEST_F(EditingStatesTest, PlaceOpensTheListOnceTheViewHasComeWhateverElseMovedIt) {
  LayAPath();
  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  // A look that the park takes by itself, as when new land opens, to a place away from the path.
  constexpr int kParkLookFrames = 30;
  const auto parkLooks = [&] {
    camera.StartMove(MapChip::ToIsometricViewCenter(At(12, 12)), kParkLookFrames, /*keepGameFormState=*/false);
  };
  const auto nothing = [] {};
  struct Order {
    std::string name;
    // Between the press on Place and its release; and after the release, as the Place move goes.
    std::function<void()> underThePress, onTheWay;
  };
  const Order orders[] = {
      {"nothing else", nothing, nothing},
      {"a park look put off for the pressing hand",
       [&] {
         parkLooks();
         player.Frames(1);
         camera.PutOffMove();
         player.Frames(1);
         EXPECT_TRUE(camera.IsMovePutOff()) << "the park's look began again under the press";
       },
       nothing},
      {"the glide to the cell just picked",
       [&] {
         EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, camera.Cursor()});
         player.Frames(1);
       },
       nothing},
      {"a park look begun on the way", nothing, parkLooks},
      {"a park look over the Place move put off",
       nothing,
       [&] {
         camera.PutOffMove();
         parkLooks();
       }},
      {"the Place move put off until the hand rests", nothing, [&] { camera.PutOffMove(); }},
  };
  for (const Order& order : orders) {
    ASSERT_TRUE(PickAPathCell()) << order.name << ": " << player.Describe();
    ClickPlace(order.underThePress);
    ASSERT_FALSE(buttons.IsRowShown()) << order.name << ": the click did not reach Place";
    EXPECT_TRUE(camera.IsMoving()) << order.name << ": the Place move is not under way";
    order.onTheWay();
    LetTheViewSettle();
    EXPECT_TRUE(As<SubFormBuildingObjSub>(FormManager::GetInstance().GetTopForm()))
        << order.name << ": no list once the view had come, " << player.Describe();
    for (int key = 0; key < 3 && !Park().IsTopForm(); ++key) Press("escape");
  }
}

// A tap on the map after Place is the player moving on: the list that Place was to open at the end of its move, put
// off for the hand or taken over by a look of the park's, does not come later over the row that the tap brought.
TEST_F(EditingStatesTest, ATapAfterPlaceForgetsTheListThatPlaceLeftWaiting) {
  LayAPath();
  Camera& camera = Park().GetWorld().GetCamera();
  const ButtonSystem& buttons = Park().GetWorld().GetSystem<ButtonSystem>();
  const auto parkLooks = [&] {
    camera.StartMove(MapChip::ToIsometricViewCenter(At(12, 12)), 30, /*keepGameFormState=*/false);
  };
  const std::pair<std::string, std::function<void()>> waits[] = {
      {"the Place move put off", [&] { camera.PutOffMove(); }},
      {"a park look over the Place move, put off", [&] {
         parkLooks();
         camera.PutOffMove();
       }},
  };
  for (const auto& [name, wait] : waits) {
    ASSERT_TRUE(PickAPathCell()) << name << ": " << player.Describe();
    ClickPlace();
    ASSERT_FALSE(buttons.IsRowShown()) << name << ": the click did not reach Place";
    ASSERT_TRUE(camera.IsMoving()) << name << ": the Place move is not under way";
    wait();
    ASSERT_TRUE(camera.IsMovePutOff()) << name;
    EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, camera.Cursor()});
    LetTheViewSettle();
    EXPECT_FALSE(As<SubFormBuildingObjSub>(FormManager::GetInstance().GetTopForm()))
        << name << ": the list came after the tap, " << player.Describe();
    for (int key = 0; key < 3 && !Park().IsTopForm(); ++key) Press("escape");
  }
}


// The guide asks for a Toilet on a path, and tells the player to press Rotate until the arrow that marks where guests
// walk up to its door lies on the path. Done so at the end of a path, which a Toilet turns its back on as it comes, in
// either language, the Toilet opens onto the path: the guide names the button as the placing screen labels it, and the
// arrow stands on the square that the Toilet's guests queue on.
class ToiletDoorTest : public EditingStatesTest, public testing::WithParamInterface<const char*> {
 protected:
  ToiletDoorTest() : EditingStatesTest(GetParam()) {}

  static bool IsPath(const Location& cell) {
    const Entity* ground = GetMap().GetMapChip(cell);
    return ground && ground->Require<ChipComponent>().GetChipData().IsPassage();
  }
};

TEST_P(ToiletDoorTest, AToiletTurnedAsTheGuideSaysOpensOntoThePath) {
  const String rotate = LT(Define::BUILD_BUTTON_TEXTS[ButtonSystem::BUTTON_ID_ROTATE]);
  const String confirm = LT(Define::BUILD_BUTTON_TEXTS[ButtonSystem::BUTTON_ID_SELECT]);
  String lesson;
  for (const String& page : Data::Talk[Rows::Talk::kEventToiletAndBinRun_1].text) lesson = Concat(lesson, page, u" ");
  ASSERT_TRUE(lesson.Contains(Data::Facility[Rows::Facility::kToilet].Name())) << "not the lesson on the Toilet";
  EXPECT_TRUE(lesson.Contains(rotate)) << "the lesson does not say to turn the Toilet with " << rotate.ToUtf8() << ": "
                                       << lesson.ToUtf8();

  FacilityData& toilet = Require(Data::Chip[Rows::Chip::kToilet].GetFacilityData());
  const int buildTime = std::exchange(toilet.buildTime, 0);  // It stands at once, with its lines.
  const ScopeGuard restore([&] { toilet.buildTime = buildTime; });
  // A path along the row from (2, 2) to its end at (4, 2): the one square of path beside the end lies behind it.
  Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
  ConfirmAt(2, 2);
  ConfirmAt(4, 2);
  Press("escape");
  const Location end = At(4, 2);
  PointAt(4, 2);
  const ChipGroupData& group = Data::ChipGroup[Data::Chip[Rows::Chip::kSandstonePath].ChipGroupId()];
  const auto entry = std::ranges::find(group.chipIds, Rows::Chip::kToilet);
  ASSERT_NE(entry, group.chipIds.end());
  const Ref<SubFormBuildingObjSub> chooser = New<SubFormBuildingObjSub>(group.id, end);
  Park().Push(chooser);
  player.Frames(kPointing);
  const int index = static_cast<int>(entry - group.chipIds.begin());
  chooser->ListAt().SetSelectId(index);
  player.Frames(1);
  chooser->OnSelectedScrollList(index);
  player.Frames(kPointing);
  ASSERT_TRUE(chooser->FocusedButtonArea()) << "the Toilet is not waiting for Confirm";

  // The square beside the end on which the arrow is drawn: the one whose middle lies nearest the arrow's.
  std::optional<RectangleF> arrow;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.image.Get() == R::Game::ImgArrow00().Get()) arrow = drawn.box;
  };
  const ScopeGuard unobserve([] { drawnBoxObserver = nullptr; });
  const auto arrowCell = [&]() -> std::optional<Location> {
    arrow.reset();
    player.Frames(2);
    if (!arrow) return std::nullopt;
    const Camera& camera = Park().GetWorld().GetCamera();
    const PointF middle((arrow->left + arrow->right) / 2, (arrow->top + arrow->bottom) / 2);
    std::optional<Location> nearest;
    float nearestDistance = 0;
    for (const Direction side : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
      const Location cell = end + Direction::Offset::Of(side);
      const Point onView = camera.ToScreenPosition(MapChip::ToIsometricViewCenter(cell));
      const auto [x, y] = GameView::GetInstance().LocalTouchToScreen(onView.X, onView.Y);
      const float dx = static_cast<float>(x) - middle.X, dy = static_cast<float>(y) - middle.Y;
      if (!nearest || dx * dx + dy * dy < nearestDistance) nearest = cell, nearestDistance = dx * dx + dy * dy;
    }
    return nearest;
  };
  std::optional<Location> front = arrowCell();
  ASSERT_TRUE(front) << "no arrow by the Toilet";
  EXPECT_FALSE(IsPath(*front)) << "the Toilet comes facing the path already, which shows nothing";
  for (int turns = 0; turns < 4 && front && !IsPath(*front); ++turns) {
    player.Tap(rotate);
    player.Frames(kPointing);
    front = arrowCell();
  }
  ASSERT_TRUE(front && IsPath(*front)) << "the arrow never came onto the path";
  player.Tap(confirm);
  player.Frames(kPointing);

  const Entity* built = GetMap().GetBuilding(end);
  ASSERT_TRUE(built && built->Require<ChipComponent>().GetChipData().id == Rows::Chip::kToilet) << "not built";
  const QueueComponent& lines = built->Require<QueueComponent>();
  ASSERT_GT(lines.GetQueueNodeNum(), 0);
  const Location queue = MapChip::ToCellLocation(lines.GetQueuePosition(0, 0));
  EXPECT_EQ(queue, *front) << "the guests queue on (" << queue.Xi << ", " << queue.Yi << "), not where the arrow stood";
  EXPECT_TRUE(IsPath(queue)) << "the Toilet opens onto the grass";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ToiletDoorTest, testing::Values("en", "ja"));

// The Teacups carried by the hand over a line of stalls, along it, into the view's side and down and up to its ends, in
// a lying and a standing window, take their build row along: it moves to another place by them only where the one that
// it had will no longer do, and stays at the new one, rather than jumping from side to side as they go from cell to
// cell.
TEST_F(EditingStatesTest, TheTeacupsCarriedPastStallsTakeTheirRowAlongWithoutJumpingFromSideToSide) {
  constexpr int kStep = 3, kSteady = 12;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    player.Resize(size);
    Park().ChangeToBuildState(Rows::Chip::kSandstonePath);
    ConfirmAt(2, 7);
    ConfirmAt(14, 8);
    Press("escape");
    for (const Location& stall : {Location(3, 7), Location(5, 7), Location(7, 7), Location(9, 7), Location(11, 7),
                                  Location(13, 7), Location(8, 8), Location(10, 8), Location(12, 8), Location(14, 8)}) {
      if (GetMap().ExistsBuilding(At(stall.Xi, stall.Yi))) continue;
      Park().ChangeToBuildState(Rows::Chip::kDrinksStall);
      ConfirmAt(stall.Xi, stall.Yi);
      Press("escape");
    }
    player.Settle();
    PointAt(8, 4);
    Park().ChangeToBuildState(Rows::Chip::kTeacups);
    player.Frames(kPointing);

    const Camera& camera = Park().GetWorld().GetCamera();
    const Rect start = PlacedCells(Rows::Chip::kTeacups);
    const Point grip =
        camera.ToScreenPosition(MapChip::ToIsometricViewCenter(Location(start.Right() - 1, start.Bottom() - 1)));
    const auto [fromX, fromY] = GameView::GetInstance().LocalTouchToScreen(grip.X, grip.Y);
    auto& hand = static_cast<HeadlessWindow&>(Window::Current());
    float x = static_cast<float>(fromX), y = static_cast<float>(fromY);
    hand.MoveMouse(x, y);
    hand.Press(KeyCode::MouseLeft);
    player.Frames(3);
    // Where the row stands from the ride's front corner, frame by frame, as runs of frames in one place. A row that
    // slides a few units at a time, pressed against the view's top while the ride goes on under the bar along it and
    // the map steps on, stays in its place.
    constexpr int kSlide = 4;
    std::vector<std::pair<Point, int>> places;
    const auto carry = [&](const std::string& where, float byX, float byY, int steps) {
      for (int step = 0; step < steps; ++step) {
        x += byX, y += byY;
        hand.MoveMouse(x, y);
        player.Frames(1);
        const Ref<BuildState> build = As<BuildState>(Park().GetState());
        ASSERT_TRUE(build && build->IsDragging()) << where << ": the hand lost the ride";
        const List<Rect> row = build->ButtonAreas();
        ASSERT_FALSE(row.IsEmpty()) << where;
        Rect around = row.First();
        for (const Rect& area : row) around = Enclose(around, area);
        const Point cursor = camera.ToScreenPosition(build->GetCursorLocation());
        const Point at(around.X - cursor.X, around.Y - cursor.Y);
        const bool slid = !places.empty() && std::abs(at.X - places.back().first.X) <= kSlide &&
                          std::abs(at.Y - places.back().first.Y) <= kSlide;
        if (places.empty() || (places.back().first != at && !slid)) places.emplace_back(at, 0);
        if (slid) places.back().first = at;
        ++places.back().second;
      }
    };
    carry("over the stalls", 0, kStep, 60);
    carry("along them to the right", kStep, 0, 80);
    carry("along them to the left and into the view's side", -kStep, 0, 160);
    carry("down to the foot", 0, kStep, 80);
    carry("up to the top", 0, -kStep, 200);
    hand.Release(KeyCode::MouseLeft);
    player.Frames(kPointing);
    Press("escape");

    std::string runs;
    size_t shortest = 0;
    for (size_t place = 0; place < places.size(); ++place) {
      runs += "(" + std::to_string(places[place].first.X) + ", " + std::to_string(places[place].first.Y) + ") for " +
              std::to_string(places[place].second) + "; ";
      if (place > 0 && place + 1 < places.size() && (shortest == 0 || places[place].second < places[shortest].second))
        shortest = place;
    }
    if (shortest > 0) {
      EXPECT_GE(places[shortest].second, kSteady)
          << "the row went from place to place by the cursor, for so many frames at each: " << runs;
    }
  }
}

}  // namespace
}  // namespace merrow
