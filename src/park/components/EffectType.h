#pragma once

#include "park/util/Merrow.h"

namespace merrow {

enum class EffectType { Default, Money, Alpha, Firework, Text, Human, Emotion };

// What happens when an effect's life is over, or its parent is gone.
enum class EffectEndProcess { None, RemoveComponent, DestroyEntity, DestroyEntityIfParentDestroyed };

}  // namespace merrow
