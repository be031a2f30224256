#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "framework/app/AccountDeleteForm.h"
#include "framework/app/IApplication.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "framework/data/Storage.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/Texture.h"
#include "framework/services/Http.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/panels/Panel.h"
#include "framework/text/Language.h"
#include "park/online/FriendData.h"
#include "park/online/MyMigration.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "platform/Files.h"
#include "playtest/Player.h"
#include "screens/online/FriendForm.h"
#include "screens/online/LanguageForm.h"
#include "screens/online/LoginForm.h"
#include "screens/online/MatchForm.h"
#include "screens/online/RankForm.h"
#include "screens/online/RankingForm.h"
#include "screens/online/SpForm.h"
#include "services/Wire.h"
#include "support/PackBuilder.h"
#include "support/PanelPlayer.h"
#include "support/ServiceStandIn.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/MyFormBase.h"
#include "ui/forms/SubForm.h"

namespace merrow {

// The online screens played against the stand-in services, by a game whose every host points at them.
class OnlineServicesTest : public testing::Test {
 protected:
  static constexpr int kSettle = 20;
  // How long the services hold an answer back, and the frames played meanwhile, far fewer than the hold takes even
  // under the race checks.
  static constexpr auto kHold = std::chrono::milliseconds(3000);
  static constexpr int kHeldFrames = 2;

  static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // Every file of a player's folder, with its bytes.
  static std::map<std::filesystem::path, std::string> FolderBytes(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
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

  // The migration client lives as long as the program, as on a device.
  OnlineServicesTest() {
    MyMigration::GetInstance().SetState(VelmoBase::MIGRATION_NONE);
    MyMigration::GetInstance().SetCode(u"");
  }

  // Runs the game in a folder, with a new park in the first slot and the service object started as the game's own
  // initialisation would start it. A run repeats exactly, so two players' parks differ only by their seeds.
  Player& StartIn(const std::filesystem::path& folder, int seed = Player::Options{}.seed,
                  const std::string& language = "en") {
    services_.WritePlayerSettings(folder);
    Launch(folder, seed, language);
    player_->NewPark();
    player_->Save();
    StartService();
    return *player_;
  }
  // Starts the service from the block that it wrote when the last game in this folder ended, as an owner that keeps
  // the block would; the game itself keeps none.
  void StartService() {
    const String host = Config::GetHost("service");
    const auto kept = serviceBlocks_.find(folderInPlay_);
    const Bytes block = kept == serviceBlocks_.end() ? Bytes() : kept->second;
    VelmoService::GetInstance().Init(Config::APPLI_VERSION, host, host, block, VelmoBase::NETLEVEL_LOW);
  }

  // Logs in as the game's start would, on a worker, while the frames serve its steps on the main thread.
  void LogIn() {
    std::atomic<bool> done = false;
    std::thread start([&done] {
      VelmoService::GetInstance().Start();
      done = true;
    });
    player_->AwaitWork("the login", [&] { return done.load(); });
    start.join();
    ASSERT_FALSE(VelmoService::GetInstance().GetFriendId().IsNullOrEmpty());
  }
  // The game ends; the next one in this program starts as a new process would, with no friend client yet.
  void EndGame() {
    if (VelmoBase* service = VelmoBase::TryGetInstance(); service && service->IsInit()) {
      serviceBlocks_[folderInPlay_] = service->Write();
    }
    panels_.reset();
    player_.reset();
    MyFriend::DestroyInstance();
  }

  void Launch(const std::filesystem::path& folder, int seed = Player::Options{}.seed,
              const std::string& language = "en") {
    EndGame();
    folderInPlay_ = folder;
    player_.emplace(Player::Options{.launch = {.dataDir = folder, .language = language}, .seed = seed});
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
  // Closes a screen whose worker waits for an answer that the services hold back, and plays on while it is held:
  // closing waits for nothing. Then waits until the answer has been taken in.
  void CloseWhileHeld(const Ref<FormBase>& screen, const std::function<bool()>& answerTaken) {
    FormManager::GetInstance().Pop(screen);
    player_->AwaitWork("the screen to close", [&] { return !FormManager::GetInstance().Forms().Contains(screen); });
    ASSERT_FALSE(answerTaken()) << "the screen waited for its answer as it closed";
    player_->AwaitWork("the held answer", answerTaken);
  }
  // Quits the game, as its own question does, while a screen's worker waits for a held answer: the frames go on
  // and the game stays until the answer has been taken in.
  void QuitWhileHeld(const std::function<bool()>& answerTaken) {
    FormManager::GetInstance().RemoveAllForms();
    player_->AwaitWork("the screens to close", [] { return FormManager::GetInstance().GetFormsNum() == 0; });
    player_->Frames(kHeldFrames);
    ASSERT_FALSE(answerTaken()) << "the screen waited for its answer as it closed";
    ASSERT_FALSE(IApplication::IsTermination()) << "the game quit before the answer came";
    player_->AwaitWork("the end of the game", [] { return IApplication::IsTermination(); });
    EXPECT_TRUE(answerTaken());
  }
  void TapAndSettle(const String& text) {
    player_->Tap(text);
    player_->Frames(kSettle);
  }
  // The services answer, and the game's requests poll them, on the real clock.
  void WaitToSee(const String& text) {
    player_->AwaitWork(text.ToUtf8(), [&] { return player_->Sees(text); });
  }

  // Enters a nickname on the first friend screen and registers it, which opens the list and its explanation; closes
  // the explanation and waits for the list's rows. The list draws them once its opening requests are done and it has
  // written the system save, which is how the mark that the explanation has been seen reaches the player's folder.
  void RegisterNickname(const std::u16string& name) {
    player_->Open(u"FriendName");
    player_->Frames(kSettle);
    panels_->Types(name).Strokes(KeyCode::Return);
    Press("enter");
    Press("down");
    Press("enter");
    WaitToSee(u"About Friends");
    EXPECT_TRUE(panels_->IsDone());
    EXPECT_EQ(MyFriend::GetInstance().GetFriendName().Replace(u"\b", u""), String(name));
    Press("enter");
    WaitToSee(u"Find a friend");
  }
  services::ServiceData::Account AccountOf(const String& friendId) {
    return services_->Inspect([&](auto& s) {
      for (const auto& [userId, account] : s.data.accounts) {
        if (std::to_string(account.friendId) == friendId.ToUtf8()) return account;
      }
      return services::ServiceData::Account{};
    });
  }

  // Asks to send everything from the support screen.
  void SendAllData() {
    player_->Open(u"SpForm");
    player_->Frames(kSettle);
    Press("enter");
    ASSERT_TRUE(player_->Sees(u"Send all the data?"));
    TapAndSettle(u"Yes");
  }

  // Opens the page of other players' parks and asks it to look again, which first sends the player's own park.
  Ref<MatchForm> FindParks(const char* awaited) {
    const Ref<MatchForm> form = New<MatchForm>();
    FormManager::GetInstance().Push(form);
    player_->Frames(kSettle);
    for (int row = 0; row < MatchForm::USER_MAX; ++row) Press("down");
    Press("enter");
    player_->AwaitWork(awaited, [&] { return form->GetThreadState() == MatchForm::THSTATE_NONE; });
    return form;
  }

  TempPlayerFolder folder_;
  ServiceStandIn services_;  // before the game, which takes its addresses from the hosts when it starts
  std::optional<Player> player_;
  // The window's own dialogs and text entry block the frame loop; this answers them.
  std::optional<PanelPlayer> panels_;
  std::vector<String> dialogTitles_;
  std::filesystem::path folderInPlay_;
  std::map<std::filesystem::path, Bytes> serviceBlocks_;
};

}  // namespace merrow
