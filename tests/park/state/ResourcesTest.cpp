#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "R/Chip.h"
#include "R/Sound.h"
#include "R/Window.h"
#include "framework/app/IApplication.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SoundPlayer.h"
#include "park/state/AppData.h"
#include "platform/Clock.h"
#include "support/AppFixture.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace merrow {

class ResourcesTest : public testing::Test {
 protected:
  ~ResourcesTest() override {
    AppData::DestroyInstance();
    Clock::Install(nullptr);
  }

  // The effect that sounds when these are asked for in one frame.
  int Frame(std::initializer_list<int> effects, int millisLater = 1000) {
    clock.AdvanceMillis(millisLater);
    for (const int se : effects) app.PlaySe(se);
    return app.PlaySeFinal();
  }

  TempPlayerFolder folder;
  ScopedConfig config;
  SteppedClock& clock = SteppedClock::InstallNew();
  AppData& app = AppData::GetInstance();
};

TEST_F(ResourcesTest, TheGeometryMatchesTheRealSheetsAndFoldsTheSeasons) {
  app.LoadAllResources();
  EXPECT_TRUE(Res::GetImage(R::Window::IMG_BUTTON_00));
  EXPECT_FALSE(AppData::resConnect_());

  for (int id = 0; id < R::Chip::Seb().Length(); ++id) {
    const Ref<Seb>& sheet = R::Chip::Seb()[id];
    ASSERT_EQ(R::Res::GetMaxFrame(R::Res::CHIP_WINTER, id), sheet ? sheet->GetMaxFrame() : 0);
    if (!sheet) continue;
    const int last = sheet->GetMaxFrame() - 1;
    for (int layer = 0; layer < sheet->GetLayersNum(); ++layer) {
      EXPECT_EQ(R::Res::GetSprite(R::Res::CHIP_WINTER, id, last, layer), R::Sprite(sheet->GetSprite(last, layer)));
    }
    EXPECT_EQ(R::Res::GetSprite(R::Res::CHIP, id, last + 1, 0), R::Sprite());
    EXPECT_EQ(R::Res::GetSprite(R::Res::CHIP, id, 0, sheet->GetLayersNum()), R::Sprite());
  }
  EXPECT_EQ(R::Res::GetMaxFrame(-1, 0) + R::Res::GetMaxFrame(R::Res::APPQUIZ, 0), 0);
}

// The main thread reads the slots as it draws, so a pack that a worker loads reaches its slot when the main thread next
// runs its queue.
TEST_F(ResourcesTest, APackLoadedOnAWorkerReachesItsSlotOnTheMainThread) {
  std::atomic<bool> loaded = false;
  std::thread worker([&] {
    app.LoadResource(R::Res::CONNECT);
    loaded = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(AppData::resConnect_());

  while (!loaded) {
    IApplication::ExecuteUIMethods();
    std::this_thread::yield();
  }
  worker.join();
  IApplication::ExecuteUIMethods();
  EXPECT_TRUE(AppData::resConnect_() && AppData::resConnect_()->IsLoaded());
  AppData::DisposeResource(R::Res::CONNECT);
  AppData::SetResourceManager(R::Res::CONNECT, nullptr);
}

// The old pack's removal and the new one's arrival wait in the main thread's queue with the new one's loading slices:
// run out of order, the removal would dispose the new pack or the slot would keep the old one.
TEST_F(ResourcesTest, APackReloadedOnAWorkerReplacesTheOldOneInItsSlot) {
  app.LoadResource(R::Res::CONNECT);
  const Ref<ResourceManager> old = AppData::resConnect_();
  ASSERT_TRUE(old && old->IsLoaded());

  std::atomic<bool> loaded = false;
  std::thread worker([&] {
    app.LoadResource(R::Res::CONNECT);
    loaded = true;
  });
  while (!loaded) {
    IApplication::ExecuteUIMethods();
    std::this_thread::yield();
  }
  worker.join();
  IApplication::ExecuteUIMethods();

  const Ref<ResourceManager> reloaded = AppData::resConnect_();
  EXPECT_FALSE(old->IsLoaded());
  EXPECT_TRUE(reloaded && reloaded != old && reloaded->IsLoaded());
  AppData::DisposeResource(R::Res::CONNECT);
  AppData::SetResourceManager(R::Res::CONNECT, nullptr);
}

TEST_F(ResourcesTest, OneEffectSoundsInAFrame) {
  EXPECT_EQ(Frame({Se::Coin, Se::MoneyIn, Se::Coin}), Se::Coin);
  EXPECT_EQ(Frame({Se::Click, Se::Cancel}), Se::Click);
  EXPECT_EQ(Frame({Se::Place, Se::Click}), Se::Place);
  EXPECT_EQ(Frame({Se::Sparkle, Se::Click}), Se::Sparkle);
  EXPECT_EQ(Frame({-1, R::Sound::SND_MAX_COUNT}), -1);
}

TEST_F(ResourcesTest, AnEffectDoesNotRestartAtOnce) {
  Frame({Se::Coin});
  EXPECT_EQ(Frame({Se::Door, Se::Coin}, 100), Se::Door);
  EXPECT_EQ(Frame({Se::Coin}, 50), -1);
  EXPECT_EQ(Frame({Se::Coin}, 1), Se::Coin);
}

TEST_F(ResourcesTest, OneTunePlaysAndAJingleMutesItForAWhile) {
  app.LoadResource(R::Res::SOUND);
  app.sysSave_ = AppData::MakeSystemSave();
  S::Int(SYSSAVEI_BGM_LEVEL) = 2;
  const auto musicVolume = [] { return SoundPlayer::GetInstance().GetVolume(SoundPlayer::TYPE_BGM); };

  app.PlayBgm(Bgm::Title);
  app.PlayBgm(Bgm::Parade);
  EXPECT_EQ(app.GetPlayingBgm(), Bgm::Parade);

  app.PlayJingle(Jingle::RankUp);
  app.PlayJingleNotBusy(Jingle::Sad);
  EXPECT_EQ(app.PlaySeFinal(), Jingle::RankUp);
  app.UpdateJingle();
  app.StopSe(Jingle::RankUp);
  for (int frame = 0; frame < 20; ++frame) app.UpdateJingle();
  EXPECT_EQ(musicVolume(), 0);
  app.UpdateJingle();
  EXPECT_EQ(musicVolume(), 102);

  app.PlayBgm(Bgm::None);
  EXPECT_EQ(app.GetPlayingBgm(), Bgm::None);
  AppData::DisposeResource(R::Res::SOUND);
  R::Sound::SetRes(nullptr);
}

// With the window's keys: holding the select key clicks.
class TouchSoundTest : public velmo::AppFixture {
 protected:
  void TearDown() override {
    AppData::DestroyInstance();
    AppFixture::TearDown();
  }
};

TEST_F(TouchSoundTest, AHeldSelectKeyClicks) {
  AppData& app = AppData::GetInstance();
  clock.AdvanceMillis(1000);
  app.CheckTouchSound();
  EXPECT_EQ(app.PlaySeFinal(), -1);

  window.Press(KeyCode::Return);
  Step();
  app.CheckTouchSound();
  EXPECT_EQ(app.PlaySeFinal(), Se::Click);
  window.Release(KeyCode::Return);
}

}  // namespace merrow
