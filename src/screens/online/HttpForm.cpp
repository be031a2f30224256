/*
 * Runs a connect function on a worker and passes its outcome to the main thread through an atomic
 * state. Init prepares the record and starts the worker, Run fills the record and then sets the
 * state, and Update sees the change, closes the form and reports. Until Update has taken the
 * outcome, Draw shows the indicator.
 */
#include "screens/online/HttpForm.h"

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/Http.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr float kSpinnerScale = 0.5f;
constexpr int kDegreesPerTurn = 30;  // Every second frame.
constexpr int kFontSize = 10;
constexpr int kTextLeft = 7, kTextRaise = 42;

}  // namespace

// An empty value stored under the key looks the same as a missing key; HasKey tells them apart.
std::any HttpForm::ResultData::Get(const String& key) const {
  const auto found = data_.find(key);
  return found == data_.end() ? std::any() : found->second;
}

HttpForm::HttpForm(HttpMethod connectMethod, HttpMethod resultMethod)
    : MyFormBase(FORMID_HTTP), connectMethod_(std::move(connectMethod)), resultMethod_(std::move(resultMethod)) {}

// The running state and a fresh record must be in place before the worker starts, or a quick
// worker's outcome could be overwritten.
bool HttpForm::Init() {
  MyFormBase::Init();
  threadState_ = THSTATE_RUN;
  resultData_ = New<ResultData>();
  threadRunning_ = true;
  // A form closed meanwhile lets its worker end on its own: the result function runs only on a form that took the
  // outcome, never over the screens that replaced it.
  worker_.Start(this, [this] { Run(); });
  SetSoftLabel(0, 0);
  return true;
}

// The state is written last, once the record is complete.
void HttpForm::Run() {
  try {
    if (connectMethod_) connectMethod_(*this, *resultData_);
    resultData_->Succeed = true;
    threadRunning_ = false;
    threadState_ = THSTATE_SUCCESS;
  } catch (const std::exception& error) {
    Log::Info(error);
    resultData_->Error = Http::PopErrorText();
    // Kept so that the result function can rethrow the original exception on its own thread.
    resultData_->Exception = std::current_exception();
    resultData_->Succeed = false;
    threadRunning_ = false;
    threadState_ = THSTATE_FAILURE;
  }
}

// Resetting the state first makes each outcome count once. On failure the result function runs
// only with ProcessError off; otherwise a dialog shows the error, or a general message when there
// is no text.
bool HttpForm::Update() {
  MyFormBase::Update();
  const int state = threadState_;
  if (state == THSTATE_SUCCESS) {
    threadState_ = THSTATE_NONE;
    Pop();
    if (resultMethod_) resultMethod_(*this, *resultData_);
  } else if (state == THSTATE_FAILURE) {
    threadState_ = THSTATE_NONE;
    if (Config::PRINT) Log::Info(resultData_->Error);
    Pop();
    if (ProcessError) {
      Push(SubForm::MakeDialog(resultData_->Error.IsNullOrEmpty() ? LT(u"エラーが発生しました") : resultData_->Error));
    } else if (resultMethod_) {
      resultMethod_(*this, *resultData_);
    }
  }
  return true;
}

void HttpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (threadState_ != THSTATE_NONE) DrawConnect(g);
}

// The dots change every 4 frames and repeat every 16: frames 0 to 3 have none, and frame 13 gives
// 13 / 4 = 3.
String HttpForm::IndicatorText(int frame) {
  return Concat(u"Transmission", String(u"...").Substring(0, (frame / 4) % 4));
}

void HttpForm::DrawConnect(Graphics& g) {
  try {
    g.PushOrigin(0, 0);
    const ScopeGuard popOrigin([&] { g.PopOrigin(); });
    GameView& view = GameView::GetInstance();
    const int cx = view.GetGameWidth() / 2, cy = view.GetGameHeight() / 2;
    const int frame = IApplication::TotalFrames();
    {
      g.PushMatrix(Matrix::ScaleTemporary(kSpinnerScale, kSpinnerScale));
      const ScopeGuard popScale([&] { g.PopMatrix(); });
      Velmolib::ConnectingBg().Draw(g, cx, cy);
      // Pushed after the background is drawn, so only the animation turns. Frame 5 gives 2 * 30 =
      // 60 degrees, and a full turn takes 24 frames.
      g.PushMatrix(Matrix::RotateTemporary(static_cast<float>(frame / 2 * kDegreesPerTurn)));
      const ScopeGuard popTurn([&] { g.PopMatrix(); });
      Velmolib::ConnectingAnim().Draw(g, cx, cy);
    }
    g.PushFont(kFontSize);
    const ScopeGuard popFont([&] { g.PopFont(); });
    // Measured without the dots, so the text keeps its left edge as they come and go.
    const int width = g.StringWidth(u"Transmission");
    g.SetColor(Graphics::GetColorOfRGB(255, 255, 255));
    g.DrawString(IndicatorText(frame), cx - width / 2 - kTextLeft, cy - kTextRaise);
  } catch (const std::exception&) {
    // The indicator is only decoration.
  }
}

}  // namespace merrow
