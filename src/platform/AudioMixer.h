#pragma once

#include <memory>
#include <span>

#include "platform/Audio.h"

namespace velmo {

// Sums its voices into one stereo signal, which a device pulls from its own thread.
class AudioMixer : public Audio {
 public:
  static constexpr int kChannels = 2;

  explicit AudioMixer(int sampleRate);

  std::unique_ptr<AudioVoice> CreateVoice() override;

  // Fills `samples` (left and right in turn, -1 to 1) and moves the playing voices on by that much.
  void Mix(std::span<float> samples);

 private:
  class Voice;
  struct Shared;

  std::shared_ptr<Shared> shared_;
};

}  // namespace velmo
