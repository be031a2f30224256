/*
 * Decodes, resamples and sums voices into interleaved stereo floats. Each voice enters itself in a
 * list that it co-owns with the mixer, so it can outlive the mixer. Mix walks that list under one
 * mutex and pulls frames from the decoders of the playing voices; the control calls take the same
 * mutex, because Mix may run on a device's thread.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/VorbisDecoder.h"

namespace velmo {

struct AudioMixer::Shared {
  int sampleRate = 0;
  std::mutex mutex;  // guards the list and the state of every voice in it
  std::vector<Voice*> voices;
};

class AudioMixer::Voice final : public AudioVoice {
 public:
  explicit Voice(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {
    const std::lock_guard lock(shared_->mutex);
    shared_->voices.push_back(this);
  }

  ~Voice() override {
    // Waits for a running Mix, so a voice is never destroyed while it is being mixed.
    const std::lock_guard lock(shared_->mutex);
    std::erase(shared_->voices, this);
  }

  void SetClip(std::shared_ptr<const AudioClip> clip) override {
    // Opened outside the lock, so the device is not kept waiting.
    auto decoder = clip ? std::make_unique<VorbisDecoder>(clip->File()) : nullptr;
    const std::lock_guard lock(shared_->mutex);
    // After the swaps the locals hold the old decoder and clip. They go after the lock is
    // released, the decoder before the bytes it reads.
    decoder_.swap(decoder);
    clip_.swap(clip);
    playing_ = false;
    ResetResampler();
  }

  void Play() override {
    const std::lock_guard lock(shared_->mutex);
    playing_ = decoder_ != nullptr;
  }

  void Stop() override {
    const std::lock_guard lock(shared_->mutex);
    playing_ = false;
    Seek(0);
  }

  bool IsPlaying() const override {
    const std::lock_guard lock(shared_->mutex);
    return playing_;
  }

  float Position() const override {
    const std::lock_guard lock(shared_->mutex);
    return decoder_ ? static_cast<float>(decoder_->Position()) : 0;
  }

  void SetPosition(float seconds) override {
    const std::lock_guard lock(shared_->mutex);
    Seek(seconds);
  }

  float Volume() const override {
    const std::lock_guard lock(shared_->mutex);
    return volume_;
  }

  void SetVolume(float volume) override {
    const std::lock_guard lock(shared_->mutex);
    volume_ = volume;
  }

  void SetPitch(float pitch) override {
    const std::lock_guard lock(shared_->mutex);
    // Zero or less becomes 0: the voice then stays on its frame and still counts as playing.
    pitch_ = pitch > 0 ? std::min(pitch, kMaxPitch) : 0;
  }

  void SetLoop(bool loop) override {
    const std::lock_guard lock(shared_->mutex);
    loop_ = loop;
  }

  // Resamples linearly between the two clip frames around each output frame. The caller holds the lock.
  void AddTo(std::span<float> samples) {
    // Playing implies a decoder: Play checks for one, and SetClip clears the flag.
    if (!playing_) return;
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output gives 1.
    const double step = static_cast<double>(pitch_) * decoder_->SampleRate() / shared_->sampleRate;
    for (size_t i = 0; i + 1 < samples.size(); i += kChannels, phase_ += step) {
      // phase_ is the place between from_ and to_. From 0.5 with a step of 2.5 it reaches 3, so
      // three frames are read and 0 is left.
      for (; phase_ >= 1; phase_ -= 1) {
        if (!Advance()) return;
      }
      const float t = static_cast<float>(phase_);
      samples[i] += (from_.left + (to_.left - from_.left) * t) * volume_;
      samples[i + 1] += (from_.right + (to_.right - from_.right) * t) * volume_;
    }
  }

 private:
  static constexpr float kMaxPitch = 3;

  bool Advance() {
    std::optional<VorbisDecoder::Frame> next = decoder_->Next();
    if (!next) {
      // Rewinds with or without looping. A clip without frames yields nothing even then, so a
      // looping voice stops instead of spinning here.
      decoder_->Seek(0);
      if (loop_) next = decoder_->Next();
    }
    if (!next) {
      playing_ = false;
      ResetResampler();
      return false;
    }
    from_ = to_;
    to_ = *next;
    return true;
  }

  void Seek(float seconds) {
    if (decoder_) decoder_->Seek(seconds);
    ResetResampler();
  }

  void ResetResampler() {
    from_ = to_ = {};
    // A phase of 1 makes AddTo fetch a frame before its first output.
    phase_ = 1;
  }

  std::shared_ptr<Shared> shared_;
  std::shared_ptr<const AudioClip> clip_;  // owns the bytes that the decoder reads
  // Declared after clip_, so it is destroyed first.
  std::unique_ptr<VorbisDecoder> decoder_;
  VorbisDecoder::Frame from_;
  VorbisDecoder::Frame to_;
  double phase_ = 1;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playing_ = false;
};

AudioMixer::AudioMixer(int sampleRate) : shared_(std::make_shared<Shared>()) { shared_->sampleRate = sampleRate; }

std::unique_ptr<AudioVoice> AudioMixer::CreateVoice() { return std::make_unique<Voice>(shared_); }

void AudioMixer::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  {
    const std::lock_guard lock(shared_->mutex);
    for (Voice* voice : shared_->voices) voice->AddTo(samples);
  }
  // Clamped only after summing, so voices of opposite sign can cancel first; two at 0.8 give 1,
  // not 1.6.
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace velmo
