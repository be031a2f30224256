#pragma once

#include "R/Com.h"
#include "R/Game.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "screens/park/GameForm.h"
#include "screens/park/GameState.h"

namespace merrow {

// What the park's state draws on the map at its cursor: the frame round the cursor's cell and the pointing hand.
struct CursorMarks {
  bool framed = false, pointed = false;

  static CursorMarks Drawn() {
    const String frame = R::Game::ImgSelectFrame()->GetFullName(), hand = R::Com::ImgFinger()->GetFullName();
    CursorMarks marks;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture) return;
      marks.framed |= drawn.name == frame;
      marks.pointed |= drawn.name == hand;
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    const Ref<Graphics> g = New<Graphics>();
    GameForm::GetInstance().GetState()->DynamicRender(*g);
    return marks;
  }
};

}  // namespace merrow
