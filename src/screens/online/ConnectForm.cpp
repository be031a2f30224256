#include "screens/online/ConnectForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/KeyConstants.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/util/Lib.h"
#include "screens/online/ConnectFormLayout.h"

namespace merrow {
namespace {

constexpr int kConnectingFrames = 40;  // "通信中" turns to "読込中" after these.
// A dot is added every kFramesPerDot frames, from one up to three, and then none.
constexpr int kFramesPerDot = 4, kDotSteps = 4;

Ref<ConnectForm> shared;

}  // namespace

ConnectForm::ConnectForm() : MyFormBase(FORMID_CONNECT) {}
ConnectForm::~ConnectForm() = default;

Ref<ConnectForm> ConnectForm::MakeConnectForm(DelegateFunction func, int hintFlag, int dispType, bool, OnPopMethod onPop,
                                              int hintId) {
  auto form = New<ConnectForm>();
  form->func_ = std::move(func);
  form->OnPop = std::move(onPop);
  dispType_ = dispType;
  hintFlag_ = hintFlag;
  hintId_ = hintId;
  return form;
}

void ConnectForm::LoadResource() {
  if (!AppData::GetResourceManager(R::Res::CONNECT)) AppData::GetInstance().LoadResource(R::Res::CONNECT);
}

bool ConnectForm::Init() {
  MyFormBase::Init();
  LoadResource();
  frame_ = 0;
  close_ = false;
  hintChangedCount = 0;
  SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  layout_ = New<ConnectFormLayout>();
  if (func_) worker_.Start(this, [this] { Run(); }, JThread::MAX_PRIORITY);
  SetUp();
  return true;
}

void ConnectForm::SetUp() {
  frame_ = 0;
  close_ = false;
  randValue_ = Lib::Random();
  if (hintId_ == kNoHint) rate_ = kNoRate;
}

// The worker holds the form, so the form outlives it. The pop, with the caller's callback, runs on the main thread, and
// only for a panel still on the stack: the close request is shared, and would close a later panel.
void ConnectForm::Run() {
  try {
    func_();
  } catch (const std::exception& error) {
    if (Config::DEBUG) Log::Error(u"ConnectForm", error);
  }
  IApplication::RunOnUiThread([this] {
    if (!CheckUsable()) return;
    close_ = true;
    Pop();
  });
}

bool ConnectForm::Update() {
  MyFormBase::Update();
  frame_ = NextCount(frame_);
  if (dispType_ == DISP_TYPE_DEBUG && Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) close_ = true;
  if (close_) return Pop();
  JThread::Yield();
  return true;
}

// What the panel shows is ConnectFormLayout's.
void ConnectForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  g.SetOrigin((GetGameWidth() - kWidth) / 2, (GetGameHeight() - kHeight) / 2);
  const ScopeGuard restore([&] { g.SetOrigin(0, 0); });
  if (layout_) layout_->Draw(g);
}

String ConnectForm::StatusWord() {
  switch (dispType_) {
    case DISP_TYPE_CONNECT:
      return frame_ < kConnectingFrames ? u"通信中" : u"読込中";
    case DISP_TYPE_GET_TIME:
      return u"時刻取得中";
    case DISP_TYPE_LOAD_RESOURCE:
      return u"読込中 (1 / 2) ";
    case DISP_TYPE_ATLAS:
      return u"読込中 (2 / 2) ";
    case DISP_TYPE_MAP:
      return u"まもなく到着します";
    default:
      return u"読込中";
  }
}

String ConnectForm::StatusText() {
  String text = LT(StatusWord());
  if (rate_ != kNoRate) text = Concat(text, rate_.load(), u"%");
  const int dots = (frame_ + kFramesPerDot) / kFramesPerDot % kDotSteps;
  return Concat(text, String(u"...").Substring(0, dots));
}

void ConnectForm::DrawConnect(Graphics& g, int type, int rate, int flag) {
  try {
    if (!shared) {
      shared = New<ConnectForm>();
      hintFlag_ = flag;
      shared->Init();
    }
    rate_ = rate;
    dispType_ = type;
    shared->Draw(g);
    shared->Update();
  } catch (const std::exception&) {
    // A host form goes on drawing without the panel.
  }
  rate_ = kNoRate;
}

void ConnectForm::Reset() {
  shared = nullptr;
  step_ = 0;
}

}  // namespace merrow
