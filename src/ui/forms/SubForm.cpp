/*
 * Gives the forms over the park a shared life cycle. Init picks labels and window by type and
 * resets the counters; Update runs down the wait, paces the window's opening and the park's blur,
 * and starts a pending jingle; Draw settles whether touches count. A gift or save job runs on a
 * worker and reports through `threadState_`, which is written after the results. Pop and
 * OnSteppedAside both take the blur off the park again.
 */
#include "ui/forms/SubForm.h"

#include <bit>

#include "framework/app/Canvas.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/ImageTable.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/util/Sounds.h"
#include "ui/forms/FormManager.h"
#include "ui/surfaces/GameView.h"
#include "ui/surfaces/TouchEffect.h"

namespace merrow {
namespace {

struct TypeConfig {
  int leftLabel, rightLabel, windowType;
};

// Indexed by `type_`, so the rows must stand in the order of SubForm::Type; the constructor checks
// the range.
constexpr TypeConfig configData_[SubForm::TYPE_END] = {
    {AppData::SOFT_NONE, AppData::SOFT_NONE, AppData::WINDOW_TALK},      // TYPE_TALK
    {AppData::SOFT_NONE, AppData::SOFT_MODORU, AppData::WINDOW_DIALOG},  // TYPE_DIALOG
    {AppData::SOFT_NONE, AppData::SOFT_MODORU, AppData::WINDOW_BASE},    // TYPE_EVENT
    {AppData::SOFT_NONE, AppData::SOFT_MODORU, AppData::WINDOW_BASE},    // TYPE_CONFIG
    {AppData::SOFT_NONE, AppData::SOFT_MODORU, AppData::WINDOW_BASE},    // TYPE_MANUAL
    {AppData::SOFT_NONE, AppData::SOFT_MODORU, AppData::WINDOW_DIALOG},  // TYPE_SAVE
    {AppData::SOFT_NONE, AppData::SOFT_NONE, AppData::WINDOW_NONE},      // TYPE_WAIT
    {AppData::SOFT_SAVE, AppData::SOFT_MODORU, AppData::WINDOW_FULL},    // TYPE_MENU
};

constexpr int kNoJingle = -1;
constexpr int kWindowOpenFrames = 20;

void DrawLayer(Graphics& g, Image* picture, const Sprite& layer, int x, int y, int scale) {
  g.SetFlipMode((layer.ReverseU() ? Graphics::FLIP_HORIZONTAL : 0) | (layer.ReverseV() ? Graphics::FLIP_VERTICAL : 0));
  // At scale 50 a layer 15 wide is drawn 7 wide, which is really 46 percent, so an x offset of 30
  // becomes 13 and not 15.
  const int width = layer.W() * scale / 100, height = layer.H() * scale / 100;
  // The offsets follow the rounded size, so that the layers stay joined.
  g.DrawScaledImage(picture, x + layer.X() * DivideOrZero(width * 100, layer.W()) / 100,
                    y + layer.Y() * DivideOrZero(height * 100, layer.H()) / 100, width, height, layer.U(), layer.V(),
                    layer.W(), layer.H());
  // The flip mode stays set on the Graphics, so it is put back lest later drawing come out
  // mirrored.
  g.SetFlipMode(Graphics::FLIP_NONE);
}

}  // namespace

SubForm::SubForm(int type, int x, int y) : MyFormBase(AppData::FORMID_SUB), type_(type), x_(x), y_(y) {
  CheckIndex(type, TYPE_END);
}

SubForm::~SubForm() = default;

Ref<SubForm> SubForm::MakeDialog(const String& text, const String& cmds, int defaultSelect) {
  return Cast<SubForm>(ParkHost::Current().MakeDialog(text, cmds, defaultSelect));
}

bool SubForm::Init() {
  MyFormBase::Init();
  // Static and so shared: opening any sub-form restarts the count for all of them.
  frameCounter_ = 0;
  jingle_ = kNoJingle;
  frame_ = 0;
  // -1 means not yet blurred, and lets the next UpdateBlur take the picture.
  blurFrame_ = -1;
  apdat_.windowFrame_ = 0;
  const TypeConfig& config = configData_[type_];
  SetSoftLabel(config.leftLabel, config.rightLabel);
  winType_ = config.windowType;
  winW_ = AppData::WINDOW_SIZES[winType_].width;
  winH_ = AppData::WINDOW_SIZES[winType_].height;
  return true;
}

bool SubForm::Update() {
  MyFormBase::Update();
  untilActiveHide_ = false;
  if (wait_ > 0) {
    formMan_.DrawAllForms();
    // The update that brings the count to 0 goes on with the rest: a wait of 3 skips two updates
    // and runs the third. `loopCounter_` stands still meanwhile, so the first-update work below is
    // only put off.
    if (--wait_ > 0) return true;
  }
  if (loopCounter_ == 0 && shouldResetImageAnimations) apdat_.ResetImageAnimation();
  apdat_.windowFrame_ = std::min(apdat_.windowFrame_ + 1, kWindowOpenFrames);
  UpdateBlur();

  const auto held = [&](int key) { return canvas_.CheckKeyState(key); };
  // Two or more arrows held together give no clear direction, so the buffered keys are dropped.
  if (std::ranges::count_if(std::array{Canvas::KEY_LEFT, Canvas::KEY_UP, Canvas::KEY_RIGHT, Canvas::KEY_DOWN}, held) >
      1) {
    canvas_.ClearKeyBuffer();
  }
  loopCounter_ = NextCount(loopCounter_);

  // Taking the request out of the field makes it sound once; a jingle set later waits for the next
  // update. The two sparkles are effects and go through PlaySe instead.
  const int jingle = std::exchange(jingle_, kNoJingle);
  if (jingle == Se::Sparkle || jingle == Se::Sparkle2) {
    apdat_.PlaySe(jingle);
  } else if (jingle != kNoJingle) {
    apdat_.PlayJingle(jingle);
  }
  AdvanceFingerCursors();
  apdat_.UpdateImageAnimations();
  frameCounter_ = NextCount(frameCounter_);
  return true;
}

bool SubForm::BlursThePark() const { return blur_ && apdat_.GetPriority() == AppData::PRIORITY_DRAW; }

// The park is blurred once, as the form opens, and that picture stays.
void SubForm::UpdateBlur() {
  ParkHost& host = ParkHost::Current();
  if (!blur_ || apdat_.GetPriority() != AppData::PRIORITY_DRAW) {
    host.BlurPark(false);
  } else if (blurFrame_ == -1) {
    blurFrame_ = 0;
    host.BlurPark(true);
  }
  // The first update moves the count from -1 to 0, asks for the blur, and raises it to 1 here; the
  // second reaches 2 and ends the request. From then on each update only repeats the false.
  if (blurFrame_ >= 0 && ++blurFrame_ >= 2) host.BlurPark(false);
}

void SubForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // A covered form leaves the touch regions alone, and `tookTouchesAtLastPaint_` keeps its value
  // from the last paint that was not covered.
  if (IsCovered()) return;
  g.SetOrigin(0, 0);
  DropTouchesWhileSuspended();
}

// A full window in front hides any form, and a base window hides another base window. A full
// window is also hidden when the top form's type comes after TYPE_EVENT, that is config, manual,
// save, wait or menu, so the order of the enum matters here.
bool SubForm::IsCovered() const {
  const auto liesBelow = [&](int windowType) {
    return formMan_.ExistsFormInFront(*this, [&](FormBase& form) {
      const auto* above = dynamic_cast<SubForm*>(&form);
      return above && above->winType_ == windowType;
    });
  };
  if (liesBelow(AppData::WINDOW_FULL) || (winType_ == AppData::WINDOW_BASE && liesBelow(winType_))) return true;
  const Ref<SubForm> top = As<SubForm>(formMan_.GetTopForm());
  return winType_ == AppData::WINDOW_FULL && top && top.Get() != this && top->type_ > TYPE_EVENT;
}

// The suspensions are counted on the clock that paces the frames, not on the wall clock, which the player can wind.
bool SubForm::IsTouchSuspended() const {
  const int64_t now = JSystem::UptimeMillis();
  // A start of 0 means no suspension. With a start of 1000 and a length of 500, touches are
  // refused up to 1499 and taken again from 1500.
  const auto within = [&](int64_t start, int64_t length) { return start != 0 && now - start < length; };
  return within(touchInvalidTime_, kTouchGuardMillis) || within(touchInvalidTime2_, touchInvalidLength_);
}

// Regions that a screen still opening registers keep a press from what lies under it, but it does not read that press
// yet: until it does, it has not taken presses.
void SubForm::DropTouchesWhileSuspended() {
  // Asked once, so that the flag and the clearing below agree even if the guard runs out between
  // them.
  const bool isSuspended = IsTouchSuspended();
  tookTouchesAtLastPaint_ = !isSuspended && ReadsPresses();
  if (isSuspended) view_.ClearTouchComponent();
}

// A redeemed gift is spent at the service before its reply comes, so a form that closes while its job runs, as when
// the game quits, lets the job run on and take the reply in rather than lose it; the game waits for it before it
// quits. A save job saves through the main thread's queue, which the frames serve.
bool SubForm::Finish() {
  job_.RunOnAfterClosing();
  // The field is emptied before Dispose, so a second Finish finds nothing left to dispose.
  if (offscreen_) std::exchange(offscreen_, nullptr)->Dispose();
  if (resTitle_) std::exchange(resTitle_, nullptr)->Dispose();
  return true;
}

bool SubForm::Pop() {
  ShowParkClear();
  return MyFormBase::Pop();
}

void SubForm::OnSteppedAside() {
  ShowParkClear();
  // Undoes the first blur's mark, so that the next update after its return blurs the park as it
  // looks then.
  blurFrame_ = -1;
  touchInvalidTime_ = 0;
  tookTouchesAtLastPaint_ = false;
  isOpenedUnasked_ = true;
}

void SubForm::ShowParkClear() {
  ParkHost::Current().BlurPark(false);
  ParkHost::Current().RedrawStaticMap();
}

bool SubForm::OnTouchEvent(TouchEvent& e) {
  constexpr int kRingRadius = 30;
  if (e.type == TouchEvent::TYPE_CLICK) {
    // The effect is placed by its top left corner: a click at (100, 80) puts it at (70, 50), which
    // centres the ring on the click.
    view_.AddEffect(TouchEffect::ID_BUTTON, e.x - kRingRadius, e.y - kRingRadius, GameView::TEX_TOUCH,
                    e.component.Get());
  }
  // Only the camera's region answers false. The component is read for every event type, so an
  // event must carry one.
  return e.component->id != GameView::ID_CAMERA;
}

// The getter and the setter share this one mapping, so a value is read back from the field it was
// written to. Null sends the type on to MyFormBase.
int* SubForm::TouchValueField(int type) {
  switch (GameView::TypeOf(type)) {
    case GameView::VALUE_SELECT:
      return &select_;
    case GameView::VALUE_SELECT2:
      return &select2_;
    case GameView::VALUE_SELECT3:
      return &select3_;
    case GameView::VALUE_SCROLL:
      return &scrollValue_;
    case GameView::VALUE_PAGE:
      return &page_;
    case GameView::VALUE_FOCUS:
      return &focus_;
    case GameView::VALUE_1:
      return &value1_;
    default:
      return nullptr;
  }
}

int SubForm::GetTouchValue(int type, int index) {
  const int* field = TouchValueField(type);
  return field ? *field : MyFormBase::GetTouchValue(type, index);
}

void SubForm::SetTouchValue(int type, int value) {
  if (int* field = TouchValueField(type)) {
    *field = value;
  } else {
    MyFormBase::SetTouchValue(type, value);
  }
}

void SubForm::ThreadStart(ThreadType type) {
  error_ = nullptr;
  // Set before the job starts; set afterwards, it could overwrite the outcome of a job that ended
  // quickly.
  threadState_ = THSTATE_RUN;
  threadFrame_ = 0;
  job_.Start(this, [this, type] { Run(type); });
}

// Runs on the worker. `gift_` and `error_` are plain fields, so they are written before the atomic
// state: a reader that sees the state leave THSTATE_RUN also sees them whole. An Exception ends as
// THSTATE_FAILURE with its text.
void SubForm::Run(ThreadType type) {
  try {
    if (type == THTYPE_GIFT) gift_ = VelmoService::GetInstance().ConnectGift(password_);
    if (type == THTYPE_SAVE) apdat_.SaveGame(false, true);
    threadState_ = THSTATE_SUCCESS;
  } catch (const Exception& error) {
    error_ = error.ToString();
    threadState_ = THSTATE_FAILURE;
  }
}

void SubForm::DrawHuman(Graphics& g, int x, int y, int sebId, int direction, int frame, const Array<int>& imgIds,
                        int scale) {
  Seb& sheet = *Res::GetResManager(Pack::CHARA)->seb[sebId + direction];
  // Each direction has its own sheet. The frame wraps round, so a caller may pass a running
  // counter: in a sheet of 4 frames, 9 shows frame 1.
  const List<Sprite> layers = sheet.GetSprites(Remainder(frame, sheet.GetMaxFrame()));
  const List<int> packs = ImageTable::GetResIds(sebId, static_cast<Direction>(direction));
  // Layer, pack and picture belong together by index, so the shortest list sets the end. A
  // negative pack or picture leaves out just that layer.
  for (int i = 0; i < std::min({layers.Count(), packs.Count(), imgIds.Length()}); ++i) {
    if (packs[i] < 0 || imgIds[i] < 0 || layers[i].Kind() == Sprite::TEXID_NONE) continue;
    DrawLayer(g, AppData::GetResourceManager(packs[i])->GetImage(imgIds[i]), layers[i], x, y, scale);
  }
}

void SubForm::DrawHuman(Graphics& g, const PointF& position, int sebId, int direction, int frame,
                        const Array<int>& imgIds, int scale) {
  // H lifts the figure up the screen: with Y 100 and H 20 it is drawn at 80.
  DrawHuman(g, ToInt(position.X), ToInt(position.Y - position.H), sebId, direction, frame, imgIds, scale);
}

}  // namespace merrow
