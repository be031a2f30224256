/*
 * Keeps the clip and settings of a sound, while the voice that plays it belongs to a port of
 * SoundPlayer. Setters store a value and also pass it to the voice if there is one. Track looks
 * the voice up each time, since the port can be lost to another sound. Instances are listed in
 * LiveObjects from construction until Dispose or destruction.
 */
#include "framework/graphics/SoundBase.h"

#include "framework/app/IApplication.h"
#include "framework/graphics/LiveObjects.h"
#include "framework/graphics/SoundPlayer.h"
#include "platform/Audio.h"

namespace velmo {

SoundBase::SoundBase(std::shared_ptr<const AudioClip> clip, int type, int loop)
    : data_(std::move(clip)), type_(type), loop_(loop) {
  LiveObjects<SoundBase>::Add(*this);
}

SoundBase::~SoundBase() { LiveObjects<SoundBase>::Remove(*this); }

List<Ref<SoundBase>> SoundBase::SoundList() { return LiveObjects<SoundBase>::All(); }

void SoundBase::Dispose() {
  IApplication::RunOnUiThread([&] {
    // Without data State answers NO_DATA, and a later start finds nothing to play.
    data_ = nullptr;
    type_ = SoundPlayer::TYPE_BGM;
  });
  LiveObjects<SoundBase>::Remove(*this);
}

String SoundBase::ToString() const { return Concat(u"[", name_, u"] ", ClassName()); }

AudioVoice* SoundBase::Track() const { return SoundPlayer::GetInstance().GetAudioSource(*this); }

int SoundBase::State() {
  return IApplication::RunOnUiThread([&]() -> int {
    if (!data_) return NO_DATA;
    return Track() && Track()->IsPlaying() ? PLAYING : PAUSED;
  });
}

void SoundBase::SetLoop(int loop) {
  loop_ = loop;
  // A loader marks every tune of a pack, and should not wait a frame for each.
  if (!hasPort_) return;
  IApplication::RunOnUiThread([&] {
    if (AudioVoice* voice = Track()) voice->SetLoop(loop == SoundPlayer::LOOP_INFINITY);
  });
}

void SoundBase::SetPitch(float pitch) {
  IApplication::RunOnUiThread([&] {
    // Kept for the next start as well, when the sound may get another voice.
    pitch_ = pitch;
    if (AudioVoice* voice = Track()) voice->SetPitch(pitch);
  });
}

void SoundBase::SetBaseVolume(int volume) {
  IApplication::RunOnUiThread([&] {
    baseVolume_ = volume;
    const SoundPlayer& player = SoundPlayer::GetInstance();
    SetVolume(player.GetVolume(type_), player.IsMute(type_));
  });
}

float SoundBase::GetTime() {
  return IApplication::RunOnUiThread([&] { return Track() ? Track()->Position() : kNaN; });
}

void SoundBase::SetTime(float time) {
  IApplication::RunOnUiThread([&] {
    // StartJingle has saved the position of the music and EndJingle will set it again, so a new
    // time must replace the saved one.
    if (!Track() || SoundPlayer::GetInstance().GetJingleState() == SoundPlayer::JingleState::Play) {
      playTimeReserve_ = time;
    } else {
      Track()->SetPosition(time);
    }
  });
}

}  // namespace velmo
