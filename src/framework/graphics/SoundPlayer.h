#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/graphics/SoundBase.h"

namespace velmo {

// Hands a few playback ports out by priority, keeps a volume and a mute flag for music and for effects, and plays
// jingles over the music. Calls that change something are handed to the main thread and waited for.
class SoundPlayer : public Object {
 public:
  static constexpr int MAX_VOLUME = 255;
  static constexpr int MAX_PRIO = 255;
  enum : int { TYPE_BGM, TYPE_SE, TYPE_MAX };
  enum : int { LOOP_NONE = 0, LOOP_INFINITY = -1, LOOP_MAX = 255 };
  enum class JingleState { None, Play, End };
  static constexpr int kDefaultJingleWait = 1000;

  SoundPlayer();
  ~SoundPlayer() override;

  static SoundPlayer& GetInstance();
  // Starts again with a new player. `usePort` has no effect.
  static void Init(bool usePort = true);
  // Stops every sound; the next GetInstance makes a new player.
  void Dispose();

  void Play(SoundBase& sound);
  void Stop(SoundBase& sound);
  // Stops the looping sounds. The others play out.
  void StopAll();
  // The looping sounds that were started and not stopped.
  const List<Ref<SoundBase>>& GetPlayingList() const { return playingList_; }

  // --- Volumes of a type. Only looping sounds follow a change while they play.

  int GetVolume(int type) const;
  void SetVolume(int type, int volume);
  bool IsMute(int type) const;
  void SetMute(int type, bool mute);
  // An on and off switch: any value above 0 is on.
  void SetMasterVolume(int type, int volume);
  void ReflectVolumeAndMute();

  // --- Jingles

  // Silences the music, and brings it back where it was `afterWait` milliseconds after the jingle. Null ends a jingle.
  void PlayJingle(SoundBase* sound, int afterWait = kDefaultJingleWait);
  // Once a frame.
  void UpdateJingle();
  JingleState GetJingleState() const { return jingleState_; }

  // --- The state of the device. None of it holds a sound back here.

  void Suspend() { suspend2_ = true; }
  void Resume() { suspend2_ = false; }
  bool IsSuspended() const { return suspend2_; }
  bool IsSilentMode() const { return false; }
  bool IsOtherAudioPlay() const { return false; }
  void UpdateOtherAudioPlay() {}
  void OnReceive(Object* /*context*/, Object* /*intent*/) {}

  // --- Ports, for the sounds themselves and on the main thread

  int GetPortMax() const { return port_.Count(); }
  void SetPortMax(int max);
  // A free port, else that of the least important sound that is no more important than `priority`, else -1.
  int GetPort(int priority);
  void SetPort(int port, SoundBase& sound);
  void RemovePort(int port);
  void RemovePort(const SoundBase& sound);
  AudioVoice* GetAudioSource(const SoundBase& sound) const;
  void AddPlayingList(SoundBase& sound);
  void RemovePlayingList(const SoundBase& sound);
  // Other music starts: the music that waits behind a jingle is not to be rewound any more.
  void ForgetPausedBgm(const SoundBase& starting);

 private:
  struct Port {
    std::unique_ptr<AudioVoice> component;
    Ref<SoundBase> sound;
  };
  struct Channel {
    int volume = 127;
    bool mute = false;
    int masterVolume = 1;
  };
  static constexpr int kNoSavedVolume = -1;

  Channel& ChannelOf(int type);
  List<Ref<SoundBase>> Looping(int type) const;
  void ApplyVolume(int type);
  void StartJingle(SoundBase& sound, int afterWait);
  void EndJingle();

  std::array<Channel, TYPE_MAX> channels_;
  List<Ref<SoundBase>> playingList_;
  List<Port> port_;
  bool suspend2_ = false;

  JingleState jingleState_ = JingleState::None;
  Ref<SoundBase> jingle_;
  Ref<SoundBase> jinglePauseBgm_;
  int64_t jingleEndTime_ = 0;
  int jingleBgmVolume_ = kNoSavedVolume;
  int jingleAfterWait_ = 20;
  bool playJingleNow_ = false;
};

}  // namespace velmo
