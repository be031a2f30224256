/*
 * Plays a mapped Ogg clip on a port borrowed from SoundPlayer. Play rewinds a sound that is
 * already playing; otherwise Start gets a port, binds the clip to it, sets up the voice and starts
 * it. Stop gives back the port and the place on the playing list. Play and SetVolume work inside
 * RunOrStop, so an Exception there ends the sound instead of reaching the caller.
 */
#include "framework/graphics/SoundOGG.h"

#include <algorithm>
#include <cmath>

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/graphics/SoundPlayer.h"
#include "platform/Audio.h"
#include "platform/Files.h"

namespace velmo {
namespace {

constexpr String kAssetPrefix = u"Data/";
constexpr int kEditorVolumePercent = 10;

// Sound files lie loose and unscrambled in the asset folder, which the game never writes, so they are mapped rather
// than read: a clip holds only what it has played lately. The name comes from a list file, and must stay in there.
MappedFile MapClipFile(const String& file) {
  const String inside = file.StartsWith(kAssetPrefix) ? file.Substring(kAssetPrefix.Length()) : file;
  const Files::Path path = Files::Path(inside.ToUtf8()).lexically_normal().replace_extension(".ogg");
  // Normalising first brings a ".." that leads out of the folder to the front, where this test
  // sees it: "a/../../b" becomes "../b".
  if (path.is_absolute() || *path.begin() == "..") throw FileNotFoundException(file);
  auto mapped = CallPlatform<IOException>([&] { return Files::Map(Files::AssetFolder() / path); });
  if (!mapped) throw FileNotFoundException(file);
  return std::move(*mapped);
}

// From a volume of 0 to 255 to a factor of 0 to 1.
float Loudness(int volume) {
  // The integer division rounds down: 255 becomes 25.
  if (Config::ENGINE_EDITOR) volume = volume * kEditorVolumePercent / 100;
  if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) return static_cast<float>(volume) / SoundPlayer::MAX_VOLUME;
  // The store build rises gently to 0.6, and keeps full loudness for the top setting.
  return volume >= SoundPlayer::MAX_VOLUME ? 1 : Graph::Easing(0, 0.6f, 204, volume, -50);
}

}  // namespace

Ref<SoundOGG> SoundOGG::Load(const String& file) {
  auto clip = CallPlatform<FormatException>([&] { return std::make_shared<const AudioClip>(MapClipFile(file)); });
  return New<SoundOGG>(std::move(clip), SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
}

Ref<SoundOGG> SoundOGG::Load(InputStream&) {
  throw NotSupportedException(u"load:ストリームからのロードは対応していません。");
}

Ref<SoundOGG> SoundOGG::Load(const Bytes&) {
  throw NotSupportedException(u"load:バイナリからのロードは対応していません。");
}

// The local reference keeps the sound alive, since Stop may release the last ones, held by the
// port and the playing list.
template <class Work>
void SoundOGG::RunOrStop(Work work) {
  const Ref<SoundOGG> self(this);
  IApplication::RunOnUiThread([&] {
    try {
      CallPlatform(work);
    } catch (const Exception& error) {
      if (Config::PRINT) Log::Info(error);
      Stop();
    }
  });
}

void SoundOGG::Play(int volume, bool mute) {
  RunOrStop([&] {
    if (State() != PLAYING) return Start(volume, mute);
    SetVolume(volume, mute);
    Require(Track()).SetPosition(TakeStartTime());
  });
}

void SoundOGG::Start(int volume, bool mute) {
  Stop();
  SoundPlayer& player = SoundPlayer::GetInstance();
  const bool effect = GetSoundType() == SoundPlayer::TYPE_SE;
  const bool looping = GetLoop() != SoundPlayer::LOOP_NONE;
  // A muted effect takes no port, while muted music still starts, at volume 0.
  if (!GetData() || (effect && mute)) return;
  if (!effect) player.ForgetPausedBgm(*this);
  // Later calls of GetPort compare this too: an effect can displace another effect, but never a
  // loop.
  priority_ = looping ? MAX_PRIORITY : effect ? MIN_PRIORITY : NORM_PRIORITY;

  const int port = player.GetPort(priority_);
  if (port < 0) return;
  player.SetPort(port, *this);
  SetVolume(volume, mute);
  // Fetched after SetVolume, which gives the port back if it fails.
  AudioVoice& voice = Require(Track());
  voice.SetLoop(looping);
  // Only looping sounds are listed, so later volume changes on the player reach them and not the
  // effects that play once.
  if (looping) player.AddPlayingList(*this);
  voice.SetPitch(GetPitch());
  voice.SetPosition(TakeStartTime());
  voice.Play();
}

float SoundOGG::TakeStartTime() {
  // A reserved time serves one start: after SetTime(12.5) the next start is at 12.5 and the one
  // after at 0.
  const float reserved = std::exchange(playTimeReserve_, kNaN);
  return std::isnan(reserved) ? 0 : reserved;
}

void SoundOGG::SetVolume(int volume, bool mute) {
  RunOrStop([&] {
    AudioVoice* voice = Track();
    if (!voice) return;
    // A Loudness of 1 with a base volume of 128 gives about 0.5.
    voice->SetVolume(mute ? 0 : std::clamp(Loudness(volume) * baseVolume_ / SoundPlayer::MAX_VOLUME, 0.0f, 1.0f));
  });
}

void SoundOGG::Stop() {
  const Ref<SoundOGG> self(this);
  IApplication::RunOnUiThread([&] {
    SoundPlayer& player = SoundPlayer::GetInstance();
    player.RemovePort(*this);
    player.RemovePlayingList(*this);
  });
}

void SoundOGG::Dispose() {
  // Frees the port first, so that its voice has let go of the clip before the base class does.
  Stop();
  SoundBase::Dispose();
}

int SoundOGG::GetState() { return State(); }

}  // namespace velmo
