/*
 * Exercises services that keep state outside their callers: the job pool, debug switches,
 * analytics and image atlases. The fixture gives each test a temporary player folder and a scoped
 * configuration, and removes installed settings afterwards. Tests that touch a shared handler or
 * the atlas manager also reset it themselves, since it would otherwise outlive them.
 */
#include <gtest/gtest.h>

#include "framework/base/JThread.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "park/util/AnalyticsSender.h"
#include "park/util/DebugOption.h"
#include "park/util/ImageAtlasUtil.h"
#include "park/util/MyConfig.h"
#include "park/util/ThreadPool.h"
#include "platform/Settings.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace merrow {

class ServicesTest : public testing::Test {
 protected:
  ~ServicesTest() override { Settings::Install(nullptr); }

  TempPlayerFolder folder;
  ScopedConfig config;
};

TEST_F(ServicesTest, PoolJobsNeverOverlapAndSurviveAFailure) {
  int failures = 0;
  SetSwallowedHandler([&](const char*, const std::exception&) { ++failures; });
  List<int> order;
  // The failing job goes first, so the 500 after it show that the pool carries on.
  ThreadPool::QueueThread([] { throw Exception(); });
  // The list has no lock: it relies on jobs running one at a time. The number is passed as an
  // argument because the loop variable changes before the job runs.
  for (int job = 0; job < 500; ++job) ThreadPool::QueueThread([&](int state) { order.Add(state); }, job);
  // Both the counter and the list may be read only after the threads are joined.
  JThread::JoinAll();
  // The handler refers to a local variable, so it must be removed before the test returns.
  SetSwallowedHandler(nullptr);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(order.Count(), 500);
}

TEST_F(ServicesTest, ThisBuildTurnsEveryDebugAidOff) {
  Config::DEBUG = Config::ENGINE_EDITOR = true;
  DebugOption option(u"test", true);
  EXPECT_TRUE(option.Enabled());
  Config::Create(MyConfig::Values());
  EXPECT_TRUE(Config::IsAndroidDevice());
  EXPECT_FALSE(option.Enabled());
  // Two toggles cancel out, so the option would be back on if toggling alone decided it; setting
  // DEBUG again does not revive it either.
  option.Toggle();
  option.Toggle();
  Config::DEBUG = true;
  EXPECT_FALSE(option.Enabled());
}

TEST_F(ServicesTest, WithoutATrackingIdTheReferrerStaysHere) {
  Settings::Install(std::make_shared<Settings>("[hosts]\nanalytics = 'http://stats.invalid/'"));
  // With nothing saved there is nothing left to send, which counts as success.
  EXPECT_TRUE(AnalyticsSender::RetrySendInstallReferrer());
  AnalyticsSender::SaveInstallReferrer(u"fair");
  EXPECT_FALSE(AnalyticsSender::RetrySendInstallReferrer());
  EXPECT_EQ(AnalyticsSender::LoadInstallReferrer(), u"fair");
}

TEST_F(ServicesTest, AHitIsOneAddress) {
  Settings::Install(std::make_shared<Settings>("[hosts]\nanalytics = 'http://stats.invalid/'"));
  const String pair = AnalyticsSender::MakeQuery(u"&dp", AnalyticsSender::Encode(u"/a b~é"));
  // The text is encoded before it is joined in, as UTF-8 bytes: é becomes %C3%A9 and a space %20,
  // while the tilde stays.
  const String request = AnalyticsSender::MakeRequest(AnalyticsSender::HitType::PageView, nullptr, {pair});
  EXPECT_TRUE(request.StartsWith(u"http://stats.invalid/collect?&v=1&cid=")) << request;
  EXPECT_TRUE(request.Contains(u"&t=pageview&dl=&an=") && request.Contains(u"&dp=%2Fa%20b~%C3%A9&z=")) << request;
  EXPECT_NE(AnalyticsSender::MakeClientId(), AnalyticsSender::MakeClientId());
}

TEST_F(ServicesTest, AtlasLayoutsSurviveSavingAndLoading) {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  // The manager is a singleton, so atlases left by an earlier test are dropped first.
  atlases.Dispose();
  const Ref<Image> picture = Image::CreateImage(4, 3, Image::Format::ARGB32);
  // The name is the key by which the picture is found again after loading.
  picture->SetName(u"kite.png");
  atlases.CreateImageAtlas(1, 32, 32);
  atlases.ImageToAtlas(1, *picture);
  const Bytes block = ImageAtlasUtil::Save();
  // Emptying the manager ensures that what is found later came from the saved block.
  atlases.Dispose();

  const auto noPairs = Array<Array<int>>::Empty();
  // A refused load must not spoil the next one, which reads the same block.
  EXPECT_FALSE(ImageAtlasUtil::Load(block, {Array<int>{1, 2}}));
  ASSERT_TRUE(ImageAtlasUtil::Load(block, noPairs));
  EXPECT_EQ(ImageAtlasUtil::GetAtlasIndex(u"kite.png"), 1);
  // Null entries in the picture list are passed over, but an empty list fails the check.
  EXPECT_TRUE(ImageAtlasUtil::Check(32, {nullptr, picture}));
  EXPECT_FALSE(ImageAtlasUtil::Check(32, ImageAtlasUtil::Images::Empty()));
  EXPECT_TRUE(ImageAtlasUtil::SetHint());
  EXPECT_EQ(atlases.GetAtlas(1)->GetImage()->Width(), 32);
  atlases.Dispose();

  // A block short by a single byte is refused, and then there is no layout from which to set a
  // hint.
  EXPECT_FALSE(ImageAtlasUtil::Load(block.Slice(0, block.Length() - 1), noPairs));
  EXPECT_FALSE(ImageAtlasUtil::SetHint());
}

}  // namespace merrow
