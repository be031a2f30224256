#include "ui/widgets/EditorRandom.h"

#include "framework/base/JRandom.h"
#include "framework/base/ReflectionUtil.h"
#include "framework/data/Config.h"

namespace merrow::editor {
namespace {

JRandom& Generator() {
  static JRandom random;
  return random;
}

// The framework's key handling tells by this class that the application holds the form-editor kit, whose screens
// leave the number keys alone.
[[maybe_unused]] const ClassInfo& kKitClass =
    ReflectionUtil::Register<Random>(Config::kFormEditorPackage, Config::kFormEditorClass);

}  // namespace

int Random::Get() { return Generator().NextInt(); }

int Random::Get(int min, int max) {
  const int count = max + 1 - min;
  return count == 0 ? min : min + Remainder(Get(), count);
}

void Random::SetSeed(int64_t seed) { Generator().SetSeed(seed); }

}  // namespace merrow::editor
