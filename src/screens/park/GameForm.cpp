#include "screens/park/GameForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JSystem.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/ParkStepper.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/MenuData.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/World.h"
#include "platform/Input.h"
#include "screens/feed/SubFormReviewBarSub.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/hud/SubFormHeadLineSub.h"
#include "screens/hud/SubFormSeasonEffectSub.h"
#include "screens/hud/SubFormSkyBgSub.h"
#include "screens/hud/SubFormStatusBarSub.h"
#include "screens/hud/SubFormTimeBarSub.h"
#include "screens/park/GameState.h"
#include "screens/park/PhoneButton.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/UIFormManager.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

GameForm* GameForm::TryGetInstance() {
  const AppData* apdat = AppData::Instance();
  return apdat ? dynamic_cast<GameForm*>(apdat->frmGame_.Get()) : nullptr;
}

GameForm::GameForm() : MyFormBase(AppData::FORMID_GAME) {}

GameForm::~GameForm() = default;

World& GameForm::GetWorld() const { return *world_; }

bool GameForm::IsShowing(const World* world) const { return world && world_ == world; }

String GameForm::ToString() const { return Concat(u"GameForm: ", state_, u", ", Ordinal(errFunc_), u", 0"); }

bool GameForm::Init() {
  MyFormBase::Init();
  // Nothing of an earlier park may run on in this one.
  UIFormManager::Dispose();
  subscriptions_.Clear();
  currentState_ = nullptr;
  state_ = STATE_MAIN;
  enableTouchEvent_ = true;
  delayForms_.Clear();
  passedTap_.reset();

  world_ = apdat_.world_;
  stepper_ = std::make_unique<ParkStepper>();
  stepper_->Start();
  subscriptions_.Add(world_->GetCamera().OnTouchCameraEvent.Subscribe(
      [this](int type, int v, TouchEvent& e) { OnTouchCamera(type, v, e); }));
  ChangeState(STATE_MAIN);

  IApplication::SetOrientation(S::Int(SYSSAVEI_SCREEN_ORIENTATION));
  SetTouchValue(GameView::VALUE_QUALITY, GetTouchValue(GameView::VALUE_QUALITY, 0));
  InitOffscreen();
  S::Long(SYSSAVEL_BEGIN_TIME_MILLIS) = AppData::GetTimeMillis();

  OpenOverlays();
  controls_ = {New<PhoneButton>()};
  RefreshBadges();
  AddEvents();
  PlayBgm();

  SetJoystickYKeycode(KeyCode::None);
  canvas_.RegistBackSoftLabel(LT(u"次へ"));
  IApplication::SetScreenLimit(false);
  return true;
}

bool GameForm::Finish() {
  MyFormBase::Finish();
  FormManager::GetInstance().DropHeldScreens();
  if (offscreen_) std::exchange(offscreen_, nullptr)->Dispose();
  return true;
}

void GameForm::OpenOverlays() {
  UIFormManager::AddBackForm<SubFormSkyBgSub>();
  UIFormManager::AddFrontForm<SubFormSeasonEffectSub>();
  UIFormManager::AddFrontForm<SubFormTimeBarSub>();
  UIFormManager::AddFrontForm<SubFormStatusBarSub>();
  UIFormManager::AddFrontForm<SubFormReviewBarSub>();
  UIFormManager::AddFrontForm<SubFormHeadLineSub>();
  UpdateTimeBarImg(apdat_.GetSeason());
}

void GameForm::UpdateTimeBarImg(int season) {
  if (const auto timeBar = UIFormManager::SearchFrontForm<SubFormTimeBarSub>()) timeBar->GotoTimeLineFrame(season);
}

// What the park itself does about these events is in ParkStepper, which hears of them first.
void GameForm::AddEvents() {
  subscriptions_.Add(EventManager::Add<WorkerCalledEvent>([this] { ChangeState(STATE_DEVELOP); }));
  subscriptions_.Add(EventManager::Add<DevelopCompletedEvent>([this] { UpdatePhone(); }));
  subscriptions_.Add(EventManager::Add<MenuReleasedEvent>([this](const MenuReleasedEvent& ev) {
    if (ev.MenuDataId == MenuData::ID_PHONE) UpdatePhone();
  }));
  subscriptions_.Add(
      EventManager::Add<SeasonChangedEvent>([this](const SeasonChangedEvent& ev) { UpdateTimeBarImg(ev.Season); }));
  subscriptions_.Add(EventManager::Add<SpecialRankedUpEvent>([this](const SpecialRankedUpEvent& ev) {
    if (ev.Type == SpecialPowerType::Lighting) Refresh();
  }));
}

void GameForm::PlayBgm() {
  if (S::Int(SAVEI_IS_FEVER_BY_PROMOTION) == AppData::YES) return apdat_.PlayBgm(Bgm::Title);
  apdat_.PlayBgm(world_->GetSystem<SeasonEventSystem>().IsBeingHeld() ? Bgm::MainA : Bgm::ShortB);
}

bool GameForm::IsPlaying() const { return state_ == STATE_MAIN && apdat_.IsTopFormGame(); }

bool GameForm::Update() {
  MyFormBase::Update();
  apdat_.WindowChangeCamera();
  const ScopeGuard finish([this] {
    if (std::exchange(apdat_.requestUpdateMenuStates_, false)) UpdateMenuStates();
    errFunc_ = Phase::None;
  });
  UpdateFrame();
  return true;
}

void GameForm::UpdateFrame() {
  MapPadButtons();
  PlayBgm();
  result_ = 0;
  GivePassedTap();
  for (const Ref<FormBase>& form : std::exchange(delayForms_, {})) Push(form);
  if (apdat_.TakeAutoSaveFailure()) SubFormDialogSub::ShowSaveFailure(apdat_.TakeAutoSaveWriteFailure());
  SubFormDialogSub::ShowFileTroubles();
  OnActiveForm();

  const int steps = StepsPerFrame();
  errFunc_ = Phase::Update;
  UIFormManager::Update();
  if (IsPlaying()) {
    for (const Ref<Control>& control : controls_) control->Update();
  }
  currentState_->Update();
  // A screen that the park has opened and that waits for the hand holds the park as it will once it is up, and a look
  // that was put off for the hand holds it as the look would, while the park stands where the look begins again.
  FormManager& forms = FormManager::GetInstance();
  const Camera& camera = world_->GetCamera();
  const bool isHeld = forms.HoldsScreensBack() || camera.CanResumeMove();
  const bool wasLooking = camera.IsMoving();
  for (int frameCount = 0; frameCount < steps && IsTopForm() && !isHeld; ++frameCount) {
    if (!_update(frameCount)) break;
  }
  // The glide that brings a picked cell to the middle is the click's own doing, and the screens wait for it to end:
  // left standing half-way while they wait, it would go on only once they had been read and closed, as if the click
  // that closed the last of them had picked the cell.
  if (isHeld && IsTopForm() && !camera.CanResumeMove() && !camera.IsMoving()) world_->GetCamera().UpdateGlide();
  // One that began under a press, or before the press's release has reached the buttons, is put off before it shows.
  if (!wasLooking && camera.IsMoving()) forms.LookBegan();
}

void GameForm::PassOnTap(float x, float y) { passedTap_ = PassedTap{x, y, FormManager::GetInstance().LoopCounter()}; }

// The click comes again from the pointer, as a press and a release where it was, so that it goes the whole way that
// a click goes, when a button of the park lies there. The bare map is left alone: the click that closed the notice
// was spent on it, and must not also pick or lay what lies under it. It is given only in the first few frames after
// the notice closed; later it would come as a surprise.
void GameForm::GivePassedTap() {
  constexpr int kFramesToReach = 3;
  if (!passedTap_) return;
  const int since = FormManager::GetInstance().LoopCounter() - passedTap_->passedAt;
  if (since < 0 || since > kFramesToReach) return passedTap_.reset();
  if (!passedTap_->isDrawn) return;
  const PassedTap tap = *std::exchange(passedTap_, std::nullopt);
  SurfaceManagerBase* surfaces = canvas_.GetSurfaceManager();
  if (!surfaces || !surfaces->AnyComponentAt(ToInt(tap.x), ToInt(tap.y), GameView::IsButton)) return;
  Input& input = Input::Current();
  input.Queue(MouseMoveInput{tap.x, tap.y});
  input.Queue(ButtonInput{KeyCode::MouseLeft, true});
  input.Queue(ButtonInput{KeyCode::MouseLeft, false});
}

// While a promotion can be started, the review bar has the X button.
void GameForm::MapPadButtons() {
  const bool isTaken = IsPlaying() && world_->GetSystem<AreaSystem>().CanStartPromotionalFever();
  SetJoystickXKeycode(isTaken ? KeyCode::None : KeyCode::M);
}

int GameForm::StepsPerFrame() const {
  constexpr int kFastForward = 5, kFasterForward = 10;
  const int speed = S::Int(SYSSAVEI_GAME_SPEED) == 1 ? 2 : 1;
  if (!Config::DEBUG) return speed;
  if (canvas_.CheckKeyState(Canvas::KEY_4) || canvas_.CheckKeyState(Canvas::KEY_6)) return speed * kFastForward;
  return canvas_.CheckKeyState(Canvas::KEY_9) ? speed * kFasterForward : speed;
}

bool GameForm::_update(int frameCount) {
  if (dialog_) return true;
  if (state_ == STATE_BUILD) CountBuildSteps();
  return ParkStepper::Step(frameCount);
}

// The building guide opens once the build state has run for a while, but not while the player is placing. A press
// under way at that step, on the marker or dragging the selection, is let go first and does its job: a talk that
// opened under it would take it, and the press would choose nothing, or drop the dragged cells. A pointer that rests
// on one of the build's buttons is the hand about to press it while it reads: a talk that came up under it would take
// the click that follows. The step is held while either lasts, and for the frame in which the
// press is let go, whose release reaches the park's buttons only after this update; a rest is waited for only up to
// kLongestRestOnAButtonMillis after the guide came due, so that a pointer left on a button does not keep it away.
void GameForm::CountBuildSteps() {
  // The park runs its steps again on top, the guide gone.
  if (frame_ > kStepsBeforeBuildingGuide) isBuildingGuideOver_ = false;
  if (frame_ == kStepsBeforeBuildingGuide && IsBuildingGuideHeldByTheHand()) return;
  if (frame_++ != kStepsBeforeBuildingGuide) return;
  isBuildingGuideOver_ = apdat_.ExecEvent(EventData::ID_TUTORIAL_BUILD) != nullptr;
}

// The guide tells how Confirm chooses a path's start, and comes a couple of seconds into the build, over a park that
// stays as it was. A person who saw Confirm beside the marker before the guide came, and clicked it after, would only
// read the guide on: the click would be lost to it, and the start not chosen. So a build whose guide is still to speak
// shows Confirm only once the guide has come and gone, and the park is on top again; a press on the map, or a key,
// does its job before it as ever.
bool GameForm::IsBuildingGuideToCome() const {
  if (state_ != STATE_BUILD) return false;
  if (frame_ > kStepsBeforeBuildingGuide) return isBuildingGuideOver_ && !IsTopForm();
  const EventData* guide = Data::Event.Find(EventData::ID_TUTORIAL_BUILD);
  return guide && !guide->IsSpent() && !guide->mute && !guide->execScript.IsNullOrEmpty();
}

bool GameForm::IsBuildingGuideHeldByTheHand() {
  const int64_t now = JSystem::UptimeMillis();
  if (!buildingGuideDueAt_) buildingGuideDueAt_ = now;
  if (FormManager::IsHandPressing()) return true;
  return FormManager::IsHandOnAButton() && now - *buildingGuideDueAt_ < FormManager::kLongestRestOnAButtonMillis;
}

void GameForm::OnActiveForm() {
  const bool isActive = IsActive();
  if (isActive && !oldActive_) RefreshBadges();
  oldActive_ = isActive;
}

}  // namespace merrow
