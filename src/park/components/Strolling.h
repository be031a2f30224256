#pragma once

#include "park/util/Define.h"
#include "park/util/Merrow.h"
#include "park/util/Random.h"
#include "park/world/EntityTask.h"

namespace merrow {

// How staff and mascots idle about their houses.
struct Strolling {
  static constexpr float kSpeed = Define::DEFAULT_MOVE_SPEED / 2;

  // Ends a stroll: a pause, and now and then a handful of gifts.
  static void AddRest(EntityTask& tasks) {
    constexpr int kRestSteps = 30, kScatterRate = 30;
    tasks.AddWait(kRestSteps);
    if (Random::Hits(kScatterRate)) tasks.AddScatter();
  }
};

}  // namespace merrow
