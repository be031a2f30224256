#pragma once

#include "R/Com.h"
#include "R/Game.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MeshManager.h"
#include "screens/park/GameForm.h"
#include "screens/park/GameState.h"

namespace merrow {

// What the park's state draws on the map at its cursor: the frame round the cursor's cell and the pointing hand.
struct CursorMarks {
  bool framed = false, pointed = false;
  // The layer of the map's drawing and the depth at which the frame was drawn.
  int frameLayer = -1;
  float frameDepth = 0;

  // The state draws over the map's own layer, as the park screen has it do.
  static constexpr int kLayerOverTheMap = 7;

  static CursorMarks Drawn() {
    const String frame = R::Game::ImgSelectFrame()->GetFullName(), hand = R::Com::ImgFinger()->GetFullName();
    CursorMarks marks;
    const Ref<Graphics> g = New<Graphics>();
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture) return;
      if (drawn.name == frame) {
        marks.framed = true;
        marks.frameLayer = g->GetMeshManager().GetDepthLayer();
        marks.frameDepth = g->GetDepth();
      }
      marks.pointed |= drawn.name == hand;
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    MeshManager& meshes = g->GetMeshManager();
    const ScopeGuard restoreLayer([&meshes, before = meshes.GetDepthLayer()] { meshes.SetDepthLayer(before); });
    meshes.SetDepthLayer(kLayerOverTheMap);
    GameForm::GetInstance().GetState()->DynamicRender(*g);
    return marks;
  }
};

}  // namespace merrow
