/*
 * Plays the mascot screens as a player would, from the draft and the negotiation to the staff,
 * house and info cards, and checks the park's money and mascots afterwards. The fixture starts a
 * new park for a test, which then sets who is found and how friendly they are straight in the
 * shared tables, before it opens the draft. Taps and keys go through helpers that let frames pass,
 * so a step acts on the screen left by the one before. A won raffle leads to the negotiation, and
 * a contract there is what changes money and stock.
 */
#include <gtest/gtest.h>

#include "Rows.h"
#include "park/state/AppData.h"
#include "park/systems/ConstructionSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "screens/mascots/SubFormMascotInfoSub.h"
#include "screens/mascots/SubFormStaffCreateSub.h"
#include "screens/park/InformationForms.h"
#include "screens/shops/SubFormObjInfoSub.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

class MascotScreensTest : public testing::Test {
 protected:
  // Frames that run after a tap, a key or an awaited text, so that a form has time to open before
  // the next input.
  static constexpr int kOpening = 20;
  // Favour that settles the negotiation, whatever is offered.
  static constexpr int kDevoted = 200, kHostile = -200;

  MascotScreensTest() { player_.NewPark(); }

  static AppData& Park() { return AppData::GetInstance(); }
  static MascotData& Merrin() { return Data::Mascot[Rows::Mascot::kMerrin]; }
  static MascotData& Posy() { return Data::Mascot[Rows::Mascot::kPosy]; }
  // The sum shows that a mascot has gained points without saying which of the three values took
  // them.
  static int ParamSum(const MascotData& mascot) { return mascot.Greeting() + mascot.Parade() + mascot.Show(); }

  // Marks the character of every mascot unfound before finding the listed ones, so nobody found
  // earlier stays in the draft. An empty list leaves no candidate, and the friendliness is then
  // not used.
  static void InviteOnly(std::initializer_list<MascotData*> mascots, int friendliness) {
    for (MascotData& mascot : Data::Mascot) mascot.GetCharaData()->state_ = BaseData::STATE_UNFOUND;
    for (MascotData* mascot : mascots) {
      mascot->GetCharaData()->Find(false);
      mascot->draftFriendly = friendliness;
    }
  }

  void BuildMerrinsHouse() {
    constexpr Location kLawn{85, 58};
    World& world = World::Current();
    world.GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kTownHall], kLawn, 0, Direction::Right,
                                   Map::BuildFlags::None);
    // Updates the construction system directly until its list is empty, so the house is finished
    // without waiting for builders over many frames.
    auto& works = world.GetSystem<ConstructionSystem>();
    while (!works.Constructions().IsEmpty()) works.Update(0);
    player_.Settle();
  }

  // Matches a part of the form's name, so "Haggle" also finds a longer name that contains it.
  bool IsOnTop(const std::string& name) const { return player_.TopFormName().find(name) != std::string::npos; }
  void Await(const String& text) {
    player_.WaitUntil(text.ToUtf8(), [&] { return player_.Sees(text); });
    player_.Frames(kOpening);
  }
  // Waits for the text first, so a caller may tap something that a form still has to bring up.
  void Tap(const String& text) {
    Await(text);
    player_.Tap(text);
    player_.Frames(kOpening);
  }
  void Press(const std::string& key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      player_.Key(key);
      player_.Frames(kOpening);
    }
  }
  // The first tap may only select the row.
  void ChooseRow(const String& text) {
    Tap(text);
    // Taps again only if the negotiation is still on top and still shows the row. If the first tap
    // has already chosen it, a second Tap would wait for a text that has gone.
    if (IsOnTop("Haggle") && player_.Sees(text)) Tap(text);
  }

  // One nomination takes two taps on the same word, and the second waits until the word is on show
  // after the first has had its effect.
  void Nominate() {
    Tap(u"Nominate");
    Tap(u"Nominate");
  }
  // Walks out of every draft whose raffle ends the other way.
  void DraftUntilRaffleIs(bool won) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      // Clears the counts before each attempt, so that a draft walked out of earlier leaves
      // nothing in them for this one.
      for (MascotData& mascot : Data::Mascot) mascot.AttendCount = 0;
      player_.Open(u"MascotSelect");
      Nominate();
      Tap(u"Left");
      player_.WaitUntil("the next screen", [&] { return IsOnTop("Haggle") || IsOnTop("MascotInfo"); });
      // The negotiation means that the raffle was won, the info card that it was lost. With won =
      // false the method returns on the info card; either way it leaves that screen open for the
      // caller to go on from.
      if (IsOnTop("Haggle") == won) return;
      player_.Frames(kOpening);
      Press("escape");
      Tap(u"Yes");
      player_.Settle();
    }
    // FAIL returns from this helper only, so the test that called it still runs on after the
    // failure is recorded.
    FAIL() << "the raffle always ends the other way";
  }
  // Answers the two questions of the negotiation in turn: the manner of the welcome, then the
  // offer. The negotiation must be on top already.
  void Negotiate(const String& offer) {
    ChooseRow(u"A warm welcome");
    ChooseRow(offer);
  }

  TempPlayerFolder folder_;
  Player player_{{}};
};

TEST_F(MascotScreensTest, AWonDraftIsPaidOnceAndTheMascotMovesInAndWalks) {
  BuildMerrinsHouse();
  InviteOnly({&Merrin(), &Posy()}, kDevoted);
  DraftUntilRaffleIs(true);
  // Read after the raffle and before the offer, so the difference checked below is the contract's
  // cost alone. CalcContractMoney counts in thousands of the park's money.
  const int64_t money = Park().GetMoney();
  const int fee = Merrin().CalcContractMoney() * 1000;
  Negotiate(u"Fair");
  player_.WaitForForm("StaffCreate");
  EXPECT_EQ(Park().GetMoney(), money - fee);

  player_.Frames(SubFormStaffCreateSub::BONUS_SPAN);
  // Neither key may close the form while points are unspent.
  Press("escape");
  Press("0");
  ASSERT_TRUE(IsOnTop("StaffCreate")) << "there are points left";
  const int before = ParamSum(Merrin());
  Press("down", 2);
  // Seven presses to the right go to two rows, yet the sum may rise by only 5: presses after the
  // points have run out must add nothing.
  Press("right", 4);
  Press("down");
  Press("right", 3);
  Tap(u"OK");
  player_.Settle();
  EXPECT_EQ(Merrin().Greeting(), 5);
  EXPECT_EQ(ParamSum(Merrin()), before + 5);
  EXPECT_EQ(Merrin().Stock, 1);
  ASSERT_EQ(Merrin().GetLivingNum(), 1);

  const Ref<Entity> walker = World::Current().GetEntityManager().GetEntities(EntityType::Mascot)[0];
  // A copy of the position at the start. Only X is compared, so a walk along the other axis alone
  // does not end the wait.
  const auto door = walker->Position();
  player_.WaitUntil("a stroll", [&] {
    player_.Settle();
    return walker->Position().X != door.X;
  });
}

TEST_F(MascotScreensTest, ALostRaffleOffersAnotherAndHerRefusalCostsNothing) {
  InviteOnly({&Merrin(), &Posy()}, kHostile);
  // Taken before the draft, so the comparison at the end covers the lost raffle as well as the
  // refused offer.
  const int64_t money = Park().GetMoney();
  DraftUntilRaffleIs(false);
  // The lost raffle leaves the screen on the remaining candidate, and nominating her must lead
  // straight to the negotiation.
  Await(u"Posy");
  Nominate();
  ASSERT_TRUE(IsOnTop("Haggle"));
  Negotiate(u"Lavish");
  Press("escape");
  ASSERT_TRUE(IsOnTop("Haggle")) << "an offer cannot be taken back";
  player_.WaitForForm("GameForm");
  EXPECT_EQ(Park().GetMoney(), money);
  EXPECT_EQ(Merrin().Stock + Posy().Stock, 0);
}

TEST_F(MascotScreensTest, ACostumeRaisesItsMainMascot) {
  MascotData& costume = Data::Mascot[Rows::Mascot::kMerrinPink];
  InviteOnly({&costume}, kDevoted);
  // Both count as held already, so this contract is a second one for the costume: its stock goes
  // from 1 to 2, and the info card follows instead of the form for handing out points.
  Merrin().Stock = costume.Stock = 1;
  const int before = ParamSum(Merrin());
  player_.Open(u"MascotSelect");
  Nominate();
  Negotiate(u"Thrifty");
  player_.WaitForForm("MascotInfo");
  Tap(u"Quit");
  player_.Settle();
  EXPECT_GT(ParamSum(Merrin()), before);
  EXPECT_EQ(costume.Stock, 2);
}

TEST_F(MascotScreensTest, AnOfferBeyondTheParksMeansIsRefusedAndTheQuestionStays) {
  // Takes all but 100: a park with 5,000 would lose 4,900. The last check expects the same 100, so
  // a refused offer must cost nothing.
  Park().SubMoney(Park().GetMoney() - 100, RecordType::LaborCost);
  player_.Open(u"MascotHaggle");
  Await(u"A warm welcome");
  // Enter may need more than one press to answer the first question. The loop stops as soon as the
  // question is gone, so that no further press lands on the offers.
  for (int presses = 0; presses < 3 && player_.Sees(u"A warm welcome"); ++presses) Press("enter");
  ChooseRow(u"Lavish");
  EXPECT_TRUE(player_.Sees(u"afford"));
  // Closes the refusal only; the offers behind it must still be there to choose from.
  Press("escape");
  EXPECT_TRUE(player_.Sees(u"Thrifty"));
  EXPECT_EQ(Park().GetMoney(), 100);
}

TEST_F(MascotScreensTest, ADraftWithoutCandidatesClosesOnAKey) {
  InviteOnly({}, 0);
  player_.Open(u"MascotSelect");
  player_.Frames(2 * kOpening);
  Press("enter");
  EXPECT_TRUE(IsOnTop("GameForm"));
}

TEST_F(MascotScreensTest, HerHouseLeadsOnToHerCardByTouchAndByKey) {
  BuildMerrinsHouse();
  // Finds the house by the mascot it belongs to. Without the house built above there would be no
  // such entry, and the assert would end the test.
  const Ref<FormUtil::RankingEntry> house = InformationForms::AllFacilities().Find(
      [](const Ref<FormUtil::RankingEntry>& entry) { return entry->facility_->mascotId == Merrin().id; });
  ASSERT_TRUE(house);
  // The active tab is kept outside the form, so it is set here rather than left to what ran
  // before.
  FormUtil::SetActiveTabNo(0);
  InformationForms::ShowInformationForm({house}, 0);
  player_.Frames(kOpening);
  ASSERT_TRUE(IsOnTop("ObjInfo"));
  Tap(DialogData::Get(DialogData::ButtonObjInfo, SubFormObjInfoSub::kMascot));
  EXPECT_TRUE(IsOnTop("MascotInfo")) << player_.TopFormName();
  EXPECT_TRUE(player_.Sees(Merrin().Name));
  Press("escape");
  EXPECT_TRUE(IsOnTop("ObjInfo")) << player_.TopFormName();
  Press("1");
  EXPECT_TRUE(IsOnTop("ObjInfo")) << "the number key of the button presses nothing";
}

TEST_F(MascotScreensTest, AHeldMascotCanBeRenamedButNotNominated) {
  FormManager::GetInstance().Push(
      New<SubFormMascotInfoSub>(List<int>{Merrin().id, Posy().id}, 0, SubFormMascotInfoSub::Mode::Contracted));
  player_.Frames(kOpening);
  // This key must not nominate on a card of a held mascot; the steps after it rely on the card
  // staying open.
  Press("0");
  Press("right");
  Tap(u"Posy");
  player_.Type(u"kins");
  Press("enter");
  // Looks for the typed letters within the name, since they may join the old one. Merrin's
  // unchanged name shows that the edit went to the card on show and not to the first in the list.
  EXPECT_TRUE(Posy().Name.Contains(u"kins"));
  EXPECT_EQ(Merrin().Name, u"Merrin");
}

TEST_F(MascotScreensTest, RenamingACharacterWhoIsNoMascotChangesNothing) {
  // Any character who can be a fan serves here; the form is given its id as if it were a mascot's.
  const CharaData& guest = Require(Data::Chara.FindFirst([](const CharaData& chara) { return chara.CanBeFan(); }));
  FormManager::GetInstance().Push(New<SubFormStaffCreateSub>(guest.id, 0));
  Tap(guest.name);
  player_.Type(u"kins");
  Press("enter");
  EXPECT_TRUE(player_.Sees(guest.name));
  EXPECT_FALSE(player_.Sees(u"kins"));
}

}  // namespace
}  // namespace merrow
