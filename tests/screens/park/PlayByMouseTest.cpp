#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

#include "R/Uisozai.h"
#include "Rows.h"
#include "framework/app/TouchComponent.h"
#include "framework/data/RecordStore.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CourseComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/PopupSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/Direction.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "platform/HeadlessWindow.h"
#include "playtest/Player.h"
#include "screens/park/BuildState.h"
#include "screens/park/GameForm.h"
#include "support/CursorMarks.h"
#include "support/Overlap.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

class PlayByMouseTest : public testing::Test {
 protected:
  // Two window pixels to a view unit.
  static constexpr PixelSize kWindow{852, 532};
  static constexpr float kMiddleX = 426, kMiddleY = 266;

  PlayByMouseTest() { Launch(); }

  void Launch() {
    player.reset();
    player.emplace(Player::Options{.size = kWindow});
  }
  static AppData& Park() { return AppData::GetInstance(); }
  static Map& GetMap() { return Park().GetWorld().GetMap(); }
  static Camera& GetCamera() { return Park().GetWorld().GetCamera(); }
  static Point PixelOf(const Location& cell) { return GetCamera().ToScreenPosition(cell) * 2; }
  template <class T>
  static T& System() {
    return Park().GetWorld().GetSystem<T>();
  }

  template <class... Where>
  void Click(Where... where) {
    player->Tap(where...);
    player->Frames(30);
  }
  // Drags an empty part of the map until the cell is about in the middle: right of the middle and low, below where a
  // carried ride's buttons and price stand beside it, and above the bar.
  void ScrollTo(const Location& cell) {
    constexpr float kFromX = 630, kFromY = 420;
    for (int drags = 0; drags < 20; ++drags) {
      player->Settle();
      const float dx = std::clamp(kMiddleX - PixelOf(cell).X, -120.f, 120.f);
      const float dy = std::clamp(kMiddleY - PixelOf(cell).Y, -80.f, 80.f);
      if (std::hypot(dx, dy) < 20) return;
      player->Drag(kFromX, kFromY, kFromX + dx, kFromY + dy);
    }
    FAIL() << "the map does not scroll there";
  }
  void ClickCell(const Location& cell) {
    ScrollTo(cell);
    Click(float(PixelOf(cell).X), float(PixelOf(cell).Y));
  }
  // A cell of the new park, near the gate, whose ground is of that chip and bears nothing.
  static std::optional<Location> FreeCellByTheGate(const std::function<bool(const ChipData&)>& ground) {
    constexpr int kReach = 8;
    const Location gate = MapChip::ToCellLocation(GetCamera().Cursor());
    for (int dx = -kReach; dx <= kReach; ++dx) {
      for (int dy = -kReach; dy <= kReach; ++dy) {
        const Location cell(gate.Xi + dx, gate.Yi + dy);
        const Entity* chip = GetMap().GetMapChip(cell);
        if (chip && ground(ChipRowOf(*chip)) && !GetMap().ExistsBuilding(cell)) return cell;
      }
    }
    return std::nullopt;
  }
  // A path of the new park, free for a stall.
  static std::optional<Location> FreePathByTheGate() {
    return FreeCellByTheGate([](const ChipData& ground) { return ground.IsPassage(); });
  }
  // While building, the marker stays in the middle of the view as the map is dragged beneath it. The park's first
  // build shows Confirm once its guide has come and been read.
  void ConfirmAt(const Location& cell) {
    ScrollTo(cell);
    player->WaitUntil("Confirm", [&] {
      player->Settle();
      return player->Sees(u"Confirm");
    });
    Click(String(u"Confirm"));
    player->Settle();
  }
  void LeaveEditing() {
    for (int i = 0; i < 3 && GameForm::GetInstance().CurrentState() != GameForm::STATE_MAIN; ++i)
      Click(String(u"Back"));
  }
  void OpenBuildList() {
    player->Settle();
    Click(825.f, 190.f);
    // The first visit comes with a talk.
    while (player->TopFormName() == "SubFormTalkSub") Click(kMiddleX, kMiddleY);
    player->WaitForForm("BuildAndResearchList");
  }
  void ClickFirstCell() { Click(300.f, 190.f); }
  // The height at which the text was drawn in the last frame, in window pixels; none when it was not.
  std::optional<float> HeightOf(const String& text) const {
    const auto& texts = player->Texts();
    const auto drawn = std::ranges::find_if(texts, [&](const Player::DrawnText& seen) { return seen.text == text; });
    return drawn == texts.end() ? std::optional<float>() : drawn->y;
  }

  // A rich park with cleared land around (40, 50), about to place the chip.
  ChipData& StartPlacing(int chipId) {
    player->NewPark();
    Park().AddMoney(50'000'000, RecordType::Fee);
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(Location(25, 35), Size(30, 30)))
      GetMap().DestroyMapChip(cell);
    GetCamera().SetCursor(MapChip::ToIsometricViewCenter(40, 50), true);
    GameForm::GetInstance().ChangeToBuildState(chipId);
    player->Frames(30);
    return Data::Chip[chipId];
  }
  void FinishWorks() {
    LeaveEditing();
    while (!System<ConstructionSystem>().Constructions().IsEmpty()) System<ConstructionSystem>().Update(0);
    player->Frames(30);
    player->Settle();
  }

  TempPlayerFolder folder;
  std::optional<Player> player;
};

TEST_F(PlayByMouseTest, FromTheTitleToTheSecondMorningAndBackAfterARestart) {
  player->NewPark(Player::Story::Told);
  const int64_t startingMoney = Park().GetMoney();

  ScrollTo({88, 57});
  OpenBuildList();
  Click(String(u"Facilities"));
  ClickFirstCell();
  Click(260.f, 330.f);
  ConfirmAt({86, 56});
  ConfirmAt({86, 55});
  LeaveEditing();
  EXPECT_TRUE(GetMap().ExistsMapChipOrBuilding(Data::Chip[Rows::Chip::kSandstonePath], {86, 55}));
  EXPECT_EQ(startingMoney - Park().GetMoney(), 2 * Data::Chip[Rows::Chip::kSandstonePath].CalcBuildCost());

  OpenBuildList();
  ClickFirstCell();
  Click(String(u"Build"));
  ConfirmAt({85, 57});
  ASSERT_TRUE(System<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups));

  player->Until(9);
  ClickCell({94, 56});
  Click(String(u"Place"));
  for (int clicks = 0; clicks < 5 && !GetMap().ExistsBuilding({94, 56}); ++clicks) {
    player->Sees(u"Confirm") ? Click(String(u"Confirm")) : Click(470.f, 330.f);
  }
  ASSERT_TRUE(GetMap().ExistsBuilding({94, 56})) << player->Describe();

  player->Until(11);
  player->Wheel(-3);
  EXPECT_LT(GetCamera().Scale(), 100);

  player->Until(17);
  EXPECT_GT(BalanceRecordManager::GetIncome(RecordPeriod::Daily, RecordType::Fee), 0);
  EXPECT_GT(BalanceRecordManager::GetIncome(RecordPeriod::Daily, RecordType::Attraction), 0);
  EXPECT_GT(
      Require(GetMap().GetBuilding({94, 56})).Require<ChipComponent>().GetChipData().GetFacilityData()->TotalUseCount,
      0);
  player->Days(1);
  player->Until(9);
  player->Save();
  const int64_t money = Park().GetMoney();

  Launch();
  player->ContinuePark();
  EXPECT_EQ(Park().GetSeason(), AppData::SEASON_SUMMER);
  EXPECT_EQ(Park().GetHour(), 9);
  EXPECT_NEAR(Park().GetMoney(), money, 5000);
  EXPECT_TRUE(System<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups));
}

// The first notch of the wheel over a new park's first view zooms it by a step that the eye can tell, either way.
// The guide's first path starts where its opening looked, on the lawn beside the old path, and runs any way from
// there. The ride that it asks for next comes up where the guide then looks, in the middle of the view: on open lawn
// that touches a path and bears none, so that one Confirm builds it and takes no path away.
TEST_F(PlayByMouseTest, TheGuidesFirstRideComesUpBesideThePathsAndOnNone) {
  const struct {
    const char* way;
    Location step;
  } kFirstPaths[] = {{"away from the old path", {0, -3}}, {"along the old path", {-3, 0}}, {"towards the gate", {1, 0}}};
  const auto isPath = [](const Location& cell) {
    const Entity* ground = GetMap().GetMapChip(cell);
    return ground && ChipRowOf(*ground).IsPassage();
  };
  const auto building = [] { return As<BuildState>(GameForm::GetInstance().GetState()); };
  const auto waitForTheView = [&] {
    for (int frames = 0; GetCamera().IsMoving() || !player->IsInPark(); frames += 30) {
      ASSERT_LT(frames, 900) << "the view never came to rest";
      player->Frames(30);
      player->Settle();
    }
  };
  for (const auto& [way, step] : kFirstPaths) {
    SCOPED_TRACE(way);
    Launch();
    player->NewPark(Player::Story::Told);
    waitForTheView();
    OpenBuildList();
    Click(String(u"Facilities"));
    ClickFirstCell();
    Click(260.f, 330.f);
    ASSERT_TRUE(building());
    const Location start = building()->GetCursorLocation();
    ConfirmAt(start);
    ConfirmAt(start + step);
    LeaveEditing();
    ASSERT_TRUE(isPath(start) && isPath(start + step));
    // The guide praises the path, looks away and asks for the ride.
    for (int lessons = 0; lessons < 3; ++lessons) {
      player->Frames(60);
      waitForTheView();
    }
    const int paths = GetMap().CountChipEntitiesByType(ChipType::Passage);

    OpenBuildList();
    ClickFirstCell();
    Click(String(u"Build"));
    ASSERT_TRUE(building()) << player->Describe();
    const BuildPlan& ride = building()->Plan();
    ASSERT_EQ(ride.CurrentChipData().id, Rows::Chip::kTeacups);
    ASSERT_FALSE(ride.Selections().IsEmpty());
    bool besideAPath = false;
    for (const BuildPlan::Selection& selection : ride.Selections()) {
      const Location& cell = selection.Location;
      EXPECT_TRUE(selection.CanPlace) << "the ride may not stand on " << cell.Xi << ", " << cell.Yi;
      EXPECT_FALSE(isPath(cell)) << "the ride comes up on the path at " << cell.Xi << ", " << cell.Yi;
      besideAPath |= std::ranges::any_of(Direction::Offset::FourWays,
                                         [&](const Location& toward) { return isPath(cell + toward); });
    }
    EXPECT_TRUE(besideAPath) << "the ride comes up away from every path";
    Click(String(u"Confirm"));
    player->Settle();
    EXPECT_TRUE(System<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups));
    EXPECT_EQ(GetMap().CountChipEntitiesByType(ChipType::Passage), paths);
  }
}

TEST_F(PlayByMouseTest, OneNotchOfTheWheelFromTheFirstViewZoomsItBySeveralPercentEitherWay) {
  constexpr int kLeastSeenStep = 8;  // Percent of the scale.
  for (const int notches : {-1, 1}) {
    Launch();
    player->NewPark();
    for (int frames = 0; frames < 300 && GetCamera().IsMoving(); ++frames) player->Frames(1);
    ASSERT_EQ(GetCamera().Scale(), 100);
    player->Wheel(notches);
    player->Frames(30);
    EXPECT_GE(std::abs(GetCamera().Scale() - 100), kLeastSeenStep) << "a notch " << (notches < 0 ? "down" : "up");
  }
}

// Notches out in a row, each within the pinch of the one before, go on zooming out until the least scale, however
// narrow or tall the window: the made-up fingers start apart by a share of its width, as the step is.
TEST_F(PlayByMouseTest, NotchesOutInARowEachZoomFurtherOutAtEveryWindowSize) {
  constexpr int kNotches = 10;
  for (const PixelSize size : {PixelSize{240, 400}, PixelSize{640, 400}, PixelSize{1280, 800}, PixelSize{800, 1280}}) {
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    player.reset();
    player.emplace(Player::Options{.size = size});
    player->NewPark();
    for (int frames = 0; frames < 300 && GetCamera().IsMoving(); ++frames) player->Frames(1);
    ASSERT_EQ(GetCamera().Scale(), 100) << where;
    for (int notch = 1; notch <= kNotches; ++notch) {
      const int before = GetCamera().Scale();
      player->Wheel(-1);
      if (before == GetCamera().GetScaleMin()) break;
      EXPECT_LT(GetCamera().Scale(), before) << where << ", notch " << notch;
    }
    EXPECT_EQ(GetCamera().Scale(), GetCamera().GetScaleMin()) << where;
  }
}

// News over the park, such as the first guest's, waits for a click anywhere. A click beside it on a button of the park
// closes the news and presses the button; one beside it on a path of the map only closes it, and picks nothing. A
// click on the news itself only closes it, though the map lies under it.
TEST_F(PlayByMouseTest, AClickBesideTheNewsPressesTheButtonThereButPicksNoPath) {
  player->NewPark();
  const auto showNews = [&] {
    ParkHost::Current().ShowToast(u"Our first guest!", 0);
    player->WaitForForm("Toast");
  };
  const std::optional<Location> path = FreePathByTheGate();
  ASSERT_TRUE(path) << "no path by the gate";
  ClickCell(*path);
  ASSERT_TRUE(System<ButtonSystem>().IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << player->Describe();
  const auto place = std::ranges::find_if(player->Texts(), [](const auto& drawn) { return drawn.text == u"Place"; });
  ASSERT_NE(place, player->Texts().end());
  const float placeX = place->x, placeY = place->y;

  showNews();
  Click(placeX, placeY);
  EXPECT_NE(player->TopFormName().find("BuildingObj"), std::string::npos) << player->Describe();

  Click(String(u"Back"));
  player->Settle();
  ASSERT_FALSE(System<ButtonSystem>().IsRowShown());
  // The park's opening, which comes over it by itself, picks nothing on the map while it plays.
  for (int frames = 0; frames < 600 && ParkHost::Current().IsOpeningShown(); ++frames) player->Frames(1);
  ASSERT_FALSE(ParkHost::Current().IsOpeningShown());
  // The path is dragged from the middle of the view up to above where the news stands.
  constexpr float kFromX = 630, kFromY = 420, kUp = 136;
  ScrollTo(*path);
  player->Drag(kFromX, kFromY, kFromX, kFromY - kUp);
  player->Settle();
  showNews();
  int top = kWindow.height;
  const Ref<LayoutForm> news = As<LayoutForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(news) << player->Describe();
  for (const ElementNode* node : news->Elements()) {
    if (node->bounds) top = std::min(top, 2 * node->bounds->y);
  }
  // Above the strip of the news and the face over it, and below the bar at the top.
  constexpr int kMargin = 16, kTopBar = 90;
  const Point above = PixelOf(*path);
  ASSERT_LT(above.Y, top - kMargin) << "the path is not above the news";
  ASSERT_GT(above.Y, kTopBar) << "the path is under the bar at the top";
  const Point marker = GetCamera().Cursor();
  Click(float(above.X), float(above.Y));
  EXPECT_EQ(player->TopFormName(), "GameForm");
  EXPECT_FALSE(System<ButtonSystem>().IsRowShown())
      << "the click that closed the news also picked the path above it, " << player->Describe();
  EXPECT_TRUE(GetCamera().Cursor().X == marker.X && GetCamera().Cursor().Y == marker.Y)
      << "the click that closed the news moved the marker";

  const Point picked = GetCamera().Cursor();
  showNews();
  Click(kMiddleX, kMiddleY);
  EXPECT_EQ(player->TopFormName(), "GameForm");
  EXPECT_FALSE(System<ButtonSystem>().IsRowShown()) << "the click on the news picked what lies under it";
  EXPECT_TRUE(GetCamera().Cursor().X == picked.X && GetCamera().Cursor().Y == picked.Y)
      << "the click on the news moved the marker";
}

// A picked path's name keeps clear of the notices that come in at the top left while it shows, however far down their
// stack reaches: a notice that came as a path was picked stood over the path's name.
TEST_F(PlayByMouseTest, APickedCellsNameStandsClearOfTheNotices) {
  constexpr int kNotices = 7, kMostFrames = 200;
  player->NewPark();
  const std::optional<Location> path = FreePathByTheGate();
  ASSERT_TRUE(path) << "no path by the gate";
  ClickCell(*path);
  ASSERT_TRUE(System<ButtonSystem>().IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << player->Describe();
  const String name = Data::Chip[System<ButtonSystem>().OrderedButtons().First().ChipDataId].Name();
  const PopupSystem& notices = System<PopupSystem>();
  for (int i = 0; i < kNotices; ++i) PopupSystem::AddPopup(Concat(u"A guest has a wish ", i + 1));
  const String plate = R::Uisozai::ImgPopup00()->GetFullName();
  int platesBesideTheName = 0;
  for (int frame = 0; frame < kMostFrames && !HasFailure(); ++frame) {
    std::vector<RectangleF> plates, fills;
    std::optional<RectangleF> words;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      if (drawn.kind == velmo::DrawnBox::Kind::Picture && drawn.name == plate) plates.push_back(drawn.box);
      if (drawn.kind == velmo::DrawnBox::Kind::Fill) fills.push_back(drawn.box);
      if (drawn.kind == velmo::DrawnBox::Kind::Text && drawn.name == name) words = drawn.box;
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player->Frames(1);
    ASSERT_TRUE(words) << "frame " << frame << ": the name is not drawn, " << player->Describe();
    // The name's plate is the least fill that holds its words.
    std::optional<RectangleF> named;
    for (const RectangleF& fill : fills) {
      const bool holds = fill.left <= words->left && words->right <= fill.right && fill.top <= words->top &&
                         words->bottom <= fill.bottom;
      if (holds && (!named || fill.Width() * fill.Height() < named->Width() * named->Height())) named = fill;
    }
    ASSERT_TRUE(named) << "frame " << frame << ": the name has no plate";
    for (const RectangleF& notice : plates) {
      platesBesideTheName += notice.top < named->bottom && named->top < notice.bottom;
      EXPECT_FALSE(Overlap(notice, *named)) << "frame " << frame << ": a notice at " << notice.left << ", "
                                            << notice.top << " over the name at " << named->left << ", " << named->top;
    }
  }
  EXPECT_GT(platesBesideTheName, 0) << "the notices never came down to the name";
  ASSERT_FALSE(notices.Popups().IsEmpty());
}

// A press that began on a talk belongs to it: when the talk ends before the button is let go, as a script ends it, the
// release chooses nothing on the map that comes back beneath.
TEST_F(PlayByMouseTest, APressOnATalkThatEndsBeforeItIsLetGoChoosesNothingOnTheMap) {
  player->NewPark();
  const std::optional<Location> path = FreePathByTheGate();
  ASSERT_TRUE(path) << "no path by the gate";
  ClickCell(*path);
  ASSERT_TRUE(System<ButtonSystem>().IsRowShown()) << "a click on the path shows no row, " << player->Describe();
  player->Key("escape");
  player->Frames(30);
  ASSERT_FALSE(System<ButtonSystem>().IsRowShown());

  auto& hand = static_cast<HeadlessWindow&>(Window::Current());
  const Point at = PixelOf(*path);
  hand.MoveMouse(static_cast<float>(at.X), static_cast<float>(at.Y));
  for (const int framesHeldAfter : {0, 1, 5}) {
    SCOPED_TRACE("held " + std::to_string(framesHeldAfter) + " frames after the talk ended");
    const Ref<FormBase> talk = ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true);
    // Past the moment in which a talk that has just come takes no touch.
    player->Frames(30);
    hand.Press(KeyCode::MouseLeft);
    player->Frames(2);
    FormManager::GetInstance().Pop(talk);
    player->Frames(framesHeldAfter);
    hand.Release(KeyCode::MouseLeft);
    player->Frames(10);
    EXPECT_EQ(player->TopFormName(), "GameForm");
    EXPECT_FALSE(System<ButtonSystem>().IsRowShown()) << "the release chose the cell beneath";
    player->Settle();
  }
}

// The key focus on a cell's row of buttons frames the whole face of its button, whose label lies across the face's
// foot: a frame that ended at the label's foot ran across the label as it breathed in.
TEST_F(PlayByMouseTest, TheFocusOnACellsButtonsFramesTheWholeFaceAndItsLabel) {
  player->NewPark();
  const std::optional<Location> path = FreePathByTheGate();
  ASSERT_TRUE(path) << "no path by the gate";
  ClickCell(*path);
  const ButtonSystem& buttons = System<ButtonSystem>();
  ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE)) << player->Describe();
  const std::optional<Rect> focused = buttons.FocusedArea();
  const Ref<TouchComponent> face =
      GameView::GetInstance().GetComponent(GameView::ID_BUTTON, ButtonSystem::BUTTON_ID_PLACE);
  ASSERT_TRUE(focused && face);
  EXPECT_LE(focused->Y, face->y);
  EXPECT_GE(focused->Bottom(), face->y + face->height) << "the frame ends above the foot of the face";
}

// With the mouse the system's own pointer shows where the player points, so a click on the map frames the cell that
// it chose and draws no second pointer there; at the keys, which move the cursor, the hand points it out.
TEST_F(PlayByMouseTest, AClickFramesTheCellWithoutAHandWhichComesBackWithTheArrowKeys) {
  player->NewPark();
  const std::optional<Location> lawn =
      FreeCellByTheGate([](const ChipData& ground) { return ground.id == Rows::Chip::kLawn; });
  ASSERT_TRUE(lawn) << "no lawn by the gate";
  ClickCell(*lawn);
  ASSERT_EQ(MapChip::ToCellLocation(GetCamera().Cursor()), *lawn) << "the click left the cursor elsewhere";
  EXPECT_FALSE(System<ButtonSystem>().IsRowShown()) << "plain lawn offers nothing";
  CursorMarks marks = CursorMarks::Drawn();
  EXPECT_TRUE(marks.framed);
  EXPECT_FALSE(marks.pointed) << "a hand stands on the clicked cell beside the mouse pointer";

  player->Key("right");
  marks = CursorMarks::Drawn();
  EXPECT_TRUE(marks.framed);
  EXPECT_TRUE(marks.pointed) << "the keys move a cursor that nothing points out";

  ClickCell(*lawn);
  EXPECT_FALSE(CursorMarks::Drawn().pointed) << "the hand stays once the mouse is back";
}

// A click anywhere inside a cell's diamond, near its corners as in its middle, picks that cell and no neighbour, at
// every zoom of a portrait window, where a placed ride leaves the view zoomed out and the cells small, and at the
// zooms either side of it.
TEST_F(PlayByMouseTest, AClickPicksTheCellDrawnUnderThePointerAtEveryZoomOfAPortraitWindow) {
  // How far from the diamond's middle towards each corner the clicks go.
  constexpr float kTowardsCorner = 0.7f;
  player->NewPark();
  player->Resize({720, 1280});
  player->Settle();
  const std::optional<Location> lawn =
      FreeCellByTheGate([](const ChipData& ground) { return ground.id == Rows::Chip::kLawn; });
  ASSERT_TRUE(lawn) << "no lawn by the gate";
  Camera& camera = GetCamera();
  GameView& view = GameView::GetInstance();
  const auto toWindow = [&](const Location& corner) {
    const Point at = camera.ToScreenPosition(MapChip::ToIsometricView(corner));
    const auto [x, y] = view.LocalTouchToScreen(at.X, at.Y);
    return PointF(static_cast<float>(x), static_cast<float>(y));
  };
  for (const int zoom : {camera.GetScaleMin(), 72, 100, camera.GetScaleMax()}) {
    camera.SetScale(zoom);
    camera.SetCursor(MapChip::ToIsometricViewCenter(*lawn), true);
    player->Frames(30);
    const PointF top = toWindow(*lawn), right = toWindow(Location(lawn->Xi + 1, lawn->Yi)),
                 bottom = toWindow(Location(lawn->Xi + 1, lawn->Yi + 1)), left = toWindow(Location(lawn->Xi, lawn->Yi + 1));
    const PointF middle((top.X + bottom.X) / 2, (top.Y + bottom.Y) / 2);
    const auto towards = [&](const PointF& corner) {
      return PointF(middle.X + (corner.X - middle.X) * kTowardsCorner, middle.Y + (corner.Y - middle.Y) * kTowardsCorner);
    };
    for (const PointF& aim : {middle, towards(top), towards(right), towards(bottom), towards(left)}) {
      // Each click starts from the cell in the middle of the view.
      camera.SetCursor(MapChip::ToIsometricViewCenter(*lawn), true);
      player->Frames(30);
      Click(aim.X, aim.Y);
      EXPECT_EQ(MapChip::ToCellLocation(camera.Cursor()), *lawn)
          << "at zoom " << zoom << " (a cell " << right.X - left.X << " pixels wide), the click at " << aim.X << ","
          << aim.Y << " picked another cell";
    }
  }
}

// The outline round a chosen stall lies among the map's pictures, just in front of the stall: a guest at its counter,
// nearer, covers the outline as it covers the stall, rather than the outline crossing the guest's head. Over bare
// ground it still lies over the whole map.
TEST_F(PlayByMouseTest, TheOutlineRoundAChosenStallLiesBehindTheGuestsBeforeIt) {
  player->NewPark();
  const std::optional<Location> path = FreePathByTheGate();
  const std::optional<Location> lawn =
      FreeCellByTheGate([](const ChipData& ground) { return ground.id == Rows::Chip::kLawn; });
  ASSERT_TRUE(path && lawn) << "no free path or lawn by the gate";
  GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kDrinksStall], *path, 0, 1, Map::BuildFlags::None);
  FinishWorks();

  ClickCell(*path);
  ASSERT_EQ(MapChip::ToCellLocation(GetCamera().Cursor()), *path) << "the click chose another cell";
  const CursorMarks onStall = CursorMarks::Drawn();
  ASSERT_TRUE(onStall.framed);
  const float stall = static_cast<float>(Require(GetMap().GetBuilding(*path)).Require<ChipComponent>().GetDepth());
  EXPECT_EQ(onStall.frameLayer, 0) << "the outline is drawn over the whole map";
  EXPECT_GT(onStall.frameDepth, stall) << "the stall hides its own outline";
  for (const Location& before : {Location(path->Xi + 1, path->Yi), Location(path->Xi, path->Yi + 1)}) {
    EXPECT_LT(onStall.frameDepth, MapChip::CalcDepth(MapChip::ToIsometricViewCenter(before)))
        << "the outline crosses a guest in front of the stall, on " << before.ToString();
  }

  ClickCell(*lawn);
  ASSERT_EQ(MapChip::ToCellLocation(GetCamera().Cursor()), *lawn) << "the click chose another cell";
  const CursorMarks onLawn = CursorMarks::Drawn();
  EXPECT_TRUE(onLawn.framed);
  EXPECT_EQ(onLawn.frameLayer, CursorMarks::kLayerOverTheMap);
}

// A save asked for as soon as the welcome has closed still happens, though the first tap may come too early.
TEST_F(PlayByMouseTest, AParkIsSavedRightAfterItsWelcome) {
  player->NewPark(Player::Story::Told);
  player->Save();
  EXPECT_TRUE(Park().SaveDataExists(AppData::currentSaveSlot_));
}

// The card that says the park is saved closes on a click anywhere, also where its window's margins do not reach on a
// view wider than the phone's: on the Save key's own place, under the resting mouse, over the clock and the side
// buttons.
TEST_F(PlayByMouseTest, TheSavedCardClosesOnAClickAnywhere) {
  struct Spot {
    const char* what;
    float x, y;
  };
  constexpr std::array<Spot, 3> kSpots{{{"the Save key", 40, 502}, {"the clock", 30, 30}, {"the side buttons", 830, 200}}};
  player->NewPark();
  for (const Spot& spot : kSpots) {
    player->Settle();
    Click(String(u"Save"));
    ASSERT_TRUE(player->Sees(u"Your park is saved!")) << player->Describe();
    Click(spot.x, spot.y);
    EXPECT_FALSE(player->Sees(u"Your park is saved!")) << "a click on " << spot.what << " left the card";
    EXPECT_TRUE(player->IsInPark()) << spot.what << ": " << player->Describe();
  }
}

TEST_F(PlayByMouseTest, AFailedSaveSaysSoAndKeepsTheOneBefore) {
  player->NewPark();
  player->Save();
  const int64_t savedMoney = Park().GetMoney();
  Park().AddMoney(123, RecordType::Fee);

  // A file in the folder's place makes every write fail, whoever runs the test.
  const std::filesystem::path aside = folder.Path().string() + "-aside";
  std::filesystem::rename(folder.Path(), aside);
  std::ofstream{folder.Path()};
  Click(String(u"Save"));
  EXPECT_TRUE(player->Sees(u"could not be saved"));
  std::filesystem::remove(folder.Path());
  std::filesystem::rename(aside, folder.Path());

  Launch();
  player->ContinuePark();
  EXPECT_EQ(Park().GetMoney(), savedMoney);
}

// The bar at the bottom of the screen would hide the button and the price under a path dragged down to it.
TEST_F(PlayByMouseTest, APathLaidLowKeepsItsConfirmButtonAboveTheBar) {
  constexpr float kBottomRow = kWindow.height - 12;
  constexpr float kPriceRoom = 2 * 40;  // Window pixels between the button's label and the bar's first line.
  StartPlacing(Rows::Chip::kSandstonePath);
  player->Settle();
  player->Drag(kMiddleX, kMiddleY, kMiddleX, kBottomRow);
  player->Frames(5);

  const std::optional<float> confirm = HeightOf(String(u"Confirm")), explain = HeightOf(String(u"Build from where?"));
  ASSERT_TRUE(confirm && explain) << player->Describe();
  EXPECT_LT(*confirm, *explain - kPriceRoom);
  Click(String(u"Confirm"));
  EXPECT_TRUE(player->Sees(u"Build up to where?")) << player->Describe();
}

// The cursor leaves the middle of the view only past the bottom of the map, where the view stops and the keys take the
// cursor on down to the edge of the window. With no price under it, the remove button rises only as far as it must.
TEST_F(PlayByMouseTest, ARemoveButtonLowOnTheScreenStopsJustAboveTheBar) {
  constexpr float kLabelToBar = 2 * 30;  // At most, in window pixels, from the button's label to the bar's first line.
  player->NewPark();
  GameForm::GetInstance().ChangeState(GameForm::STATE_DESTRUCT);
  player->Frames(30);
  const Point middle = GetCamera().Cursor();
  GetCamera().SetCursor(middle.X, middle.Y + 10'000, true);
  player->Frames(5);

  const std::optional<float> remove = HeightOf(String(u"Confirm"));
  const std::optional<float> explain = HeightOf(String(u"What shall we remove?"));
  ASSERT_TRUE(remove && explain) << player->Describe();
  ASSERT_GT(PixelOf(MapChip::ToCellLocation(GetCamera().Cursor())).Y, *explain) << "the cursor is under the bar";
  EXPECT_LT(*remove, *explain);
  EXPECT_GT(*remove, *explain - kLabelToBar);
}

TEST_F(PlayByMouseTest, ARideIsTurnedBeforeItIsPlaced) {
  StartPlacing(Rows::Chip::kTeacups);
  Click(String(u"Entrance"));
  ConfirmAt({40, 50});
  EXPECT_EQ(Require(System<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups)).GetDirection(),
            Direction::Down);
}

TEST_F(PlayByMouseTest, ARideIsRefusedMovedAndDemolished) {
  const ChipData& teacups = StartPlacing(Rows::Chip::kTeacups);
  const auto ride = [&] { return System<AttractionSystem>().TryFindByChipDataId(teacups.id); };
  ConfirmAt({27, 50});
  EXPECT_FALSE(ride()) << "partly on wild land";
  const int64_t money = Park().GetMoney();
  Park().SubMoney(money, RecordType::Construction);
  ConfirmAt({34, 50});
  EXPECT_FALSE(ride()) << "without money";
  Park().AddMoney(money, RecordType::Fee);
  ConfirmAt({34, 50});
  FinishWorks();

  ASSERT_EQ(Require(ride()).BottomRightLoc(), Location(34, 50));
  player->Until(9);  // The map takes no clicks during the opening ceremony.
  ClickCell({32, 48});
  Click(String(u"Move"));
  ConfirmAt({42, 50});
  FinishWorks();
  EXPECT_EQ(Require(ride()).BottomRightLoc(), Location(42, 50));

  OpenBuildList();
  Click(String(u"Facilities"));
  for (int clicks = 0; clicks < 2 && player->TopFormName() != "GameForm"; ++clicks) Click(300.f, 300.f);
  ConfirmAt({40, 48});
  EXPECT_FALSE(ride());
}

TEST_F(PlayByMouseTest, ARideIsFeaturedFromTheMapOnlyWithATicketAndThenUnfeatured) {
  const ChipData& teacups = StartPlacing(Rows::Chip::kTeacups);
  ConfirmAt({40, 50});
  FinishWorks();
  const AttractionData& ride = *teacups.GetAttractionData();
  const auto feature = [&] {
    ClickCell({38, 48});
    Click(String(u"Feature"));
  };
  player->Until(9);
  Park().AddRecommendTicket(-Park().GetRecommendTicket());
  feature();
  EXPECT_EQ(player->TopFormName(), "GameForm") << "no ticket, no question";
  EXPECT_FALSE(ride.IsRecommended());

  Park().AddRecommendTicket(1);
  feature();
  ASSERT_NE(player->TopFormName().find("RecommendConfirmation"), std::string::npos) << player->Describe();
  Click(String(u"Recommend"));
  EXPECT_TRUE(ride.IsRecommended());
  EXPECT_EQ(Park().GetRecommendTicket(), 0);

  feature();
  Click(String(u"Yes"));
  EXPECT_FALSE(ride.IsRecommended());
  EXPECT_EQ(Park().GetRecommendTicket(), 0);
}

TEST_F(PlayByMouseTest, ADamagedSlotLeavesTheOthersPlayable) {
  player->NewPark();
  player->Save();
  RecordStore::WriteRecord(RS_SYSTEM, AppData::GetSaveRecordId(1), Bytes{1, 2, 3});
  Park().SetSaveDataExists(1, true);
  player->Save();

  Launch();
  player->ContinuePark();
  EXPECT_TRUE(Park().SaveDataExists(1));
  EXPECT_EQ(AppData::currentSaveSlot_, 0);
}

TEST_F(PlayByMouseTest, ACourseIsLaidRaisedAndLowered) {
  ChipData& coaster = StartPlacing(Rows::Chip::kRollerCoaster);
  ConfirmAt({40, 50});
  FinishWorks();
  const CourseComponent& course = Require(System<CourseSystem>().FindByChipDataId(coaster.id));

  GameForm::GetInstance().ChangeToBuildState(coaster.id);
  const int64_t before = Park().GetMoney();
  for (const Location& cell : List(course.GroundLocations())) {
    ScrollTo(cell);
    if (player->Sees(u"Raise")) Click(String(u"Raise"));
    if (Park().GetMoney() != before) break;
  }
  EXPECT_LT(Park().GetMoney(), before) << player->Describe();
  const int64_t raised = Park().GetMoney();
  Click(String(u"Lower"));
  EXPECT_EQ(Park().GetMoney(), raised);
}

TEST_F(PlayByMouseTest, AZoneIsLaidAndGrowsOnlyFromItsStock) {
  ChipData& garden = StartPlacing(Rows::Chip::kFlowerGarden);
  ConfirmAt({40, 50});
  FinishWorks();
  const int laid = GetMap().CountChipEntitiesByDataId(garden.id);
  ASSERT_GT(laid, 0);

  const auto extendWith = [&](int stock) {
    garden.GetFacilityData()->Stock = stock;
    GameForm::GetInstance().ChangeToBuildState(garden.id);
    ConfirmAt({40, 49});
    ConfirmAt({42, 46});
    FinishWorks();
    return GetMap().CountChipEntitiesByDataId(garden.id) - laid;
  };
  EXPECT_EQ(extendWith(7), 0);
  EXPECT_EQ(extendWith(8), 8);
  EXPECT_EQ(garden.Stock(), 0);
}

TEST_F(PlayByMouseTest, AWorkerIsCalledAndClearsWildLand) {
  player->NewPark();
  Location wild(85, 57);
  while (!GetMap().ExistsMapChipOrBuilding(ChipType::Undeveloped, wild)) --wild.Xi;
  ScrollTo(wild);
  Click(800.f, 440.f);
  Click(String(u"Free"));
  Click(String(u"Develop Land"));
  ConfirmAt(wild);
  player->Days(1);
  EXPECT_FALSE(GetMap().ExistsMapChipOrBuilding(ChipType::Undeveloped, wild));
}

}  // namespace
}  // namespace merrow
