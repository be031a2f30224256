/*
 * One-second sounds are played through the shared SoundPlayer while a stepped clock stands in for
 * real time. Nothing moves until a test calls Pass, which advances the clock and then lets the
 * player notice what has ended. The tests then read states, ports, volumes and playing times,
 * which are exact because no real time is involved.
 */
#include <gtest/gtest.h>

#include "framework/graphics/SoundOGG.h"
#include "framework/graphics/SoundPlayer.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "support/PackBuilder.h"
#include "support/ScopedConfig.h"

namespace velmo {
namespace {

// Every sound lasts a second, on the silent output.
class SoundPlayerTest : public testing::Test {
 protected:
  ~SoundPlayerTest() override {
    // The player is disposed while the stepped clock is still installed. The real clock comes back
    // only after that.
    player_.Dispose();
    Clock::Install(nullptr);
  }

  Ref<SoundBase> Make(int type, int loop) {
    static const Bytes ogg = MakeOgg(1);
    return New<SoundOGG>(std::make_shared<AudioClip>(std::vector(ogg.begin(), ogg.end())), type, loop);
  }
  Ref<SoundBase> Play(int type, int loop) {
    Ref<SoundBase> sound = Make(type, loop);
    player_.Play(*sound);
    return sound;
  }
  Ref<SoundBase> PlayMusic() { return Play(SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY); }
  Ref<SoundBase> PlayEffect() { return Play(SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE); }
  static bool IsPlaying(const Ref<SoundBase>& sound) { return sound->GetState() == SoundBase::PLAYING; }
  int Heard(const Ref<SoundBase>& sound) {
    // Turns the source's volume of 0 to 1 into the player's scale of 0 to 255, rounded to the
    // nearest.
    return ToInt(Require(player_.GetAudioSource(*sound)).Volume() * 255 + 0.5f);
  }
  void Pass(int millis) {
    clock_.AdvanceMillis(millis);
    player_.UpdateJingle();
  }

  ScopedConfig config_;
  SteppedClock& clock_ = SteppedClock::InstallNew();
  // Init must run before GetInstance, and the members' order puts the stepped clock in place
  // before both.
  SoundPlayer& player_ = (SoundPlayer::Init(), SoundPlayer::GetInstance());
};

TEST_F(SoundPlayerTest, PlayingAgainRestartsAndTheEndFreesThePort) {
  const Ref<SoundBase> effect = PlayEffect();
  Pass(600);
  player_.Play(*effect);
  Pass(600);
  // Without the restart, 1.2 seconds would have passed and the sound would be over.
  EXPECT_NEAR(effect->GetTime(), 0.6, 1e-3);
  // Port 0 is taken, so 1 is the next to be had. Once the sound has ended, 0 is offered again.
  EXPECT_EQ(player_.GetPort(SoundBase::MIN_PRIORITY), 1);
  Pass(600);
  EXPECT_EQ(effect->GetState(), SoundBase::PAUSED);
  EXPECT_EQ(player_.GetPort(SoundBase::MIN_PRIORITY), 0);
  effect->Dispose();
  player_.Play(*effect);
  EXPECT_EQ(effect->GetState(), SoundBase::NO_DATA);
}

TEST_F(SoundPlayerTest, PortsGoToTheMoreImportantSound) {
  const Ref<SoundBase> effect = PlayEffect();
  // Four tunes need all the ports, so the last one takes the effect's. A new effect cannot take
  // one back.
  const std::array tunes{PlayMusic(), PlayMusic(), PlayMusic(), PlayMusic()};
  EXPECT_TRUE(std::ranges::all_of(tunes, IsPlaying));
  EXPECT_FALSE(IsPlaying(effect));
  EXPECT_FALSE(IsPlaying(PlayEffect()));
  player_.StopAll();
  EXPECT_TRUE(std::ranges::none_of(tunes, IsPlaying));
}

TEST_F(SoundPlayerTest, OnlyLoopingSoundsFollowTheVolume) {
  const Ref<SoundBase> once = PlayEffect();
  const Ref<SoundBase> looping = Play(SoundPlayer::TYPE_SE, SoundPlayer::LOOP_INFINITY);
  player_.SetVolume(SoundPlayer::TYPE_SE, 255);
  // The sound that plays once keeps the 127 it started with.
  EXPECT_EQ(Heard(once), 127);
  looping->SetBaseVolume(128);
  // The base volume scales the type's volume: 255 * 128 / 255 = 128.
  EXPECT_EQ(Heard(looping), 128);
  player_.SetMute(SoundPlayer::TYPE_SE, true);
  EXPECT_EQ(Heard(looping), 0);
  // While its type is muted, an effect is not even started.
  EXPECT_FALSE(IsPlaying(PlayEffect()));
}

TEST_F(SoundPlayerTest, JingleSilencesTheMusicAndThenRewindsIt) {
  const Ref<SoundBase> music = PlayMusic();
  Pass(250);
  player_.PlayJingle(Make(SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE).Get(), 300);
  Pass(1100);
  // The wait of 300 ms counts from the update that saw the jingle end, not from the end itself, so
  // after 299 the music is still silent.
  Pass(299);
  EXPECT_EQ(Heard(music), 0);
  Pass(1);
  EXPECT_EQ(Heard(music), 127);
  // The music resumes where it was when the jingle began, at 0.25 s.
  EXPECT_NEAR(music->GetTime(), 0.25, 1e-3);
}

TEST_F(SoundPlayerTest, VolumeChosenDuringAJingleStands) {
  const Ref<SoundBase> music = PlayMusic();
  player_.PlayJingle(Make(SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE).Get(), 0);
  player_.SetVolume(SoundPlayer::TYPE_BGM, 200);
  Pass(1100);
  Pass(0);
  EXPECT_EQ(player_.GetJingleState(), SoundPlayer::JingleState::None);
  EXPECT_EQ(Heard(music), 200);
  // After a volume is chosen the music is not rewound: 1.1 s into a looping sound of one second is
  // 0.1 s.
  EXPECT_NEAR(music->GetTime(), 0.1, 1e-3);
}

}  // namespace
}  // namespace velmo
