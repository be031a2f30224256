#include "screens/park/MainState.h"

#include "R/FormEditor.h"
#include "framework/app/Canvas.h"
#include "framework/app/KInput.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/systems/ButtonSystem.h"
#include "park/util/GraphicsExtension.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/title/SubFormSaveSub.h"
#include "ui/forms/UIFormManager.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

MainState::MainState(GameForm& form) : GameState(form), focusFrame_(R::FormEditor::IMG_EFFECT_KEY_SELECT) {}

void MainState::OnInitializing() {
  GetCamera().SetCursorToTouchEnabled(true);
  cursorSeen_ = GetCamera().Cursor();
}

void MainState::Update() {
  constexpr int kLastTab = -1;
  NoteCursorMovedByKeys();
  if (apdat_.IsPushSoftLabel(AppData::SOFT_SAVE)) {
    apdat_.PlaySe(Se::Click);
    form_.Push(New<SubFormSaveSub>());
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_MENU)) {
    apdat_.PlaySe(Se::Click);
    UIFormManager::RemoveAllForms<IGroundUIForm>();
    form_.Push(New<SubFormMenuSub>(kLastTab));
  } else {
    UseKeys();
  }
  focusFrame_.Update(form_.IsTopForm());
}

void MainState::NoteCursorMovedByKeys() {
  using Device = Canvas::InputDevices;
  const Device device = canvas_.GetCurrentInputDevice();
  const bool byKeys = KInput::anyKeyboard || device == Device::Keyboard || device == Device::Joystick;
  const Point cursor = GetCamera().Cursor();
  if (byKeys && cursor != cursorSeen_) cursorPlaced_ = true;
  cursorSeen_ = cursor;
}

bool MainState::ShowsCursor() const {
  const ButtonSystem* buttons = world_.GetExistingSystem<ButtonSystem>();
  return cursorPlaced_ || (buttons && buttons->IsRowShown());
}

void MainState::UseKeys() {
  // A park that is only visited has no row of buttons.
  ButtonSystem* row = world_.GetExistingSystem<ButtonSystem>();
  if (!row) return;
  ButtonSystem& buttons = *row;
  // A tap sends a select key of its own; only the keyboard's act here. The device is taken over from the frame before,
  // so a key that has just gone down counts by itself.
  const bool atKeyboard = KInput::anyKeyboard || canvas_.GetCurrentInputDevice() == Canvas::InputDevices::Keyboard;
  GetCamera().SetSideKeysTaken(atKeyboard && buttons.IsRowShown());
  if (!atKeyboard) return;
  if (buttons.IsRowShown()) return UseKeysOnRow();
  if (canvas_.CheckKeyPulse(Canvas::KEY_SELECT)) {
    cursorPlaced_ = true;
    EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, GetCamera().Cursor(), /*AtMarker=*/true});
  }
}

void MainState::UseKeysOnRow() {
  ButtonSystem& buttons = world_.GetSystem<ButtonSystem>();
  const auto pulse = [&](int key) { return canvas_.CheckKeyPulse(key); };
  // The cursor leaves the cell, and its row gives way as to a drag of the map.
  if (pulse(Canvas::KEY_UP) || pulse(Canvas::KEY_DOWN)) {
    EventManager::Send(DragCameraEvent{TouchEvent::TYPE_GRID_DRAG, GetCamera().Cursor()});
    return;
  }
  if (const int step = pulse(Canvas::KEY_RIGHT) - pulse(Canvas::KEY_LEFT)) return buttons.MoveFocus(step);
  if (pulse(Canvas::KEY_SELECT)) buttons.PressFocused();
}

List<Rect> MainState::CoveredAreas() const {
  const ButtonSystem* buttons = world_.GetExistingSystem<ButtonSystem>();
  const auto focused = buttons ? buttons->FocusedArea() : std::nullopt;
  if (!focused) return {};
  return {focusFrame_.WidestAround(*focused)};
}

void MainState::Draw(Graphics& g) {
  constexpr int kFontSize = 7;
  const ButtonSystem* buttons = world_.GetExistingSystem<ButtonSystem>();
  // The frame shows from the moment the row does, by mouse too, for it tells what Enter would press.
  if (const auto focused = buttons ? buttons->FocusedArea() : std::nullopt) {
    focusFrame_.SetPos(focused->X, focused->Y, focused->Width, focused->Height);
    focusFrame_.Draw(g);
  }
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
  if (!ShowsCursor()) return;
  const bool canPlace = world_.GetSystem<ButtonSystem>().IsShowing(ButtonSystem::BUTTON_ID_PLACE);
  DrawCursorFrameInBuildingsDepth(g, canPlace ? kFrameCursorHeld : kFrameCursor);
  DrawCursor(g, {});
}

std::optional<RectangleF> MainState::MarkOnMap() const {
  // On a building's cell the outline lies among the map's pictures, covered as the building is by what stands before
  // it, and the money rising from a stall's counter stands over it as over the stall.
  if (!ShowsCursor() || GetMap().GetBuilding(MapChip::ToCellLocation(GetCamera().Cursor()))) return std::nullopt;
  return CursorFrameArea({});
}

void MainState::Finish() { GetCamera().SetSideKeysTaken(false); }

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
    // A press that ends in a click leaves the cursor where the click put it: on the building it chose, when it chose
    // one drawn over the ground behind it.
    case TouchEvent::TYPE_CLICK:
      cameraDown_ = false;
      cursorPlaced_ = true;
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
