/*
 * Decides when the review request appears and remembers, across runs, how far it has come. State
 * and frame count are kept in PlayerPrefs as well as in memory, while the wait and the shown flag
 * last only for the run. Start begins the wait, Update ends it by pushing the form, and the form's
 * answer sets the finished state.
 */
#include "framework/app/ReviewManager.h"

#include "framework/app/FormManagerBase.h"
#include "framework/app/ReviewForm.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceBase.h"
#include "framework/data/PlayerPrefs.h"

namespace velmo {
namespace {

constexpr String PREF_STATE = u"@REVIEW_MANAGER_STATE", PREF_FRAME = u"@REVIEW_MANAGER_WAIT";

}  // namespace

void ReviewManager::Initialize() {
  if (std::exchange(initialized_, true)) return;
  state_ = PlayerPrefs::GetInt(PREF_STATE);
  frame_ = PlayerPrefs::GetInt(PREF_FRAME);
}

void ReviewManager::ChangeState(int state, int frame) {
  initialized_ = true;
  PlayerPrefs::SetInt(PREF_STATE, state_ = state);
  PlayerPrefs::SetInt(PREF_FRAME, frame_ = frame);
  PlayerPrefs::Save();
}

void ReviewManager::Start(int wait) {
  Initialize();
  if (state_ != STATE_NONE) return;
  wait_ = wait;
  // At once means finished at once: the state does not wait for the player's answer.
  if (wait == kAtOnce) Show();
  ChangeState(wait == kAtOnce ? STATE_FINISH : STATE_START, 0);
}

bool ReviewManager::Update() {
  Initialize();
  // After Start(3) the third update changes the state, and the lines below show the form in that
  // same call.
  if (state_ == STATE_START && ++frame_ >= wait_) ChangeState(STATE_SHOW, 0);
  // The stored state stays at STATE_SHOW until the form is answered, so a run that ends before
  // that shows it again in the next.
  if (state_ != STATE_SHOW || shown_) return false;
  Show();
  return true;
}

void ReviewManager::Show() {
  SurfaceBase& view = Require(FindFirstSurface());
  const Ref<ReviewForm> form = New<ReviewForm>(view.GetGameWidth(), view.GetGameHeight());
  if (wait_ >= 0) form->FadeIn();
  shown_ = true;
  FormManagerBase::GetInstance().Push(form);
}

void ReviewManager::Reset() {
  shown_ = false;
  ChangeState(STATE_NONE, 0);
}

bool ReviewManager::IsFinish() {
  Initialize();
  return state_ == STATE_FINISH;
}

}  // namespace velmo
