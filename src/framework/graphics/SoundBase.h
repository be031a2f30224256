#pragma once

#include <atomic>
#include <memory>

#include "framework/base/List.h"
#include "framework/base/Numeric.h"
#include "framework/base/String.h"

namespace velmo {

class AudioClip;
class AudioVoice;

// A piece of music or an effect. Play it through SoundPlayer, which knows the volumes. Calls from other threads are
// handed to the main thread and waited for.
class SoundBase : public Object {
 public:
  static constexpr int MAX_VOLUME_SPF = 127;
  enum : int { EVENT_END = -1, EVENT_LOOP = -2, EVENT_PAUSE = -3 };
  // States. A sound that has data but is not playing is PAUSED, never READY.
  enum : int { NO_DATA, READY, PLAYING, PAUSED };
  enum : int { MIN_PRIORITY, NORM_PRIORITY, MAX_PRIORITY };

  SoundBase(std::shared_ptr<const AudioClip> clip, int type, int loop);
  SoundBase(const SoundBase&) = delete;
  SoundBase& operator=(const SoundBase&) = delete;
  ~SoundBase() override;

  // Every sound that has not been disposed, oldest first.
  static List<Ref<SoundBase>> SoundList();

  // Volumes run from 0 to 255.
  virtual void Play(int volume, bool mute) = 0;
  virtual void SetVolume(int volume, bool mute) = 0;
  virtual void Stop() = 0;
  virtual void Dispose();
  virtual int GetState() = 0;

  const String& GetName() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }
  String ToString() const;
  const std::shared_ptr<const AudioClip>& GetData() const { return data_; }

  // SoundPlayer::TYPE_BGM or TYPE_SE.
  int GetSoundType() const { return type_; }
  void SetSoundType(int type) { type_ = type; }
  // SoundPlayer::LOOP_NONE or LOOP_INFINITY.
  int GetLoop() const { return loop_; }
  void SetLoop(int loop);
  float GetPitch() const { return pitch_; }
  void SetPitch(float pitch);
  // Scales this sound against the others, 0 to 255.
  void SetBaseVolume(int volume);
  // In seconds; NaN while it holds no port.
  float GetTime();
  // Without a port, or during a jingle, it takes effect at the next start.
  void SetTime(float time);

 protected:
  // The voice of the port that holds this sound, or null. For the main thread.
  AudioVoice* Track() const;
  int State();
  virtual String ClassName() const = 0;

  int priority_ = NORM_PRIORITY;
  int baseVolume_ = 255;
  float playTimeReserve_ = kNaN;

 private:
  friend class SoundPlayer;

  String name_ = u"";
  std::shared_ptr<const AudioClip> data_;
  int type_;
  int loop_;
  float pitch_ = 1;
  std::atomic<bool> hasPort_ = false;
};

}  // namespace velmo
