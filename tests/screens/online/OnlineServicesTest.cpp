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
namespace {

namespace fs = std::filesystem;
using services::Fault;
using services::ServiceData;

constexpr int kSettle = 20;
// How long the services hold an answer back, and the frames played meanwhile, far fewer than the hold takes even
// under the race checks.
constexpr auto kHold = std::chrono::milliseconds(3000);
constexpr int kHeldFrames = 2;

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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
  // initialisation would start it. A run repeats exactly, so two players' parks differ only by their seeds.
  Player& StartIn(const fs::path& folder, int seed = Player::Options{}.seed, const std::string& language = "en") {
    services_.WritePlayerSettings(folder);
    Launch(folder, seed, language);
    player_->NewPark();
    player_->Save();
    StartService();
    return *player_;
  }
  // Starts the service from the block that the system save keeps for it.
  static void StartService() {
    const String host = Config::GetHost("service");
    const Bytes kept = AppData::GetInstance().GetServiceSaveData();
    VelmoService::GetInstance().Init(Config::APPLI_VERSION, host, host, kept, VelmoBase::NETLEVEL_LOW);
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
    panels_.reset();
    player_.reset();
    MyFriend::DestroyInstance();
  }

  void Launch(const fs::path& folder, int seed = Player::Options{}.seed, const std::string& language = "en") {
    EndGame();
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
      return ServiceData::Account{};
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
};

TEST_F(OnlineServicesTest, TheSupportScreenUploadsTheWholeStoreAndThanksThePlayer) {
  StartIn(folder_.Path());
  AnswerNextDialog();
  SendAllData();
  player_->AwaitWork("the thanks", [&] { return panels_->IsDone(); });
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
      // The game's clock is stepped by frames, and a slow run may take any real time to reach its time-out: only a
      // reply that does not come before the services stop is sure to be given up on.
      {"a time-out", Fault::Delay(std::chrono::hours(1))},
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
  player_->AwaitWork("the end of the game", [] { return IApplication::IsTermination(); });
  const ServiceData::SupportUpload first = services_->Inspect([](auto& s) { return s.data.supportUploads.front(); });
  EXPECT_EQ(first.file, "info");
  EXPECT_TRUE(std::ranges::count(first.params, std::pair<std::string, std::string>("err", "1")));
  EXPECT_EQ(dialogTitles_, std::vector<String>{u"Done"});
}

// A screen whose update fails as a fault in the game would.
struct FailingForm : MyFormBase {
  FailingForm() : MyFormBase(0) {}
  bool Update() override { throw IOException(u"broken pipe"); }
};

// A failure in a frame asks the player to send a report. `answer` is the button of that question.
class FrameFailureTest : public OnlineServicesTest {
 protected:
  void FailAFrame(int answer) {
    StartIn(folder_.Path());
    player_->Frames(kSettle);
    received_ = services_->Received();
    panels_->Then([this](const Panel& panel) { dialogTitles_.push_back(String(panel.Title())); }).Clicks(answer);
    const SwallowedHandler before =
        SetSwallowedHandler([this](const char*, const std::exception& error) { swallowed_.push_back(error.what()); });
    FormManager::GetInstance().Push(New<FailingForm>());
    try {
      player_->Frames(kSettle);
    } catch (const GameEnded&) {
      // as it does when the report is declined
    }
    SetSwallowedHandler(before);
    ASSERT_EQ(swallowed_.size(), 1u);
    EXPECT_TRUE(panels_->IsDone());
    EXPECT_EQ(dialogTitles_, std::vector<String>{u"Error"});
  }

  int received_ = 0;
  std::vector<std::string> swallowed_;
};

TEST_F(FrameFailureTest, AReportThatThePlayerAgreesToIsUploadedWithTheFailure) {
  FailAFrame(0);
  ASSERT_TRUE(player_->Sees(u"Show the error"));
  AnswerNextDialog();
  Press("enter");
  TapAndSettle(u"Yes");
  player_->AwaitWork("the end of the game", [] { return IApplication::IsTermination(); });
  const auto uploads = services_->Inspect([](auto& s) { return s.data.supportUploads; });
  ASSERT_FALSE(uploads.empty());
  EXPECT_EQ(uploads.front().file, "info");
  EXPECT_TRUE(std::ranges::count(uploads.front().params, std::pair<std::string, std::string>("err", "1")));
  EXPECT_NE(uploads.front().bytes.find("broken pipe"), std::string::npos);
  EXPECT_EQ(dialogTitles_, (std::vector<String>{u"Error", u"Done"}));
}

TEST_F(FrameFailureTest, ADeclinedReportSendsNothingAndEndsTheGame) {
  FailAFrame(1);
  EXPECT_TRUE(IApplication::IsTermination());
  EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 0);
  EXPECT_EQ(services_->Received(), received_);
  EXPECT_TRUE(services_->Inspect([](auto& s) { return s.data.supportUploads.empty(); }));
}

// One player registers; a second finds the first by ID and asks; the first, in a later game, sees the request on
// the list and approves it. The minutes that the list sends on opening keep the nickname at the services.
TEST_F(OnlineServicesTest, AFriendRequestFromOneGameIsApprovedInAnother) {
  StartIn(folder_.Path());
  LogIn();
  const String annId = VelmoService::GetInstance().GetFriendId();
  RegisterNickname(u"Ann");
  EXPECT_EQ(AccountOf(annId).friendName, "Ann");

  TempPlayerFolder other;
  EndGame();
  StartIn(other.Path());
  LogIn();
  const String benId = VelmoService::GetInstance().GetFriendId();
  RegisterNickname(u"Ben");
  Press("enter");
  ASSERT_TRUE(player_->Sees(u"Search by ID"));
  // Nobody has the first ID that he tries; the report closes back onto the search, which he leaves for a new one.
  panels_->Types(u"123456").Strokes(KeyCode::Return);
  Press("enter");
  Press("down");
  Press("enter");
  WaitToSee(u"Nobody has this ID.");
  Press("enter");
  ASSERT_TRUE(player_->Sees(u"Search by ID"));
  Press("escape");
  Press("enter");
  ASSERT_TRUE(player_->Sees(u"Search by ID"));
  panels_->Types(std::u16string(annId.View())).Strokes(KeyCode::Return);
  Press("enter");
  Press("down");
  Press("enter");
  WaitToSee(u"Send them a friend request?");
  EXPECT_TRUE(player_->Sees(u"Ann"));
  Press("enter");
  WaitToSee(u"has your request.");
  const auto request = std::pair(std::stoi(benId.ToUtf8()), std::stoi(annId.ToUtf8()));
  EXPECT_TRUE(services_->Inspect([&](auto& s) { return s.data.friendRequests.contains(request); }));

  // Her account and nickname come back from her system save.
  EndGame();
  Launch(folder_.Path());
  player_->ContinuePark();
  StartService();
  LogIn();
  EXPECT_EQ(VelmoService::GetInstance().GetFriendId(), annId);
  EXPECT_EQ(MyFriend::GetInstance().GetFriendName().Replace(u"\b", u""), u"Ann");
  player_->Open(u"FriendList");
  WaitToSee(u"sent you a request.");
  // She saw the explanation in her first game; the list opens without it.
  ASSERT_FALSE(player_->Sees(u"About Friends"));
  EXPECT_TRUE(player_->Sees(u"Ben"));
  EXPECT_EQ(AccountOf(annId).friendName, "Ann");
  Press("enter");
  WaitToSee(u"Approve");
  Press("enter");
  WaitToSee(u"Friend Approved");
  EXPECT_TRUE(services_->Inspect([&](auto& s) {
    return s.data.friendRequests.empty() && s.data.friendships.contains(std::pair(request.second, request.first));
  }));
  player_->AwaitWork("the list to be fresh", [] { return MyFriend::GetInstance().Friends().Count() == 1; });
  EXPECT_EQ(MyFriend::GetInstance().Friends().First()->friendId_, benId);
  EXPECT_TRUE(MyFriend::GetInstance().Requests().IsEmpty());
}

// A search whose screen has closed meanwhile opens nothing over the screens that are left, not even its report.
TEST_F(OnlineServicesTest, AFriendSearchWhoseScreenClosedOpensNothingOverTheRest) {
  StartIn(folder_.Path());
  LogIn();
  RegisterNickname(u"Ann");
  Press("enter");
  ASSERT_TRUE(player_->Sees(u"Search by ID"));
  const Ref<FriendForm> search = Cast<FriendForm>(FormManager::GetInstance().GetTopForm());
  panels_->Types(u"123456").Strokes(KeyCode::Return);
  Press("enter");
  Press("down");
  services_->Misbehave("friend_search.php", Fault::Delay(std::chrono::milliseconds(1500)));
  const int before = services_->Received();
  player_->Key("enter");
  player_->AwaitWork("the held search", [&] { return services_->Received() > before; });
  ASSERT_TRUE(search->th_);

  FormManager::GetInstance().Pop(search);
  player_->AwaitWork("the search to end", [&] { return !search->th_; });
  player_->Frames(kSettle);
  EXPECT_FALSE(player_->Sees(u"Nobody has this ID."));
  EXPECT_NE(FormManager::GetInstance().GetTopForm(), search);
  EXPECT_EQ(Cast<FriendForm>(FormManager::GetInstance().GetTopForm())->type_, FriendForm::TYPE_FRIEND_LIST);
}

// A page holds more rows than the window: it shows those that fit and follows the selection down the page.
TEST_F(OnlineServicesTest, TheFriendListShowsTheRowsThatFitAndFollowsTheSelection) {
  StartIn(folder_.Path());
  LogIn();
  const int self = VelmoService::GetInstance().GetFriendIdInt();
  const std::string userId = VelmoService::GetInstance().GetUserId().ToUtf8();
  MyFriend& friends = MyFriend::GetInstance();
  friends.SetFriendName(u"Ann");
  friends.friSave_->ints[FriendData::FRISAVEI_FLAG] |= FriendData::FRISAVE_FLAG_ABOUT_FRIEND;
  services_->Inspect([&](auto& s) {
    s.data.accounts.at(userId).friendName = "Ann";
    for (int i = 1; i <= 8; ++i) {
      const std::string pal = "pal" + std::to_string(i);
      s.data.accounts[pal] = {.userId = pal, .friendId = self + 100 + i, .friendName = "Pal" + std::to_string(i)};
      s.data.friendships.insert({self, self + 100 + i});
    }
    return 0;
  });
  player_->Open(u"FriendList");
  WaitToSee(u"Pal1");
  EXPECT_FALSE(player_->Sees(u"Pal8"));
  for (int row = 0; row < 7; ++row) Press("down");
  EXPECT_TRUE(player_->Sees(u"Pal7"));
  EXPECT_FALSE(player_->Sees(u"Pal1"));
  EXPECT_TRUE(player_->Sees(u"Share ID"));
}

class AccountTest : public OnlineServicesTest {
 protected:
  HeadlessWindow& Window() { return static_cast<HeadlessWindow&>(Window::Current()); }
  // The page that the game opens in the browser next, while the frames run its steps.
  std::string NextPage(const std::function<void()>& open) {
    const size_t before = Window().OpenedUrls().size();
    open();
    player_->AwaitWork("a page to open", [&] { return Window().OpenedUrls().size() > before; });
    return Window().OpenedUrls().back();
  }
  // The player taps the account button, logs in on the page that it opens and comes back.
  void LinkAccount() {
    const std::string login = NextPage([] { New<LoginForm>()->CheckOpenPage(); });
    EXPECT_TRUE(login.starts_with(services_.BaseUrl() + "ncmb/html/login.html?keyword1=")) << login;
    EXPECT_TRUE(Holds(login, "&keyword2=" + LoginForm::GetKey().ToUtf8() + "&keyword3=")) << login;
    EXPECT_FALSE(LoginForm::IsLogined());
    EXPECT_TRUE(Holds(services_->Visit(login), "You are logged in"));
  }
};

TEST_F(AccountTest, TheLoginPageLinksTheAccountAndTheButtonThenOpensMyPage) {
  StartIn(folder_.Path());
  LogIn();
  LinkAccount();
  const std::string myPage = NextPage([] { New<LoginForm>()->CheckOpenPage(); });
  const std::string key = LoginForm::GetKey().ToUtf8();
  ASSERT_TRUE(LoginForm::IsLogined());
  EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), services_->Inspect([&](auto& s) { return s.data.linkedKeys.at(key); }));
  EXPECT_TRUE(myPage.starts_with(services_.BaseUrl()) && Holds(myPage, "mypage.php?keyword=")) << myPage;
  EXPECT_TRUE(Holds(myPage, "&keyword2=" + key + "&keyword3=")) << myPage;
}

// A linked player's value is registered without its grouping, and the result page names the registration.
TEST_F(AccountTest, ALinkedPlayersRankingValueIsRegisteredAndItsResultPageOpens) {
  StartIn(folder_.Path());
  LogIn();
  LinkAccount();
  NextPage([] { New<LoginForm>()->CheckOpenPage(); });
  const std::string result =
      NextPage([] { RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_VIEW, u"2", u"1,234"); });
  const auto posts = services_->Inspect([](auto& s) { return s.data.rankPosts; });
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0][2], "2");
  EXPECT_EQ(posts[0][3], "1234");
  EXPECT_TRUE(Holds(result, "retSetRanking.php?keyword=")) << result;
  EXPECT_TRUE(RankingForm::GetLastResult().IsEmpty());

  // Nothing to register: only the page opens, naming the kind.
  const std::string page = NextPage([] { RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN, u"2", u"0"); });
  EXPECT_TRUE(Holds(page, "ranking.php?keyword1=") && Holds(page, "&keyword3=2")) << page;
  EXPECT_EQ(services_->Inspect([](auto& s) { return s.data.rankPosts.size(); }), 1u);
}

// Opening the high scores registers the player's own; the weekly ranking then lists it under the nickname.
TEST_F(OnlineServicesTest, TheHighScoresRegisterTheOwnScoreAndListTheWeek) {
  StartIn(folder_.Path());
  LogIn();
  AppData& park = AppData::GetInstance();
  park.SetHighScore(4321);
  services_->Inspect([](auto& s) { s.data.scores["0"]["rival"] = 9000; });
  const Ref<RankForm> form = New<RankForm>();
  FormManager::GetInstance().Push(form);
  player_->AwaitWork("the registration",
                     [&] { return services_->Count("regist_score.php") == 1 && !form->IsPending(); });
  // The score request names no player, so the services rank it as their guest.
  EXPECT_EQ(services_->Inspect([&](auto& s) { return s.data.scores.at("0").at("guest"); }), 4321);
  EXPECT_EQ(park.sysSave_->lngs[SYSSAVEL_WEEK_RANK], 2);
  EXPECT_EQ(park.GetNetHighScore(), 4321);

  Press("enter");
  player_->AwaitWork("the week's ranking", [&] { return services_->Count("ranking.php") == 1 && !form->IsPending(); });
  player_->Frames(kSettle);
  ASSERT_EQ(form->GetState(), RankForm::STATE_RANK);
  ASSERT_EQ(form->GetRankData().Count(), 2);
  EXPECT_EQ(form->GetRankData()[0][1], u"9,000");
  EXPECT_EQ(form->GetRankData()[0][2], u"rival");
  EXPECT_EQ(form->GetRankData()[1][1], u"4,321");
  EXPECT_EQ(form->GetRankData()[1][2], u"guest");
  EXPECT_EQ(form->GetRankPageNext(), -1);
  EXPECT_TRUE(player_->Sees(u"9,000"));
  player_->CloseAll();
}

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

// The services delete the account before they answer, so a deletion screen that closes while the answer is on its way,
// as when the game quits, still removes the records once it comes, since they would stand for an account that is gone.
TEST_F(OnlineServicesTest, AnAccountDeletionClosedMidwayStillRemovesTheRecords) {
  // The deletion screen has no English texts.
  StartIn(folder_.Path(), Player::Options{}.seed, "ja");
  LogIn();
  const auto screen = New<AccountDeleteForm>(u"delete", u"");
  FormManager::GetInstance().Push(screen);
  player_->Frames(kSettle);
  const auto answerYes = [&] {
    screen->SetTouchValue(LibraryFormBase::VALUE_SELECT, 0);
    Press("enter");
  };
  answerYes();
  for (int padlock = 0; padlock < 4; ++padlock) screen->SetTouchValue(LibraryFormBase::VALUE_BOOL, padlock);
  answerYes();
  ASSERT_EQ(screen->GetPage(), AccountDeleteForm::PAGE_2_FINALANSWER);
  services_->Misbehave("user_operation.php", Fault::Delay(kHold));
  const int before = services_->Received();
  answerYes();
  player_->AwaitWork("the held deletion", [&] { return services_->Received() > before; });
  ASSERT_EQ(screen->GetPage(), AccountDeleteForm::PAGE_3_DELETE);
  ASSERT_GT(RecordStore::OpenRecordStore(RS_SYSTEM)->GetRecordSize(RSSYS_SYSSAVE), 0);

  QuitWhileHeld([] { return RecordStore::OpenRecordStore(RS_SYSTEM)->GetRecordSize(RSSYS_SYSSAVE) <= 0; });
  EXPECT_EQ(services_->Inspect([](auto& s) { return s.data.accounts.begin()->second.operations; }),
            std::vector<std::string>{"delete"});
}

// A gift code is spent at the services before its lines come back, so a sub-screen that closes while it redeems one
// lets its job run on and take the lines in, once, rather than lose them.
TEST_F(OnlineServicesTest, ASubScreenClosedWhileItRedeemsAGiftTakesItsLinesIn) {
  StartIn(folder_.Path());
  LogIn();
  services_->Inspect([](auto& s) { s.data.gifts["SPRING"].lines = {"ticket,3"}; });
  const auto screen = New<SubForm>(SubForm::TYPE_DIALOG);
  screen->password_ = u"SPRING";
  FormManager::GetInstance().Push(screen);
  player_->Frames(kSettle);
  services_->Misbehave("gift.php", Fault::Delay(kHold));
  const int before = services_->Received();
  screen->ThreadStart(SubForm::THTYPE_GIFT);
  player_->AwaitWork("the held redemption", [&] { return services_->Received() > before; });

  CloseWhileHeld(Ref<FormBase>(screen), [&] { return screen->ThreadState() != SubForm::THSTATE_RUN; });
  ASSERT_EQ(screen->ThreadState(), SubForm::THSTATE_SUCCESS) << screen->Error().ToUtf8();
  ASSERT_EQ(screen->gift_.Length(), 1);
  EXPECT_EQ(screen->gift_[0], u"ticket,3");
  EXPECT_EQ(services_->Count("gift.php"), 1);
}

// --- Language packs

// A player downloads a pack from an address, on the language screen. The pack is written against the record template
// that the game ships, which says where each English text stands in the tables.
class LanguagePackDownloadTest : public OnlineServicesTest {
 protected:
  static constexpr char kPackPath[] = "/packs/fr.csv";

  // The id of the template's record for this base text of the table.
  static std::string RecordOf(const std::string& table, const std::string& english) {
    std::istringstream lines(Files::ReadText(Files::AssetFolder() / "language_pack_template_en.txt").value_or(""));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string id, file, positions, text;
      std::getline(fields, id, ',');
      std::getline(fields, file, ',');
      std::getline(fields, positions, ',');
      std::getline(fields, text);
      if (file == table && text == english) return id;
    }
    ADD_FAILURE() << "the template has no record of " << table << " for " << english;
    return "";
  }
  static std::string Line(const std::string& key, const std::string& value) {
    return "\"" + key + "\",\"" + value + "\"\n";
  }
  // A few lines; its language code tries to name a folder outside the game's.
  static std::string FrenchPack() {
    return Line("@title", "Français") + Line("@language", "../fr-FR/") +
           Line("#" + RecordOf("text", "Start"), "Jouer") +
           Line("#" + RecordOf("text", "Download a pack"), "Obtenir un pack") +
           Line("#" + RecordOf("softkey", "Back"), "Retour");
  }

  std::string Address(const std::string& path) const { return services_.BaseUrl() + path.substr(1); }
  void Serve(const std::string& path, const std::string& bytes) {
    services_->Inspect([&](auto& s) { s.data.files[path] = bytes; });
  }

  void StartAtTitle() {
    services_.WritePlayerSettings(folder_.Path());
    Launch(folder_.Path());
    player_->WaitForForm("Title");
  }
  // Opens the language screen, picks the download at the foot of the list and enters the address; with
  // `answerRefusal`, also answers the dialog that refuses the pack.
  void Download(const std::string& address, bool answerRefusal = false) {
    LanguageForm::langDownloadUrl_ = nullptr;  // so that the entry starts empty
    panels_->Types(std::u16string(String::FromUtf8(address).View())).Strokes(KeyCode::Return);
    if (answerRefusal) AnswerNextDialog();
    player_->Open(u"Language");
    player_->Frames(kSettle);
    Press("up");
    Press("enter");
  }
  bool AtTitle() const { return player_->TopFormName().find("Title") != std::string::npos; }
  static bool HasCustomPack() { return Storage::Exists(Storage::MEDIA_DATAFOLDER, u"_custom_lang_pack.csv"); }
};

TEST_F(LanguagePackDownloadTest, ADownloadedPackTranslatesTheGameAndHoldsAtTheNextStart) {
  Serve(kPackPath, FrenchPack());
  StartAtTitle();
  ASSERT_TRUE(player_->Sees(u"Start"));
  // Leaving the address entry closes the screen and asks nothing of the network.
  const int received = services_->Received();
  LanguageForm::langDownloadUrl_ = nullptr;
  panels_->Strokes(KeyCode::Escape);
  player_->Open(u"Language");
  player_->Frames(kSettle);
  Press("up");
  Press("enter");
  EXPECT_TRUE(panels_->IsDone());
  EXPECT_TRUE(AtTitle()) << player_->TopFormName();
  EXPECT_EQ(services_->Received(), received);

  Download(Address(kPackPath));
  WaitToSee(u"Jouer");
  EXPECT_TRUE(panels_->IsDone());
  EXPECT_TRUE(AtTitle()) << player_->TopFormName();
  EXPECT_EQ(Language::GetLanguagePackFile().ToUtf8(), Address(kPackPath));
  EXPECT_EQ(Language::GetLanguageCode(), u"fr-FR");
  // The code names the folders where the pack's own pictures would be, so it keeps only letters and dashes.
  EXPECT_TRUE(Language::GetLanguagePackFolders().SequenceEqual(Array<String>{u"fr-FR", u"fr"}));
  EXPECT_TRUE(HasCustomPack());

  // The list now offers the pack and speaks its language; the soft keys follow it too.
  player_->Open(u"Language");
  player_->Frames(kSettle);
  EXPECT_TRUE(player_->Sees(u"Obtenir un pack"));
  EXPECT_TRUE(player_->Sees(u"Français@Tolvane"));
  EXPECT_TRUE(player_->Sees(u"Retour"));
  Press("escape");
  EXPECT_TRUE(AtTitle()) << player_->TopFormName();

  services_->RefuseConnections();
  Launch(folder_.Path());
  player_->WaitForForm("Title");
  player_->Frames(kSettle);
  EXPECT_TRUE(player_->Sees(u"Jouer"));
  EXPECT_EQ(Language::GetLanguageCode(), u"fr-FR");
}

// Whatever is wrong with the download, the player is told, can leave the list that opens again, and the game keeps
// its language and writes no pack.
TEST_F(LanguagePackDownloadTest, ADownloadThatFailsOrIsRefusedChangesNothing) {
  struct Case {
    const char* what;
    std::string pack;  // served at the pack's address
    std::optional<Fault> fault;
    std::string address = kPackPath;  // a path of the stand-in, else as it stands
    bool refusedByTheGame = false;    // else by the transfer
  };
  const std::string otherGame = Line("@language", "fr-FR") + Line("#99999", "Jouer");
  const Case cases[] = {
      {"a pack for another table of texts", otherGame, std::nullopt, kPackPath, true},
      {"a truncated reply", FrenchPack(), Fault::Truncate()},
      {"an oversized reply", FrenchPack(), Fault::Oversize()},
      {"a garbage reply", FrenchPack(), Fault::Garbage(), kPackPath, true},
      {"a missing pack", "", std::nullopt, "/packs/../missing.csv"},
      {"an address that is no web address", "", std::nullopt, "file:///etc/passwd"},
  };
  StartAtTitle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.pack.empty()) Serve(kPackPath, c.pack);
    if (c.fault) services_->Misbehave("/packs/", *c.fault);
    dialogTitles_.clear();
    Download(c.address.starts_with("/") ? Address(c.address) : c.address, c.refusedByTheGame);
    if (c.refusedByTheGame) {
      player_->AwaitWork("the refusal", [&] { return panels_->IsDone(); });
      player_->Frames(kSettle);
      EXPECT_EQ(dialogTitles_, std::vector<String>{u"Error"});
    } else {
      player_->AwaitWork("the message", [&] { return player_->TopFormName() == "ChoiceDialog"; });
      player_->Frames(kSettle);
      EXPECT_TRUE(player_->Sees(u"check your signal quality."));
      TapAndSettle(u"OK");
      EXPECT_EQ(player_->TopFormName(), "LanguageSelectForm");
      Press("escape");
    }
    EXPECT_TRUE(AtTitle()) << player_->TopFormName();
    EXPECT_TRUE(player_->Sees(u"Start"));
    EXPECT_EQ(Language::GetLanguageCode(), u"en-US");
    EXPECT_FALSE(HasCustomPack());
    services_->Behave();
  }
}

}  // namespace
}  // namespace merrow
