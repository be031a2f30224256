#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Rows.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/ChipComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/state/ResourcePackage.h"
#include "park/state/SaveIndex.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/SnsPost.h"
#include "park/tables/VehicleData.h"
#include "park/util/ResourceId.h"
#include "park/world/EntityFactory.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "platform/Files.h"
#include "playtest/Player.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"

// A slot's park, its backup, the system save and its backup, each damaged as a failing disk or a stray file leaves it,
// played through the title and the slot list: what the player is offered, what each answer brings, and that nothing
// that could still be recovered is written over before the player has chosen.
namespace merrow {
namespace {

namespace fs = std::filesystem;

constexpr int kOpening = 20;
constexpr char kPark[] = "rs/0001", kBackup[] = "rs/0003", kSystem[] = "rs/0000", kSystemBackup[] = "rs/0002";
constexpr char kBroken[] = "rs/0006";

// What a file of the player's folder holds: its bytes, or nothing when it is missing, or "/" for a folder.
using SlotFiles = std::map<std::string, std::optional<std::string>>;
constexpr char kFolderMark[] = "/";

std::optional<std::string> Read(const fs::path& path) {
  if (fs::is_directory(fs::symlink_status(path))) return kFolderMark;
  return velmo::Files::ReadText(path);
}

// The saves of one park in slot 1, saved twice, so that its backup is an older save of the same park; with every other
// file of the player's folder as the game left it.
struct SavedPark {
  std::map<std::string, std::string> files;
  std::string firstSave;
  // How the slot's line described the park after its first save, which the backup holds, and the system save then.
  String firstDescription;
  std::string firstSystem;
  // A record that passes its checksum but holds no save.
  std::string wholeRubbish;
  String name;
  // How the slot's line described the park after its last save: its name and time, and its money.
  String description;
  int64_t money = 0;
};

const SavedPark& TheSavedPark() {
  static const SavedPark park = [] {
    SavedPark made;
    const velmo::TempPlayerFolder folder;
    {
      Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
      player.NewPark();
      player.Save();
      made.firstSave = *velmo::Files::ReadText(folder.Path() / kPark);
      made.firstDescription = AppData::GetInstance().GetSaveDataDescription(0);
      made.firstSystem = *velmo::Files::ReadText(folder.Path() / kSystem);
      player.Frames(3 * kOpening);
      player.Save();
      made.description = AppData::GetInstance().GetSaveDataDescription(0);
      made.money = AppData::GetInstance().GetSaveDataMoney(0);
      made.name = made.description.Substring(0, made.description.IndexOf(u"<br>"));
      constexpr int kSpareRecord = 9;
      RecordStore::WriteRecord(RS_SYSTEM, kSpareRecord, {1, 2, 3});
      const fs::path spare = folder.Path() / "rs/0009";
      made.wholeRubbish = *velmo::Files::ReadText(spare);
      fs::remove(spare);
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
      if (!entry.is_regular_file()) continue;
      made.files[entry.path().lexically_relative(folder.Path()).generic_string()] = *velmo::Files::ReadText(entry.path());
    }
    return made;
  }();
  return park;
}

enum class Damage { Good, Missing, Empty, CutShort, BitFlipped, Folder };
constexpr Damage kDamages[] = {Damage::Good,     Damage::Missing,    Damage::Empty,
                               Damage::CutShort, Damage::BitFlipped, Damage::Folder};

const char* NameOf(Damage damage) {
  constexpr const char* kNames[] = {"Good", "Missing", "Empty", "CutShort", "BitFlipped", "Folder"};
  return kNames[static_cast<int>(damage)];
}

// Whether the file still holds something that a player could lose.
bool HoldsSomething(Damage damage) { return damage != Damage::Missing && damage != Damage::Empty; }

void Place(const fs::path& path, const std::string& good, Damage damage) {
  fs::remove_all(path);
  std::string bytes = good;
  switch (damage) {
    case Damage::Missing:
      return;
    case Damage::Folder:
      return velmo::Files::WriteText(path / "notes.txt", "not a save");
    case Damage::Empty:
      bytes.clear();
      break;
    case Damage::CutShort:
      bytes.resize(bytes.size() / 2);
      break;
    case Damage::BitFlipped:
      bytes[bytes.size() / 2] ^= 0x10;
      break;
    case Damage::Good:
      break;
  }
  velmo::Files::WriteText(path, bytes);
}

// A player's folder holding the saved park, with its four records damaged as given.
class DamagedFolder {
 public:
  DamagedFolder(Damage park, Damage backup, Damage system, Damage systemBackup) {
    const SavedPark& saved = TheSavedPark();
    for (const auto& [name, bytes] : saved.files) velmo::Files::WriteText(folder_.Path() / name, bytes);
    Place(folder_.Path() / kPark, saved.files.at(kPark), park);
    Place(folder_.Path() / kBackup, saved.firstSave, backup);
    Place(folder_.Path() / kSystem, saved.files.at(kSystem), system);
    Place(folder_.Path() / kSystemBackup, saved.files.at(kSystemBackup), systemBackup);
  }

  const fs::path& Path() const { return folder_.Path(); }
  SlotFiles Slot() const { return {{kPark, Read(Path() / kPark)}, {kBackup, Read(Path() / kBackup)}}; }
  std::optional<std::string> File(const std::string& name) const { return Read(Path() / name); }
  // What was set aside in place of the record `name`.
  std::optional<std::string> Aside(const std::string& name) const {
    return Read(Path() / "rs" / RecordStore::kDamagedFolder.ToUtf8() / fs::path(name).filename());
  }

 private:
  velmo::TempPlayerFolder folder_;
};

// The player, from the title onwards.
class SlotPlayer {
 public:
  // Waits for the title, or for a notice that the start opened over it.
  explicit SlotPlayer(const DamagedFolder& folder, const char* firstForm = "Title")
      : SlotPlayer(folder.Path(), firstForm) {}
  explicit SlotPlayer(const fs::path& dataDir, const char* firstForm = "Title")
      : savedName_(TheSavedPark().name), player_({.launch = {.dataDir = dataDir, .language = "en"}}) {
    player_.WaitForForm(firstForm);
  }

  // What the first slot's page shows.
  String OpenSlots() {
    player_.Tap(u"Start");
    player_.WaitForForm("SaveSlot");
    player_.Frames(kOpening);
    for (const String& row : {savedName_, String(u"???"), LT(u"読み込めないセーブデータ"), LT(u"空きスロット")}) {
      if (player_.Sees(row)) return row;
    }
    return u"(nothing)";
  }

  enum class Outcome { Park, Offer, Failure, BothFailed, NameScreen };
  static const char* NameOf(Outcome outcome) {
    constexpr const char* kNames[] = {"the park", "the previous save", "the failure", "the failure of both saves",
                                      "the park-name screen"};
    return kNames[static_cast<int>(outcome)];
  }

  // Continue, or on an empty slot the choice of it.
  Outcome Continue() {
    player_.Key("enter");
    player_.Frames(kOpening);
    // On a busy machine the slot's menu may still be open from before, and Enter has then chosen Continue itself.
    if (!IsOn("GameStart") && player_.Sees(LT(u"続きから"))) player_.Tap(LT(u"続きから"));
    return Await();
  }
  // Back from the slot's menu to its page.
  void CloseMenu() {
    player_.Key("escape");
    player_.WaitUntil("the slot's page", [&] { return IsOn("SaveSlot"); });
    player_.Frames(kOpening);
  }
  // The question closes before the next key reaches what lies under it.
  void Answer(bool yes) {
    const String answer = yes ? LT(u"はい") : LT(u"いいえ");
    player_.Tap(answer);
    player_.WaitUntil("the question to close", [&] { return !player_.Sees(answer); });
    player_.Frames(kOpening);
  }
  Outcome Await() {
    std::optional<Outcome> outcome;
    player_.WaitUntil("an outcome", [&] {
      if (FormManager::GetInstance().GetDownForm() == AppData::GetInstance().frmGame_) outcome = Outcome::Park;
      if (player_.Sees(u"Go back to")) outcome = Outcome::Offer;
      if (player_.Sees(u"Sorry, this park")) outcome = Outcome::Failure;
      if (player_.Sees(u"Sorry, neither this park")) outcome = Outcome::BothFailed;
      if (IsOn("GameStart")) outcome = Outcome::NameScreen;
      return outcome.has_value();
    });
    player_.Frames(kOpening);
    return *outcome;
  }
  // A new park over the slot, saved once.
  void ReplaceWithNewPark() {
    player_.NewPark();
    player_.Save();
  }
  bool IsOn(const std::string& form) const { return player_.TopFormName().find(form) != std::string::npos; }
  Player& Get() { return player_; }

 private:
  // The shared park is played the first time it is asked for, so it is asked for before this game starts.
  String savedName_;
  Player player_;
};

struct Row {
  Damage park, backup, system, systemBackup;
};

std::string NameOf(const Row& row) {
  return std::string("Park") + NameOf(row.park) + "Backup" + NameOf(row.backup) + "System" + NameOf(row.system) +
         "SystemBackup" + NameOf(row.systemBackup);
}

// Every damage of the park and its backup together, once beside a system save that remembers the slot and once where
// both system saves are lost. Those two take each damage in turn, so that every state of all four files is played.
std::vector<Row> Rows() {
  std::vector<Row> rows;
  int turn = 0;
  for (const Damage park : kDamages) {
    for (const Damage backup : kDamages) {
      const Damage lostOne = kDamages[1 + turn % 5], lostOther = kDamages[1 + (turn / 5 + turn) % 5];
      const bool backupRemembers = turn % 2 == 1;
      rows.push_back({park, backup, backupRemembers ? lostOne : Damage::Good,
                      backupRemembers ? Damage::Good : kDamages[turn % 6]});
      rows.push_back({park, backup, lostOne, lostOther});
      ++turn;
    }
  }
  return rows;
}

class SlotRecoveryTest : public testing::TestWithParam<Row> {};

// The table of outcomes: the slot's page shows the park's name whenever its park reads, and once both system saves are
// lost, the park's own name, time and money. A park that does not read shows as a damaged save, whatever a system save
// remembers, and only a slot that holds nothing and is remembered by neither is empty. Continue opens a park that reads; else a backup that reads is offered, No
// changes nothing and Yes opens it, with the damaged park set aside; else the load fails, and a backup that is there but
// does not read is named in the failure. An empty slot goes to the park's name.
TEST_P(SlotRecoveryTest, OffersWhatCanBeRecoveredAndWritesOverNothingBeforeTheAnswer) {
  const Row row = GetParam();
  const DamagedFolder folder(row.park, row.backup, row.system, row.systemBackup);
  const SlotFiles before = folder.Slot();
  const bool remembered = row.system == Damage::Good || row.systemBackup == Damage::Good;
  const bool anything = HoldsSomething(row.park) || HoldsSomething(row.backup);

  SlotPlayer player(folder);
  const String shown = player.OpenSlots();
  const String expectedRow = row.park == Damage::Good     ? TheSavedPark().name
                             : remembered || anything ? LT(u"読み込めないセーブデータ")
                                                      : LT(u"空きスロット");
  EXPECT_EQ(shown, expectedRow);
  if (row.park == Damage::Good && !remembered) {
    EXPECT_EQ(AppData::GetInstance().GetSaveDataDescription(0), TheSavedPark().description);
    EXPECT_EQ(AppData::GetInstance().GetSaveDataMoney(0), TheSavedPark().money);
  }
  EXPECT_EQ(folder.Slot(), before) << "the start wrote over the slot";

  using Outcome = SlotPlayer::Outcome;
  const Outcome expected = !remembered && !anything     ? Outcome::NameScreen
                           : row.park == Damage::Good   ? Outcome::Park
                           : row.backup == Damage::Good ? Outcome::Offer
                           : HoldsSomething(row.backup) ? Outcome::BothFailed
                                                        : Outcome::Failure;
  const Outcome outcome = player.Continue();
  EXPECT_STREQ(SlotPlayer::NameOf(outcome), SlotPlayer::NameOf(expected));
  if (outcome != Outcome::Park) {
    EXPECT_EQ(folder.Slot(), before) << "written over before the player chose";
  }

  if (outcome == Outcome::Offer) {
    player.Answer(false);
    player.CloseMenu();
    EXPECT_TRUE(player.IsOn("SaveSlot"));
    EXPECT_EQ(folder.Slot(), before) << "No wrote over the slot";
    EXPECT_EQ(player.Continue(), Outcome::Offer);
    player.Answer(true);
    EXPECT_STREQ(SlotPlayer::NameOf(player.Await()), SlotPlayer::NameOf(Outcome::Park));
    EXPECT_EQ(folder.File(kPark), TheSavedPark().firstSave);
    if (HoldsSomething(row.park)) {
      EXPECT_EQ(folder.Aside(kPark), before.at(kPark)) << "the damaged park is lost";
    }
  }
  EXPECT_FALSE(player.Get().HasFailed());
}

INSTANTIATE_TEST_SUITE_P(States, SlotRecoveryTest, testing::ValuesIn(Rows()),
                         [](const auto& info) { return NameOf(info.param); });

// With both system saves lost, a damaged park whose backup is gone shows as damaged, not as an empty slot; a new park
// over it asks first, and its first save keeps the damaged file aside and leaves the slot no backup.
TEST(SlotDamageTest, ADamagedSlotIsNeverOfferedAsEmptyAndIsKeptAsideWhenReplaced) {
  const DamagedFolder folder(Damage::BitFlipped, Damage::Missing, Damage::CutShort, Damage::Missing);
  const std::optional<std::string> damaged = folder.File(kPark);
  SlotPlayer player(folder);
  EXPECT_EQ(player.OpenSlots(), LT(u"読み込めないセーブデータ"));
  player.Get().Key("escape");
  player.ReplaceWithNewPark();
  EXPECT_EQ(folder.Aside(kPark), damaged);
  EXPECT_NE(folder.File(kPark), damaged);
  EXPECT_FALSE(player.Get().HasFailed());
}

// A system save that passes its checksum but does not load, with no backup, is kept as the copy of a broken one,
// although the first start made that record, empty.
TEST(SlotDamageTest, ASystemSaveThatDoesNotLoadIsKeptAsTheBrokenCopy) {
  const DamagedFolder folder(Damage::Good, Damage::Good, Damage::Good, Damage::Empty);
  ASSERT_EQ(folder.File(kBroken), "");
  velmo::Files::WriteText(folder.Path() / kSystem, TheSavedPark().wholeRubbish);
  const SlotPlayer player(folder);
  EXPECT_EQ(folder.File(kBroken), TheSavedPark().wholeRubbish);
}

// A new park started over an old one leaves the slot no backup of the old one: when the new park's save is damaged
// afterwards, the old park is never brought back over it.
TEST(SlotDamageTest, ANewParkNeverGoesBackToTheParkThatItReplaced) {
  const DamagedFolder folder(Damage::Good, Damage::Good, Damage::Good, Damage::Good);
  std::optional<std::string> newPark;
  {
    SlotPlayer player(folder);
    player.ReplaceWithNewPark();
    newPark = folder.File(kPark);
    EXPECT_TRUE(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1_BACKUP).IsNullOrEmpty())
        << "the old park stays as the backup";
  }
  Place(folder.Path() / kPark, *newPark, Damage::BitFlipped);
  SlotPlayer player(folder);
  player.OpenSlots();
  EXPECT_STREQ(SlotPlayer::NameOf(player.Continue()), SlotPlayer::NameOf(SlotPlayer::Outcome::Failure));
  EXPECT_FALSE(player.Get().HasFailed());
}

// The time of a slot's line, after the park's name.
String TimeOf(const String& line) { return line.Substring(line.LastIndexOf(u"<br>") + String(u"<br>").Length()); }

// Yes to the previous save has the slot's line name that save, there and after the next start, as the quit question
// does when it tells from when Continue starts. The fault was the line of the damaged save, later than the park that
// came back, until the next save.
TEST(SlotDamageTest, ThePreviousSaveThatCameBackIsTheOneThatTheSlotNames) {
  const SavedPark& saved = TheSavedPark();
  ASSERT_NE(TimeOf(saved.firstDescription), TimeOf(saved.description)) << "the two saves read alike";
  const DamagedFolder folder(Damage::BitFlipped, Damage::Good, Damage::Good, Damage::Good);
  using Outcome = SlotPlayer::Outcome;
  {
    SlotPlayer player(folder);
    player.OpenSlots();
    ASSERT_STREQ(SlotPlayer::NameOf(player.Continue()), SlotPlayer::NameOf(Outcome::Offer));
    player.Answer(true);
    ASSERT_STREQ(SlotPlayer::NameOf(player.Await()), SlotPlayer::NameOf(Outcome::Park));
    EXPECT_EQ(AppData::GetInstance().LastSaveTime(), TimeOf(saved.firstDescription));
  }
  SlotPlayer player(folder);
  EXPECT_EQ(player.OpenSlots(), saved.name);
  EXPECT_TRUE(player.Get().Sees(TimeOf(saved.firstDescription))) << player.Get().Describe();
  EXPECT_FALSE(player.Get().Sees(TimeOf(saved.description))) << player.Get().Describe();
  EXPECT_FALSE(player.Get().HasFailed());
}

// The system save is written after the park: a game that ended between the two left it naming the save before. The
// slot's line, its money and the quit question then name the park that Continue opens, as it stands on disk. The fault
// was the line of the save before, earlier than the park that came, until the next save.
TEST(SlotDamageTest, ASaveWhoseSystemSaveWasNeverWrittenIsTheOneThatTheSlotNames) {
  const SavedPark& saved = TheSavedPark();
  ASSERT_NE(TimeOf(saved.firstDescription), TimeOf(saved.description)) << "the two saves read alike";
  const DamagedFolder folder(Damage::Good, Damage::Good, Damage::Good, Damage::Good);
  velmo::Files::WriteText(folder.Path() / kSystem, saved.firstSystem);
  SlotPlayer player(folder);
  EXPECT_EQ(player.OpenSlots(), saved.name);
  EXPECT_TRUE(player.Get().Sees(TimeOf(saved.description))) << player.Get().Describe();
  EXPECT_FALSE(player.Get().Sees(TimeOf(saved.firstDescription))) << player.Get().Describe();
  EXPECT_EQ(AppData::GetInstance().GetSaveDataMoney(0), saved.money);
  ASSERT_STREQ(SlotPlayer::NameOf(player.Continue()), SlotPlayer::NameOf(SlotPlayer::Outcome::Park));
  EXPECT_EQ(AppData::GetInstance().LastSaveTime(), TimeOf(saved.description));
  EXPECT_FALSE(player.Get().HasFailed());
}

// A park record that is a link leading round in a circle is read as damaged: Continue offers the backup, and Yes sets
// the link aside and opens the backup.
TEST(SlotDamageTest, AParkThatIsALinkLoopOffersItsBackup) {
  const DamagedFolder folder(Damage::Missing, Damage::Good, Damage::Good, Damage::Good);
  fs::create_symlink("0001", folder.Path() / kPark);
  SlotPlayer player(folder);
  player.OpenSlots();
  ASSERT_STREQ(SlotPlayer::NameOf(player.Continue()), SlotPlayer::NameOf(SlotPlayer::Outcome::Offer));
  player.Answer(true);
  EXPECT_STREQ(SlotPlayer::NameOf(player.Await()), SlotPlayer::NameOf(SlotPlayer::Outcome::Park));
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "rs" / RecordStore::kDamagedFolder.ToUtf8() / "0001"));
  EXPECT_FALSE(player.Get().HasFailed());
}

// A park whose record passes its checksum but holds a stored row id that no row has is damaged like any other: Continue
// offers its backup, and Yes opens the backup. The fault was a park that opened and failed on its first frame, every time,
// without the backup ever being offered.
TEST(SlotDamageTest, AParkHoldingAnIdOfNoRowOffersItsBackup) {
  const velmo::TempPlayerFolder folder;
  std::string backup, wild;
  {
    Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
    player.NewPark();
    player.Save();
    backup = *velmo::Files::ReadText(folder.Path() / kPark);
    player.Frames(kOpening);
    ChipData& parade = Data::Chip[Rows::Chip::kParade];
    const EntityFactory::BuildArgs pieces{{parade.id, {2, 2, 1}, 0, CourseData::kStartGateLayer},
                                          {parade.id, {3, 2, 1}, 0, 0},
                                          {parade.id, {4, 2, 1}, 0, CourseData::kGoalGateLayer}};
    CourseComponent& route = EntityFactory::CreateCourse(parade, Location(2, 2), pieces)->Require<CourseComponent>();
    player.Save();
    // The route's record begins with its chip's id, which becomes 0x7FFFFFFF; the store then seals the record again.
    ByteArrayOutputStream os;
    route.Serialize(os);
    const Bytes record = os.ToByteArray(), park = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
    const auto at = std::ranges::search(park.Span(), record.Span()).begin();
    ASSERT_NE(at, park.Span().end()) << "the route's record is not in the save";
    ASSERT_TRUE(std::ranges::search(std::span(at + 1, park.Span().end()), record.Span()).empty())
        << "the route's record is not alone in the save";
    const uint8_t kWild[] = {0x7F, 0xFF, 0xFF, 0xFF};
    std::ranges::copy(kWild, at);
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, park);
    wild = *velmo::Files::ReadText(folder.Path() / kPark);
  }
  // A manual save keeps no backup; the first save stands for the one that the day's save would have kept.
  velmo::Files::WriteText(folder.Path() / kBackup, backup);
  SlotPlayer player(folder.Path());
  player.OpenSlots();
  ASSERT_STREQ(SlotPlayer::NameOf(player.Continue()), SlotPlayer::NameOf(SlotPlayer::Outcome::Offer));
  player.Answer(true);
  ASSERT_STREQ(SlotPlayer::NameOf(player.Await()), SlotPlayer::NameOf(SlotPlayer::Outcome::Park));
  player.Get().Frames(10 * kOpening);
  EXPECT_EQ(Read(folder.Path() / kPark), backup);
  EXPECT_EQ(Read(folder.Path() / kBackup), wild) << "the two saves did not change places";
  EXPECT_FALSE(player.Get().HasFailed());
}

// A park saved with one field of one of its components changed, as a damaged record that was sealed again holds it.
// The park saves at once, with no frame between, and the component then gets its own value back.
struct WildField {
  const char* name;
  std::function<void()> saveWild;
};

template <class C>
WildField Spoiling(const char* name, int (C::*get)() const, void (C::*set)(int), std::function<int()> wild) {
  return {name, [=] {
            const List<C*> components = World::Current().GetComponents<C>();
            ASSERT_FALSE(components.IsEmpty()) << "the park has none";
            C& component = *components.First();
            const int sound = (component.*get)();
            (component.*set)(wild());
            AppData::GetInstance().SaveGame(/*automatic=*/false, /*immediate=*/true);
            (component.*set)(sound);
          }};
}

// A park saved with a wild value put in by spoil, which hands back what puts the sound one back.
WildField Saving(const char* name, std::function<std::function<void()>()> spoil) {
  return {name, [=] {
            const std::function<void()> mend = spoil();
            AppData::GetInstance().SaveGame(/*automatic=*/false, /*immediate=*/true);
            mend();
          }};
}

// Ids of no row where -1 stands for none, and a picture's package or sheet that the game does not have. The tables
// are read once the game has started, after the cases are made.
std::vector<WildField> WildFields() {
  const auto noRowOf = [](const DataTableBase& table) { return [&table] { return table.Length(); }; };
  return {
      Spoiling("SpritePackage", &SpriteComponent::ResId, &SpriteComponent::SetResId,
               [] { return R::kPackageSlotCount; }),
      Spoiling("SpriteSheet", &SpriteComponent::SebId, &SpriteComponent::SetSebId, [] { return 1 << 20; }),
      Spoiling("GuestVehicle", &CustomerComponent::VehicleDataId, &CustomerComponent::SetVehicleDataId,
               noRowOf(Data::Vehicle)),
      Spoiling("GuestGoods", &CustomerComponent::GoodsDataId, &CustomerComponent::SetGoodsDataId, noRowOf(Data::Goods)),
      Spoiling("GuestStay", &CustomerComponent::StayingChipDataId, &CustomerComponent::SetStayingChipDataId,
               noRowOf(Data::Chip)),
      Spoiling("MapChipPicture", &ChipComponent::AlternativeImgId, &ChipComponent::SetAlternativeImgId,
               [] { return 1 << 20; }),
      // The body's picture comes from the characters' package, and one past its last is in the parts' package.
      Saving("CharacterPicture",
             [] {
               ImageSlotComponent& slots = *World::Current().GetComponents<ImageSlotComponent>().First();
               const int sound = slots.Item(ImageSlotId::Body);
               slots.SetImg(ImageSlotId::Body, R::PackageAt(Ordinal(Pack::CHARA))->img.Length());
               return [&slots, sound] { slots.SetImg(ImageSlotId::Body, sound); };
             }),
      Saving("FeedPost",
             [] {
               SnsPost::snsPosts_.Add(New<SnsPost>(SnsData::Type::Notice, Data::Sns.Length(), nullptr));
               return [] { SnsPost::snsPosts_.TakeLast(); };
             }),
      Saving("FeedPostKind",
             [] {
               SnsPost::snsPosts_.Add(New<SnsPost>(SnsData::Type{9}, 0, nullptr));
               return [] { SnsPost::snsPosts_.TakeLast(); };
             }),
      Saving("FlyingSeasonPoint",
             [] {
               ByteArrayOutputStream os;
               StreamUtil::WriteInt(os, Data::Emotion.Length());
               ByteArrayInputStream in(os.ToByteArray());
               EmotionDataId wild;
               wild.Deserialize(in);
               SeasonPointApplicationService& points = AppData::GetInstance().GetSeasonPointApplicationService();
               points.Collect(wild, SeasonPoint(1), ScreenPosition(0, 0));
               return [&points] { points.Reset(); };
             }),
      Saving("ReviewerOnTheWay",
             [] {
               AppData::GetInstance().ReviewerSpawnQueue_.Add(Data::Chara.Length());
               return [] { AppData::GetInstance().ReviewerSpawnQueue_.TakeLast(); };
             }),
  };
}

class WildFieldTest : public testing::TestWithParam<WildField> {};

// A park whose record passes its checksum but holds a field that no park writes fails to load: Continue offers the
// backup and Yes opens it. The fault was a park that opened and then failed as it drew or played, every frame.
TEST_P(WildFieldTest, OffersTheBackup) {
  const velmo::TempPlayerFolder folder;
  std::string backup;
  {
    Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
    player.NewPark();
    player.Save();
    backup = *velmo::Files::ReadText(folder.Path() / kPark);
    player.Frames(kOpening);
    EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], MapChip::ToIsometricViewCenter(Location(2, 2)));
    GetParam().saveWild();
  }
  // A manual save keeps no backup; the first save stands for the one that the day's save would have kept.
  velmo::Files::WriteText(folder.Path() / kBackup, backup);
  SlotPlayer player(folder.Path());
  player.OpenSlots();
  ASSERT_STREQ(SlotPlayer::NameOf(player.Continue()), SlotPlayer::NameOf(SlotPlayer::Outcome::Offer));
  player.Answer(true);
  ASSERT_STREQ(SlotPlayer::NameOf(player.Await()), SlotPlayer::NameOf(SlotPlayer::Outcome::Park));
  player.Get().Frames(10 * kOpening);
  EXPECT_EQ(Read(folder.Path() / kPark), backup);
  EXPECT_FALSE(player.Get().HasFailed());
}

INSTANTIATE_TEST_SUITE_P(Fields, WildFieldTest, testing::ValuesIn(WildFields()),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that the system will not let the game read: for a normal user one that grants no rights; for root, who may
// read any file, a link to a kernel switch that can only be written.
constexpr char kWriteOnlySwitch[] = "/proc/sys/vm/compact_memory";

void MakeUnreadable(const fs::path& path) {
  if (::geteuid() != 0) return fs::permissions(path, fs::perms::none);
  fs::remove(path);
  fs::create_symlink(kWriteOnlySwitch, path);
}

bool IsTheUnreadableFile(const fs::path& path) {
  if (::geteuid() != 0) return fs::is_regular_file(path) && fs::status(path).permissions() == fs::perms::none;
  return fs::is_symlink(path) && fs::read_symlink(path) == kWriteOnlySwitch;
}

struct Unreadable {
  const char* name;
  const char* file;
  // Where the file is afterwards, when it was moved aside, else null.
  const char* aside;
  const char16_t* told;
};

class UnreadableFileTest : public testing::TestWithParam<Unreadable> {};

// A file that the start reads but may not, the settings, the system save or the slot's park, stops nothing: the game
// starts, with its own settings or with the backup, tells the player once, and neither writes over nor deletes the
// file, which the player may still make readable. The fault was an error that ended every start for the settings, and
// a system save or park moved aside without a word.
TEST_P(UnreadableFileTest, StartsTellsOnceAndLosesNothing) {
  const Unreadable& kind = GetParam();
  const DamagedFolder folder(Damage::Good, Damage::Good, Damage::Good, Damage::Good);
  MakeUnreadable(folder.Path() / kind.file);
  if (::geteuid() == 0 && velmo::Files::IsFile(folder.Path() / kind.file) &&
      ::access((folder.Path() / kind.file).c_str(), R_OK) == 0) {
    GTEST_SKIP() << kWriteOnlySwitch << " can be read here";
  }
  const bool parkUnreadable = std::string_view(kind.file) == kPark;
  SlotPlayer player(folder, parkUnreadable ? "Title" : "SubFormDialogSub");
  Player& hand = player.Get();
  const String told(kind.told);
  const auto answerTheNotice = [&] {
    hand.WaitUntil("the notice", [&] { return hand.Sees(told); });
    hand.Tap(u"OK");
    hand.WaitUntil("the notice to close", [&] { return !hand.Sees(told); });
  };
  if (!parkUnreadable) answerTheNotice();
  player.OpenSlots();
  using Outcome = SlotPlayer::Outcome;
  if (parkUnreadable) {
    ASSERT_STREQ(SlotPlayer::NameOf(player.Continue()), SlotPlayer::NameOf(Outcome::Offer));
    player.Answer(true);
    ASSERT_STREQ(SlotPlayer::NameOf(player.Await()), SlotPlayer::NameOf(Outcome::Park));
    answerTheNotice();
  } else {
    ASSERT_STREQ(SlotPlayer::NameOf(player.Continue()), SlotPlayer::NameOf(Outcome::Park));
  }
  velmo::PlayerPrefs::SetInt(u"unreadable", 1);
  velmo::PlayerPrefs::Save();
  hand.Save();
  hand.Frames(60);
  EXPECT_FALSE(hand.Sees(told)) << "told again";

  const fs::path now = folder.Path() / (kind.aside ? kind.aside : kind.file);
  EXPECT_TRUE(IsTheUnreadableFile(now)) << now << " was written over or lost";
  EXPECT_FALSE(hand.HasFailed());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    testing::Values(Unreadable{"Settings", "preferences", nullptr, u"Your settings could not be read."},
                    Unreadable{"SystemSave", kSystem, "rs/damaged/0000", u"A save file that can't be read"},
                    Unreadable{"Park", kPark, "rs/damaged/0001", u"A save file that can't be read"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace merrow
