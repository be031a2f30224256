#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MailData.h"
#include "park/tables/PowerData.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/hud/SubFormMenuSub.h"
#include "support/ScreenFixture.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {
namespace {

// A list of the park-running screens, and how to make it long or empty.
struct ListCase {
  const char* screen;
  // Makes it long, or empties it.
  std::function<void()> prepare;
  // What choosing the last row but one opens, if anything.
  const char* opens = nullptr;
  // Rows that are there however empty the list is, such as a footer.
  int fixedRows = 0;
  // The arrows towards the end and back: a strip runs sideways.
  const char* onwards = "down";
  const char* backwards = "up";
};

void PrintTo(const ListCase& list, std::ostream* out) { *out << list.screen; }

template <class Row>
void SetAllFound(DataTable<Row>& table, bool found) {
  for (Row& row : table) found ? row.Find(false) : row.ChangeState(BaseData::STATE_UNFOUND);
}

void StockAllGoods(int stock) {
  for (GoodsData& goods : Data::Goods) {
    goods.Find(false);
    goods.AddStock(stock - goods.Stock());
  }
}

void PlentyOfPoints() {
  AppData& park = AppData::GetInstance();
  for (const PointType type : {PointType::Point1, PointType::Point2, PointType::Point3, PointType::Point4})
    park.AddPoint(type, 100'000, false);
}

class RunningListsTest : public ScreenFixtureOf<testing::TestWithParam<ListCase>> {
 protected:
  RunningListsTest() { player_.Settle(); }

  void Open() {
    ScreenFixtureOf::Open(String::FromUtf8(GetParam().screen));
    ASSERT_TRUE(IsOnTop(GetParam().screen)) << player_.TopFormName();
  }
  // Looked up afresh, since a screen may build its list again.
  static LayoutForm& Screen() { return Require(As<LayoutForm>(FormManager::GetInstance().GetTopForm()).Get()); }
  static ScrollList& Rows() { return Screen().ListAt(); }
};

class LongListsTest : public RunningListsTest {};
class EmptyListsTest : public RunningListsTest {};

TEST_P(LongListsTest, AreScrolledByTheWheelAndWalkedByKeys) {
  GetParam().prepare();
  Open();
  const int rows = Rows().GetMaxContentsNum();
  ASSERT_GT(Rows().GetMaxScrollNum(), 0) << "the list is longer than its window: " << rows << " rows";

  // Each notch of the wheel shows the rows one line on, or back, as far as the ends; the cursor and the selection stay
  // on their row.
  const int lines = Rows().GetMaxScrollNum();
  const auto turn = [&](int notches) {
    const int selected = Screen().SelectedRow(), cursor = Rows().KeyFocusId();
    std::string tops;
    for (int notch = 0; notch < lines + 2; ++notch) {
      player_.Wheel(notches);
      player_.Frames(2);
      tops += std::to_string(Rows().GetScrollNum()) + " ";
    }
    EXPECT_EQ(Screen().SelectedRow(), selected);
    EXPECT_EQ(Rows().KeyFocusId(), cursor);
    return tops;
  };
  const auto steps = [&](bool onwards) {
    std::string tops;
    for (int notch = 1; notch < lines + 3; ++notch) {
      tops += std::to_string(onwards ? std::min(notch, lines) : std::max(lines - notch, 0)) + " ";
    }
    return tops;
  };
  EXPECT_EQ(turn(-1), steps(true)) << "turned towards the player";
  EXPECT_EQ(turn(1), steps(false)) << "turned away";
  ASSERT_EQ(Rows().GetScrollNum(), 0);

  for (int presses = 0; presses < rows + 3 && Screen().SelectedRow() != 0; ++presses) Press(GetParam().backwards);
  EXPECT_EQ(Screen().SelectedRow(), 0);
  EXPECT_EQ(Rows().GetScrollNum(), 0);
  for (int presses = 0; presses < rows + 3 && Screen().SelectedRow() != rows - 1; ++presses) {
    Press(GetParam().onwards);
  }
  EXPECT_EQ(Screen().SelectedRow(), rows - 1);
  EXPECT_EQ(Rows().GetScrollNum(), Rows().GetMaxScrollNum());
  if (GetParam().opens) {
    Press(GetParam().backwards);
    Press("enter");
    EXPECT_TRUE(IsOnTop(GetParam().opens)) << player_.TopFormName();
    for (int presses = 0; presses < 3 && !IsOnTop(GetParam().screen); ++presses) Press("escape");
  }
  ASSERT_TRUE(IsOnTop(GetParam().screen));
  Press("escape");
  EXPECT_FALSE(IsOnTop(GetParam().screen));
}

// Without a row to choose, the arrows and the wheel change nothing, and Escape still leaves. (Enter stands for the
// right soft key when nothing can take the focus.)
TEST_P(EmptyListsTest, TakeArrowsAndTheWheelAndClose) {
  GetParam().prepare();
  Open();
  EXPECT_LE(Rows().GetMaxContentsNum(), GetParam().fixedRows);
  for (const char* key : {"down", "up", "down"}) Press(key);
  player_.Wheel(-1);
  player_.Wheel(1);
  AwaitScreen();
  ASSERT_TRUE(IsOnTop(GetParam().screen)) << player_.TopFormName();
  Press("escape");
  EXPECT_FALSE(IsOnTop(GetParam().screen));
}

class ShortListTest : public ScreenFixture {};

// The main menu's list shows all its rows, so it leaves the wheel to the menu: a notch walks the cursor as the arrow
// does, rather than being lost.
TEST_F(ShortListTest, LeavesTheWheelToItsScreen) {
  const auto menu = []() -> SubFormMenu& {
    return Require(As<SubFormMenu>(FormManager::GetInstance().GetTopForm()).Get());
  };
  const auto cursor = [&] { return std::pair(menu().keyFocus_->GetFocusUId(), menu().ListAt().KeyFocusId()); };
  // The first press shows the cursor, and the next moves it.
  const auto stepFromTheFirstPlace = [&](const std::function<void()>& step) {
    Open(New<SubFormMenuSub>(0));
    EXPECT_EQ(menu().ListAt().GetMaxScrollNum(), 0);
    Press("down");
    const auto shown = cursor();
    step();
    AwaitScreen();
    const auto moved = cursor();
    EXPECT_NE(moved, shown);
    Press("escape");
    return moved;
  };
  const auto byArrow = stepFromTheFirstPlace([&] { player_.Key("down"); });
  EXPECT_EQ(stepFromTheFirstPlace([&] { player_.Wheel(-1); }), byArrow);
}

const auto kScreenName = [](const auto& info) { return std::string(info.param.screen); };

INSTANTIATE_TEST_SUITE_P(Screens, LongListsTest,
                         testing::Values(ListCase{"MailBox", [] { SetAllFound(Data::Mail, true); }},
                                         ListCase{"FacilityList", [] { GrowSamplePark(); }, "Info"},
                                         ListCase{"BuildAndResearchList", [] { GrowSamplePark(); }},
                                         ListCase{"Shop",
                                                  [] {
                                                    SetAllFound(Data::Goods, true);
                                                    GoodsData::UpdateInventory(AppData::GetInstance().GetSeason());
                                                    PlentyOfPoints();
                                                  },
                                                  "Purchase"},
                                         ListCase{"GoodsList", [] { StockAllGoods(5); }},
                                         ListCase{"StaffSelect", [] {}, nullptr, 0, "right", "left"}),
                         kScreenName);

INSTANTIATE_TEST_SUITE_P(Screens, EmptyListsTest,
                         testing::Values(ListCase{"MailBox", [] { SetAllFound(Data::Mail, false); }, nullptr, 1},
                                         ListCase{"FacilityList", [] {}},
                                         ListCase{"Shop", [] { SetAllFound(Data::Goods, false); }},
                                         ListCase{"GoodsList", [] { StockAllGoods(0); }, nullptr, 2},
                                         ListCase{"PowerList", [] { SetAllFound(Data::Power, false); }}),
                         kScreenName);

}  // namespace
}  // namespace merrow
