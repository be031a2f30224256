#include "ui/widgets/EditorRandom.h"

#include "framework/base/JRandom.h"

namespace merrow::editor {
namespace {

JRandom& Generator() {
  static JRandom random;
  return random;
}

}  // namespace

int Random::Get() { return Generator().NextInt(); }

int Random::Get(int min, int max) {
  const int count = max + 1 - min;
  return count == 0 ? min : min + Remainder(Get(), count);
}

void Random::SetSeed(int64_t seed) { Generator().SetSeed(seed); }

}  // namespace merrow::editor
