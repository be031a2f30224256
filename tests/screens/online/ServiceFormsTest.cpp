#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "R/Com.h"
#include "R/Connect.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Base64.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/graphics/Seb.h"
#include "framework/services/ServiceCache.h"
#include "framework/services/VelmoAccount.h"
#include "framework/services/WebBox.h"
#include "park/online/InstallManager.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "playtest/Player.h"
#include "screens/online/ConnectForm.h"
#include "screens/online/InstallForm.h"
#include "screens/online/KeyboardForm.h"
#include "screens/online/LoginForm.h"
#include "screens/online/MatchForm.h"
#include "screens/online/NewsForm.h"
#include "screens/online/RankForm.h"
#include "support/PackBuilder.h"
#include "support/ServiceStandIn.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

Bytes Utf8(const std::string& text) { return Bytes::From(text); }

class ServiceFormsTest : public testing::Test {
 protected:
  ServiceFormsTest() {
    player_.NewPark();
    player_.Settle();
  }

  template <class Form>
  Ref<Form> Show(const Ref<Form>& form) {
    FormManager::GetInstance().Push(form);
    player_.Frames(2);
    return form;
  }
  bool IsOpen(const Ref<FormBase>& form) const { return FormManager::GetInstance().Forms().Contains(form); }
  static AppData& Park() { return AppData::GetInstance(); }

  TempPlayerFolder folder_;
  Player player_{{}};
};

TEST_F(ServiceFormsTest, TheRankFormRegistersOnlyAScoreAndKeepsThePlacesItSaw) {
  const Ref<RankForm> form = Show(New<RankForm>());
  EXPECT_FALSE(form->IsPending());
  EXPECT_EQ(form->GetMyRank()[1], form->GetMyRank()[0]);

  form->TakeReply(Utf8("1|9,12|30,2|40,20|50\n1500"));
  player_.Frames(1);
  EXPECT_EQ(Park().sysSave_->lngs[SYSSAVEL_WEEK_RANK], 12);
  EXPECT_EQ(Park().GetNetHighScore(), 1500);
  EXPECT_EQ(Park().GetHighScore(), 1500);
  EXPECT_EQ(form->GetRankChanges()[0], 0);

  form->TakeReply(Utf8("1|9,5|30,2|40,25|50\n1500"));
  player_.Frames(1);
  EXPECT_EQ(form->GetRankChanges()[0], 7);
  EXPECT_EQ(form->GetRankChanges()[1], -5);
  EXPECT_TRUE(form->IsRankUp());

  // A short reply is refused whole.
  form->TakeReply(Utf8("1|9,3|30\n1500"));
  player_.Frames(1);
  EXPECT_EQ(Park().sysSave_->lngs[SYSSAVEL_WEEK_RANK], 5);
  player_.CloseAll();
}

TEST_F(ServiceFormsTest, TheRankingPageReadsRowsAndKeepsItsRangeWhilePaging) {
  const Ref<RankForm> form = Show(New<RankForm>());
  player_.Key("enter");
  player_.Frames(1);
  ASSERT_EQ(form->GetState(), RankForm::STATE_RANK);
  EXPECT_TRUE(form->GetUrl().Contains(u"r=1"));
  // No ranking host is set, so each request fails with a message that can be closed.
  const auto closeTheFailure = [&] {
    player_.AwaitWork("the failure's message", [&] { return FormManager::GetInstance().GetTopForm() != form; });
    for (int attempt = 0; attempt < 12 && FormManager::GetInstance().GetTopForm() != form; ++attempt) {
      player_.Frames(20);
      attempt % 2 == 0 ? player_.Key("enter") : player_.Key("escape");
    }
    ASSERT_EQ(FormManager::GetInstance().GetTopForm(), form);
  };
  closeTheFailure();

  const std::string name = Base64::Encode(String(u"Café Hill")).ToUtf8();
  form->TakeReply(Utf8("0,1\n1|12345|" + name + ",2|999|" + name));
  player_.Frames(1);
  ASSERT_EQ(form->GetRankData().Count(), 2);
  EXPECT_EQ(form->GetRankData()[0][1], u"12,345");
  EXPECT_EQ(form->GetRankData()[0][2], u"Café Hill");
  EXPECT_EQ(form->GetRankPageNext(), 1);

  // On a middle page a tap above the rows asks for the page before, and one below them for the next.
  form->TakeReply(Utf8("3,4\n31|500|" + name));
  player_.Frames(2);
  const auto [width, height] = HeadlessWindow::kDefaultSize;
  struct Tap {
    float y;
    const char16_t* asked;
  };
  for (const Tap tap : {Tap{height * 0.05f, u"p=2"}, Tap{height * 0.95f, u"p=4"}}) {
    player_.Tap(width * 0.7f, tap.y);
    player_.Frames(1);
    EXPECT_TRUE(form->GetUrl().EndsWith(String(tap.asked))) << form->GetUrl().ToUtf8();
    closeTheFailure();
    form->TakeReply(Utf8("3,4\n31|500|" + name));
    player_.Frames(2);
  }
  player_.CloseAll();
}

// The match page and the rank form's top page step the finger cursors' animation while they are on top: both hands,
// and the left one alone.
TEST_F(ServiceFormsTest, TheMatchAndRankFormsStepTheFingerCursors) {
  constexpr int kFrames = 3;
  const Ref<Seb> left = Res::GetSeb(R::Com::SEB_FINGER_L), right = Res::GetSeb(R::Com::SEB_FINGER_R);
  ASSERT_TRUE(left && right);
  ASSERT_GT(left->GetMaxFrame(), kFrames);
  ASSERT_GT(right->GetMaxFrame(), kFrames);
  struct Case {
    Ref<MyFormBase> form;
    bool rightToo;
  };
  for (const Case& c : {Case{New<MatchForm>(MatchForm::TYPE_MATCHING), true}, Case{New<RankForm>(), false}}) {
    SCOPED_TRACE(c.form->ToString().ToUtf8());
    Show(c.form);
    const int leftBefore = left->GetCurFrame(), rightBefore = right->GetCurFrame();
    player_.Frames(kFrames);
    EXPECT_EQ(left->GetCurFrame(), (leftBefore + kFrames) % left->GetMaxFrame());
    EXPECT_EQ(right->GetCurFrame(), c.rightToo ? (rightBefore + kFrames) % right->GetMaxFrame() : rightBefore);
    player_.CloseAll();
  }
}

TEST_F(ServiceFormsTest, AWaitingInstallScreenClosesOnRequestAndAFailedWorkerClosesIt) {
  // Asked to close between its start and its first update, it never starts its worker.
  const Ref<InstallForm> waiting = InstallForm::MakeInstallBootWait(u"code");
  waiting->Init();
  InstallForm::close_ = true;
  waiting->Update();
  EXPECT_EQ(waiting->GetThreadState(), InstallForm::THSTATE_NONE);

  // No account host is set, so the bonus request fails.
  const Ref<InstallForm> failing = Show(InstallForm::MakeInstallBootWait(u"code"));
  player_.AwaitWork("the screen to close", [&] { return !IsOpen(failing); });
}

TEST_F(ServiceFormsTest, TheWebPageOfAnInstallScreenFillsMostOfTheView) {
  const Ref<InstallForm> form = Show(InstallForm::CreateWeb(u"http://example.org/list", nullptr));
  player_.Frames(1);
  ASSERT_TRUE(form->GetWebBox());
  EXPECT_EQ(form->GetWebBox()->Url, u"https://example.org/list");
  const Rect shown = form->GetWebBox()->DisplayRect;
  EXPECT_GT(shown.Width, 0);
  EXPECT_NEAR(static_cast<double>(shown.Width) / shown.Height,
              static_cast<double>(form->GetGameWidth() * 95 / 100) / (form->GetGameHeight() * 80 / 100), 0.05);
  player_.Frames(2);
  EXPECT_FALSE(IsOpen(form));
  EXPECT_TRUE(form->GetWebBox()->IsDispose());
}

// The waiting panel's picture is the whole panel on which its status line and hint heading are laid out, so that
// neither runs off it; the debugging panel closes at a tap anywhere, while its work still runs.
TEST_F(ServiceFormsTest, TheWaitingPanelHoldsItsLinesAndTheDebuggingOneClosesAtATap) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  const Ref<ConnectForm> form = Show(ConnectForm::MakeConnectForm([released] { released.wait(); }, 0,
                                                                  ConnectForm::DISP_TYPE_DEBUG, false, nullptr, 0));
  const velmo::Sprite panel = R::Connect::ConnectBg()->GetSprite(0, 0);
  EXPECT_EQ(panel.X(), 0);
  EXPECT_EQ(panel.Y(), 0);
  EXPECT_EQ(panel.W(), ConnectForm::kWidth);
  EXPECT_EQ(panel.H(), ConnectForm::kHeight);
  EXPECT_TRUE(player_.Sees(u"~ Hint ~"));

  const auto [width, height] = HeadlessWindow::kDefaultSize;
  player_.Tap(width * 0.1f, height * 0.9f);
  player_.Frames(2);
  EXPECT_FALSE(IsOpen(form));
  release.set_value();
  player_.Frames(2);
}

TEST_F(ServiceFormsTest, TheKeyboardFormGivesTheDefaultOnCancel) {
  const Ref<KeyboardForm> cancelled = Show(KeyboardForm::MakeKeyboardForm(1, u"パークの名前", u"丘", 16));
  player_.Key("escape");
  player_.Frames(3);
  EXPECT_FALSE(IsOpen(cancelled));
  EXPECT_EQ(cancelled->resultText_, u"丘");
  EXPECT_FALSE(cancelled->isChange_);

  const Ref<KeyboardForm> confirmed = Show(KeyboardForm::MakeKeyboardForm(1, u"パークの名前", u"丘", 16));
  player_.Key("enter");
  player_.Frames(3);
  EXPECT_FALSE(IsOpen(confirmed));
  EXPECT_TRUE(confirmed->isChange_);
  EXPECT_TRUE(confirmed->resultText_.StartsWith(u"丘"));
}

TEST_F(ServiceFormsTest, NewsFallsBackToItsCacheAndRefusesNamesThatLeaveIt) {
  NewsForm& news = NewsForm::GetInstance();
  news.GetNewsData();
  EXPECT_FALSE(news.isNewsActive());

  NewsForm::PutPreferences(NewsForm::FILE_NAME, Utf8("a.png#Intro#Banner#https://example.org/"));
  NewsForm::PutPreferences(u"a.png", MakePng(4, 4, 0xFF336699));
  news.GetNewsData();
  ASSERT_TRUE(news.isNewsActive());
  EXPECT_EQ(news.GetUrlList()[0], u"https://example.org/");
  EXPECT_EQ(news.GetBnrImgList().Length(), 1);

  NewsForm::PutPreferences(NewsForm::FILE_NAME, Utf8("../a.png#Intro#Banner#https://example.org/"));
  news.GetNewsData();
  EXPECT_FALSE(news.isNewsActive());
  EXPECT_THROW(NewsForm::PutPreferences(u"../escape.png", Utf8("x")), ArgumentException);
  EXPECT_FALSE(ServiceCache::IsPlainName(u"sub/a.png"));
  EXPECT_FALSE(ServiceCache::IsPlainName(u"C:a.png"));
}

// A player whose account is linked.
class InstallBonusTest : public testing::Test {
 protected:
  explicit InstallBonusTest(const std::string& language = "en") : player_({.launch = {.language = language}}) {
    player_.NewPark();
    player_.Settle();
    // As a new game's service starts it, whatever the tests before left in it.
    MyInstall::GetInstance().Init();
    const std::string key = VelmoAccount::Key().ToUtf8();
    services_->Inspect([&](auto& s) { s.data.linkedKeys[key] = "linked"; });
    VelmoAccount::UpdateUserObjectId();
    player_.AwaitWork("the account's id", [] { return VelmoAccount::UserObjectId() == u"linked"; });
  }

  // Opens the bonus screen and waits until the bonus that the services hand out has been kept.
  Ref<InstallForm> ReceiveBonus(int value, int installDataGid) {
    services_->Inspect([&](auto& s) {
      s.data.bonus.value = value;
      s.data.bonus.installDataGid = installDataGid;
    });
    const Ref<InstallForm> form = New<InstallForm>(InstallForm::TYPE_INSTALL_BONUS);
    FormManager::GetInstance().Push(form);
    player_.AwaitWork("the bonus request", [&] { return services_->Count("getBonus.php") == 1; });
    player_.AwaitWork("the bonus to be kept", [] { return !MyInstall::GetInstance().GetInstallList().IsEmpty(); });
    return form;
  }

  // Reads the message that the bonus brought, then closes it as a player does: the park is on top again, with no
  // screen of the bonus left over it to take the taps.
  void ReadBonusMessage(const String& title, const String& line) {
    player_.WaitForForm("SubFormEventSub");
    player_.WaitUntil("the bonus's line", [&] { return player_.Sees(line); });
    EXPECT_TRUE(player_.Sees(title));
    player_.Key("enter");
    player_.AwaitWork("the park back on top", [&] { return player_.TopFormName() == "GameForm"; });
    for (const Ref<FormBase>& form : FormManager::GetInstance().Forms()) EXPECT_FALSE(As<InstallForm>(form));
  }

  TempPlayerFolder folder_;
  ServiceStandIn services_;
  Player player_;
};

class JapaneseInstallBonusTest : public InstallBonusTest {
 protected:
  JapaneseInstallBonusTest() : InstallBonusTest("ja") {}
};

TEST_F(InstallBonusTest, AnEmptyOneTimeCodeEndsTheScreen) {
  // The services no longer know the account that the device remembers.
  services_->Inspect([](auto& s) { s.data.linkedKeys.clear(); });
  const Ref<InstallForm> form = New<InstallForm>(InstallForm::TYPE_INSTALL_BONUS);
  FormManager::GetInstance().Push(form);
  player_.AwaitWork("the screen to close", [&] { return !FormManager::GetInstance().Forms().Contains(form); });
  EXPECT_EQ(services_->Count("oneTimePassword.php"), 1);
  EXPECT_TRUE(form->GetUrl().IsNullOrEmpty());
}

TEST_F(InstallBonusTest, ALinkedAccountGetsItsBonusOnce) {
  const Ref<InstallForm> form = ReceiveBonus(30, 77);
  EXPECT_TRUE(form->GetUrl().Contains(u"installList.php?code="));
  EXPECT_EQ(MyInstall::GetInstance().GetInstallList()[0].gid_, 77);
  EXPECT_FALSE(MyInstall::GetInstance().EnableTodayBonus());
  ReadBonusMessage(u"Message", u"You got 30 diamonds!");
  EXPECT_EQ(services_->Count("getBonus.php"), 1);
}

// The code is the server's own text, and goes into the page and the bonus request as a value of their queries.
TEST_F(InstallBonusTest, ACodeThatHoldsTheQuerysOwnCharactersArrivesWhole) {
  const std::string code = "A+b/c=d&e f%";
  services_->Inspect([&](auto& s) { s.data.nextBonusCode = code; });
  const Ref<InstallForm> form = ReceiveBonus(30, 79);
  EXPECT_TRUE(
      form->GetUrl().Contains(Concat(u"installList.php?code=", URLEncoder::Encode(String::FromUtf8(code)), u"&")))
      << form->GetUrl().ToUtf8();
  EXPECT_EQ(MyInstall::GetInstance().GetInstallList()[0].gid_, 79);
  ReadBonusMessage(u"Message", u"You got 30 diamonds!");
}

// Without a linked account the screen starts the login page's routine, and closes. This player has no friend id at
// the services, so the routine ends at its friend id step with that step's error.
TEST_F(InstallBonusTest, WithoutAnAccountTheLoginPageIsAskedFor) {
  services_->Inspect([](auto& s) { s.data.linkedKeys.clear(); });
  LoginForm::ResetUsrObjId();
  const Ref<InstallForm> form = New<InstallForm>(InstallForm::TYPE_INSTALL_BONUS);
  FormManager::GetInstance().Push(form);
  player_.AwaitWork("the login page's steps", [&] { return services_->Count("getEncKeyOpenSSL.php") > 0; });
  EXPECT_FALSE(FormManager::GetInstance().Forms().Contains(form));
  player_.WaitUntil("the routine's end", [&] { return player_.Sees(u"(E121)"); });
  EXPECT_EQ(services_->Count("oneTimePassword.php"), 0);
}

TEST_F(JapaneseInstallBonusTest, TheBonusIsToldInJapanese) {
  ReceiveBonus(2500, 78);
  ReadBonusMessage(u"メッセージ", u"ダイヤを2500もらいました");
}

// The services hand the bonus out before they answer, so the waiting screen, closed while the answer is on its way,
// lets its worker run on, the frames going on meanwhile, and the bonus is kept once it comes.
TEST_F(InstallBonusTest, AWaitingScreenClosedWhileItsBonusIsHeldKeepsTheBonus) {
  services_->Inspect([](auto& s) {
    s.data.bonus.value = 30;
    s.data.bonus.installDataGid = 77;
  });
  services_->Misbehave("getBonus.php", services::Fault::Delay(std::chrono::milliseconds(3000)));
  FormManager::GetInstance().Push(New<InstallForm>(InstallForm::TYPE_INSTALL_BONUS));
  Ref<InstallForm> waiting;
  player_.AwaitWork("the bonus request", [&] {
    for (const Ref<FormBase>& form : FormManager::GetInstance().Forms()) {
      const Ref<InstallForm> install = As<InstallForm>(form);
      if (install && install->GetType() == InstallForm::TYPE_BOOT_WAIT) waiting = install;
    }
    return waiting && waiting->GetThreadState() == InstallForm::THSTATE_RUN;
  });

  FormManager::GetInstance().Pop(waiting);
  player_.AwaitWork("the screen to close", [&] { return !FormManager::GetInstance().Forms().Contains(waiting); });
  EXPECT_TRUE(MyInstall::GetInstance().GetInstallList().IsEmpty()) << "the screen waited for its bonus as it closed";
  player_.AwaitWork("the bonus to be kept", [] { return !MyInstall::GetInstance().GetInstallList().IsEmpty(); });
  ASSERT_EQ(MyInstall::GetInstance().GetInstallList().Count(), 1);
  EXPECT_EQ(MyInstall::GetInstance().GetInstallList()[0].gid_, 77);
  EXPECT_EQ(services_->Count("getBonus.php"), 1);
  player_.CloseAll();
}

TEST(MatchFormTest, ThePlayersOwnParkIsNeverOffered) {
  for (int round = 0; round < 20; ++round) {
    const List<int> picked = MatchForm::PickPlayers({5, 6, 7, 8}, 6);
    EXPECT_EQ(picked.Count(), 3);
    EXPECT_FALSE(picked.Contains(1));
  }
  EXPECT_EQ(MatchForm::PickPlayers({6, 7}, 6), List<int>{1});
  EXPECT_TRUE(MatchForm::PickPlayers({6}, 6).IsEmpty());

  MatchForm::UserRecord user;
  MatchForm::ReadSummary(u"3,5,2,120000", user);
  EXPECT_EQ(std::tuple(user.year_, user.month_, user.week_, user.money_), std::tuple(3, 5, 2, int64_t{120000}));
  EXPECT_THROW(MatchForm::ReadSummary(u"3,5", user), Exception);
}

}  // namespace
}  // namespace merrow
