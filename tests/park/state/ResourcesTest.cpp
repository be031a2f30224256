/*
 * Loads packs into AppData's slots and checks what is built on them: sprite geometry, a number
 * queued for drawing, the one effect that a frame may sound, and the tune that a jingle mutes.
 * Effects are asked for first, then PlaySeFinal settles the frame and answers the id that sounds,
 * or -1 for silence. A clock moved by hand makes the waits between sounds exact. The slots are
 * reached through static calls, so a test that loads packs by id empties their slots before it
 * ends.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "R/Chip.h"
#include "R/Num.h"
#include "R/Sound.h"
#include "R/Window.h"
#include "framework/app/IApplication.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SoundPlayer.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/state/ZSortQueue.h"
#include "platform/Clock.h"
#include "support/AppFixture.h"
#include "support/ScopedConfig.h"
#include "support/ServiceThreads.h"
#include "support/TempPlayerFolder.h"

namespace merrow {

class ResourcesTest : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so AppData goes while its folder, config and
  // stepped clock are still in place.
  ~ResourcesTest() override {
    AppData::DestroyInstance();
    Clock::Install(nullptr);
  }

  // The effect that sounds when these are asked for in one frame.
  int Frame(std::initializer_list<int> effects, int millisLater = 1000) {
    // The default second outlasts the wait before an effect may sound again, so one call does not
    // silence the next.
    clock.AdvanceMillis(millisLater);
    for (const int se : effects) app.PlaySe(se);
    return app.PlaySeFinal();
  }

  // Members are built in this order: the folder, the config and the clock must be in place before
  // AppData is first asked for.
  TempPlayerFolder folder;
  ScopedConfig config;
  SteppedClock& clock = SteppedClock::InstallNew();
  AppData& app = AppData::GetInstance();
};

TEST_F(ResourcesTest, TheGeometryMatchesTheRealSheetsAndFoldsTheSeasons) {
  app.LoadAllResources();
  EXPECT_TRUE(Res::GetImage(R::Window::IMG_BUTTON_00));
  // Loading everything leaves this slot empty, which the tests below rely on when they load its
  // pack themselves.
  EXPECT_FALSE(AppData::resConnect_());

  for (int id = 0; id < R::Chip::Seb().Length(); ++id) {
    const Ref<Seb>& sheet = R::Chip::Seb()[id];
    // The winter pack must answer with the plain chip sheets' geometry, and an id without a sheet
    // has 0 frames.
    ASSERT_EQ(R::Res::GetMaxFrame(R::Res::CHIP_WINTER, id), sheet ? sheet->GetMaxFrame() : 0);
    if (!sheet) continue;
    const int last = sheet->GetMaxFrame() - 1;
    for (int layer = 0; layer < sheet->GetLayersNum(); ++layer) {
      EXPECT_EQ(R::Res::GetSprite(R::Res::CHIP_WINTER, id, last, layer), R::Sprite(sheet->GetSprite(last, layer)));
    }
    // One past the last frame or layer answers an empty sprite rather than failing.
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
  // Until the main thread runs its queue the worker cannot finish, so the two checks that follow
  // do not race with it.
  EXPECT_TRUE(WorkerWaitsForTheMainThread());
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(AppData::resConnect_());

  // Joining at once would hang, since the worker waits for work that only this thread runs.
  while (!loaded) {
    IApplication::ExecuteUIMethods();
    std::this_thread::yield();
  }
  worker.join();
  // The worker may queue its last step after the loop's final run, so the queue is run once more.
  IApplication::ExecuteUIMethods();
  EXPECT_TRUE(AppData::resConnect_() && AppData::resConnect_()->IsLoaded());
  AppData::DisposeResource(R::Res::CONNECT);
  AppData::SetResourceManager(R::Res::CONNECT, nullptr);
}

// The old pack's removal and the new one's arrival wait in the main thread's queue with the new one's loading slices:
// run out of order, the removal would dispose the new pack or the slot would keep the old one.
TEST_F(ResourcesTest, APackReloadedOnAWorkerReplacesTheOldOneInItsSlot) {
  app.LoadResource(R::Res::CONNECT);
  // Holding the old pack keeps it alive after it leaves the slot, so it can still be asked whether
  // it was disposed.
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

// A number goes into the queue a glyph at a time, and each comma 2 pixels left of the glyph that follows it.
TEST_F(ResourcesTest, AQueuedNumberPutsItsCommasAfterItsDigits) {
  app.LoadResource(R::Res::COM);
  app.LoadResource(R::Res::NUM);
  const int sheet = R::Num::SEB_NUM_8X10;
  const auto width = [&](int frame) { return R::Num::Seb()[sheet]->GetSprite(frame, 0).W(); };

  ZSortQueue queue;
  queue.InsertZSortNum(7, R::Res::NUM, 3, sheet, 10, 20, u"1,234", 0);
  ASSERT_EQ(queue.zsortObjectSizes_[ZSortQueue::ZSOP_TYPE_DYNAMIC], 5);
  const List<ZSortQueue::Record>& records = queue.zsortObjects_[ZSortQueue::ZSOP_TYPE_DYNAMIC];
  // Digits advance by the width of the glyph before. If the 1 were 8 pixels wide, the 2 would
  // stand at 18 and the comma, frame 14, at 16, queued last.
  const int x2 = 10 + width(1);
  const int expected[][3] = {{1, 10, 20}, {2, x2, 20}, {3, x2 + width(2), 20}, {4, x2 + width(2) + width(3), 20},
                             {14, x2 - 2, 20}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(records[i][ZSortQueue::ZSOP_FRAME], expected[i][0]) << i;
    EXPECT_EQ(records[i][ZSortQueue::ZSOP_X], expected[i][1]) << i;
    EXPECT_EQ(records[i][ZSortQueue::ZSOP_Y], expected[i][2]) << i;
    EXPECT_EQ(records[i][ZSortQueue::ZSOP_DEPTH], 3) << i;
  }

  // Clearing starts the list again from its first record, so the next object lands at index 0 of
  // the same list.
  queue.ClearZSortObjects();
  queue.InsertZSortObject(9, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(records[0][ZSortQueue::ZSOP_ID], 9);
  for (const int pack : {R::Res::COM, R::Res::NUM}) {
    AppData::DisposeResource(pack);
    AppData::SetResourceManager(pack, nullptr);
  }
}

TEST_F(ResourcesTest, OneEffectSoundsInAFrame) {
  EXPECT_EQ(Frame({Se::Coin, Se::MoneyIn, Se::Coin}), Se::Coin);
  EXPECT_EQ(Frame({Se::Click, Se::Cancel}), Se::Click);
  EXPECT_EQ(Frame({Se::Place, Se::Click}), Se::Place);
  EXPECT_EQ(Frame({Se::Sparkle, Se::Click}), Se::Sparkle);
  // An id of -1 or SND_MAX_COUNT is ignored, and the frame stays silent.
  EXPECT_EQ(Frame({-1, R::Sound::SND_MAX_COUNT}), -1);
}

// Counting from the first Coin at 0 ms, Door sounds at 100, Coin is still held back at 150 and
// sounds again at 151.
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
  // RankUp is already waiting, so this second jingle is dropped.
  app.PlayJingleNotBusy(Jingle::Sad);
  EXPECT_EQ(app.PlaySeFinal(), Jingle::RankUp);
  app.UpdateJingle();
  app.StopSe(Jingle::RankUp);
  // The music stays muted for 20 updates after the jingle stops. The 21st brings it back, at 102
  // for level 2.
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
  // The press has to go through a step of the application before CheckTouchSound can see the key
  // as held.
  Step();
  app.CheckTouchSound();
  EXPECT_EQ(app.PlaySeFinal(), Se::Click);
  window.Release(KeyCode::Return);
}

}  // namespace merrow
