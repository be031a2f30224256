#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "framework/app/IApplication.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "framework/services/Http.h"
#include "framework/services/VelmoBase.h"
#include "park/online/MyMigration.h"
#include "park/online/VelmoService.h"
#include "park/state/SaveIndex.h"
#include "playtest/Player.h"
#include "screens/online/SpForm.h"
#include "services/Wire.h"
#include "framework/services/panels/Panel.h"
#include "support/PanelPlayer.h"
#include "support/ServiceStandIn.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

namespace fs = std::filesystem;
using services::Fault;
using services::ServiceData;

constexpr int kSettle = 20;
// A request that is never answered gives up after a minute of the game's clock.
constexpr int kPastTheTimeOut = 75 * 30;
// Frames pass far faster than real time; a transfer that goes well is given real time for each, so that the game's
// clock does not give up on a loopback transfer of megabytes.
constexpr auto kRealTimePerFrame = std::chrono::milliseconds(3);
constexpr int kTransferFrames = 1500;

// Every file of a player's folder, with its bytes.
std::map<fs::path, std::string> FolderBytes(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), folder)] = bytes.str();
  }
  return files;
}

// The online screens played against the stand-in services, by a game whose every host points at them.
class OnlineServicesTest : public testing::Test {
 protected:
  // The migration client lives as long as the program, as on a device.
  OnlineServicesTest() {
    MyMigration::GetInstance().SetState(VelmoBase::MIGRATION_NONE);
    MyMigration::GetInstance().SetCode(u"");
  }

  // Runs the game in a folder, with a new park in the first slot and the service object started as the game's own
  // initialisation would start it.
  Player& StartIn(const fs::path& folder) {
    services_.WritePlayerSettings(folder);
    Launch(folder);
    player_->NewPark();
    player_->Save();
    const String host = Config::GetHost("service");
    VelmoService::GetInstance().Init(Config::APPLI_VERSION, host, host, nullptr, VelmoBase::NETLEVEL_LOW);
    return *player_;
  }

  void Launch(const fs::path& folder) {
    panels_.reset();
    player_.reset();
    player_.emplace(Player::Options{.launch = {.dataDir = folder, .language = "en"}});
    panels_.emplace(static_cast<HeadlessWindow&>(Window::Current()));
  }
  // Answers the next of the window's own dialogs with its first button, and keeps its title.
  void AnswerNextDialog() {
    panels_->Then([this](const Panel& panel) {
      dialogTitles_.push_back(String(panel.Title()));
      const auto [x, y] = panel.ButtonCenter(0);
      static_cast<HeadlessWindow&>(Window::Current()).Click(x, y);
    });
  }

  void Press(const std::string& key) {
    player_->Key(key);
    player_->Frames(kSettle);
  }
  void TapAndSettle(const String& text) {
    player_->Tap(text);
    player_->Frames(kSettle);
  }
  void WaitForTransfer(const std::string& what, const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
      if (frame == kTransferFrames) FAIL() << "gave up waiting for " << what << ": " << player_->Describe();
      player_->Frames(1);
      std::this_thread::sleep_for(kRealTimePerFrame);
    }
  }
  void WaitToSee(const String& text, int frames = kPastTheTimeOut) {
    player_->WaitUntil(text.ToUtf8(), [&] { return player_->Sees(text); }, frames);
  }

  // Asks to send everything from the support screen.
  void SendAllData() {
    player_->Open(u"SpForm");
    player_->Frames(kSettle);
    Press("enter");
    ASSERT_TRUE(player_->Sees(u"Send all the data?"));
    TapAndSettle(u"Yes");
  }

  TempPlayerFolder folder_;
  ServiceStandIn services_;  // before the game, which takes its addresses from the hosts when it starts
  std::optional<Player> player_;
  // The window's own dialogs and text entry block the frame loop; this answers them.
  std::optional<PanelPlayer> panels_;
  std::vector<String> dialogTitles_;
};

TEST_F(OnlineServicesTest, TheSupportScreenUploadsTheWholeStoreAndThanksThePlayer) {
  StartIn(folder_.Path());
  AnswerNextDialog();
  SendAllData();
  WaitForTransfer("the thanks", [&] { return panels_->IsDone(); });
  player_->Frames(kSettle);
  EXPECT_EQ(dialogTitles_, std::vector<String>{u"Done"});
  const std::vector<ServiceData::SupportUpload> uploads =
      services_->Inspect([](auto& s) { return s.data.supportUploads; });
  ASSERT_GT(uploads.size(), 1u);
  EXPECT_EQ(uploads.front().index, 0);
  // The system save travels behind the header, whole.
  const Bytes system = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE);
  std::string sent;
  for (const auto& upload : uploads) sent += upload.bytes;
  EXPECT_NE(sent.find(std::string(system.begin(), system.end())), std::string::npos);
}

// Whatever goes wrong with the connection, the player is asked to retry, can say no and leave, and nothing local
// changes.
TEST_F(OnlineServicesTest, AFailedSupportUploadAsksToRetryAndLeavesTheSavesAlone) {
  struct Case {
    const char* what;
    std::optional<Fault> fault;  // none: the port is closed
  };
  const Case cases[] = {
      {"a refused connection", std::nullopt},
      {"a refusal", Fault::Refuse(services::codes::kForbidden, "No.")},
      {"a truncated reply", Fault::Truncate()},
      {"an oversized reply", Fault::Oversize()},
      {"a garbage reply", Fault::Garbage()},
      {"a time-out", Fault::Delay(std::chrono::seconds(30))},
  };
  StartIn(folder_.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = FolderBytes(folder_.Path());
    if (c.fault) {
      services_->Misbehave("save", *c.fault);
    } else {
      services_->RefuseConnections();
    }
    SendAllData();
    WaitToSee(u"Try again?");
    player_->Frames(kSettle);
    TapAndSettle(u"No");
    EXPECT_TRUE(player_->Sees(u"Send all data"));
    Press("escape");
    EXPECT_EQ(player_->TopFormName(), "GameForm");
    services_->Behave();
    services_->AcceptConnections();
    EXPECT_EQ(FolderBytes(folder_.Path()), before);
  }
}

// An error that the game could not handle opens the report; sending it uploads everything, marked as a crash report.
TEST_F(OnlineServicesTest, AnErrorReportIsUploaded) {
  StartIn(folder_.Path());
  ASSERT_TRUE(SpForm::Show(IOException(u"broken pipe")));
  player_->Frames(kSettle);
  ASSERT_TRUE(player_->Sees(u"Show the error"));
  AnswerNextDialog();
  Press("enter");
  TapAndSettle(u"Yes");
  WaitForTransfer("the end of the game", [] { return IApplication::IsTermination(); });
  const ServiceData::SupportUpload first = services_->Inspect([](auto& s) { return s.data.supportUploads.front(); });
  EXPECT_EQ(first.file, "info");
  EXPECT_TRUE(std::ranges::count(first.params, std::pair<std::string, std::string>("err", "1")));
  EXPECT_EQ(dialogTitles_, std::vector<String>{u"Done"});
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
  WaitForTransfer("the data code", [] { return MyMigration::GetInstance().State() == VelmoBase::MIGRATION_START; });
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
  WaitForTransfer("the end of the game", [] { return IApplication::IsTermination(); });
  EXPECT_TRUE(panels_->IsDone());
  EXPECT_EQ(dialogTitles_, std::vector<String>{u"Done"});
  EXPECT_EQ(services_->Inspect([&](auto& s) { return s.data.migrations.at(code.ToUtf8()).state; }), 1);
  EXPECT_TRUE(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1).SequenceEqual(sentSlot));

  Launch(newDevice.Path());
  player_->ContinuePark();
  EXPECT_EQ(player_->TopFormName(), "GameForm");
  EXPECT_TRUE(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1).SequenceEqual(sentSlot));
}

}  // namespace
}  // namespace merrow
