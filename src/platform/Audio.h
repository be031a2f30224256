#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/MappedFile.h"

namespace velmo {

// An Ogg Vorbis file, read into memory or mapped from the disc. It stays compressed; a voice decodes it while playing,
// so of a mapped file only the headers are read before it first plays.
class AudioClip {
 public:
  // Both throw std::runtime_error when the file is not a readable sound.
  explicit AudioClip(std::vector<uint8_t> file);
  explicit AudioClip(MappedFile file);

  std::span<const uint8_t> File() const { return file_; }
  double Seconds() const { return seconds_; }

 private:
  std::vector<uint8_t> read_;
  MappedFile mapped_;
  std::span<const uint8_t> file_;
  double seconds_ = 0;
};

// Plays one clip at a time. Belongs to the main thread.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  // Stops the voice and gives it another clip, or none.
  virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;

  // Starts at the current position. Stopping, or reaching the end without looping, rewinds.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

  // In seconds from the start of the clip.
  virtual float Position() const = 0;
  virtual void SetPosition(float seconds) = 0;

  // From 0 to 1.
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;

  // A factor on the playing speed.
  virtual void SetPitch(float pitch) = 0;
  virtual void SetLoop(bool loop) = 0;
};

// The sound output. A voice may outlive the output that made it; it is then no longer heard.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;

  // Silent until another output is installed; installing null goes back to silence.
  static Audio& Current();
  static void Install(std::unique_ptr<Audio> audio);

  // The machine's default device, or silence when it has none.
  static std::unique_ptr<Audio> OpenDevice();
  // Voices that make no sound but keep time by the clock, so whatever waits for a sound to end still goes on.
  static std::unique_ptr<Audio> CreateSilent();
};

}  // namespace velmo
