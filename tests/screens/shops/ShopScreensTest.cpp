/*
 * Drives the shop, goods and facility screens through a simulated player and checks both what is
 * drawn and what changes in the park. Fixture tests start from a grown sample park, open a page,
 * tap or press keys, let frames pass, and then read the top form's name, the drawn texts and the
 * stocks and points. Points, goods and forms are reached through global accessors, so a test first
 * sets the amounts it depends on. The tests outside the fixture hand a setup to shared helpers,
 * some with callbacks that gather drawn boxes and then measure them, so the layout is checked in
 * both languages and both window shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "park/components/StockComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/Shopping.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/GoodsSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ParadeData.h"
#include "park/tables/ShopData.h"
#include "park/util/Define.h"
#include "park/util/LocationUtil.h"
#include "park/world/Entity.h"
#include "park/world/Map.h"
#include "park/world/Toast.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/park/InformationForms.h"
#include "screens/shops/SubFormGoodsList.h"
#include "screens/shops/SubFormObjInfoSub.h"
#include "screens/shops/SubFormPurchase.h"
#include "support/ButtonTouch.h"
#include "support/TempPlayerFolder.h"
#include "support/TextClearance.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"

namespace merrow {
namespace {

using EntryRef = Ref<FormUtil::RankingEntry>;

// Frames run after an opening, a tap or a key, so that the new form and its texts are in place
// before a test reads them.
constexpr int kOpening = 20;

// Holds the player and the actions that the tests are written in. Tap, Press and Inspect each run
// the opening frames themselves, so a test can check the screen straight after calling them.
class ShopScreensTest : public testing::Test {
 protected:
  // The order counts: the new park is made, then grown, and then left to settle, so a test body
  // starts from a park at rest.
  ShopScreensTest() {
    player_.NewPark();
    GrowSamplePark(/*mostRides=*/3);
    player_.Settle();
  }

  static EntryRef Stall() {
    // More than one slot is asked for because the tests use cell 1 as an ordinary slot beside the
    // fixed first one.
    return InformationForms::AllFacilities().Find(
        [](const EntryRef& entry) { return entry->IsShop() && entry->facility_->GoodsSlotNum() > 1; });
  }

  // Takes away the whole balance before adding, so the result is exact whatever was held. With 50
  // points held and 9 asked for, 50 goes to 0 and then to 9.
  static void SetPoints(PointType type, int points) {
    AppData& park = AppData::GetInstance();
    park.SubPoint(type, park.GetPoint(type));
    park.AddPoint(type, points, false);
  }

  // On cleared land away from the sample park; answers the page of its gate.
  static EntryRef BuildParade() {
    World& world = World::Current();
    // The cleared square starts at (30, 40) and is 20 cells each way, so the cursor at (40, 50)
    // stands ten cells in from its corner on both axes.
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(Location(30, 40), Size(20, 20)))
      world.GetMap().DestroyMapChip(cell);
    ChipData& route = Require(ParadeData::GetChipData());
    const auto plan = New<BuildPlan>(world, route, true);
    plan->SetCursor(Location(40, 50));
    // The selections are refreshed after the cursor has moved, before the plan is asked whether it
    // can build and where.
    plan->UpdateSelections();
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns one.
    EXPECT_TRUE(plan->CanBuild());
    plan->ExecuteBuild(plan->EnumerateBuildLocations());
    // Construction is stepped until its queue is empty, so the course is finished when a test
    // opens the gate's page or asks for the course's length.
    auto& works = world.GetSystem<ConstructionSystem>();
    while (!works.Constructions().IsEmpty()) works.Update(0);
    return New<FormUtil::RankingEntry>(Define::PARADE_COURSE_GATE_CHIP_DATA_ID, nullptr);
  }

  void Inspect(const InformationForms::Entries& entries) {
    // The active tab is set outside the form, so it is put back to the first one before a page
    // opens; a tab chosen earlier must not decide what this page shows.
    FormUtil::SetActiveTabNo(0);
    InformationForms::ShowInformationForm(entries, 0);
    player_.Frames(kOpening);
  }

  void Tap(const String& text) {
    player_.Tap(text);
    player_.Frames(kOpening);
  }

  // A first tap selects a row, and a second one chooses it.
  void ChooseRow(const String& text) {
    const std::string form = player_.TopFormName();
    Tap(text);
    if (player_.TopFormName() == form) Tap(text);
  }

  // Counted from the level label of the first slot, which a shop always has.
  void TapCell(int cell) {
    const auto& texts = player_.Texts();
    const auto first = std::ranges::find_if(texts, [](const auto& drawn) { return drawn.text.StartsWith(u"Lv."); });
    ASSERT_NE(first, texts.end());
    // Turns the 40 game units between cells into window pixels. With a game width of 480 in a
    // window 960 wide, the pitch would be 40 * 960 / 480 = 80 pixels.
    const float pitch = 40.0f * kSize.width /
                        Require(As<SubFormObjInfoSub>(FormManager::GetInstance().GetTopForm()).Get()).GetGameWidth();
    player_.Tap(first->x + cell % 5 * pitch, first->y + cell / 5 * pitch);
    player_.Frames(kOpening);
  }

  void Press(const std::string& key) {
    player_.Key(key);
    player_.Frames(kOpening);
  }

  // Matches a part of the name, so "ObjInfo" also fits a longer form name that contains it.
  bool IsOnTop(const std::string& name) const { return player_.TopFormName().find(name) != std::string::npos; }

  static constexpr PixelSize kSize{960, 540};
  // Declared before the player, so the folder is made first and removed last, and the player lives
  // wholly within its lifetime.
  TempPlayerFolder folder_;
  Player player_{{.size = kSize}};
};

// Walks three balances. With a price of 10, 9 points buy nothing, 19 reach for one piece but not
// for two, and 23 pay for two and leave 3.
TEST_F(ShopScreensTest, GoodsAreBoughtWithPointsAndOnlyAsFarAsTheyReach) {
  GoodsData::UpdateInventory(AppData::GetInstance().GetSeason());
  // The inventory has just been filled for the season, and two pieces are needed because the test
  // buys two.
  GoodsData& goods = Require(Shopping::OnOffer().Find([](const GoodsData* row) { return row->InventoryNum() >= 2; }));
  const int held = goods.Stock(), inventory = goods.InventoryNum(), price = goods.purchasePointPrice;
  SetPoints(goods.purchasePointType, price - 1);
  player_.Open(u"Shop");
  player_.Frames(kOpening);
  ChooseRow(goods.name);
  EXPECT_TRUE(IsOnTop("SubFormShopSub"));
  EXPECT_EQ(AppData::GetInstance().GetPoint(goods.purchasePointType), price - 1);

  // One point short of two pieces, so the purchase form opens, but raising the number to two takes
  // its button away.
  SetPoints(goods.purchasePointType, 2 * price - 1);
  ChooseRow(goods.name);
  ASSERT_TRUE(IsOnTop("Purchase"));
  TouchButtonOf(SubFormPurchase::kMoreKey);
  player_.Frames(kOpening);
  ASSERT_TRUE(IsOnTop("Purchase"));
  EXPECT_TRUE(std::ranges::none_of(player_.Texts(), [](const auto& drawn) { return drawn.text == u"Buy"; }))
      << "the button goes when the points fall short";
  EXPECT_EQ(goods.Stock(), held);
  EXPECT_EQ(AppData::GetInstance().GetPoint(goods.purchasePointType), 2 * price - 1);

  // The balance changes while the form is open with two pieces chosen; one frame is enough for it
  // to draw the button again.
  SetPoints(goods.purchasePointType, 2 * price + 3);
  player_.Frames(1);
  Tap(u"Buy");
  EXPECT_EQ(goods.Stock(), held + 2);
  EXPECT_EQ(goods.InventoryNum(), inventory - 2);
  EXPECT_EQ(AppData::GetInstance().GetPoint(goods.purchasePointType), 3);

  // With points for a hundred pieces, an inventory below that is what refuses the purchase, not
  // the balance.
  SetPoints(goods.purchasePointType, 100 * price);
  EXPECT_FALSE(Shopping::Buy(goods, goods.InventoryNum() + 1));
}

TEST_F(ShopScreensTest, ASlotIsFilledAndEmptiedButTheFirstIsFixed) {
  const EntryRef stall = Stall();
  // Asks the system afresh at each call, so it follows the slot as it is filled and emptied; -1
  // means an empty slot.
  const auto inSlot = [&] { return GoodsSystem::TryGetGoodsDataId(stall->facilityEntity_.Get(), 1); };
  const GoodsData& goods = *Shopping::HeldGoods().First();
  const int held = goods.Stock();
  Inspect({stall});
  // The first slot answers with a toast, and the page stays on top instead of giving way to the
  // goods list.
  TapCell(0);
  EXPECT_TRUE(IsOnTop("ObjInfo"));
  EXPECT_FALSE(Toast::Messages().IsEmpty());

  TapCell(1);
  ASSERT_TRUE(IsOnTop("GoodsList"));
  ChooseRow(goods.name);
  ASSERT_TRUE(IsOnTop("ObjInfo"));
  EXPECT_EQ(inSlot(), goods.id);
  EXPECT_EQ(goods.Stock(), held - 1);

  // Emptying goes through the same list, by its removal row, and the piece returns to the stock:
  // held, held - 1, held.
  TapCell(1);
  ChooseRow(DialogData::Get(DialogData::GoodsListRemove));
  EXPECT_EQ(inSlot(), -1);
  EXPECT_EQ(goods.Stock(), held);
}

// The goods list's removal state lists the goods as its goods state does, but under a narrower explanation, with the
// effect line a pixel lower and no gauge.
TEST_F(ShopScreensTest, TheGoodsListsRemovalStateHasNoGauge) {
  const GoodsData& goods = *Shopping::HeldGoods().First();
  Inspect({Stall()});
  TapCell(1);
  ASSERT_TRUE(IsOnTop("GoodsList"));
  // A single tap selects the row and leaves the list open with its details drawn; ChooseRow would
  // go on and put the goods in the slot.
  Tap(goods.name);
  SubFormGoodsList& list = Require(As<SubFormGoodsList>(FormManager::GetInstance().GetTopForm()).Get());
  // Gathers the boxes that this list draws in one frame. The observer is static and refers to a
  // local vector, so the guard takes it away before that vector's lifetime ends; boxes of other
  // forms are passed over.
  const auto boxesOfNextFrame = [&] {
    std::vector<editor::Rect> boxes;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      if (&form == &list && node.bounds) boxes.push_back(*node.bounds);
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player_.Frames(1);
    return boxes;
  };
  // Elements are told apart by their exact size alone, and the first match counts; the result is
  // empty when nothing of that size was drawn.
  const auto sized = [](const std::vector<editor::Rect>& boxes, int width, int height) {
    const auto found =
        std::ranges::find_if(boxes, [&](const auto& box) { return box.width == width && box.height == height; });
    return found == boxes.end() ? std::optional<editor::Rect>() : *found;
  };
  constexpr int kGauge[] = {72, 8}, kEffectLine[] = {217, 16};
  const std::vector<editor::Rect> goodsState = boxesOfNextFrame();
  const auto explanation = sized(goodsState, 218, 17), effectLine = sized(goodsState, kEffectLine[0], kEffectLine[1]);
  // The gauge has to be found here first, or its absence in the removal state would prove nothing.
  ASSERT_TRUE(explanation && effectLine && sized(goodsState, kGauge[0], kGauge[1])) << "the goods' details";

  // Moves the open list straight to its other state, so both measurements come from the same form
  // and the same goods.
  list.GotoTimeLineFrame(SubFormGoodsList::Remove);
  const std::vector<editor::Rect> removal = boxesOfNextFrame();
  EXPECT_TRUE(player_.Sees(goods.name));
  EXPECT_FALSE(sized(removal, kGauge[0], kGauge[1]));
  const auto narrower = sized(removal, 216, 17);
  ASSERT_TRUE(narrower);
  // The box loses one unit on each side: it ran from x to x + 218, and now runs from x + 1 to x +
  // 217.
  EXPECT_EQ(narrower->x, explanation->x + 1);
  const auto lower = sized(removal, kEffectLine[0], kEffectLine[1]);
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->y, effectLine->y + 1);
}

TEST_F(ShopScreensTest, AnItemIsUsedUpOnlyWhenConfirmed) {
  const EntryRef stall = Stall();
  const ShopData& shop = *stall->facility_->GetShopData();
  // Looks for an item whose effect adds a slot, so its use can be read from the shop's slot count.
  GoodsData& shelf = Require(Data::Goods.FindFirst([](const GoodsData& row) {
    return row.category == GoodsCategory::Item && row.effectType == ItemEffectType::Slot;
  }));
  shelf.AddStock(2);
  const int slots = shop.GoodsSlotNum(), held = shelf.Stock();
  Inspect({stall});
  // Slots count from 0, so the cell numbered with the slot count is the one just after the last
  // slot. With two slots these are cells 0 and 1, and cell 2 is tapped.
  TapCell(slots);
  ChooseRow(shelf.name);
  ASSERT_TRUE(IsOnTop("ItemConfirmation"));
  Press("escape");
  ASSERT_TRUE(IsOnTop("GoodsList"));
  EXPECT_EQ(shelf.Stock(), held);

  ChooseRow(shelf.name);
  Tap(u"Use");
  EXPECT_TRUE(IsOnTop("ObjInfo"));
  // The slot count is read from the shop's data row, which the reference still points to after the
  // item is used.
  EXPECT_EQ(shop.GoodsSlotNum(), slots + 1);
  EXPECT_EQ(shelf.Stock(), held - 1);
  // The old count is now the index of the added slot, which starts empty.
  EXPECT_EQ(GoodsSystem::TryGetGoodsDataId(stall->facilityEntity_.Get(), slots), -1);
}

TEST_F(ShopScreensTest, RecommendingTakesATicketAndLeavingDoesNot) {
  AppData& park = AppData::GetInstance();
  park.AddRecommendTicket(1);
  // Read after the ticket is added, so the expected numbers hold whatever the park began with.
  const int tickets = park.GetRecommendTicket();
  const EntryRef ride =
      InformationForms::AllFacilities().Find([](const EntryRef& entry) { return entry->chip_->IsAttraction(); });
  // Asks through the system, not through a button, and so can be repeated; the first question is
  // left by escape and the second is answered.
  const auto ask = [&] {
    World::Current().GetSystem<AttractionSystem>().Recommend(ride->chip_->GetAttractionData());
    player_.Frames(kOpening);
  };
  ask();
  ASSERT_TRUE(IsOnTop("RecommendConfirmation"));
  Press("escape");
  EXPECT_EQ(park.GetRecommendTicket(), tickets);
  ask();
  Tap(u"Recommend");
  EXPECT_FALSE(IsOnTop("RecommendConfirmation"));
  EXPECT_EQ(park.GetRecommendTicket(), tickets - 1);
}

TEST_F(ShopScreensTest, TheFacilityListIsWalkedByKeysAndLeadsToEveryBuilding) {
  player_.Open(u"FacilityList");
  player_.Frames(kOpening);
  Press("down");
  // Each press turns one page: three presses show these headings on pages 2, 3 and 4, and the
  // fourth press reaches page 5 of 5.
  for (const String& heading : List<String>{u"1日の維持費", u"人気", u"利用回数"}) {
    Press("right");
    EXPECT_TRUE(player_.Sees(LT(heading)));
  }
  Press("right");
  ASSERT_TRUE(player_.Sees(u"5 / 5"));
  Press("enter");
  EXPECT_FALSE(player_.Sees(u"5 / 5"));

  const InformationForms::Entries all = InformationForms::AllFacilities();
  Inspect(all);
  for (const EntryRef& entry : all) {
    // Entries of other kinds may open a different form, so the name is looked for only on this
    // one, while the paging still steps through the whole list in its order.
    if (IsOnTop("ObjInfo")) {
      EXPECT_TRUE(player_.Sees(entry->GetName(/*withSerialNo=*/true)));
    }
    Cast<SubFormEx>(FormManager::GetInstance().GetTopForm())->PlusPage();
    player_.Frames(kOpening / 2);
  }
}

TEST_F(ShopScreensTest, ArrowKeysTurnAPageThatHasNothingToFocus) {
  // Picks a facility without slots, a mascot or a staff house, so its page offers nothing for the
  // arrow key to move between, and the key is free to turn the page.
  const EntryRef plain = InformationForms::AllFacilities().Find([](const EntryRef& entry) {
    return InformationForms::GetInfoFormType(*entry) == InformationForms::Type::Object && !entry->IsShop() &&
           entry->facility_->mascotId < 0 && entry->chip_->type != ChipType::StaffHouse;
  });
  Inspect({plain, Stall()});
  Press("right");
  EXPECT_TRUE(player_.Sees(Stall()->GetName(/*withSerialNo=*/true)));
}

TEST_F(ShopScreensTest, APageOutsideTheListClosesTheScreen) {
  // The list has one entry, so 0 is its only valid page and page 1 lies just past the end.
  FormManager::GetInstance().Push(New<SubFormObjInfoSub>(InformationForms::Entries{Stall()}, 1));
  player_.Frames(kOpening);
  EXPECT_TRUE(IsOnTop("GameForm"));
}

TEST_F(ShopScreensTest, OnlyAShopExplainsItselfWhereItsSecondRowOfSlotsWouldBe) {
  // Empties the stock of items first, so that no item cell is called for below the single row of
  // slots.
  for (GoodsData& goods : Data::Goods) {
    if (goods.category == GoodsCategory::Item) goods.AddStock(-goods.Stock());
  }
  const ChipData& gate =
      Require(Data::Chip.FindFirst([](const ChipData& chip) { return chip.type == ChipType::ParadeCourseGate; }));
  const EntryRef parade = New<FormUtil::RankingEntry>(gate.id, nullptr);
  // A shop whose slots fit in one row leaves the second row free for the explanation; the parade's
  // gate is the page to compare it with.
  const EntryRef stall = InformationForms::AllFacilities().Find([](const EntryRef& entry) {
    return entry->IsShop() && entry->facility_->GoodsSlotNum() <= SubFormObjInfo::kGoodsColumns;
  });
  ASSERT_TRUE(stall);
  const std::pair<EntryRef, bool> pages[] = {{stall, true}, {parade, false}};
  for (const auto& [entry, explains] : pages) {
    Inspect({entry});
    ASSERT_TRUE(IsOnTop("ObjInfo"));
    EXPECT_EQ(player_.Sees(entry->facility_->explain), explains) << entry->facility_->Name();
    player_.CloseAll();
  }
}

// A mascot's house leads on to her card: MascotScreensTest.
TEST_F(ShopScreensTest, AStaffHouseAndTheParadeLeadOnToTheirScreensAndBack) {
  const EntryRef staffHouse = InformationForms::AllFacilities().Find(
      [](const EntryRef& entry) { return entry->chip_->type == ChipType::StaffHouse; });
  ASSERT_TRUE(staffHouse) << "the sample park has one";
  const EntryRef parade = BuildParade();
  // Each row names an entry, the button on its page, the number key that goes with it and the
  // screen that the button opens. The parade has two buttons, so it comes twice.
  const struct {
    EntryRef entry;
    SubFormObjInfoSub::ButtonText button;
    const char* key;
    std::string screen;
  } ways[] = {{staffHouse, SubFormObjInfoSub::kStaff, "1", "StaffList"},
              {parade, SubFormObjInfoSub::kSetParade, "1", "ParadeSetting"},
              {parade, SubFormObjInfoSub::kResearch, "2", "ResearchList"}};
  for (const auto& [entry, button, key, screen] : ways) {
    Inspect({entry});
    ASSERT_TRUE(IsOnTop("ObjInfo"));
    // The button is found by its text from the dialog table, so the test does not depend on the
    // language or on where the button stands.
    Tap(DialogData::Get(DialogData::ButtonObjInfo, button));
    EXPECT_TRUE(IsOnTop(screen)) << player_.TopFormName();
    Press("escape");
    EXPECT_TRUE(IsOnTop("ObjInfo")) << player_.TopFormName();
    Press(key);
    EXPECT_TRUE(IsOnTop("ObjInfo")) << "the number key of the button presses nothing";
    player_.CloseAll();
  }
}

// Counts, stocks and point prices are no money: the dollar setting leaves them whole.
TEST_F(ShopScreensTest, CountsAndPointPricesIgnoreTheCurrency) {
  // Set before any page is opened, so all the figures below are drawn under this currency.
  S::Int(SYSSAVEI_CURRENCY) = 1;
  GoodsData::UpdateInventory(AppData::GetInstance().GetSeason());
  GoodsData& goods = Require(Shopping::OnOffer().Find([](const GoodsData* row) { return row->InventoryNum() >= 1; }));
  // Five digits with distinct values, so a converted or shortened figure could not be taken for
  // the right one.
  goods.purchasePointPrice = 12'345;
  // Adds the difference, which leaves exactly 23,456: with 3 held, 23,453 are added.
  goods.AddStock(23'456 - goods.Stock());
  // Just enough for one piece, which the second tap on the row needs to reach the purchase form.
  SetPoints(goods.purchasePointType, goods.purchasePointPrice);
  player_.Open(u"Shop");
  player_.Frames(kOpening);
  Tap(goods.name);
  EXPECT_TRUE(player_.SeesFigure(u"12,345")) << "the point price";
  EXPECT_TRUE(player_.SeesFigure(u"23,456")) << "the pieces held";
  Tap(goods.name);
  ASSERT_TRUE(IsOnTop("Purchase"));
  EXPECT_TRUE(player_.SeesFigure(u"12,345")) << "the payment";
  player_.CloseAll();

  const EntryRef stall = Stall();
  const Entity& shop = *stall->facilityEntity_;
  const int stock = GoodsSystem::GetStock(shop), delivery = GoodsSystem::GetMaxStock(shop);
  ASSERT_GT(stock * delivery, 0) << "a count of 0 reads the same either way";
  Inspect({stall});
  EXPECT_TRUE(player_.SeesFigure(Comma(stock)));
  EXPECT_TRUE(player_.SeesFigure(Comma(delivery)));
  player_.CloseAll();

  const EntryRef gate = BuildParade();
  // Written after the course is built and before the page opens, so the page draws this number.
  Require(ParadeData::GetChipData()).GetFacilityData()->Stock = 1'234;
  const int length = ParadeData::GetCourseLength();
  ASSERT_GT(length, 0);
  Inspect({gate});
  EXPECT_TRUE(player_.SeesFigure(u"1,234")) << "the floats held";
  EXPECT_TRUE(player_.SeesFigure(Comma(length))) << "the course";
}

// The upkeep row's caption stands a few pixels clear of its coin and of a five-digit upkeep after it, in either
// language and either way up: 1日の維持費 filled its box, and "Bills/day" ran into the figure after it.
TEST(ShopMoneyRowTest, TheUpkeepCaptionStandsClearOfItsCoinAndOfAFiveDigitUpkeep) {
  constexpr int kOpened = 5;      // Frames after the page's opening.
  constexpr float kLeastGap = 2;  // In the game's units.
  // Grows the park and raises the upkeep before measuring, because the caption's room is tightest
  // beside a long figure. Five digits means 10,000 up to 99,999, and the range is checked here so
  // that a shorter figure cannot pass unnoticed.
  const auto costlyShop = [] {
    GrowSamplePark(/*mostRides=*/1);
    RaiseEveryUpkeepToFiveDigits();
    // The screen's sample opens on the park's first shop.
    const EntryRef shop = InformationForms::AllFacilities().Find([](const EntryRef& entry) { return entry->IsShop(); });
    ASSERT_TRUE(shop && shop->facilityEntity_);
    const int upkeep = GoodsSystem::CalcUpkeep(*shop->facilityEntity_);
    EXPECT_TRUE(upkeep >= 10'000 && upkeep < 100'000) << upkeep;
  };
  ExpectTextClearOfThePicturesBeside(u"ObjInfo", kOpened, u"維持費", kLeastGap, costlyShop);
}

// A shop's name stands in line with the frame of its picture below, a few pixels in from the panel's rim, in either
// language and either way up: it used to sit against the rim.
TEST(ShopNameTest, TheNameStandsInLineWithThePictureBelow) {
  constexpr int kOpened = 5;
  constexpr float kLanding = 1;  // Boxes land on whole pixels of the window.
  String name;
  // Shared by the three callbacks: the setup gives the name, watch fills the two boxes while the
  // page draws, and check reads them and empties them.
  std::optional<RectangleF> label, frame;
  const auto watch = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Text && drawn.name == name) label = drawn.box;
    // The picture's frame, the only one of its kind on the page.
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.name.StartsWith(u"nine_slice_21")) {
      // The frame is drawn in pieces, so their boxes are joined into one. Pieces from 10 to 20 and
      // from 20 to 60 give a frame from 10 to 60.
      frame = frame ? RectangleF{std::min(frame->left, drawn.box.left), std::min(frame->top, drawn.box.top),
                                 std::max(frame->right, drawn.box.right), std::max(frame->bottom, drawn.box.bottom)}
                    : drawn.box;
    }
  };
  const auto check = [&](PixelSize) {
    ASSERT_TRUE(label) << "no name drawn";
    ASSERT_TRUE(frame) << "no picture's frame drawn";
    EXPECT_LT(label->bottom, frame->top) << "the name stands above the picture";
    // Bounds one side only: the name may begin further right, but at most one pixel left of the
    // frame.
    EXPECT_GE(label->left, frame->left - kLanding) << "the name at " << label->left << ", the frame at " << frame->left;
    // Emptied so that each run has to draw its own name and frame, and a box from an earlier
    // window cannot stand in for a missing one.
    label.reset();
    frame.reset();
  };
  const auto firstShop = [&] {
    GrowSamplePark(/*mostRides=*/1);
    // The screen's sample opens on the park's first shop.
    const EntryRef shop = InformationForms::AllFacilities().Find([](const EntryRef& entry) { return entry->IsShop(); });
    ASSERT_TRUE(shop);
    name = shop->GetName(/*withSerialNo=*/true);
  };
  WatchScreenInBothLanguagesAndShapes(u"ObjInfo", kOpened, watch, check, firstShop);
}

// Sells the last piece of the park's first shop, the one that the page's sample opens on.
void EmptyTheFirstShop() {
  GrowSamplePark(/*mostRides=*/1);
  const EntryRef shop = InformationForms::AllFacilities().Find([](const EntryRef& entry) { return entry->IsShop(); });
  ASSERT_TRUE(shop && shop->facilityEntity_);
  auto& stock = shop->facilityEntity_->Require<StockComponent>();
  // Takes away its own value, which leaves 0 whatever the sample gave. The assertion below reads
  // the count back through the system.
  stock.Sub(stock.Value());
  ASSERT_EQ(GoodsSystem::GetStock(*shop->facilityEntity_), 0);
}

// A sold-out shop's "Down" tags stand clear of the popularity's heart and the fee's guest, of their captions and of
// every other text, each beside the figure that went down, in either language and either way up: they lay over the
// icons and ran into the captions.
TEST(ShopDownTagTest, TheTagsStandClearOfTheIconsAndCaptionsBesideTheirFigures) {
  constexpr int kOpened = 5;
  constexpr float kBesideItsFigure = 3;  // In the game's units.
  std::vector<DrawnBox> texts, icons, digits;
  const auto watch = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Text) texts.push_back(drawn);
    if (drawn.kind != DrawnBox::Kind::Picture) return;
    const bool icon = drawn.name.StartsWith(u"ico32x32_popularity") || drawn.name.StartsWith(u"ico16x16_guest");
    // An icon counts only where some of it is shown, and it is kept with its shown box, so parts
    // that are cut off cannot meet a tag.
    if (const std::optional<RectangleF> shown = ShownBox(drawn); icon && shown) {
      icons.push_back({drawn.kind, drawn.name, *shown});
    }
    if (drawn.name.StartsWith(u"num_8x10")) digits.push_back(drawn);
  };
  const auto check = [&](PixelSize size) {
    // Window pixels to one game unit. At a width of 960 over 480 units this is 2, so the limit of
    // 3 units is 6 pixels.
    const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    // An outlined text is drawn once for each side of its rim, and then in its place: one tag is all that meet.
    std::vector<RectangleF> tags;
    for (const DrawnBox& text : texts) {
      if (text.name != u"Down") continue;
      const auto same = std::ranges::find_if(tags, [&](const RectangleF& tag) { return Overlap(tag, text.box); });
      if (same == tags.end()) {
        tags.push_back(text.box);
      } else {
        *same = {std::min(same->left, text.box.left), std::min(same->top, text.box.top),
                 std::max(same->right, text.box.right), std::max(same->bottom, text.box.bottom)};
      }
    }
    ASSERT_EQ(tags.size(), 2u) << "the popularity's and the fee's";
    ASSERT_EQ(icons.size(), 2u) << "the heart and the guest";
    for (const RectangleF& tag : tags) {
      for (const DrawnBox& icon : icons) EXPECT_FALSE(Overlap(tag, icon.box)) << "over " << icon.name.ToUtf8();
      for (const DrawnBox& text : texts) {
        if (text.name != u"Down") {
          EXPECT_FALSE(Overlap(tag, text.box)) << "over " << text.name.ToUtf8();
        }
      }
      // Starts at infinity, so a page that drew no digits fails the comparison below instead of
      // passing it.
      float nearest = std::numeric_limits<float>::infinity();
      for (const DrawnBox& digit : digits) nearest = std::min(nearest, Apart(tag, digit.box));
      EXPECT_LE(nearest, kBesideItsFigure * perUnit) << "no figure beside the tag";
    }
    // The lists grow with each box drawn, so they are emptied after a check, or the next run would
    // count these tags and icons again.
    texts.clear();
    icons.clear();
    digits.clear();
  };
  WatchScreenInBothLanguagesAndShapes(u"ObjInfo", kOpened, watch, check, EmptyTheFirstShop);
}

// A shop page's fee, upkeep, stock and arrivals end two pixels inside their rows, clear of the panel's frame, in either
// language and either way up. Each row is found by its icon.
TEST(ShopMoneyRowTest, TheFiguresEndTwoPixelsInsideTheirRows) {
  constexpr int kOpened = 5;
  constexpr float kRowWidth = 116, kRowHeight = 20, kCaptionEnd = 68;  // In the game's units.
  // Describes a row by its icon: where the icon's corner stands from the row's corner, and how far
  // inside the row's right edge the figure has to end, in game units.
  struct Row {
    const char* name;
    String icon;
    // Where the icon stands in its row.
    float iconX, iconY;
    float endInside;
  };
  // A negative offset puts the icon's corner outside the row's. The arrivals icon begins 20 units
  // down, a full row height, so the figure looked for stands above the icon's top.
  const Row rows[] = {{"the fee", u"ico16x16_guest", 0, 3, 2},
                      {"the upkeep", u"ico32x32_okane", -8, -5, 2},
                      {"the stock", u"ico16x16_stock", 0, 3, 2},
                      {"the arrivals", u"ico16x16_arrive", -1, 20, 2}};
  std::vector<DrawnBox> pictures;
  const auto watch = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Picture) pictures.push_back(drawn);
  };
  const auto check = [&](PixelSize size) {
    // The page's window shrinks to stand whole in a narrow view, and its rows with it.
    const auto* page = dynamic_cast<const SubFormEx*>(FormManager::GetInstance().GetTopForm().Get());
    ASSERT_TRUE(page);
    // The window's scale is a percentage: 2 pixels to a unit in a window at 80 give 1.6.
    const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth()) *
                          static_cast<float>(page->GetWindowScale()) / 100;
    for (const Row& row : rows) {
      // The lowest of its name: the bar at the top shows a coin too.
      std::optional<RectangleF> icon;
      for (const DrawnBox& drawn : pictures) {
        if (drawn.name.StartsWith(row.icon) && (!icon || drawn.box.top > icon->top)) icon = drawn.box;
      }
      ASSERT_TRUE(icon) << row.name << ": no icon";
      // Works back from the icon to the row's corner. At 2 pixels to a unit, an upkeep icon at 84
      // puts the row's left at 84 + 16 = 100; digits then count from beyond 100 + 136 = 236, and
      // the last has to end at 100 + 228 = 328.
      const float left = icon->left - row.iconX * perUnit, top = icon->top - row.iconY * perUnit;
      std::optional<float> figureEnd;
      for (const DrawnBox& drawn : pictures) {
        // The middle decides which row a digit belongs to, so one that reaches slightly over the
        // edge is not counted twice.
        const float middle = (drawn.box.top + drawn.box.bottom) / 2;
        const bool inRow = drawn.name.StartsWith(u"num_8x10") && drawn.box.left > left + kCaptionEnd * perUnit &&
                           middle > top && middle < top + kRowHeight * perUnit;
        // Keeps the rightmost edge among the row's digits, which is where the whole figure ends.
        if (inRow) figureEnd = std::max(figureEnd.value_or(drawn.box.right), drawn.box.right);
      }
      ASSERT_TRUE(figureEnd) << row.name << ": no figure";
      EXPECT_NEAR(*figureEnd, left + (kRowWidth - row.endInside) * perUnit, 1) << row.name;
    }
    // Emptied for the next language or shape, whose pictures stand elsewhere.
    pictures.clear();
  };
  WatchScreenInBothLanguagesAndShapes(u"ObjInfo", kOpened, watch, check, [] { GrowSamplePark(/*mostRides=*/1); });
}

// Every row of a shop's page begins its caption at one place and ends its figure at one place, in either language and
// either way up: the captions were centred, so "Bills" stood further in than the others.
TEST(ShopMoneyRowTest, TheCaptionsAndTheFiguresOfEveryRowStandInLine) {
  // Opens the page on a list of one shop. The shop is looked up when the page is opened, and a
  // park without one stops here before a null entry reaches the form.
  const auto shopPage = [](Player&) {
    const EntryRef shop = InformationForms::AllFacilities().Find([](const EntryRef& entry) { return entry->IsShop(); });
    ASSERT_TRUE(shop) << "no shop in the park";
    FormUtil::SetActiveTabNo(0);
    InformationForms::ShowInformationForm({shop}, 0);
  };
  ExpectFigureRowsInLine(shopPage, {u"客単価", u"維持費", u"在庫", u"入荷数"}, [] { GrowSamplePark(/*mostRides=*/1); });
}

}  // namespace
}  // namespace merrow
