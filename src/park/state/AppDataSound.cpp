/*
 * Gathers requests for sound effects and starts at most one for each call of PlaySeFinal, and
 * looks after the music and one current jingle. PlaySe only marks an effect in playSeTable_;
 * PlaySeFinal picks the highest mark and clears the rest. A jingle is started as an effect too,
 * while SetJingle sets the music's volume for it, and UpdateJingle has to be called regularly to
 * give the music its own volume back.
 */
#include "R/Sound.h"
#include "framework/app/Canvas.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SoundPlayer.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/util/Extensions.h"

namespace merrow {

namespace {

// A mark of 0 means that the effect was not asked for.
constexpr int kLowestMark = 1;
// An effect does not start again within this time.
constexpr int64_t kRestartMillis = 150;
// Level 5 gives 5 * 51 = 255.
constexpr int kVolumePerLevel = 51;
// A negative ratio stands for the player's own level, unscaled.
constexpr int kFullVolume = -1;

constexpr bool IsSoundId(int id) { return id >= 0 && id < R::Sound::SND_MAX_COUNT; }

// Null for an id without a sound, and while the package is not loaded.
Ref<SoundBase> FindSound(int id) {
  return R::Sound::Res() ? IListExtension::GetValueOrDefault(R::Sound::Res()->sound, id) : nullptr;
}

bool IsPlaying(int id) {
  const Ref<SoundBase> sound = FindSound(id);
  return sound && sound->GetState() == SoundBase::PLAYING;
}

void Stop(const Ref<SoundBase>& sound) {
  if (sound) SoundPlayer::GetInstance().Stop(*sound);
}

}  // namespace

// --- Effects

void AppData::PlaySe(int se) {
  // IsSoundId checks against one count and PlaySeFinal loops up to the other, so the two must
  // agree.
  static_assert(kSoundCount == R::Sound::SND_MAX_COUNT);
  if (!IsSoundId(se)) return;
  ++playSeCount_;
  // Later requests get higher marks and win. Cancel and Click stay at 1 and lose to any other
  // effect: a Click followed by another effect gives marks 1 and 3.
  playSeTable_[se] = se == Se::Cancel || se == Se::Click ? kLowestMark : kLowestMark + playSeCount_;
}

int AppData::PlaySeFinal() {
  const int64_t now = JSystem::CurrentTimeMillis();
  int chosen = -1;
  for (int se = 0, highestMark = kLowestMark; se < kSoundCount; ++se) {
    // Every mark is cleared here, so an effect that is not chosen is dropped, not kept for the
    // next call.
    const int mark = std::exchange(playSeTable_[se], 0);
    // A time in the future means that the clock was set back.
    const bool justStarted = now >= playSeTime_[se] && now - playSeTime_[se] <= kRestartMillis;
    // Starting from 1 keeps unmarked effects out. Equal marks pass, so between Cancel and Click
    // the higher id wins.
    if (mark < highestMark || justStarted) continue;
    highestMark = mark;
    chosen = se;
  }
  if (chosen < 0) return chosen;

  playSeCount_ = 0;
  playSeTime_[chosen] = now;
  try {
    if (const Ref<SoundBase> sound = FindSound(chosen)) SoundPlayer::GetInstance().Play(*sound);
  } catch (const Exception&) {
    // The frame goes on without its sound.
  }
  return chosen;
}

void AppData::StopSe(int se) { Stop(FindSound(se)); }

void AppData::StopAllSe() {
  for (const int se : R::Sound::SE) StopSe(se);
}

void AppData::CheckTouchSound() {
  constexpr int kTouchKeys = Canvas::KEY_SELECT | Canvas::KEY_USER1 | Canvas::KEY_USER2 | Canvas::KEY_USER3 |
                             Canvas::KEY_USER4 | Canvas::KEY_USER5 | Canvas::KEY_USER6;
  Canvas* canvas = Canvas::TryGetInstance();
  if (canvas && canvas->CheckKeyState(kTouchKeys)) PlaySe(Se::Click);
}

// --- Music

void AppData::PlayBgm(int bgm) {
  if (bgm == Bgm::None) return StopAllBgm();
  // Music that is already playing goes on instead of starting over.
  if (!IsSoundId(bgm) || IsPlaying(bgm)) return;
  StopAllBgm();
  if (const Ref<SoundBase> sound = FindSound(bgm)) {
    sound->SetLoop(SoundPlayer::LOOP_INFINITY);
    SoundPlayer::GetInstance().Play(*sound);
  }
}

void AppData::StopBgm(int bgm) { Stop(FindSound(bgm)); }

void AppData::StopAllBgm() {
  for (const int bgm : R::Sound::BGM) {
    if (IsPlaying(bgm)) StopBgm(bgm);
  }
}

int AppData::GetPlayingBgm() const {
  const auto playing = std::ranges::find_if(R::Sound::BGM, IsPlaying);
  return playing == R::Sound::BGM.end() ? Bgm::None : *playing;
}

void AppData::SetBgmVolume(int ratio) {
  if (!sysSave_ || !R::Sound::Res()) return;
  const int full = sysSave_->ints[SYSSAVEI_BGM_LEVEL] * kVolumePerLevel;
  // At level 5 a ratio of 40 gives 255 * 40 / 100 = 102.
  SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_BGM, ratio < 0 ? full : full * ratio / 100);
}

// --- Jingles

void AppData::PlayJingle(int jingle) {
  if (!IsSoundId(jingle)) return;
  SetJingle(FindSound(jingle));
  PlaySe(jingle);
}

void AppData::StopJingle() {
  Stop(jingle_);
  SetJingle(nullptr);
}

void AppData::PlayJingleEx(int jingle) {
  if (!IsSoundId(jingle)) return;
  if (jingle_) Log::Info(Concat(u"ｼﾞﾝｸﾞﾙの再生を中断しました(", jingle_->GetName(), u")。"));
  StopJingle();
  PlayJingle(jingle);
}

void AppData::PlayJingleNotBusy(int jingle) {
  // Another jingle in progress keeps its turn, while the same one starts again.
  if (!IsSoundId(jingle) || (jingle_ && jingle_ != FindSound(jingle))) return;
  StopJingle();
  PlayJingle(jingle);
}

void AppData::SetJingle(const Ref<SoundBase>& sound, int wait, int bgmVolumeRatio) {
  jingle_ = sound;
  jingleWait_ = wait;
  SetBgmVolume(sound ? bgmVolumeRatio : kFullVolume);
}

void AppData::UpdateJingle() {
  if (!jingle_) return;
  const int state = jingle_->GetState();
  if (state != SoundBase::NO_DATA && state != SoundBase::PAUSED) return;
  // Only calls that find the jingle without data or paused count down: with a wait of 2, the third
  // such call lets it go.
  if (jingleWait_-- <= 0) SetJingle(nullptr);
}

}  // namespace merrow
