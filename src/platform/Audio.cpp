/*
 * Provides the audio that plays nothing, the holder of the installed audio, and the clips'
 * loading. A silent voice still keeps time like a real one: it has no thread or timer, but works
 * out its position from the clock whenever it is asked or changed.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/VorbisDecoder.h"

namespace velmo {
namespace {

class SilentVoice final : public AudioVoice {
 public:
  void SetClip(std::shared_ptr<const AudioClip> clip) override {
    clip_ = std::move(clip);
    Stop();
  }

  void Play() override {
    // Brings lastLook_ up to now while the voice is still idle, so that the idle time is not
    // counted as played.
    CatchUp();
    playing_ = clip_ != nullptr;
  }

  void Stop() override {
    playing_ = false;
    position_ = 0;
  }

  bool IsPlaying() const override {
    CatchUp();
    return playing_;
  }

  float Position() const override {
    CatchUp();
    return static_cast<float>(position_);
  }

  void SetPosition(float seconds) override {
    // Without this, the time since the last look would later be added to the new position.
    CatchUp();
    position_ = clip_ && seconds > 0 ? std::min<double>(seconds, clip_->Seconds()) : 0;
  }

  float Volume() const override { return volume_; }
  void SetVolume(float volume) override { volume_ = volume; }

  void SetPitch(float pitch) override {
    // The time so far must count at the old pitch: 2 seconds at 1 and then 1 second at 2 make 4. A
    // pitch of 0 holds the position while the voice still counts as playing.
    CatchUp();
    pitch_ = pitch > 0 ? pitch : 0;
  }

  void SetLoop(bool loop) override {
    CatchUp();
    loop_ = loop;
  }

 private:
  // Moves the position on by the time since the last look.
  void CatchUp() const {
    const int64_t now = Clock::Current().MonotonicNanos();
    // A clock that steps back counts as no time.
    const double elapsed = static_cast<double>(std::max<int64_t>(now - lastLook_, 0)) / std::nano::den;
    lastLook_ = now;
    if (!playing_) return;
    position_ += elapsed * pitch_;
    if (position_ < clip_->Seconds()) return;
    playing_ = loop_;
    // In a clip of 3 seconds, a position of 7.5 wraps to 1.5 when looping; otherwise the voice
    // stops and rewinds to 0.
    position_ = loop_ ? std::fmod(position_, clip_->Seconds()) : 0;
  }

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  // These change in const getters, since looking at the voice is what moves it on.
  mutable bool playing_ = false;
  mutable double position_ = 0;
  mutable int64_t lastLook_ = 0;
};

class SilentAudio final : public Audio {
 public:
  std::unique_ptr<AudioVoice> CreateVoice() override { return std::make_unique<SilentVoice>(); }
};

std::unique_ptr<Audio>& Installed() {
  static std::unique_ptr<Audio> audio;
  return audio;
}

}  // namespace

// Each member is built from the one before: file_ views the bytes in read_, and the decoder reads
// file_.
AudioClip::AudioClip(std::vector<uint8_t> file)
    : read_(std::move(file)), file_(read_), seconds_(VorbisDecoder(file_).Seconds()) {}

// Finding the length reads the headers and a few pages near the end, which a voice reads again when it plays.
AudioClip::AudioClip(MappedFile file)
    : mapped_(std::move(file)), file_(mapped_.Bytes()), seconds_(VorbisDecoder(file_).Seconds()) {
  mapped_.LetPagesGo();
}

Audio& Audio::Current() {
  if (!Installed()) Installed() = CreateSilent();
  return *Installed();
}

// This destroys the previous audio, so references from Current must not be kept across it. After a
// null, Current makes a silent one again.
void Audio::Install(std::unique_ptr<Audio> audio) { Installed() = std::move(audio); }

std::unique_ptr<Audio> Audio::CreateSilent() { return std::make_unique<SilentAudio>(); }

}  // namespace velmo
