/*
 * Derives a particle's scale, opacity and rotation from the frames passed, without storing the
 * results.
 */
#include "ui/widgets/Particle.h"

#include "ui/widgets/EditorRandom.h"
#include "ui/widgets/MyMath.h"

namespace merrow {

Particle::Particle(int id, const Settings& settings)
    : Id(id), settings_(settings), randomForImageId_(editor::Random::Get()) {
  // The second random number is drawn only when reversal is allowed.
  IsMoveReverse = settings.isRandomReverse && editor::Random::Get() % 2 == 0;
}

void Particle::SetStartPos(int startX, int startY, int plusX, int plusY) {
  placed_ = true;
  start_ = {startX, startY};
  startPlus_ = {plusX, plusY};
}

// With a life of 20 and a maxScale of 200, frame 10 gives 150.
int Particle::Scale() const { return MyMath::GetPosConstant(Life(), passageFrame_, 100, settings_.maxScale); }

float Particle::GetAlpha(float startAlpha) const {
  return MyMath::GetPosConstant(Life(), passageFrame_, startAlpha, settings_.maxAlpha / 255.0f);
}

int Particle::Rotate() const { return MyMath::GetPosByCos(Life(), passageFrame_, 0, settings_.maxRotate); }

}  // namespace merrow
