/*
 * Switches the park screen from one state to another and keeps the table of soft labels and return
 * sounds that goes with the states. ChangeState finishes the old state object, resets the form's
 * per-state fields, then creates and initialises the new one, sending an event before and after.
 * SetStateSoftLabel and the cancel sound both read the table through TraitsOf. CreateState picks
 * the class that runs a state.
 */
#include "framework/app/Canvas.h"
#include "framework/base/FrameKeeper.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/World.h"
#include "screens/park/BuildFacilityState.h"
#include "screens/park/BuildState.h"
#include "screens/park/DestructState.h"
#include "screens/park/DevelopState.h"
#include "screens/park/GameForm.h"
#include "screens/park/HeatMapState.h"
#include "screens/park/InfoChangeState.h"
#include "screens/park/MainState.h"
#include "screens/park/ReplaceState.h"
#include "screens/park/VipState.h"
#include "ui/forms/SubForm.h"

namespace merrow {
namespace {

// GameHost hands state numbers between ParkHost's callers and this form without converting them,
// so the constants on both sides must have equal values.
static_assert(ParkHost::STATE_MAIN == GameForm::STATE_MAIN &&
              ParkHost::STATE_MOVE_CAMERA == GameForm::STATE_MOVE_CAMERA &&
              ParkHost::STATE_INFO_CHANGE == GameForm::STATE_INFO_CHANGE);

struct StateTraits {
  int leftLabel, rightLabel;
  bool soundsOnReturn;  // To the main state.
};

constexpr int kNone = AppData::SOFT_NONE, kBack = AppData::SOFT_MODORU;

// Rows are found by position, so their order must follow the values of the STATE_ constants; the
// names beside them bind nothing. A new state needs a row at its own index, and state must lie
// within the list.
const StateTraits& TraitsOf(int state) {
  static const List<StateTraits> traits{
      {AppData::SOFT_SAVE, AppData::SOFT_MENU, false},  // STATE_MAIN
      {kNone, kBack, true},                             // STATE_BUILD
      {kNone, kBack, true},                             // STATE_BUILD_ROAD
      {kNone, kBack, true},                             // STATE_DESTRUCT
      {kNone, kBack, true},                             // STATE_REPLACE
      {kNone, kBack, false},                            // STATE_DEVELOP
      {kNone, kNone, true},                             // STATE_MOVE_CAMERA
      {kNone, kBack, true},                             // STATE_VIP
      {kNone, kNone, true},                             // STATE_BUILD_FACILITY
      {kNone, kNone, false},                            // STATE_HEAT_MAP
      {kNone, kBack, false},                            // STATE_INFO_CHANGE
  };
  return traits[state];
}

}  // namespace

void GameForm::ChangeState(int state, std::optional<int> arg) {
  const int oldState = state_;
  // Judged by the state being left: going from STATE_BUILD to STATE_MAIN plays the sound, from
  // STATE_DEVELOP it doesn't, and neither does STATE_MAIN to itself.
  if (state == STATE_MAIN && TraitsOf(oldState).soundsOnReturn) apdat_.PlaySe(Se::Cancel);
  // Receivers of this event still find the old state in place; those of GameStateChangedEvent find
  // the new one initialised.
  EventManager::Send(GameStateChangingEvent{oldState, state});
  if (currentState_) {
    // Must come before currentState_ is overwritten below, which drops the form's own reference to
    // the old state.
    FrameKeeper::Keep(currentState_);
    currentState_->Finish();
  }

  SetStateSoftLabel(state);
  frame_ = 0;
  buildingGuideDueAt_.reset();
  isBuildingGuideOver_ = false;
  dialog_ = nullptr;
  // Set before the new state is created, so that code run from its constructor, OnCreated or Init
  // already sees the new number.
  state_ = state;
  currentState_ = CreateState(state);
  currentState_->OnCreated(arg);
  world_->GetCamera().SetCursorToCenterOfScreen();
  // The key that ended the old state must not act in the new one. The camera's look begins and ends by itself, so
  // a press under way then was aimed at the park's buttons, and goes on.
  const bool isLook = oldState == STATE_MOVE_CAMERA || state == STATE_MOVE_CAMERA;
  if (!isLook) canvas_.ClearKeyBuffer();
  currentState_->Init();
  EventManager::Send(GameStateChangedEvent{oldState, state});
}

void GameForm::SetStateSoftLabel(int state) {
  const StateTraits& traits = TraitsOf(state);
  SetSoftLabel(traits.leftLabel, traits.rightLabel, kNone);
}

// States without a case here, such as STATE_MOVE_CAMERA and STATE_BUILD_ROAD, run on MainState and
// differ from it by their number and table row.
Ref<GameState> GameForm::CreateState(int state) {
  switch (state) {
    case STATE_BUILD:
      return New<BuildState>(*this);
    case STATE_DESTRUCT:
      return New<DestructState>(*this);
    case STATE_REPLACE:
      return New<ReplaceState>(*this);
    case STATE_DEVELOP:
      return New<DevelopState>(*this);
    case STATE_VIP:
      return New<VipState>(*this);
    case STATE_BUILD_FACILITY:
      return New<BuildFacilityState>(*this);
    case STATE_HEAT_MAP:
      return New<HeatMapState>(*this);
    case STATE_INFO_CHANGE:
      return New<InfoChangeState>(*this);
    default:
      return New<MainState>(*this);
  }
}

}  // namespace merrow
