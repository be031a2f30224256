#include "framework/app/Canvas.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/ButtonSystem.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/World.h"
#include "screens/build/SubFormBuildAndResearchListSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/park/Control.h"
#include "screens/park/GameForm.h"
#include "screens/park/GameState.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/UIFormManager.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

bool GameForm::OnTouchEvent(TouchEvent& e) {
  if (!enableTouchEvent_ || !UIFormManager::OnTouchEvent(e)) return false;
  if (IsTheScreensPressOnTheMap(e)) return true;
  EventManager::Send(MyTouchEvent{&e});
  for (const Ref<Control>& control : controls_) {
    if (!control->OnTouchEvent(e)) return false;
  }

  const TouchComponent& region = *e.component;
  switch (region.id) {
    case GameView::ID_LIST:
      if (GameView::TypeOf(region.value) != GameView::VALUE_SIDE_MENU) return true;
      if (e.type == TouchEvent::TYPE_CLICK) OnTouchSideMenu(GameView::IndexOf(region.value));
      return false;
    case GameView::ID_CAMERA:
      world_->GetCamera().OnTouchCamera(e.type, region.value, e);
      return true;
    case GameView::ID_BUTTON:
      EventManager::Send(TouchButtonEvent{e.type, region.value, region.option ? region.option->args : nullptr});
      return false;
    default:
      return true;
  }
}

// The press is judged as it goes down, and the whole gesture with it, to its release or its end.
bool GameForm::IsTheScreensPressOnTheMap(const TouchEvent& e) {
  if (!e.component || e.component->id != GameView::ID_CAMERA) return false;
  const bool handedOn = FormManager::GetInstance().IsHandingOnAPressForScreens();
  if (e.type == TouchEvent::TYPE_DOWN) isMapPressTheScreens_ = handedOn;
  const bool theScreens = handedOn || isMapPressTheScreens_;
  const bool ends = e.type == TouchEvent::TYPE_UP || e.type == TouchEvent::TYPE_CANCEL || e.type == TouchEvent::TYPE_LOST;
  if (ends) isMapPressTheScreens_ = false;
  return theScreens;
}

// The lower two buttons stand for the menu's tabs of the same numbers.
void GameForm::OnTouchSideMenu(int entry) {
  apdat_.PlaySe(Se::Click);
  if (entry == kSideBuild) Push(New<SubFormBuildAndResearchListSub>());
  if (entry == kSideManage || entry == kSideInformation) Push(New<SubFormMenuSub>(entry));
}

void GameForm::OnTouchCamera(int type, int v, TouchEvent& e) {
  currentState_->OnTouchCamera(type, v, e);
  if (type != TouchEvent::TYPE_LEAVE && type != TouchEvent::TYPE_CANCEL) return;
  // A state switches these off for the length of one touch.
  world_->GetCamera().SetSwipeEnabled(true);
  world_->GetCamera().SetClickEnabled(true);
}

void GameForm::SetTouchValue(int type, int value) {
  UIFormManager::SetTouchValue(type, value);
  const int kind = GameView::TypeOf(type);
  const bool isOverlays = kind == GameView::VALUE_SELECT || kind == GameView::VALUE_SELMENU ||
                          kind == GameView::VALUE_SIDE_MENU || kind == GameView::VALUE_MSG;
  if (!isOverlays) MyFormBase::SetTouchValue(kind, value);
}

// Back first lets go of what the player chose on the map, and only the plain park leaves the key to the question
// whether to quit. While the park turns the view by itself, or holds it for a talk that is on its way, the view is not
// the player's: the key lets go of the row that the look took off the screen, which the player was backing out of,
// and otherwise does nothing, so that no quit question comes up as the talk is about to.
GameForm::BackKeyUse GameForm::ProcessBackKey() {
  if (state_ == STATE_HEAT_MAP) {
    ChangeState(STATE_MAIN);
    return BackKeyUse::SteppedBack;
  }
  ButtonSystem& buttons = world_->GetSystem<ButtonSystem>();
  if (buttons.LetGoOfTheRowAside()) {
    apdat_.PlaySe(Se::Cancel);
    return BackKeyUse::SteppedBack;
  }
  const Camera& camera = world_->GetCamera();
  if (state_ == STATE_MOVE_CAMERA || camera.HoldsTheMap()) return BackKeyUse::Kept;
  if (state_ != STATE_MAIN || !buttons.IsRowShown()) return BackKeyUse::Passed;
  apdat_.PlaySe(Se::Cancel);
  buttons.ClearButtons();
  ParkHost::Current().HideStaffEffects();
  return BackKeyUse::SteppedBack;
}

int GameForm::GetMouseWheelMode() const { return Canvas::kWheelZooms; }

}  // namespace merrow
