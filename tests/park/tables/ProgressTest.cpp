/*
 * Checks how areas, goods, shops, points, mascots, guests and staff progress during play, and what
 * they keep across a save or a new lap. Many rules reach over several tables: a granted wish
 * releases the next one and pays a reward, and a level gained posts to the feed. The tests
 * therefore fill the linked rows first and read the effects back through TakeShown, which hands
 * over what was shown since the last call. The feed is static, so tests that look at it clear it
 * beforehand.
 */
#include "SmallTables.h"
#include "park/state/SaveIndex.h"
#include "park/tables/AreaData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/EmotionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/PointData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/RivalData.h"
#include "park/tables/ShopData.h"
#include "park/tables/SnsPost.h"
#include "park/tables/StaffData.h"
#include "park/tables/WishData.h"
#include "park/tables/WishTextData.h"
#include "park/tables/ZoneData.h"

namespace merrow {
namespace {

using ProgressTest = SmallTables;

TEST_F(ProgressTest, APromotionReplacesAFeverWhichSurvivesASaveAndEndsOnce) {
  AreaData area;
  EXPECT_FALSE(area.StartFever(1, true));
  area.Unlock(false);
  // A running fever refuses another ordinary one, whatever its length, but gives way to a
  // promotional one. A locked area refuses even that.
  EXPECT_TRUE(area.StartFever(1, false));
  EXPECT_FALSE(area.StartFever(5, false));
  EXPECT_TRUE(area.StartFever(2, true));

  ByteArrayInputStream in(BytesOf(area));
  AreaData loaded;
  loaded.Deserialize(in);
  List<bool> ends;
  const auto listening = EventManager::Add<FeverDidEndEvent>([&](const auto& e) { ends.Add(e.IsPromotional); });
  // A length of 2 stands for 7200 units of UpdateFever, so 7199 leaves it one short. The second
  // update of 1 runs after the end and must not raise another event.
  loaded.UpdateFever(7199);
  EXPECT_TRUE(loaded.IsFever());
  loaded.UpdateFever(1);
  loaded.UpdateFever(1);
  EXPECT_EQ(ends, List<bool>{true});
}

TEST_F(ProgressTest, GoodsGainOneLevelACallAndKeepItForTheNextLap) {
  Fill(Data::WishText, 1, [](auto&) {});
  SnsPost::snsPosts_.Clear();
  GoodsData goods;
  goods.id = 7;
  goods.postTextIds = {-1, 0};
  goods.NewGame();
  goods.AddStock(40000);
  goods.AddSalesCount(1600);
  // The remainder of -100 shows that the sales already pass the next step too, but one call grants
  // one level only.
  EXPECT_EQ(goods.Level(), 2);
  EXPECT_EQ(goods.RemainingSalesCountToLevelUp(), -100);
  // The low 16 bits hold the goods id 7, and bit 16 is set above them.
  EXPECT_EQ(SnsPost::snsPosts_.Last()->argi_[1], 0x10007);

  ByteArrayInputStream in(BytesOf(*goods.CreateTakeData()));
  GoodsData::TakeData carried;
  carried.Deserialize(in);
  // The 40000 added does not fit a signed 16-bit number, so the carried stock stops at 32767. The
  // new lap keeps the level but starts with no stock at all.
  EXPECT_EQ(carried.Stock, 32767);
  goods.NewGame();
  goods.ApplyTakeData(carried);
  EXPECT_EQ(goods.Level(), 2);
  EXPECT_EQ(goods.Stock(), 0);
  EXPECT_EQ(goods.state_, GoodsData::STATE_RELEASED);
}

TEST_F(ProgressTest, ShopItemsStopAtTheirLimit) {
  ShopData shop;
  shop.initUpkeepRatio = 10;
  shop.NewGame();
  GoodsData item;
  item.category = GoodsCategory::Item;
  item.effectType = ItemEffectType::Upkeep;
  // The ratio falls from 10 to 5 and then to its floor of 1, where a further item changes nothing
  // and counts as ineffective.
  for (const int ratio : {5, 1, 1}) {
    shop.UseItem(item);
    EXPECT_EQ(shop.UpkeepRatio(), ratio);
  }
  EXPECT_FALSE(shop.IsItemEffective(ItemEffectType::Upkeep));
}

TEST_F(ProgressTest, PointRecordsNeedMoreThanATieAndTheHistoryWraps) {
  PointData points;
  points.NewGame();
  points.BestDailyTotal = 100;
  // Matching the best of 100 is no record. The 5 passed with false is kept apart: added to the
  // same total, it would make 105 and a record.
  points.AddStock(100, true);
  points.AddStock(5, false);
  EXPECT_FALSE(points.IsDailyRecord);
  points.AddStock(40000, true);
  EXPECT_TRUE(points.IsDailyRecord);

  S::Int(SAVEI_YEAR) = 30;
  S::Int(SAVEI_SEASON) = 1;
  points.RecordYesterdayDailyTotal();
  // One entry packs both totals. The upper half is 100 + 40000 cut to 0x7FFF, the lower half the 5
  // that was added with false. Year 30, season 1 comes round to slot 0.
  EXPECT_EQ(points.History[0], 0x7FFF0005);
  EXPECT_THROW(PointData::GetPointDataByType(PointType::Dummy), ArgumentException);
}

TEST_F(ProgressTest, MascotsLevelToTheirCapAndAreLovedByPlaceBeforeLevel) {
  Fill(Data::Zone, 1, [](auto&) {});
  Fill(Data::Chara, 1, [](CharaData& row) {
    row.mascotSequence = u"310";
    row.favoriteMascot = u"yes";
  });
  Fill(Data::Mascot, 4, [](MascotData& row) {
    row.parentId = -1;
    row.defaultParam = {1, 1, 1};
    row.maxPopularity = 90;
  });
  Data::InitAllData();
  EXPECT_EQ(Data::Chara[0].GetFavoriteMascotId(), -1);

  MascotData& veteran = Data::Mascot[0];
  // The first nine uses each return true. The two after the cap return false, and they are what
  // UseCount still holds, so earlier uses are not summed up in it.
  for (int use = 1; use <= 11; ++use) EXPECT_EQ(veteran.AddUseCount(), use <= 9);
  EXPECT_EQ(veteran.UseCount, 2);
  veteran.Stock = 1;
  EXPECT_EQ(veteran.Popularity2(), 93);
  Data::Mascot[3].Stock = 1;
  // The sequence 310 puts mascot 3 first and mascot 0 last. Mascot 3 wins as soon as it is in
  // stock, although mascot 0 has been levelled up; before either was owned there was no favourite.
  EXPECT_EQ(Data::Chara[0].GetFavoriteMascotId(), 3);
}

TEST_F(ProgressTest, EachWishLeadsToTheNextAndTheLastMakesAFan) {
  Fill(Data::Rival, 1, [](RivalData& row) { row.name = u"Rival"; });
  Fill(Data::Chara, 1, [](CharaData& row) {
    row.category = CharaCategory::Customer;
    row.name = u"Kid";
    row.mascotId = -1;
    row.postTextIds = Array<int>(4, -1);
  });
  Fill(Data::Wish, 2, [](WishData& row) {
    row.type = WishType::Facility;
    // Wish 0 gets parent -1 and so heads the chain, while wish 1 cannot be released until wish 0
    // is completed.
    row.parentId = row.id - 1;
    row.rewardNum = 3;
  });
  Data::Wish[0].state_ = WishData::STATE_RELEASED;
  EXPECT_FALSE(Data::Wish[1].CanRelease());

  WishData::UpdateFacilityWish(Data::Chara[0]);
  EXPECT_EQ(TakeShown(), u"wish 0, reward 3 of 0");
  EXPECT_TRUE(Data::Wish[1].isFound() && Data::Wish[1].CanRelease());
  Data::Wish[1].CompleteWish();
  EXPECT_EQ(TakeShown(), u"wish 1, reward 3 of 0, fan 0");
  EXPECT_TRUE(Data::Chara[0].IsFan);
}

TEST_F(ProgressTest, AGrantShowsAndPaysTheWishOfTheGuestWhoseTurnItIs) {
  // Three guests wish for one facility, the first two under one title; each wish has a reward of its own, and the
  // guests are granted in an order that is neither that of the wishes nor that of the guests.
  Fill(Data::Chara, 3, [](CharaData& row) {
    row.category = CharaCategory::Customer;
    row.name = Concat(u"Guest ", row.id);
    row.mascotId = -1;
    row.flag = CharaData::FLAG_SINGLE_WISH;
  });
  Fill(Data::Wish, 3, [](WishData& row) {
    row.charaId = 2 - row.id;
    row.type = WishType::Facility;
    row.facilityId = 4;
    row.titleId = row.id < 2 ? 7 : 8;
    row.rewardType = RewardType::Money;
    row.rewardNum = 100 * (row.id + 1);
    row.state_ = WishData::STATE_RELEASED;
  });
  // The rows were given their state directly, so the record of facilities with active wishes has
  // to be brought up to date before a grant.
  WishData::UpdateActiveWishFacilityIds();

  for (const int guest : {1, 2, 0}) {
    SCOPED_TRACE(guest);
    // Since charaId is 2 - id, guest 1 owns wish 1, guest 2 wish 0 and guest 0 wish 2. The
    // reference stays on the table row, so the last check sees the state after the grant.
    const WishData& wish = *Data::Wish.FindFirst([&](const WishData& row) { return row.charaId == guest; });
    WishData::UpdateFacilityWish(Data::Chara[guest]);
    EXPECT_EQ(TakeShown(), Concat(u"wish ", wish.id, u", reward ", wish.rewardNum, u" of 0"));
    EXPECT_EQ(rewardGivers_.Last(), guest);
    EXPECT_TRUE(wish.IsCompleted());
  }
  EXPECT_EQ(WishData::GetActiveNum(), 0);
}

TEST_F(ProgressTest, AFinishedReviewShowsItsPhotoAndRewardInsteadOfAPost) {
  Fill(Data::Chip, 1, [](auto&) {});
  Fill(Data::Mascot, 1, [](MascotData& row) { row.Params = {5, 1, 1}; });
  Fill(Data::Reviewer, 1, [](ReviewerData& row) { row.rewardNum = 9; });
  Fill(Data::Sns, 1, [](SnsData& row) { row.targetType = ReviewType::Mascot; });
  SnsPost::snsPosts_.Clear();

  Data::Sns[0].PostReview(List<int>::From(Array<int>(15, 0)));
  // The gain is checked as a range, 140 to 190, not as one exact value.
  EXPECT_NEAR(Data::Sns[0].ExpPlus, 165, 25);
  EXPECT_EQ(Data::Sns[0].Marks, 0);
  EXPECT_EQ(TakeShown(), u"photo 0, reviewer 0, reward 9 of 0");
  EXPECT_EQ(Data::Reviewer[0].GetPhotoRatio(), 100);
  EXPECT_TRUE(SnsPost::snsPosts_.IsEmpty());

  // An empty list is valid input and still leaves marks. It comes last because it would disturb
  // the checks on the first review.
  Data::Sns[0].PostReview({});
  EXPECT_EQ(Data::Sns[0].Marks, 0x220);
}

TEST_F(ProgressTest, TheFeedPicksWithinAGroupAndKeepsTheLatestHundred) {
  // Rows 1 and 2 carry a group of 1 and so belong with the row 0 before them; row 3, with 0,
  // begins another group and must not be picked.
  Fill(Data::WishText, 4, [](WishTextData& row) { row.group = row.id == 1 || row.id == 2; });
  SnsPost::snsPosts_.Clear();
  // This makes 101 posts, one more than the feed keeps, so post 0 drops out and post 1 becomes the
  // first.
  for (int post = 0; post <= 100; ++post) Data::WishText[0].Post({post});

  ASSERT_EQ(SnsPost::snsPosts_.Count(), 100);
  EXPECT_EQ(SnsPost::snsPosts_.First()->argi_[0], 1);
  HashSet<int> texts;
  for (const Ref<SnsPost>& post : SnsPost::snsPosts_) texts.Add(post->dataId_);
  EXPECT_EQ(texts.Count(), 3);
  EXPECT_FALSE(texts.Contains(3));
}

TEST_F(ProgressTest, ADraftAdmitsOnlyWhoCanStillGrowAndPricesRiseWithStock) {
  Fill(Data::Zone, 1, [](auto&) {});
  Fill(Data::Chara, 1, [](auto&) {});
  Fill(Data::Mascot, 2, [](MascotData& row) {
    // Row 0 has no parent and is the main mascot; row 1 is its costume, with a draft frequency of
    // 0 of its own.
    row.parentId = row.id - 1;
    row.defaultParam = {5, 5, 5};
    row.draftFrequency = 30 - row.id * 30;
    row.minContractMoney = 1000;
    row.maxContractMoney = 5000;
    row.contractMax = 5;
  });
  Data::InitAllData();
  MascotData& main = Data::Mascot[0];
  MascotData& costume = Data::Mascot[1];

  EXPECT_TRUE(main.CanAttendDraft());
  EXPECT_FALSE(costume.CanAttendDraft());
  // Owning the main mascot bars it from the draft and is also what its costume needs, though the
  // costume must have something to raise as well: a parameter of 4, below the full 5, is enough.
  main.Stock = 1;
  EXPECT_FALSE(main.CanAttendDraft());
  EXPECT_FALSE(costume.CanAttendDraft());  // Nothing left to grow.
  main.Params[MascotData::PARAM_PARADE] = 4;
  EXPECT_TRUE(costume.CanAttendDraft());

  // A costume that has not attended yet gets 100. After that the figure is the main mascot's 30,
  // as its own is 0.
  EXPECT_EQ(costume.DraftFrequency(), 100);
  costume.AttendCount = 1;
  EXPECT_EQ(costume.DraftFrequency(), 30);

  main.Popularity = 50;
  // Extra popularity is 50 * parameter / 5 with the parameter held within 1 to 5: 0 counts as 1
  // and gives 10, 7 counts as 5 and gives 50, and 3 gives 30.
  main.Params = {0, 7, 3};
  EXPECT_EQ(main.GetHouseExtraPopularity(), 10);
  EXPECT_EQ(main.GetParadeExtraPopularity(), 50);
  EXPECT_EQ(main.GetShowExtraPopularity(), 30);

  // The price climbs from 1000 to 5000 over five contracts. Stock 4 already reaches the top, and
  // stock 5 must not go past it.
  for (int stock = 0; stock <= 5; ++stock) {
    main.Stock = stock;
    EXPECT_EQ(main.CalcContractMoney(), 1000 * std::min(stock + 1, 5)) << stock;
  }
  EXPECT_EQ(main.GetLevelGauge(), 1.0f);  // No uses are needed.
}

TEST_F(ProgressTest, StaffAndEmotionsAnswerFromTheirColumns) {
  StaffData staff;
  staff.parameters = {3, 25, 40, 900};
  staff.type = StaffType::SpeedUp;
  EXPECT_EQ(staff.SpeedUpRate(), 102);
  staff.type = StaffType::PriceUp;
  EXPECT_EQ(staff.SpeedUpRate(), 0);
  // A negative group gives no markup, while group 0 still gives a picture tag, only without a
  // name.
  for (const auto& [group, markup] : {std::pair<int, String>(-1, u""), {0, u"<pic=>"}, {2, u"<pic=point2>"}}) {
    staff.pointGroupId = group;
    EXPECT_EQ(staff.GetPointPicStr(), markup) << group;
  }

  EmotionData emotion;
  // Zero and negative numbers mean no flag, so 0 does not select bit 0. Numbers from 64 up wrap,
  // 65 to bit 1, since C++ leaves a shift by the full width or more undefined.
  for (const auto& [bit, mask] : {std::pair(0, 0LL), {-3, 0LL}, {3, 1LL << 3}, {65, 1LL << 1}}) {
    emotion.balloonFlag = bit;
    EXPECT_EQ(static_cast<int64_t>(emotion.GetBalloonFlag()), mask) << bit;
  }
  emotion.DailyTotal = 5;
  emotion.BestDailyTotal = 7;
  // The 3 lifts the day's total from 5 to 8, which passes the best of 7 and raises it in the same
  // call.
  emotion.AddStock(3);
  EXPECT_EQ(emotion.DailyTotal, 8);
  EXPECT_EQ(emotion.BestDailyTotal, 8);
  EXPECT_EQ(emotion.Stock, 3);
  EXPECT_EQ(emotion.YearlyTotal, 3);
}

}  // namespace
}  // namespace merrow
