/*
 * Drives the staff screens as a player would, with taps, keys, wheel and drags, and then checks
 * the outcome in the park's own state: who lives in which house, the money, and the recruiting
 * state. The base fixture builds staff houses and fixes who can apply, and the parameterized
 * fixture on top of it adds or removes houses so that one test body covers long and empty lists.
 * Screens open through talks and transitions, so the helpers wait for a named screen before a test
 * acts on it. The layout tests instead watch the boxes drawn in a single frame and measure the
 * gaps between them.
 */
#include <gtest/gtest.h>

#include "R/Icon.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/ResourceManager.h"
#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/ScriptCodes.h"
#include "park/systems/StaffSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/StaffData.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "screens/park/CameraController.h"
#include "screens/park/GameForm.h"
#include "screens/staff/SubFormStaffEffectSub.h"
#include "screens/staff/SubFormStaffInfoSub.h"
#include "support/Overlap.h"
#include "support/ScreenFixture.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

using RecruitState = ParkHost::RecruitState;

TEST(RecruitmentTest, LateAdvertsWaitPastClosingTime) {
  // The two afternoon times share one result, while the later ones differ, so the time of day
  // matters only in part of the table. Each row has its own hour, which is why the hour alone
  // identifies a failing case.
  const struct {
    int hour, minute, expected;
  } cases[] = {{14, 30, 50}, {17, 59, 50}, {19, 0, 155}, {21, 59, 94}, {23, 50, 30}};
  for (const auto& [hour, minute, expected] : cases) EXPECT_EQ(RecruitBaseMinutes(hour, minute, 21), expected) << hour;
}

class StaffScreensTest : public ScreenFixture {
 protected:
  // The Guide is the one member left with a frequency above zero, so the tests can count on the
  // Guide applying, and a test that sets this frequency to 0 as well has no applicants at all. A
  // test that needs more candidates must raise their frequencies itself.
  StaffScreensTest() {
    for (const int x : {90, 92}) {
      World::Current().GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kStaffHouse], Location(x, 53), 0,
                                                Direction::Right, Map::BuildFlags::SkipConstruction);
    }
    // Must follow the building above, since the tests index this list. It is filled once, so
    // houses built or destroyed later do not change it; call ListStaffHouses again for a current
    // count.
    houses_ = ListStaffHouses();
    for (StaffData& staff : Data::Staff) staff.frequency = 0;
    Guide().frequency = 100;
    Guide().GetCharaData()->Find(false);
  }

  static AppData& Park() { return AppData::GetInstance(); }
  static StaffData& Guide() { return Data::Staff[Rows::Staff::kGuide]; }
  static StaffData& Cook() { return Data::Staff[Rows::Staff::kCook]; }
  static String Name(const StaffData& staff) { return staff.GetCharaData()->Name(); }
  static RecruitState State() { return ParkHost::Current().GetRecruitState(); }

  void House(int index, const StaffData& staff) {
    World::Current().GetSystem<StaffSystem>().AddStaffToHouse(*houses_[index], &staff);
  }
  // The first tap selects a row, and the second chooses it.
  void Choose(const String& text) {
    Tap(text);
    Tap(text);
  }
  // Hears the talks out until that screen comes.
  void GoOnTo(const std::string& name) {
    for (int presses = 0; presses < 30 && !IsOnTop(name); ++presses) IsOnTop("Talk") ? Press("enter") : AwaitScreen();
    ASSERT_TRUE(IsOnTop(name)) << player_.TopFormName();
    AwaitScreen();
  }

  List<Ref<Entity>> houses_;
};

TEST_F(StaffScreensTest, AnAdvertBringsAnApplicantWhoIsHiredForTheFee) {
  ParkHost::Current().StartRecruiting(*houses_[1]);
  GoOnTo("RecruitConfirmation");
  Tap(LT(u"募集する"));
  player_.Settle();
  ASSERT_EQ(State(), RecruitState::Recruit);
  // The advert was started for the other house, so asking about this one must give -1, which
  // stands for no wait.
  EXPECT_EQ(GetRecruitWait(SerialNumberOf(*houses_[0])), -1);

  // Time is advanced by one frame per check, and screens are settled only while the state is still
  // short of Contract, so the wait stops as soon as the applicants are there.
  player_.WaitUntil("the applicants", [&] {
    player_.Frames(1);
    if (State() != RecruitState::Contract) player_.Settle();
    return State() == RecruitState::Contract;
  });
  AwaitScreen();
  GoOnTo("StaffHouseList");
  // Read only now, after the advert, so that the difference checked below is the hiring fee and
  // nothing earlier.
  const int64_t money = Park().GetMoney();
  Tap(u"Vacant");
  GoOnTo("StaffSelect");
  Choose(Name(Guide()));
  Tap(u"Hire");
  GoOnTo("StaffHouseList");
  EXPECT_EQ(StaffOf(*houses_[1]), &Guide());
  EXPECT_EQ(Park().GetMoney(), money - Guide().ContractMoney());

  // Leaving the house list asks first. No keeps the applicants waiting in Contract, and Yes gives
  // them up, which frees recruiting again.
  Press("escape");
  Tap(u"No");
  EXPECT_EQ(State(), RecruitState::Contract);
  Press("escape");
  Tap(u"Yes");
  EXPECT_EQ(State(), RecruitState::None);
}

TEST_F(StaffScreensTest, TheListAdvertisesOnceAtATime) {
  player_.Open(u"StaffList");
  AwaitScreen();
  Choose(u"Vacant");
  Press("enter");
  GoOnTo("StaffList");
  // Counted after the first advert has been queued. The second attempt must be met by a dialog and
  // leave this count as it is, which shows that no second event was added.
  const int queued = Park().delayEvents_.Count();
  EXPECT_GT(GetRecruitWait(), 0);
  Tap(u"Advertising");
  EXPECT_TRUE(IsOnTop("Dialog"));
  EXPECT_EQ(Park().delayEvents_.Count(), queued);
}

// Each cabin's picture in the cast list stands at least two pixels clear of the cabin's name, in either orientation:
// the broom, the eave and the shadow of a cabin drawn as wide as its cell touched the name's first letter.
TEST_F(StaffScreensTest, TheCastListKeepsEachCabinsPictureClearOfItsName) {
  constexpr float kLeastGap = 2;
  const String name = Data::Facility[Rows::Facility::kStaffHouse].Name();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    player_.Resize(size);
    Open(u"StaffList");
    std::vector<RectangleF> names, pictures;
    // The lambda holds references to the two vectors of this pass, so it must not outlive them.
    // The guard below is declared after the vectors and is therefore destroyed first, also when an
    // ASSERT leaves the test early.
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind == DrawnBox::Kind::Text && drawn.name.StartsWith(name)) names.push_back(drawn.box);
      if (const std::optional<RectangleF> shown = ShownBox(drawn)) pictures.push_back(*shown);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    // Screen pixels per game unit. The least gap is given in game units and scaled by this: a 1280
    // pixel window showing 640 units would give 2, and so a required gap of 4 pixels.
    const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    // Without this, a frame in which no label was recognized would pass, because the loop below
    // would have nothing to check.
    ASSERT_FALSE(names.empty());
    for (const RectangleF& label : names) EXPECT_GE(GapBeforeLabel(label, pictures), kLeastGap * perUnit);
    player_.CloseAll();
  }
}

// Choosing whom to hire, each applicant's card shows the worker clear of the mark of the point that the worker raises,
// in both languages, on its side and standing: the balloon stood on a worker's cap and the leaf on a rake.
TEST_F(StaffScreensTest, TheApplicantsStandClearOfTheirPointMarks) {
  constexpr float kLeastGap = 1;
  const String mark = Res::GetImage(R::Icon::IMG_ICO16X16_POINT)->GetFullName();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    player_.Resize(size);
    Open(u"StaffSelect");
    // Each mark, and the picture drawn just before it on its card: the worker.
    std::vector<std::pair<RectangleF, RectangleF>> marked;
    std::optional<RectangleF> last;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      // The pair is stored before last is updated, so a mark is matched with the picture drawn
      // just ahead of it. Drawing worker A, mark, worker B, mark gives (mark, A) and (mark, B). A
      // change in the order of drawing on the card would pair the mark with something else.
      if (drawn.name == mark && last) marked.emplace_back(*shown, *last);
      last = shown;
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    drawnBoxObserver = nullptr;
    const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    ASSERT_FALSE(marked.empty());
    for (const auto& [point, worker] : marked) {
      // The 0.01 absorbs floating-point rounding, so a gap of exactly one unit does not fail.
      EXPECT_GE(Apart(point, worker), kLeastGap * perUnit - 0.01F)
          << "the mark at " << point.left << ", " << point.top << " against the worker from " << worker.left << ", "
          << worker.top << " to " << worker.right << ", " << worker.bottom;
    }
    player_.CloseAll();
  }
}

// A queued line of the staff house's command counts whether or not it names a house.
TEST_F(StaffScreensTest, AnyQueuedStaffHouseLineIsARecruitmentUnderWay) {
  const int command = Ordinal(ScriptCommand::OpenStaffHouse);
  const struct {
    ScriptLine line;
    RecruitState expected;
  } cases[] = {{{command}, RecruitState::Recruit},
               {{command, SerialNumberOf(*houses_[1])}, RecruitState::Recruit},
               {{Ordinal(ScriptCommand::Wait), 20}, RecruitState::None}};
  for (const auto& [line, expected] : cases) {
    // The state is derived from what is queued, so a line left from the previous case would decide
    // this one: the Wait line would still report Recruit because of the house line before it.
    Park().delayEvents_.Clear();
    Park().ExecDelayEvent(ScriptLines{line}, 100);
    EXPECT_EQ(State(), expected) << line.Length();
  }
}

TEST_F(StaffScreensTest, WithoutApplicantsTheListClosesAndRecruitingIsFreeAgain) {
  Guide().frequency = 0;
  ParkHost::Current().ShowStaffHouse(SerialNumberOf(*houses_[0]));
  AwaitScreen();
  EXPECT_TRUE(IsOnTop("Talk"));
  EXPECT_EQ(State(), RecruitState::None);
}

TEST_F(StaffScreensTest, OneSeedDrawsTheSameApplicantsFromThoseWhoAreFound) {
  for (StaffData& staff : Data::Staff) {
    staff.frequency = 50;
    staff.GetCharaData()->Find(false);
  }
  // Comes after the loop, because the loop also calls Find on the Cook and would otherwise undo
  // the unfound state. With the highest frequency of all, the Cook can be missing from the draw
  // only because of that state.
  Cook().frequency = 100;
  Cook().GetCharaData()->ChangeState(BaseData::STATE_UNFOUND);
  int64_t seed = 0;
  const List<int> first = DrawApplicants(seed);
  EXPECT_FALSE(first.IsEmpty());
  EXPECT_FALSE(first.Contains(Cook().id));
  EXPECT_EQ(DrawApplicants(seed), first);
}

TEST_F(StaffScreensTest, AFeeThatCannotBePaidIsRefusedOnWhicheverPageIsShown) {
  // Takes exactly what the park owns, leaving 0. The last check then shows that the refused hire
  // did not push the money below zero.
  Park().SubMoney(Park().GetMoney(), RecordType::LaborCost);
  FormManager::GetInstance().Push(
      New<SubFormStaffInfoSub>(List<int>{Guide().id, Cook().id, Rows::Staff::kClown}, houses_[0], 0));
  AwaitScreen();
  Press("right");
  EXPECT_TRUE(player_.Sees(Name(Cook())));
  Press("1");
  Tap(u"Hire");
  EXPECT_TRUE(IsOnTop("Dialog"));
  EXPECT_TRUE(player_.Sees(DialogData::Get(DialogData::NoContractMoney)));
  EXPECT_EQ(StaffOf(*houses_[0]), nullptr);
  EXPECT_EQ(Park().GetMoney(), 0);
}

// Money is read before the swap and compared after the dismissal, so the test also holds that
// neither of them costs or returns anything.
TEST_F(StaffScreensTest, TwoMembersSwapHousesAndOneIsDismissed) {
  House(0, Guide());
  House(1, Cook());
  player_.Open(u"StaffList");
  AwaitScreen();
  const int64_t money = Park().GetMoney();
  Choose(Name(Guide()));
  Tap(u"Move House");
  Choose(Name(Cook()));
  Tap(u"Change");
  Tap(u"Yes");
  GoOnTo("StaffList");
  EXPECT_EQ(StaffOf(*houses_[0]), &Cook());
  EXPECT_EQ(StaffOf(*houses_[1]), &Guide());

  Choose(Name(Cook()));
  Tap(u"Dismiss");
  Tap(u"No");
  EXPECT_EQ(StaffOf(*houses_[0]), &Cook());
  // The row is not chosen again after No, so declining must leave the same member selected with
  // the button still in reach.
  Tap(u"Dismiss");
  Tap(u"Yes");
  GoOnTo("StaffList");
  EXPECT_EQ(StaffOf(*houses_[0]), nullptr);
  EXPECT_EQ(Park().GetMoney(), money);

  // Back first gives up a move, and only then closes the list.
  Choose(Name(Guide()));
  Tap(u"Move House");
  Press("escape");
  EXPECT_TRUE(IsOnTop("StaffList"));
  Press("escape");
  EXPECT_FALSE(IsOnTop("StaffList"));
}

TEST_F(StaffScreensTest, TheRangeOverlayOutlivesItsHouseAndRemovesItself) {
  ParkHost::Current().ShowStaffEffect(*houses_[0], Guide().id);
  AwaitScreen();
  EXPECT_TRUE(player_.Sees(u"Effect"));
  World::Current().GetMap().DestroyBuilding(*houses_[0]);
  // The overlay is not closed by the test. It gets these frames to notice that its house is gone
  // and to remove itself.
  player_.Frames(3 * kOpeningFrames);
  EXPECT_FALSE(UIFormManager::ExistsFront<SubFormStaffEffectSub>());
}

// The flight hides the screen's window and keeps the park drawn until the camera has come to rest over the house. A
// flight of no distance takes the shortest glide, 5 updates, and then the short pause of 4.
TEST_F(StaffScreensTest, ACameraFlightCentresTheHouseAndThenShowsTheWindowAgain) {
  GameForm& form = GameForm::GetInstance();
  Camera& camera = World::Current().GetCamera();
  const PointF house = FacilityData::GetCameraPositionIsometric(-1, *houses_[1]);
  const PointF halfView = Point(form.GetGameWidth() / 2, form.GetGameHeight() / 2);
  // Starts 600 to the left of the centred position and level with it, so the first flight has a
  // real distance to cover, while the second starts where the first came to rest.
  camera.SetCameraPosition(house.X - halfView.X - 600, house.Y - halfView.Y);

  // Declared before the controller, whose callback writes to it by reference.
  List<bool> shown;
  CameraController flight([&](bool visible) { shown.Add(visible); });
  // Returns the number of updates a flight took. The cap of 100 lies above the longest flight
  // accepted below, 62 updates, so a flight that never ends fails the checks instead of hanging.
  const auto fly = [&] {
    flight.Move(*houses_[1]);
    EXPECT_TRUE(flight.IsMoving() && form.shouldDraw_);
    int updates = 0;
    for (; flight.IsMoving() && updates < 100; ++updates) flight.Update();
    return updates;
  };
  const int far = fly();
  EXPECT_GT(far, 5 + 4 + 8);
  EXPECT_LE(far, 50 + 4 + 8);
  EXPECT_NEAR(camera.Position().X + halfView.X, house.X, 1);
  EXPECT_NEAR(camera.Position().Y + halfView.Y, house.Y, 1);
  EXPECT_FALSE(form.shouldDraw_);

  EXPECT_EQ(fly(), 5 + 4);
  // Each flight hides the window once and shows it once, even the one that covers no distance.
  EXPECT_EQ(shown, (List<bool>{false, true, false, true}));
}

// A list of houses, how many more houses the park gets (none at all for -1), and whether leaving asks first.
struct HouseListCase {
  const char* screen;
  int moreHouses;
  bool asksToLeave;
  // Houses in a line of the list.
  int columns = 1;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as HouseListCase. Otherwise a failure would show the raw bytes of the
// struct.
void PrintTo(const HouseListCase& list, std::ostream* out) { *out << list.screen << " " << list.moreHouses; }

class HouseListsTest : public StaffScreensTest, public testing::WithParamInterface<HouseListCase> {
 protected:
  // Prepares the park before a screen is opened. A negative count clears the houses and skips the
  // building loops, zero would keep the base fixture's houses, and a positive count adds that
  // many.
  HouseListsTest() {
    Map& map = World::Current().GetMap();
    ChipData& house = Data::Chip[Rows::Chip::kStaffHouse];
    int more = GetParam().moreHouses;
    if (more < 0) {
      for (const Ref<Entity>& built : houses_) map.DestroyBuilding(*built);
    }
    const Size size = house.GetSize();
    for (int y = 51; y >= 41 && more > 0; y -= size.Height) {
      for (int x = 94; x >= 70 && more > 0; x -= size.Width) {
        // The building location is the lot's corner with the highest x and y, so the rectangle
        // starts size - 1 cells before it. For a house of 2 by 2 at (94, 51), it would start at
        // (93, 50).
        const List<Location> lot =
            LocationUtil::EnumerateLocationsInRect(Location(x - size.Width + 1, y - size.Height + 1), size);
        // The whole lot is checked before any cell is cleared, so a lot that is skipped is left
        // untouched. Buildings already there, the base fixture's houses included, are never
        // overwritten.
        if (lot.Any([&](const Location& cell) { return !map.LotContains(cell) || map.GetBuilding(cell); })) continue;
        for (const Location& cell : lot) map.DestroyMapChip(cell);
        map.BuildSinglepart(house, Location(x, y), 0, Direction::Right, Map::BuildFlags::SkipConstruction);
        --more;
      }
    }
    // A constructor cannot use the ASSERT macros, as they return from the function, so a shortage
    // of room is recorded without stopping the test.
    EXPECT_LE(more, 0) << "no room for more houses";
    AwaitScreen();
  }

  // Looks up the top form on each call, so this and Rows() are meant for the time when the list
  // itself is on top, not a talk or a dialog.
  static LayoutForm& Screen() { return Require(As<LayoutForm>(FormManager::GetInstance().GetTopForm()).Get()); }
  // Shares its name with the Rows scope of the data tables. Rows::Chip in the constructor still
  // resolves, because lookup before :: ignores functions.
  static ScrollList& Rows() { return Screen().ListAt(); }
  void Open() {
    player_.Open(String::FromUtf8(GetParam().screen));
    GoOnTo(GetParam().screen);
  }
  // Drags the list by a row's text.
  void DragRows(float dy) {
    const auto& texts = player_.Texts();
    const auto row = std::ranges::find_if(texts, [](const auto& drawn) { return drawn.text == u"Vacant"; });
    ASSERT_NE(row, texts.end());
    player_.Drag(row->x, row->y, row->x, row->y + dy);
    AwaitScreen();
  }
  void Leave() {
    Press("escape");
    if (GetParam().asksToLeave) Tap(u"Yes");
    player_.Settle();
    EXPECT_FALSE(IsOnTop(GetParam().screen)) << player_.TopFormName();
  }
};

TEST_P(HouseListsTest, TakeTheWheelADragAndTheKeys) {
  Open();
  const int rows = Rows().GetMaxContentsNum();
  EXPECT_EQ(rows, ListStaffHouses().Count());
  // On an empty list the keys and the wheel have no row to act on, and must neither select
  // anything nor close the screen.
  if (rows == 0) {
    for (const char* key : {"down", "up", "down"}) Press(key);
    player_.Wheel(-1);
    AwaitScreen();
    EXPECT_TRUE(IsOnTop(GetParam().screen)) << player_.TopFormName();
    return Leave();
  }
  // If all rows fitted the window, the first and last scroll positions would be the same and the
  // checks below would prove nothing.
  ASSERT_GT(Rows().GetMaxScrollNum(), 0) << "the list is longer than its window: " << rows << " rows";

  // A notch of the wheel scrolls a line and leaves the selection where it was.
  const auto wheelTo = [&](int notch, int line) {
    const int selected = Screen().SelectedRow();
    for (int notches = 0; notches < rows && Rows().GetScrollNum() != line; ++notches) player_.Wheel(notch);
    AwaitScreen();
    EXPECT_EQ(Rows().GetScrollNum(), line);
    EXPECT_EQ(Screen().SelectedRow(), selected) << "the wheel moved the selection";
  };
  wheelTo(-1, Rows().GetMaxScrollNum());
  wheelTo(1, 0);

  // The keys walk down to the last line and along it, and back up to the top.
  const auto walkTo = [&](const char* key, int row) {
    for (int presses = 0; presses < rows && Screen().SelectedRow() != row; ++presses) Press(key);
    EXPECT_EQ(Screen().SelectedRow(), row) << key;
  };
  const int columns = GetParam().columns;
  // Integer division finds the first cell of the last line. With 14 rows in 3 columns, down goes
  // 0, 3, 6, 9, 12, and right then reaches 13. With one column, down reaches 13 directly.
  walkTo("down", (rows - 1) / columns * columns);
  if (columns > 1) walkTo("right", rows - 1);
  EXPECT_EQ(Rows().GetScrollNum(), Rows().GetMaxScrollNum());
  // Up keeps the column, so the walk ends in the top line below none but the same column: from row
  // 13 of 3 columns it goes 10, 7, 4, 1, and 13 % 3 is 1.
  walkTo("up", (rows - 1) % columns);
  EXPECT_EQ(Rows().GetScrollNum(), 0);

  DragRows(-200);
  EXPECT_LT(Rows().GetScroll(), 0) << "dragged up, the rows move on";
  // Twice as far back as the first drag, so the list is pulled past its start and must come to
  // rest exactly there.
  DragRows(400);
  EXPECT_TRUE(Rows().IsScrollStart());
  EXPECT_TRUE(IsOnTop(GetParam().screen)) << "a drag chooses nothing";
  Leave();
}

INSTANTIATE_TEST_SUITE_P(Lists, HouseListsTest,
                         testing::Values(HouseListCase{"StaffList", 12, false}, HouseListCase{"StaffList", -1, false},
                                         HouseListCase{"StaffHouseList", 12, true, 3},
                                         HouseListCase{"StaffHouseList", -1, true, 3}),
                         [](const auto& info) {
                           // GoogleTest requires these names to be unique and made of letters and
                           // digits, giving for example StaffListLong and StaffHouseListEmpty. A
                           // further case for the same screen with the same sign of moreHouses
                           // would clash and need a longer name.
                           return std::string(info.param.screen) + (info.param.moreHouses < 0 ? "Empty" : "Long");
                         });

}  // namespace
}  // namespace merrow
