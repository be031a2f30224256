#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "park/state/SaveIndex.h"
#include "screens/online/OnlineServicesFixture.h"

namespace merrow {
namespace {

using services::Fault;

// One player sends her park with its picture; another finds it, declines once, fails once on a damaged copy, then
// visits it, closing the page on the way, and his slot holds her park, counted as visited at each of the two requests.
TEST_F(OnlineServicesTest, AVisitAsksAndThenBringsAnotherPlayersParkIntoTheSlot) {
  constexpr int kBensSeed = 2;
  StartIn(folder_.Path());
  LogIn();
  RegisterNickname(u"Ann");
  player_->CloseAll();
  const int slotRecord = AppData::GetSaveRecordId(AppData::currentSaveSlot_);
  const Bytes annPark = RecordStore::ReadRecord(RS_SYSTEM, slotRecord);
  MatchForm::upload_ = MakePng(4, 4, 0xFF80C040);
  const Ref<MatchForm> annForm = FindParks("her park to be sent");
  EXPECT_TRUE(MatchForm::upload_.IsNull());
  EXPECT_TRUE(annForm->GetUserList().IsEmpty());  // nobody else plays yet
  player_->CloseAll();

  TempPlayerFolder other;
  EndGame();
  StartIn(other.Path(), kBensSeed);
  LogIn();
  const Bytes benPark = RecordStore::ReadRecord(RS_SYSTEM, slotRecord);
  ASSERT_FALSE(benPark.SequenceEqual(annPark));
  const Ref<MatchForm> form = FindParks("the parks found");
  ASSERT_EQ(form->GetUserList().Count(), 1);
  EXPECT_EQ(form->GetUserList()[0].name_, u"Ann");
  ASSERT_NE(form->GetUserList()[0].image_, nullptr);
  Press("down");  // from the commands round to the first park
  const int reads = services_->Count("gamedata.php");
  Press("enter");
  ASSERT_TRUE(player_->Sees(u"It replaces the park in this slot."));
  TapAndSettle(u"No");
  EXPECT_EQ(services_->Count("gamedata.php"), reads);
  EXPECT_TRUE(RecordStore::ReadRecord(RS_SYSTEM, slotRecord).SequenceEqual(benPark));

  // A park that does not load leaves the slot as it was, and the page open.
  std::string annSave;
  services_->Inspect([&](auto& s) {
    std::string& d1 = s.data.tables.begin()->second.begin()->second.values.at("d1");
    annSave = std::exchange(d1, d1.substr(0, 1) + "not a park");
    return 0;
  });
  Press("enter");
  TapAndSettle(u"Yes");
  WaitToSee(u"check your signal quality.");
  player_->Frames(kSettle);
  TapAndSettle(u"OK");
  EXPECT_EQ(FormManager::GetInstance().GetTopForm(), Ref<FormBase>(form));
  EXPECT_TRUE(RecordStore::ReadRecord(RS_SYSTEM, slotRecord).SequenceEqual(benPark));
  services_->Inspect([&](auto& s) { return s.data.tables.begin()->second.begin()->second.values["d1"] = annSave; });

  // The services count a visit before they answer, so the page, closed while her park is on its way, lets it come,
  // and it still goes into the slot.
  services_->Misbehave("gamedata.php", Fault::Delay(kHold));
  const int asked = services_->Received();
  Press("enter");
  player_->Tap(u"Yes");
  player_->AwaitWork("the held visit", [&] { return services_->Received() > asked; });
  CloseWhileHeld(Ref<FormBase>(form),
                 [&] { return RecordStore::ReadRecord(RS_SYSTEM, slotRecord).SequenceEqual(annPark); });
  EXPECT_EQ(player_->TopFormName(), "GameForm");
  const auto visits = services_->Inspect([](auto& s) {
    std::vector<std::string> counted;
    for (const auto& [key, row] : s.data.tables.begin()->second) counted.push_back(row.values.at("v1"));
    return counted;
  });
  EXPECT_EQ(visits, std::vector<std::string>{"2"});
}

// A visit brings a park of another season into the slot: its pages come back behind the page's connecting indicator,
// and no frame of the visited park stands still to decode them.
TEST_F(OnlineServicesTest, AVisitedParkOfAnotherSeasonFindsItsPagesReady) {
  constexpr int kMorning = 10;
  constexpr int kFirstFrames = 30;
  StartIn(folder_.Path());
  LogIn();
  RegisterNickname(u"Ann");
  player_->CloseAll();
  player_->Calendar(0, AppData::SEASON_WINTER);
  player_->Until(kMorning);
  player_->Save();
  MatchForm::upload_ = MakePng(4, 4, 0xFF80C040);
  FindParks("her winter park to be sent");
  player_->CloseAll();

  TempPlayerFolder other;
  EndGame();
  // As in a process of its own, whose clock nobody has told yet.
  ImageAtlasManager::GetInstance().SetClock(AtlasPageTimes::Never(), AtlasPageTimes::Never());
  StartIn(other.Path(), /*seed=*/2);
  LogIn();
  ASSERT_EQ(FindParks("the parks found")->GetUserList().Count(), 1);
  Press("down");
  Press("enter");
  const int64_t decoded = velmo::Texture::RedecodeCount();
  const int64_t decodedInPlace = velmo::Texture::RedecodeInPlaceCount();
  player_->Tap(u"Yes");
  player_->AwaitWork("the visit", [&] { return player_->TopFormName() == "GameForm"; });
  player_->Frames(kFirstFrames);
  EXPECT_EQ(AppData::GetInstance().GetSeason(), AppData::SEASON_WINTER);
  EXPECT_GT(velmo::Texture::RedecodeCount(), decoded) << "nothing was left for the visited park to decode";
  EXPECT_EQ(velmo::Texture::RedecodeInPlaceCount(), decodedInPlace);
}

// In English the ranking page says where the player's own park stands in English, and its headings and the columns of
// a row keep apart. The texts are measured as they are drawn, in whatever size a squeezed one takes.
TEST_F(OnlineServicesTest, TheRankingPageSpeaksEnglishAndItsColumnsKeepApart) {
  StartIn(folder_.Path());
  LogIn();
  RegisterNickname(u"Annabel");
  player_->CloseAll();
  MatchForm::upload_ = MakePng(4, 4, 0xFF80C040);
  FindParks("her park to be sent");
  player_->CloseAll();

  struct Extent {
    String text;
    float left, right, y;
  };
  std::vector<Extent> drawn;
  const auto seen = Graphics::textObserver_;
  const ScopeGuard restore([&] { Graphics::textObserver_ = seen; });
  Graphics::textObserver_ = [&](const String& text, Graphics::Point middle) {
    Graphics& g = Require(Graphics::GetCurrent());
    const float scale = g.GetTransPoint(1, 0)[0] - g.GetTransPoint(0, 0)[0];
    const float half = g.StringWidthF(text) * scale / 2;
    drawn.push_back({text, middle[0] - half, middle[0] + half, middle[1]});
    seen(text, middle);
  };
  const Ref<MatchForm> ranking = New<MatchForm>(MatchForm::TYPE_RANKING);
  FormManager::GetInstance().Push(ranking);
  player_->Frames(kHeldFrames);  // it asks when it opens
  player_->AwaitWork("the ranking", [&] { return ranking->GetThreadState() == MatchForm::THSTATE_NONE; });
  player_->Frames(kSettle);
  drawn.clear();
  player_->Frames(1);
  ASSERT_EQ(ranking->GetRankList()[1].Count(), 1);
  EXPECT_TRUE(player_->Sees(u"Your park: "));
  const auto find = [&](const String& text) {
    const auto at = std::ranges::find(drawn, text, &Extent::text);
    if (at == drawn.end()) throw std::runtime_error("not drawn: " + text.ToUtf8());
    return *at;
  };
  // Every text drawn on the line of the first, and to its right, begins where it ends.
  const auto keptApart = [&](const String& text) {
    const Extent first = find(text);
    for (const Extent& other : drawn) {
      if (other.y != first.y || other.left + other.right <= first.left + first.right) continue;
      EXPECT_LE(first.right, other.left) << text.ToUtf8() << " runs into " << other.text.ToUtf8();
    }
  };
  keptApart(u"Top parks: 7");
  keptApart(u"Owner");
  keptApart(ranking->GetRankList()[0][0].name_);
}

// The old folder sends its saves under a data code; the new one receives them with that code, the game ends, and
// the next run there continues the old folder's park.
TEST_F(OnlineServicesTest, AMigrationMovesTheParkToAnotherFolderWhereItLoads) {
  StartIn(folder_.Path());
  const Bytes sentSlot = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
  ASSERT_FALSE(sentSlot.IsNullOrEmpty());
  player_->Open(u"Migration");
  player_->Frames(kSettle);
  Press("enter");
  ASSERT_TRUE(player_->Sees(u"Start moving your game data?"));
  TapAndSettle(u"Yes");
  player_->AwaitWork("the data code", [] { return MyMigration::GetInstance().State() == VelmoBase::MIGRATION_START; });
  const String code = MyMigration::GetInstance().Code();
  ASSERT_FALSE(code.IsNullOrEmpty());
  EXPECT_NE(player_->TopFormName(), "MigrationForm");
  player_.reset();

  TempPlayerFolder newDevice;
  StartIn(newDevice.Path());
  player_->Open(u"Migration");
  player_->Frames(kSettle);
  Press("down");
  panels_->Types(std::u16string(code.View())).Strokes(KeyCode::Return);
  AnswerNextDialog();
  player_->Key("enter");
  player_->AwaitWork("the end of the game", [] { return IApplication::IsTermination(); });
  EXPECT_TRUE(panels_->IsDone());
  EXPECT_EQ(dialogTitles_, std::vector<String>{u"Done"});
  EXPECT_EQ(services_->Inspect([&](auto& s) { return s.data.migrations.at(code.ToUtf8()).state; }), 1);
  EXPECT_TRUE(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1).SequenceEqual(sentSlot));

  Launch(newDevice.Path());
  player_->ContinuePark();
  EXPECT_EQ(player_->TopFormName(), "GameForm");
  EXPECT_TRUE(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1).SequenceEqual(sentSlot));
}

// The services keep the data before they answer with its code, so a migration screen that closes while the answer is
// on its way, as when the game quits, still takes the code in and shows it later; the game quits once it has.
TEST_F(OnlineServicesTest, AMigrationScreenClosedWhileItsUploadRunsKeepsTheDataCode) {
  StartIn(folder_.Path());
  player_->Open(u"Migration");
  player_->Frames(kSettle);
  Press("enter");
  services_->Misbehave("migration.php", Fault::Delay(kHold));
  const int before = services_->Received();
  TapAndSettle(u"Yes");
  player_->AwaitWork("the held upload", [&] { return services_->Received() > before; });
  const Ref<FormBase> screen = FormManager::GetInstance().Forms().Find(
      [](const Ref<FormBase>& form) { return form->GetTypeName() == u"MigrationForm"; });
  ASSERT_TRUE(screen);

  QuitWhileHeld([] { return MyMigration::GetInstance().State() == VelmoBase::MIGRATION_START; });
  EXPECT_FALSE(MyMigration::GetInstance().Code().IsNullOrEmpty());
}

}  // namespace
}  // namespace merrow
