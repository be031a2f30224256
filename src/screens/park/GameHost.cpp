/*
 * Carries out the park's requests to the user interface: opening forms, measuring the view,
 * reading touches and steering the park screen. Forms go through a few small openers that differ
 * in where on the stack the form lands. Requests that change the park screen mostly go through
 * RunningParkScreen and are dropped without a word while no started park is showing. Queries have
 * a fallback instead, such as STATE_MAIN or an empty area. The sizes that a loading worker may
 * need are fetched on the main thread.
 */
#include "screens/park/GameHost.h"

#include "R/Uisozai.h"
#include "framework/app/IApplication.h"
#include "framework/data/Alignment.h"
#include "park/state/AppData.h"
#include "park/world/World.h"
#include "screens/hud/SubFormStatusBar.h"
#include "screens/hud/SubFormTalk.h"
#include "screens/park/GameForm.h"
#include "screens/title/SubFormOpeningCeremonySub.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/FormUtil.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// The park screen once it has started. A park that is still being made or loaded has none yet.
GameForm* RunningParkScreen() {
  // An existing form isn't enough: it must also be showing the world that AppData holds now, so a
  // form showing some other world counts as not running.
  GameForm* form = GameForm::TryGetInstance();
  return form && form->IsShowing(AppData::GetInstance().world_.Get()) ? form : nullptr;
}

}  // namespace

Ref<FormBase> GameHost::Open(const Ref<FormBase>& form) {
  return OpenOver(FormManager::GetInstance().GetCurrentForm(), form);
}

// The form is handed back even when null, so callers can test the result of an opener to learn
// whether there was anything to show.
Ref<FormBase> GameHost::OpenOver(const Ref<FormBase>& below, const Ref<FormBase>& form) {
  if (form) FormManager::GetInstance().OpenUnasked(below, form);
  return form;
}

Ref<FormBase> GameHost::OpenOnTop(const Ref<FormBase>& form) {
  if (form) FormManager::GetInstance().Push(form);
  return form;
}

Ref<FormBase> GameHost::OpenOnTopUnasked(const Ref<FormBase>& form) {
  FormManager::GetInstance().OpenUnasked(nullptr, form);
  return form;
}

bool GameHost::IsParkOnTop() const { return AppData::GetInstance().IsTopForm(AppData::FORMID_GAME); }

// A form that isn't a SubForm has no type, which nullopt keeps apart from a type whose number is
// 0.
std::optional<int> GameHost::GetSubFormType(const FormBase& form) const {
  const auto* subForm = dynamic_cast<const SubForm*>(&form);
  return subForm ? std::optional(subForm->type_) : std::nullopt;
}

std::optional<int> GameHost::GetWindowType(const FormBase& form) const {
  const auto* subForm = dynamic_cast<const SubForm*>(&form);
  return subForm ? std::optional(subForm->winType_) : std::nullopt;
}

// Forms outside the MyFormBase family count as not drawn.
bool GameHost::IsFormDrawn(const FormBase& form) const {
  const auto* ours = dynamic_cast<const MyFormBase*>(&form);
  return ours && ours->CheckDraw();
}

bool GameHost::PushForm(const Ref<FormBase>& form, std::function<void(int result)> onPop) {
  // The handler is attached before the form opens, so it is in place however soon the form closes.
  // With a handler, form has to be a MyFormBase; with none, an OnPop that the form already has
  // stays as it is.
  if (onPop) Cast<MyFormBase>(form)->OnPop = std::move(onPop);
  return Open(form) != nullptr;
}

void GameHost::RemoveForm(FormBase& form) { FormManager::GetInstance().RemoveForm(form); }

int GameHost::TopBarHeight() const { return GameForm::VIEW_Y; }

float GameHost::ViewScaleRatio() const { return GameView::GetInstance().GetScaleRatio(); }

// The view is laid out on the main thread, and the worker that makes or loads a park sets its camera up from this size,
// so it asks the main thread between frames.
Size GameHost::ParkViewSize() const {
  return IApplication::RunOnUiThread([] {
    GameView& view = GameView::GetInstance();
    return Size{view.GetGameWidth(), view.GetGameHeight()};
  });
}

// The part of the view left free by the left column, the status bar, the main button and the soft
// keys at the bottom. In a view of 800 by 600, with a column ending at 100, a bar ending at 40, a
// button 120 wide and soft keys 50 high, it is Rect(100, 40, 580, 510). If the pieces overlap, the
// size stops at 0 and never turns negative.
Rect GameHost::OpenMapArea() const {
  return IApplication::RunOnUiThread([this] {
    GameView& view = GameView::GetInstance();
    const Ref<Seb>& menu = R::Uisozai::MainButton();
    // Until the button's picture is there, the area reaches to the right edge of the view.
    const int left = std::max(0, LeftColumnRight()), right = view.GetGameWidth() - (menu ? menu->GetBRect().Width : 0);
    const int top = SubFormStatusBar::Bottom(FormUtil::IsPortrait()), bottom = view.GetGameHeight() - SideSoftHeight();
    return Rect(left, top, std::max(0, right - left), std::max(0, bottom - top));
  });
}

Rect GameHost::TalkArea() const { return SubFormTalk::CoveredArea(ParkViewSize()); }

Rect GameHost::OpeningBannerArea() const {
  const auto show = UIFormManager::SearchFrontForm<SubFormOpeningCeremonySub>();
  return show ? show->BannerArea() : Rect();
}

void GameHost::AddTouch(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) {
  GameView::AddTouch(g, id, area.X, area.Y, area.Width, area.Height, value, option);
}

void GameHost::AddTouchDelay(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) {
  GameView::AddTouchDelay(&g, id, area.X, area.Y, area.Width, area.Height, value, option);
}

// An optionKey of -1 accepts a region whatever its option. Otherwise the region needs an option
// whose first key matches: with keys 5 and 7, asking for 5 succeeds and asking for 7 fails.
bool GameHost::IsTouchPressed(int id, int value, int optionKey) const {
  return GameView::GetInstance().CheckTouch([&](const TouchComponent& region) {
    if (region.id != id || region.value != value) return false;
    return optionKey == -1 ||
           (region.option && !region.option->keys.IsNullOrEmpty() && region.option->keys[0] == optionKey);
  });
}

Point GameHost::LastTouchPoint() const {
  const GameView& view = GameView::GetInstance();
  return {view.lastTouchX, view.lastTouchY};
}

int GameHost::FingersOnParkView() const { return GameView::GetInstance().Last().GetPointerCount(); }

int GameHost::SideSoftHeight() const { return GameView::GetInstance().GetSideSoftHeight(); }

bool GameHost::IsKeypadShown() const { return !GamePad::GetInstance().IsHide(); }

void GameHost::RefreshMap() {
  if (GameForm* form = RunningParkScreen()) form->Refresh();
}

void GameHost::RefreshMapChip(Entity& chip) {
  if (GameForm* form = RunningParkScreen()) form->RefreshChip(chip);
}

// Asks for the form itself and not for the running screen, so the blur also reaches a park screen
// that isn't yet showing the current world.
void GameHost::BlurPark(bool blur) {
  if (GameForm* form = GameForm::TryGetInstance()) form->SetBlur(blur);
}

bool GameHost::HasSensorHousingOnLeft() const {
  const GameForm* form = GameForm::TryGetInstance();
  return form && form->SensorHousing() == static_cast<int>(Alignment::Left);
}

// Portrait has no column, so OpenMapArea then starts at the left edge.
int GameHost::LeftColumnRight() const {
  return FormUtil::IsPortrait() ? 0 : SubFormStatusBar::LandscapePointsRight();
}

// Without a park screen the answer is STATE_MAIN, so callers can't tell that case from a park at
// rest in its main state.
int GameHost::ParkState() const {
  const GameForm* form = GameForm::TryGetInstance();
  return form ? form->CurrentState() : STATE_MAIN;
}

// Does nothing while no park is running; a caller that depends on the change can check ParkState
// afterwards.
void GameHost::ChangeParkState(int state) {
  if (GameForm* form = RunningParkScreen()) form->ChangeState(state);
}

void GameHost::SetParkTouchEnabled(bool enabled) {
  if (GameForm* form = RunningParkScreen()) form->SetTouchEnable(enabled);
}

void GameHost::StartBuilding(int chipDataId) {
  if (GameForm* form = RunningParkScreen()) form->ChangeToBuildState(chipDataId);
}

void GameHost::StartMoving(int chipDataId) {
  if (GameForm* form = RunningParkScreen()) form->ChangeToReplaceState(chipDataId);
}

// Sets the labels again from the current state's table row, without restarting the state as
// ChangeParkState would.
void GameHost::RefreshSoftLabels() {
  if (GameForm* form = RunningParkScreen()) form->SetStateSoftLabel(form->CurrentState());
}

void GameHost::RefreshPromotionButton() {
  if (GameForm* form = RunningParkScreen()) form->UpdatePromotionButton();
}

void GameHost::RefreshWishCount() {
  if (GameForm* form = RunningParkScreen()) form->UpdateWishNum();
}

void GameHost::RefreshFeedCount() {
  if (GameForm* form = RunningParkScreen()) form->UpdateTimelineNum();
}

}  // namespace merrow
