/*
 * Gives a test its own current World and, as the test ends, clears static state that it may have
 * left behind.
 */
#pragma once

#include <gtest/gtest.h>

#include "framework/base/FrameKeeper.h"
#include "framework/data/StreamUtil.h"
#include "park/world/World.h"

namespace merrow {

// A current world with no map and no systems.
class BareWorld : public testing::Test {
 protected:
  BareWorld() { Renew(); }
  ~BareWorld() override {
    StreamUtil::ClearFinalDeserialize();
    FrameKeeper::Release();
  }

  // Calling it again within a test puts a new World in place of the old.
  void Renew() {
    EventManager::Init();
    world = New<World>();
    world->MakeCurrent();
  }
  static Ref<Entity> Spawn(EntityType type = EntityType::Customer) { return New<Entity>(type, PointF()); }

  Ref<World> world;
};

}  // namespace merrow
