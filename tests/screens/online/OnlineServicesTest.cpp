#include <gtest/gtest.h>

#include "framework/services/HttpObject.h"
#include "park/state/SaveIndex.h"
#include "screens/online/OnlineServicesFixture.h"

namespace merrow {
namespace {

using services::Fault;
using services::ServiceData;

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
  // Long enough for any reply that comes, short enough that the test does not wait a minute for the one that never
  // does.
  constexpr int64_t kShortTimeoutMillis = 2'000;
  struct Case {
    const char* what;
    std::optional<Fault> fault;  // none: the port is closed
    int64_t timeoutMillis = HttpObject::kTimeoutMillis;
  };
  const Case cases[] = {
      {"a refused connection", std::nullopt},
      {"a refusal", Fault::Refuse(services::codes::kForbidden, "No.")},
      {"a truncated reply", Fault::Truncate()},
      {"an oversized reply", Fault::Oversize()},
      {"a garbage reply", Fault::Garbage()},
      // The game's clock is stepped by frames, and a slow run may take any real time to reach its time-out: only a
      // reply that does not come before the services stop is sure to be given up on.
      {"a time-out", Fault::Delay(std::chrono::hours(1)), kShortTimeoutMillis},
  };
  const ScopeGuard defaultTimeout([] { HttpObject::SetTimeoutMillis(HttpObject::kTimeoutMillis); });
  StartIn(folder_.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HttpObject::SetTimeoutMillis(c.timeoutMillis);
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
  ASSERT_TRUE(SpForm::Show(IOException(u"broken pipe"), false));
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
  // As the question sets them out, the safe answer on the left.
  static constexpr int kDecline = 0, kAgree = 1;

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
  FailAFrame(kAgree);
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
  FailAFrame(kDecline);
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

  // Her account and nickname come back from the block that her service wrote.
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

  // A registration that comes back empty fails, and leaves its predecessor's answer to no result page.
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET, u"2", u"500");
  player_->AwaitWork("the registration", [] { return !RankingForm::GetLastResult().IsEmpty(); });
  services_->Misbehave("accessRankData.php", Fault::Truncate());
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET, u"2", u"600");
  player_->AwaitWork("the refused registration", [] { return RankingForm::GetMessage().Contains(u"E221"); });
  EXPECT_TRUE(RankingForm::GetLastResult().IsEmpty());
  services_->Behave();
  const size_t opened = Window().OpenedUrls().size();
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_VIEW, u"2", u"0");
  player_->Frames(5 * kSettle);
  EXPECT_EQ(Window().OpenedUrls().size(), opened);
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

}  // namespace
}  // namespace merrow
