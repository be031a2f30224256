/*
 * Runs the ending by counters: Update advances the fireworks, the cheers and a span during which
 * the screen cannot be dismissed. The first Update stores the music that was playing before it
 * starts its own, and OnFinish puts it back.
 */
#include "screens/title/SubFormEndingSub.h"

#include "R/Effect.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "park/util/Random.h"

namespace merrow {

void SubFormEndingSub::FirstUpdate() {
  prevBgmId_ = apdat_.GetPlayingBgm();
  apdat_.PlayBgm(Bgm::MainB);
}

bool SubFormEndingSub::Update() {
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  isFixed_ = frameCnt_ > FIXED_SPAN;
  defaultSoftId2_ = isFixed_ ? SOFT::MODORU : SOFT::NONE;
  frameCnt_ = NextCount(frameCnt_);
  for (int index = 0; index < kFireworks; ++index) UpdateFirework(index);
  UpdateCheer();
  return SubFormEnding::Update();
}

void SubFormEndingSub::UpdateFirework(int index) {
  int& count = fireworkCnts_[index];
  // Zero means that a new delay is due, so the 1 keeps a fresh count from being zero.
  if (count == 0) count = math::Random::Rand(FIREWORKS_MAX_INTERVAL) + 1;
  // Negative while the firework waits, which is shown as frame 0. A count of 5 below the interval
  // waits five updates before the animation moves on.
  const int frame = count++ - FIREWORKS_MAX_INTERVAL;
  if (frame < Res::GetSeb(R::Effect::SEB_HANABI_00)->GetMaxFrame()) {
    fireworkFrames_[index] = std::max(0, frame);
  } else {
    apdat_.PlaySe(Se::Critical);
    fireworkFrames_[index] = count = 0;
  }
}

void SubFormEndingSub::UpdateCheer() {
  // A count of 3 passes two updates silently and cheers on the third.
  if (cheerCnt_ > 0 && --cheerCnt_ > 0) return;
  apdat_.PlaySe(Se::Crowd);
  cheerCnt_ = math::Random::Rand(CHEER_RANDOM_INTERVAL) + CHEER_MIN_INTERVAL;
}

void SubFormEndingSub::Draw(Graphics& g) {
  // Nothing is drawn before the first Update has set the frames.
  if (isFirstUpdated_) SubFormEnding::Draw(g);
}

bool SubFormEndingSub::OnTouch(Key::ID key) {
  if (!isFixed_ || (key != kScreenKey && key != Key::ID::SOFT2)) return SubFormEnding::OnTouch(key);
  apdat_.PlaySe(Se::Cancel);
  return true;
}

void SubFormEndingSub::OnFinish() {
  SubFormEnding::OnFinish();
  apdat_.PlayBgm(prevBgmId_);
}

}  // namespace merrow
