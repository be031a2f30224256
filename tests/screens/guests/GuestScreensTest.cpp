#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "R/Chara.h"
#include "R/FormEditor.h"
#include "R/Moji.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/components/AttractionComponent.h"
#include "park/state/AppData.h"
#include "park/state/ResourcePackage.h"
#include "park/systems/VipSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/VipData.h"
#include "park/tables/WishData.h"
#include "park/util/Format.h"
#include "park/world/Camera.h"
#include "park/world/HeatMapManager.h"
#include "park/world/MapChip.h"
#include "park/world/StatusType.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/guests/SubFormCustomerInfoSub.h"
#include "screens/guests/SubFormCustomerListSub.h"
#include "screens/guests/SubFormFanSub.h"
#include "screens/guests/SubFormHeatMapSub.h"
#include "screens/guests/SubFormNewCustomerSub.h"
#include "screens/guests/SubFormVipResultSub.h"
#include "screens/guests/SubFormWishInfoSub.h"
#include "support/ScreenFixture.h"
#include "support/TextClearance.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

// A guest's profile, with the feelings that it shows.
class CustomerInfoProbe : public SubFormCustomerInfoSub {
 public:
  using SubFormCustomerInfoSub::SubFormCustomerInfoSub;
  const List<String>& EmotionNames() const { return emotionNames_; }
  const List<int>& EmotionFrames() const { return emotionFrames_; }
};

class GuestScreensTest : public ScreenFixture {
 protected:
  // Over the park, as its own windows open.
  void Show(const Ref<MyFormBase>& screen) {
    GameForm::GetInstance().Push(screen);
    AwaitScreen();
  }

  // From the chooser, with the first VIP, to the first ride of the grown park. True once its start page names them.
  bool ChooseVipAndRide() {
    World& world = World::Current();
    const Location ride =
        world.GetEntities(EntityType::Attraction).First()->Require<AttractionComponent>().BottomRightLoc();
    const String name = Data::Vip[0].GetCharaData()->Name();
    for (int presses = 0; presses < 4 && IsOnTop("VipSelect"); ++presses) Press("enter");
    world.GetCamera().SetCursor(MapChip::ToIsometricViewCenter(ride), /*updatesCameraPos=*/true);
    Press("enter");
    return IsOnTop("VipStart") && player_.Sees(name);
  }
  void GrowParkForVips() {
    for (SeasonEventData& event : Data::SeasonEvent) event.Find(false);
    GrowSamplePark();
    player_.Settle();
  }
};

TEST_F(GuestScreensTest, AWishPageShowsOnlyItsOwnRewardAndOffersItsHint) {
  Data::Wish[0].rewardType = RewardType::Money;
  Data::Wish[0].rewardNum = 12345;
  Data::Wish[1].rewardType = RewardType::Facility;
  Data::Wish[1].hintId = 0;
  Show(New<SubFormWishInfoSub>(List<int>{0, 1}, 0));
  EXPECT_TRUE(player_.Sees(u"12,345"));

  Press("left");
  EXPECT_TRUE(player_.Sees(u"2 / 2"));
  EXPECT_FALSE(player_.Sees(u"12,345"));
  Tap(u"Hint");
  EXPECT_TRUE(IsOnTop("Talk"));
}

TEST_F(GuestScreensTest, TheLastWishOfAKindPaysItsRewardAndMakesAFan) {
  const CharaData& chara = *SubFormCustomerListSub::GetList().First();
  const List<WishData*> wishes = Data::Wish.Where([&](const WishData& wish) { return wish.charaId == chara.id; });
  for (WishData* wish : wishes) wish->state_ = WishData::STATE_COMPLETED;
  WishData& last = *wishes.Last();
  last.rewardType = RewardType::Money;
  last.rewardNum = 7000;
  const int64_t before = AppData::GetInstance().GetMoney();

  // A general wish without terms comes true at the park's next check.
  last.state_ = WishData::STATE_RELEASED;
  last.type = WishType::General;
  last.termScript = nullptr;
  player_.WaitUntil("the wish comes true", [&] { return last.IsCompleted(); });
  const auto leafTo = [&](const std::string& form) {
    for (int taps = 0; taps < 60 && !IsOnTop(form); ++taps) {
      player_.Tap(200, 200);
      AwaitScreen();
    }
    AwaitScreen();
    return IsOnTop(form);
  };
  ASSERT_TRUE(leafTo("WishInfo"));
  EXPECT_FALSE(player_.Sees(u"Hint"));
  Press("enter");
  EXPECT_FALSE(IsOnTop("WishInfo"));
  ASSERT_TRUE(leafTo("Fan")) << player_.Describe();
  // The kind is named as a sentence names a kind: "Tourist is now a fan!" read as a name.
  EXPECT_TRUE(player_.Sees(Concat(u"A new fan: the ", LT(chara.Name()), u"!"))) << player_.Describe();
  Press("escape");
  EXPECT_TRUE(IsOnTop("Fan")) << "It stays until it has settled.";
  player_.Settle();
  EXPECT_TRUE(chara.IsFan);
  EXPECT_GE(AppData::GetInstance().GetMoney(), before + 7000);
}

TEST_F(GuestScreensTest, NewcomersAndFansShowNoBackLabelAndLeaveByEnterOnceTheyHaveSettled) {
  constexpr int kSettling = 200;
  const int visitor = Require(Data::Chara.FindFirst([](const CharaData& row) { return row.CanBeFan(); })).id;
  const List<std::pair<std::string, std::function<Ref<MyFormBase>()>>> screens{
      {"NewCustomer", [&] { return New<SubFormNewCustomerSub>(visitor); }},
      {"Fan", [&] { return New<SubFormFanSub>(visitor, /*completed=*/true); }},
  };
  for (const auto& [name, make] : screens) {
    const Ref<MyFormBase> screen = make();
    Show(screen);
    Press("escape");
    Press("enter");
    EXPECT_TRUE(IsOnTop(name)) << name << " stays until it has settled.";
    player_.Frames(kSettling);
    EXPECT_TRUE(screen->GetRightSoftLabel().IsNullOrEmpty()) << name << " offers no way back.";
    Press("enter");
    EXPECT_FALSE(IsOnTop(name)) << name;
  }
}

TEST_F(GuestScreensTest, ProfilesLeafThroughTheGuestsMetAndClearTheirMarks) {
  for (CharaData& chara : Data::Chara) chara.spawnAreaId = -1;
  const List<CharaData*> listed = SubFormCustomerListSub::GetList();
  ASSERT_GE(listed.Count(), 5);
  for (CharaData* chara : listed) chara->OnCreate();
  for (const int row : {0, 2, 4}) listed[row]->Find(true);
  listed[0]->IsFan = true;
  EXPECT_EQ(SubFormCustomerListSub::GetMenuState(), 2);

  Open(u"CustomerList");
  Tap(u"???");
  Press("enter");
  EXPECT_TRUE(IsOnTop("CustomerList"));
  Tap(listed[2]->Name());
  Tap(listed[2]->Name());
  ASSERT_TRUE(player_.Sees(u"2/3"));
  Press("right");
  EXPECT_TRUE(player_.Sees(u"3/3"));
  Press("escape");
  EXPECT_TRUE(listed[0]->isNew());
  EXPECT_FALSE(listed[2]->isNew() || listed[4]->isNew());
  Press("escape");
  EXPECT_FALSE(listed[0]->isNew());
}

// A favourite feeling that names no row shows no icon, rather than the first feeling's.
TEST_F(GuestScreensTest, AProfileLeavesOutAFeelingThatNamesNoRow) {
  CharaData& chara = *SubFormCustomerListSub::GetList().First();
  chara.Find(false);
  chara.favorite1 = Data::Emotion[1].id;
  chara.favorite2 = Data::Emotion.Length() + 10;
  const auto profile = New<CustomerInfoProbe>(List<int>{chara.id}, 0);
  Show(profile);
  ASSERT_EQ(profile->EmotionFrames().Count(), 2);
  EXPECT_EQ(profile->EmotionFrames()[0], Data::Emotion[1].iconSebFrame);
  EXPECT_EQ(profile->EmotionFrames()[1], -1);
  EXPECT_EQ(profile->EmotionNames()[1], u"");
}

TEST_F(GuestScreensTest, TheHeatMapKeepsItsReasonWhenThePeriodChanges) {
  AppData::GetInstance().GetHeatMapManager().DailyHeatMap().AddNum(0, Location(20, 20), 11);
  AppData::GetInstance().GetHeatMapManager().DailyHeatMap().AddNum(1, Location(21, 20), 37);
  Open(u"HeatMapTransition");
  EXPECT_TRUE(player_.Sees(Data::ReturnReason[0].name));
  Press("right");
  Press("right");
  ASSERT_TRUE(player_.Sees(Data::ReturnReason[1].name));

  Tap(u"Year");
  EXPECT_TRUE(player_.Sees(u"Today"));
  EXPECT_TRUE(player_.Sees(Data::ReturnReason[1].name));
  Tap(u"Back");
  EXPECT_FALSE(UIFormManager::ExistsFront<SubFormHeatMapSub>());
}

TEST_F(GuestScreensTest, AHeatMapWithNobodyGoneHomeSaysSoOnItsPlate) {
  Open(u"HeatMapTransition");
  ASSERT_TRUE(UIFormManager::ExistsFront<SubFormHeatMapSub>());
  EXPECT_TRUE(player_.Sees(u"No guests have gone home yet"));
  Tap(u"Year");
  EXPECT_TRUE(player_.Sees(u"No guests have gone home yet"));
}

TEST_F(GuestScreensTest, AnInvitationSpendsItsTicketOnlyOnTheSecondPage) {
  GrowParkForVips();
  AppData& app = AppData::GetInstance();
  const VipSystem& vips = World::Current().GetSystem<VipSystem>();
  app.AddVipTicket(1);
  const int tickets = app.GetVipTicket();

  Open(u"VipSelect");
  ASSERT_TRUE(ChooseVipAndRide()) << player_.Describe();
  Press("escape");
  ASSERT_TRUE(IsOnTop("VipSelect"));
  ASSERT_TRUE(ChooseVipAndRide());
  Tap(u"OK");
  EXPECT_EQ(app.GetVipTicket(), tickets);
  Tap(u"OK");
  EXPECT_EQ(app.GetVipTicket(), tickets - 1);
  EXPECT_TRUE(vips.IsReserved() || vips.IsVipVisiting());
}

// A touch almost anywhere on the card counts as its page's OK: a tap on the guest's name turns to the second page, and
// one more there sends the invitation.
TEST_F(GuestScreensTest, ATapOnTheInvitationsCardGoesOnAsItsOkDoes) {
  GrowParkForVips();
  AppData& app = AppData::GetInstance();
  app.AddVipTicket(1);
  const int tickets = app.GetVipTicket();
  Open(u"VipSelect");
  ASSERT_TRUE(ChooseVipAndRide()) << player_.Describe();
  const String name = Data::Vip[0].GetCharaData()->Name();
  const auto drawn = std::ranges::find_if(player_.Texts(), [&](const auto& text) {
    return text.text.View().find(name.View()) != std::u16string_view::npos;
  });
  ASSERT_NE(drawn, player_.Texts().end());
  const float x = drawn->x, y = drawn->y;
  for (int page = 0; page < 2; ++page) {
    player_.Tap(x, y);
    AwaitScreen();
  }
  EXPECT_EQ(app.GetVipTicket(), tickets - 1) << "two taps on the card did not send the invitation";
}

// Whether the guest of honour leaves delighted, after the ride it was invited to.
class VipVisitTest : public GuestScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(VipVisitTest, AnInvitedVipRidesAndGivesItsVerdict) {
  constexpr int kMostSeconds = 600;
  const bool delights = GetParam();
  GrowParkForVips();
  const VipData& vip = Data::Vip[0];
  // Happiness counts down to delight: from 1 the first pleasure will do, and from a million none.
  CharaData& guest = *vip.GetCharaData();
  for (Array<int>* statuses : {&guest.initStatuses, &guest.maxStatuses}) {
    if (*statuses) (*statuses)[StatusType::Happiness] = delights ? 1 : 1'000'000;
  }
  AppData::GetInstance().AddVipTicket(1);
  Open(u"VipSelect");
  ASSERT_TRUE(ChooseVipAndRide()) << player_.Describe();
  Tap(u"OK");
  Tap(u"OK");

  // The park runs, and whatever opens meanwhile is answered, until the visit ends.
  for (int second = 0; second < kMostSeconds && vip.InvitationsNum() == 0; ++second) {
    if (!AppData::GetInstance().IsTopFormGame()) player_.Settle();
    player_.Frames(30);
  }
  ASSERT_EQ(vip.InvitationsNum(), 1) << player_.Describe();
  EXPECT_EQ(vip.SuccessesNum(), delights ? 1 : 0);
  // The guest's parting words may come first.
  for (int taps = 0; taps < 20 && !IsOnTop("VipResult") && !AppData::GetInstance().IsTopFormGame(); ++taps) {
    player_.Tap(200, 200);
    AwaitScreen();
  }
  ASSERT_TRUE(IsOnTop("VipResult")) << player_.Describe();
  const String verdict = delights ? String(u"delighted") : String(u"Better luck");
  player_.WaitUntil("the verdict", [&] { return player_.Sees(verdict); });
  player_.Settle();
  EXPECT_FALSE(IsOnTop("VipResult"));
}

INSTANTIATE_TEST_SUITE_P(BothVerdicts, VipVisitTest, testing::Bool());

TEST_F(GuestScreensTest, AVipResultIsSkippedByOneTouchAndClosedByTheNext) {
  for (const auto& [succeeded, verdict] : {std::pair<bool, String>{true, u"delighted"}, {false, u"Better luck"}}) {
    const int music = AppData::GetInstance().GetPlayingBgm();
    Show(New<SubFormVipResultSub>(succeeded, 0));
    Tap(verdict);  // Too early to count.
    Tap(verdict);
    ASSERT_TRUE(IsOnTop("VipResult"));
    Tap(verdict);
    EXPECT_FALSE(IsOnTop("VipResult"));
    EXPECT_EQ(AppData::GetInstance().GetPlayingBgm(), music);
  }
}

// The top of what a picture drawn by the observer shows, in device pixels, within its clip: none when it shows nothing.
std::optional<float> ShownTop(const DrawnBox& drawn) {
  const int left = static_cast<int>(std::min(drawn.source.left, drawn.source.right));
  const int right = static_cast<int>(std::max(drawn.source.left, drawn.source.right));
  const int top = static_cast<int>(drawn.source.top), bottom = static_cast<int>(drawn.source.bottom);
  const float perRow = drawn.box.Height() / static_cast<float>(bottom - top);
  for (int y = top; y < bottom; ++y) {
    const float rowTop = drawn.box.top + static_cast<float>(y - top) * perRow;
    if (drawn.clip && rowTop + perRow <= drawn.clip->top) continue;
    for (int x = left; x < right; ++x) {
      if (static_cast<unsigned>(drawn.image->GetARGBPixel(x, y)) >> 24 != 0)
        return drawn.clip ? std::max(rowTop, drawn.clip->top) : rowTop;
    }
  }
  return std::nullopt;
}

// The box that holds a box so far and another, as the pieces of a balloon are told one at a time.
void Enlarge(std::optional<RectangleF>& whole, const RectangleF& piece) {
  whole = whole ? RectangleF{std::min(whole->left, piece.left), std::min(whole->top, piece.top),
                             std::max(whole->right, piece.right), std::max(whole->bottom, piece.bottom)}
                : piece;
}

// A fulfilled wish's "Just lovely!" balloon stands over its guest's head with room to spare: its outline and its tail
// end above the guest's topmost pixel, in both languages and both shapes of window.
TEST(WishBalloonTest, TheFulfilledWishsBalloonStandsClearOfTheGuestsHead) {
  constexpr int kOpeningFrames = 20;
  constexpr float kRoom = 2;  // In the game's units.
  std::optional<RectangleF> balloon;
  std::optional<float> head;
  String guest;
  const auto watch = [&](const DrawnBox& drawn) {
    if (drawn.kind != DrawnBox::Kind::Picture || !drawn.image) return;
    // A balloon is a nine-slice of the form editor's pack, with its tail from the pack's other nine-slice.
    if (drawn.name == R::FormEditor::ImgNineSlice00()->GetFullName() ||
        drawn.name == R::FormEditor::ImgNineSlice()->GetFullName()) {
      Enlarge(balloon, drawn.box);
    }
    if (drawn.name == guest) head = ShownTop(drawn);
  };
  const auto check = [&](PixelSize size) {
    ASSERT_TRUE(balloon && head);
    const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    EXPECT_LE(balloon->bottom + kRoom * perUnit, *head + 0.5f)
        << "the balloon ends at " << balloon->bottom << " over a head whose top is at " << *head;
    balloon.reset();
    head.reset();
  };
  const auto prepare = [&] {
    Data::Wish[0].state_ = WishData::STATE_COMPLETED;
    guest = R::PackageImage(R::Chara::kId, Data::Chara[Data::Wish[0].charaId].imgId)->GetFullName();
  };
  const auto open = [](Player& player) { GameForm::GetInstance().Push(New<SubFormWishInfoSub>(List<int>{0}, 0)); };
  WatchScreenInBothLanguagesAndShapes(open, kOpeningFrames, watch, check, prepare);
}

// How many of a drawn picture's pixels that are not clear land within a rectangle, in device pixels.
int ShownPixelsWithin(const DrawnBox& drawn, const RectangleF& area) {
  const RectangleF& from = drawn.source;
  const float perX = drawn.box.Width() / std::abs(from.right - from.left);
  const float perY = drawn.box.Height() / std::abs(from.bottom - from.top);
  int within = 0;
  for (int y = static_cast<int>(std::min(from.top, from.bottom)); y < static_cast<int>(std::max(from.top, from.bottom));
       ++y) {
    for (int x = static_cast<int>(std::min(from.left, from.right));
         x < static_cast<int>(std::max(from.left, from.right)); ++x) {
      if (static_cast<unsigned>(drawn.image->GetARGBPixel(x, y)) >> 24 == 0) continue;
      const float left = drawn.box.left + std::abs(static_cast<float>(x) - from.left) * perX;
      const float top = drawn.box.top + std::abs(static_cast<float>(y) - from.top) * perY;
      if (RectangleF{left, top, left + perX, top + perY}.Meets(area)) ++within;
    }
  }
  return within;
}

// The "Just lovely!" balloon of a fulfilled wish and its GRANTED! stamp, which have grown to their size by then, stand
// apart: no pixel of the stamp, its frame, its star or its sparkles, lies under the balloon, in either language or
// shape of window, and at each turn of the stamp's sparkles.
TEST(WishBalloonTest, TheFulfilledWishsBalloonLeavesTheStampWhole) {
  constexpr int kSparkleTurns = 4, kFramesATurn = 10, kGrown = 12;
  for (int turn = 0; turn < kSparkleTurns; ++turn) {
    SCOPED_TRACE("sparkles at turn " + std::to_string(turn));
    std::optional<RectangleF> balloon;
    std::vector<DrawnBox> stamp;
    const auto watch = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture || !drawn.image) return;
      if (drawn.name == R::FormEditor::ImgNineSlice00()->GetFullName() ||
          drawn.name == R::FormEditor::ImgNineSlice()->GetFullName()) {
        Enlarge(balloon, drawn.box);
      }
      if (drawn.name == R::Moji::ImgWishClear()->GetFullName()) stamp.push_back(drawn);
    };
    const auto check = [&](PixelSize) {
      ASSERT_TRUE(balloon);
      ASSERT_FALSE(stamp.empty());
      int under = 0;
      for (const DrawnBox& piece : stamp) under += ShownPixelsWithin(piece, *balloon);
      EXPECT_EQ(under, 0) << "pixels of the stamp under the balloon at " << balloon->left << "," << balloon->top << " "
                          << balloon->Width() << "x" << balloon->Height();
      balloon.reset();
      stamp.clear();
    };
    const auto prepare = [] { Data::Wish[0].state_ = WishData::STATE_COMPLETED; };
    const auto open = [](Player& player) { GameForm::GetInstance().Push(New<SubFormWishInfoSub>(List<int>{0}, 0)); };
    WatchScreenInBothLanguagesAndShapes(open, kGrown + turn * kFramesATurn, watch, check, prepare);
  }
}

}  // namespace
}  // namespace merrow
