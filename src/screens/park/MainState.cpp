#include "screens/park/MainState.h"

#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/systems/ButtonSystem.h"
#include "park/util/GraphicsExtension.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/World.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/title/SubFormSaveSub.h"
#include "ui/forms/UIFormManager.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

void MainState::OnInitializing() { GetCamera().SetCursorToTouchEnabled(true); }

void MainState::Update() {
  constexpr int kLastTab = -1;
  if (apdat_.IsPushSoftLabel(AppData::SOFT_SAVE)) {
    apdat_.PlaySe(Se::Click);
    form_.Push(New<SubFormSaveSub>());
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_MENU)) {
    apdat_.PlaySe(Se::Click);
    UIFormManager::RemoveAllForms<IGroundUIForm>();
    form_.Push(New<SubFormMenuSub>(kLastTab));
  }
}

void MainState::Draw(Graphics& g) {
  constexpr int kFontSize = 7;
  if (!apdat_.IsAutoSaving()) return;

  const Point corner(form_.view_.GetGameWidth(), form_.view_.GetGameHeight());
  const Point at = corner + (apdat_.IsPortrait() ? Point(-1, -31) : Point(-43, -23));
  g.PushFont(kFontSize);
  const ScopeGuard restore([&] { g.PopFont(); });
  g.SetColor(AppData::ColorWhite);
  GraphicsExtension::DrawStringBoldFast(g, LT(u"セーブ中"), at.X, at.Y, AppData::ColorBlack,
                                        Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
}

void MainState::DynamicRender(Graphics& g) {
  const bool canPlace = world_.GetSystem<ButtonSystem>().IsShowing(ButtonSystem::BUTTON_ID_PLACE);
  DrawCursorFrame(g, {}, canPlace ? kFrameCursorHeld : kFrameCursor);
  DrawCursor(g, {});
}

void MainState::OnTouchCamera(int type, int v, TouchEvent& e) {
  const Point position(e.x, e.y);
  switch (type) {
    case TouchEvent::TYPE_DOWN:
      EventManager::Send(TouchCameraEvent{type, position});
      cameraDown_ = true;
      break;
    case TouchEvent::TYPE_LEAVE:
    case TouchEvent::TYPE_CANCEL:
      if (std::exchange(cameraDown_, false)) GetCamera().SetCursor(position, false);
      break;
    case TouchEvent::TYPE_CLICK:
      EventManager::Send(TouchCameraEvent{type, position});
      break;
    // A zoom moves the map under the row of buttons as a drag does.
    case TouchEvent::TYPE_GRID_DRAG:
    case TouchEvent::TYPE_PINCH:
      EventManager::Send(DragCameraEvent{type, position});
      break;
  }
}

}  // namespace merrow
