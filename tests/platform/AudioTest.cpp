/*
 * Plays generated tones through the mixer and checks what is heard, where a voice stands and when
 * it stops. Most tests have no device: asking the mixer for samples is what moves a voice on, so
 * time passes exactly as far as a test mixes. The last test opens a device instead and has to wait
 * in real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/Files.h"
#include "support/PackBuilder.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

constexpr int kRate = 44100;

std::vector<uint8_t> Tone(double seconds) {
  const Bytes ogg = MakeOgg(seconds);
  return {ogg.begin(), ogg.end()};
}

// The peak of the mixer's next stretch.
float Peak(AudioMixer& mixer, double seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate) * AudioMixer::kChannels);
  mixer.Mix(samples);
  // Compares magnitudes, so a deep trough counts as much as a crest. The stretch must hold at
  // least one sample, as the maximum of nothing is undefined.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(AudioTest, VoiceResamplesSeeksLoopsAndEnds) {
  AudioMixer mixer(kRate);
  const auto voice = mixer.CreateVoice();
  voice->SetClip(std::make_shared<AudioClip>(Tone(1)));
  voice->SetVolume(0.5f);
  voice->SetLoop(true);
  voice->SetPosition(0.75f);
  voice->Play();
  EXPECT_NEAR(Peak(mixer, 0.5), 0.25, 0.05);
  // From 0.75 s in a clip of 1 s, half a second of mixing wraps round to 0.25 s.
  EXPECT_NEAR(voice->Position(), 0.25, 0.01);

  voice->SetLoop(false);
  voice->SetPitch(2);
  // At double pitch 0.3 s of output uses 0.6 s of clip, from 0.25 to 0.85. The next 0.1 s would
  // need 1.05, past the end.
  Peak(mixer, 0.3);
  EXPECT_TRUE(voice->IsPlaying());
  Peak(mixer, 0.1);
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ(Peak(mixer, 0.1), 0);
}

// A clip mapped from its file sounds sample for sample as one read whole, from its start and from a position.
TEST(AudioTest, MappedClipPlaysAsTheFileReadWhole) {
  const TempPlayerFolder folder;
  const std::vector<uint8_t> sound = Tone(1.5);
  Files::Write(folder.Path() / "tone.ogg", sound);
  const auto read = std::make_shared<AudioClip>(sound);
  const auto mapped = std::make_shared<AudioClip>(*Files::Map(folder.Path() / "tone.ogg"));
  EXPECT_EQ(mapped->Seconds(), read->Seconds());

  for (const float start : {0.0f, 0.9f}) {
    std::vector<std::vector<float>> heard;
    for (const auto& clip : {read, mapped}) {
      AudioMixer mixer(kRate);
      const auto voice = mixer.CreateVoice();
      voice->SetClip(clip);
      voice->SetPosition(start);
      voice->Play();
      std::vector<float> samples(static_cast<size_t>(2 * kRate) * AudioMixer::kChannels);
      mixer.Mix(samples);
      heard.push_back(std::move(samples));
    }
    EXPECT_EQ(heard[0], heard[1]) << start;
    // Without this, two silent results would pass as equal.
    EXPECT_GT(std::ranges::max(heard[1]), 0.1f) << start;
  }
}

TEST(AudioTest, DamagedSoundIsRefusedOrPlaysToAnEnd) {
  const std::vector<uint8_t> sound = Tone(3);
  EXPECT_THROW(AudioClip(std::vector<uint8_t>{}), std::runtime_error);
  EXPECT_THROW(AudioClip(MappedFile{}), std::runtime_error);
  AudioMixer mixer(kRate);
  const auto voice = mixer.CreateVoice();
  // Damages one byte at about 40 places spread over the file. The step needs a sound of at least
  // 40 bytes, or it would be 0 and the loop would not end.
  for (size_t at = 0; at < sound.size(); at += sound.size() / 40) {
    std::vector<uint8_t> damaged = sound;
    damaged[at] ^= 0xFF;
    try {
      voice->SetClip(std::make_shared<AudioClip>(damaged));
    } catch (const std::runtime_error&) {
      continue;
    }
    voice->Play();
    Peak(mixer, 3.1);
    EXPECT_FALSE(voice->IsPlaying()) << at;
  }
}

TEST(AudioTest, SoundEndsWithOrWithoutADevice) {
  const auto clip = std::make_shared<AudioClip>(Tone(0.05));
  for (const char* driver : {"no-such-driver", "dummy"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    const auto audio = Audio::OpenDevice();
    const auto voice = audio->CreateVoice();
    voice->SetClip(clip);
    voice->Play();
    // The device plays on its own time, so this polls, for at least 10 s before giving up on a
    // clip of 0.05 s.
    for (int i = 0; i < 1000 && voice->IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(voice->IsPlaying()) << driver;
  }
}

}  // namespace
}  // namespace velmo
