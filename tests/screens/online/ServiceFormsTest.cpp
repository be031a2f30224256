#include <gtest/gtest.h>

#include "framework/data/Base64.h"
#include "framework/services/ServiceCache.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "playtest/Player.h"
#include "screens/online/InstallForm.h"
#include "screens/online/KeyboardForm.h"
#include "screens/online/NewsForm.h"
#include "screens/online/RankForm.h"
#include "support/PackBuilder.h"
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
  player_.WaitUntil("the request to end", [&] { return !form->IsPending(); });

  const std::string name = Base64::Encode(String(u"丘の上")).ToUtf8();
  form->TakeReply(Utf8("0,1\n1|12345|" + name + ",2|999|" + name));
  player_.Frames(1);
  ASSERT_EQ(form->GetRankData().Count(), 2);
  EXPECT_EQ(form->GetRankData()[0][1], u"12,345");
  EXPECT_EQ(form->GetRankData()[0][2], u"丘の上");
  EXPECT_EQ(form->GetRankPageNext(), 1);
  player_.CloseAll();
}

TEST_F(ServiceFormsTest, AWaitingInstallScreenClosesOnRequestAndAFailedWorkerClosesIt) {
  const Ref<InstallForm> waiting = InstallForm::MakeInstallBootWait(u"code");
  FormManager::GetInstance().Push(waiting);
  player_.Frames(1);
  InstallForm::close_ = true;
  player_.Frames(2);
  EXPECT_FALSE(IsOpen(waiting));
  EXPECT_EQ(waiting->GetThreadState(), InstallForm::THSTATE_NONE);

  // No account host is set, so the bonus request fails.
  const Ref<InstallForm> failing = Show(InstallForm::MakeInstallBootWait(u"code"));
  player_.WaitUntil("the screen to close", [&] { return !IsOpen(failing); });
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

}  // namespace
}  // namespace merrow
