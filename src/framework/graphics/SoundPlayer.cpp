/*
 * Shares a limited set of voices among the sounds, keeps a volume for each type, and silences
 * looping music during a jingle. Play hands the channel's volume to the sound, which then calls
 * back for a port. Volume changes reach running sounds through the playing list, where looping
 * ones enter themselves. UpdateJingle has to be called regularly, because it notices the end of a
 * jingle and brings the music back.
 */
#include "framework/graphics/SoundPlayer.h"

#include <atomic>
#include <cmath>

#include "framework/app/IApplication.h"
#include "framework/base/FrameKeeper.h"
#include "framework/base/JSystem.h"
#include "platform/Audio.h"

namespace velmo {
namespace {

constexpr int kDefaultPorts = 4;

// Any thread reads the pointer; the main thread alone changes the two.
std::atomic<SoundPlayer*> instance_ = nullptr;
Ref<SoundPlayer>& Owner() {
  // Allocated and never deleted, so no destructor releases the player while the program exits.
  static auto& owner = *new Ref<SoundPlayer>;
  return owner;
}

}  // namespace

SoundPlayer::SoundPlayer() { SetPortMax(kDefaultPorts); }

SoundPlayer::~SoundPlayer() = default;

SoundPlayer& SoundPlayer::GetInstance() {
  if (SoundPlayer* player = instance_) return *player;
  return *IApplication::RunOnUiThread([] {
    // Asked again on the main thread, as several threads may have seen null above; only the first
    // makes a player.
    if (!Owner()) Owner() = New<SoundPlayer>();
    return instance_ = Owner().Get();
  });
}

void SoundPlayer::Init(bool) {
  if (SoundPlayer* player = instance_) player->Dispose();
  GetInstance();
}

void SoundPlayer::Dispose() {
  IApplication::RunOnUiThread([&] {
    // A player that was already disposed or replaced must not touch its successor.
    if (instance_ != this) return;
    StopAll();
    SetPortMax(0);
    instance_ = nullptr;
    FrameKeeper::Keep(std::exchange(Owner(), nullptr));
  });
}

void SoundPlayer::Play(SoundBase& sound) {
  if (IsSilentMode()) return;
  IApplication::RunOnUiThread([&] {
    const Channel& channel = ChannelOf(sound.GetSoundType());
    sound.Play(channel.volume * channel.masterVolume, channel.mute);
  });
}

void SoundPlayer::Stop(SoundBase& sound) { sound.Stop(); }

void SoundPlayer::StopAll() {
  IApplication::RunOnUiThread([&] {
    // The list is emptied first, because Stop removes the sound from it during the loop.
    for (const Ref<SoundBase>& sound : std::exchange(playingList_, {})) sound->Stop();
  });
}

// --- Volumes

SoundPlayer::Channel& SoundPlayer::ChannelOf(int type) {
  CheckIndex(type, TYPE_MAX);
  return channels_[type];
}

int SoundPlayer::GetVolume(int type) const {
  CheckIndex(type, TYPE_MAX);
  return channels_[type].volume;
}

bool SoundPlayer::IsMute(int type) const {
  CheckIndex(type, TYPE_MAX);
  return channels_[type].mute;
}

void SoundPlayer::ApplyVolume(int type) {
  const Channel& channel = ChannelOf(type);
  // Looping answers a separate list, which matters because a failing SetVolume can stop the sound
  // and take it off playingList_.
  for (const Ref<SoundBase>& sound : Looping(type))
    sound->SetVolume(channel.volume * channel.masterVolume, channel.mute);
}

List<Ref<SoundBase>> SoundPlayer::Looping(int type) const {
  return playingList_.Where([&](const Ref<SoundBase>& sound) { return sound->GetSoundType() == type; });
}

void SoundPlayer::SetVolume(int type, int volume) {
  IApplication::RunOnUiThread([&] {
    // A volume that is chosen during a jingle stands when the jingle ends.
    if (type == TYPE_BGM && !playJingleNow_) jingleBgmVolume_ = kNoSavedVolume;
    ChannelOf(type).volume = volume;
    ApplyVolume(type);
  });
}

void SoundPlayer::SetMute(int type, bool mute) {
  IApplication::RunOnUiThread([&] {
    ChannelOf(type).mute = mute;
    ApplyVolume(type);
  });
}

void SoundPlayer::SetMasterVolume(int type, int volume) {
  IApplication::RunOnUiThread([&] {
    ChannelOf(type % TYPE_MAX).masterVolume = volume > 0 ? 1 : 0;
    ApplyVolume(type % TYPE_MAX);
  });
}

void SoundPlayer::ReflectVolumeAndMute() {
  IApplication::RunOnUiThread([&] {
    for (const int type : {TYPE_BGM, TYPE_SE}) ApplyVolume(type);
  });
}

// --- Jingles

void SoundPlayer::PlayJingle(SoundBase* sound, int afterWait) {
  IApplication::RunOnUiThread([&] {
    // Tells SetVolume that the call comes from the jingle itself, so that the saved volume is
    // kept.
    const ScopedValue now(playJingleNow_, true);
    if (sound) {
      StartJingle(*sound, afterWait);
    } else {
      EndJingle();
    }
  });
}

void SoundPlayer::StartJingle(SoundBase& sound, int afterWait) {
  // Saved only once: when a second jingle interrupts the first, the volume is already 0.
  if (jingleBgmVolume_ == kNoSavedVolume) jingleBgmVolume_ = GetVolume(TYPE_BGM);
  jingleAfterWait_ = afterWait;
  for (const Ref<SoundBase>& music : Looping(TYPE_BGM)) {
    music->playTimeReserve_ = music->GetTime();
    jinglePauseBgm_ = music;
  }
  jingleState_ = JingleState::Play;
  jingle_ = &sound;
  SetVolume(TYPE_BGM, 0);
  Play(sound);
}

void SoundPlayer::EndJingle() {
  // Must come before SetTime below, which only reserves the time while the state is Play.
  jingleState_ = JingleState::None;
  if (const Ref<SoundBase> jingle = std::exchange(jingle_, nullptr)) jingle->Stop();
  // Nothing is saved when no jingle ran or a volume was chosen during it; the music then plays on
  // from its present place.
  if (jingleBgmVolume_ == kNoSavedVolume) return;
  for (const Ref<SoundBase>& music : Looping(TYPE_BGM)) {
    if (std::isnan(music->playTimeReserve_)) continue;
    music->SetTime(music->playTimeReserve_);
    music->playTimeReserve_ = kNaN;
    jinglePauseBgm_ = nullptr;
  }
  SetVolume(TYPE_BGM, std::exchange(jingleBgmVolume_, kNoSavedVolume));
}

void SoundPlayer::UpdateJingle() {
  if (jingleState_ == JingleState::Play) {
    if (jingle_ && jingle_->GetState() == SoundBase::PLAYING) return;
    jingleState_ = JingleState::End;
    jingle_ = nullptr;
    jingleEndTime_ = JSystem::CurrentTimeMillis();
  } else if (jingleState_ == JingleState::End) {
    const int64_t waited = JSystem::CurrentTimeMillis() - jingleEndTime_;
    // With a wait of 500 and an end at 10000 the music returns at 10500. A negative value means
    // that the clock was set back, and ends the wait at once.
    if (waited >= jingleAfterWait_ || waited < 0) PlayJingle(nullptr);
  }
}

// When other music starts, the paused tune loses its saved place: EndJingle skips it and its next
// start is at 0. The same tune keeps its place.
void SoundPlayer::ForgetPausedBgm(const SoundBase& starting) {
  if (jinglePauseBgm_ && jinglePauseBgm_ != &starting) std::exchange(jinglePauseBgm_, nullptr)->playTimeReserve_ = kNaN;
}

// --- Ports

void SoundPlayer::SetPortMax(int max) {
  IApplication::RunOnUiThread([&] {
    while (port_.Count() > max) {
      RemovePort(port_.Count() - 1);
      port_.TakeLast();
    }
    while (port_.Count() < max) port_.Add({Audio::Current().CreateVoice(), nullptr});
  });
}

// Frees the ports that have fallen silent, then looks for an empty one, then for the first holder
// of the lowest priority, up to the given one. With loops playing on all ports an effect gets a
// negative number. An occupied port is only chosen here; SetPort does the displacing.
int SoundPlayer::GetPort(int priority) {
  for (int port = 0; port < port_.Count(); ++port) {
    if (!port_[port].component->IsPlaying()) RemovePort(port);
  }
  int found = port_.FindIndex([](const Port& port) { return !port.sound; });
  for (int lowest = SoundBase::MIN_PRIORITY; found < 0 && lowest <= priority; ++lowest) {
    found = port_.FindIndex([&](const Port& port) { return port.sound->priority_ == lowest; });
  }
  return found;
}

void SoundPlayer::SetPort(int port, SoundBase& sound) {
  RemovePort(port);
  port_[port].component->SetClip(sound.GetData());
  port_[port].sound = &sound;
  sound.hasPort_ = true;
}

void SoundPlayer::RemovePort(int port) {
  // Taking the sound out first keeps GetAudioSource from finding this port again, and the local
  // reference keeps the sound alive until hasPort_ is written.
  const Ref<SoundBase> sound = std::exchange(port_[port].sound, nullptr);
  if (!sound) return;
  port_[port].component->SetClip(nullptr);
  sound->hasPort_ = GetAudioSource(*sound) != nullptr;
}

// The caller must hold a reference to the sound, since the port may have the last one.
void SoundPlayer::RemovePort(const SoundBase& sound) {
  for (int port = 0; port < port_.Count(); ++port) {
    if (port_[port].sound == &sound) RemovePort(port);
  }
}

AudioVoice* SoundPlayer::GetAudioSource(const SoundBase& sound) const {
  const int found = port_.FindIndex([&](const Port& port) { return port.sound == &sound; });
  return found < 0 ? nullptr : port_[found].component.get();
}

void SoundPlayer::AddPlayingList(SoundBase& sound) {
  // One entry per sound, so that StopAll and ApplyVolume reach it once.
  if (!playingList_.Contains(&sound)) playingList_.Add(&sound);
}

void SoundPlayer::RemovePlayingList(const SoundBase& sound) { playingList_.Remove(&sound); }

}  // namespace velmo
