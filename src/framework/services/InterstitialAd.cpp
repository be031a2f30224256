/*
 * Loads and shows an advertisement on a worker thread that blocks by polling the plug-in's state,
 * and draws what the player sees meanwhile from the paint calls. The two sides meet only in the
 * static atomic flags and the countdown's start time, which the worker sets and DrawLoading reads.
 * Those flags belong to the class, not to one object. Show uses up the advertisement, so Load must
 * come before each Show.
 */
#include "framework/services/InterstitialAd.h"

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/app/LogicalPixels.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceBase.h"
#include "framework/base/DateTime.h"
#include "framework/base/JSystem.h"
#include "framework/data/Point.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

constexpr int kPollMillis = 10;
constexpr int kLoadTimeoutMillis = 20'000;
constexpr int kGround = Graphics::GetColorOfRGB(0, 0, 0, 128);

int64_t Now() { return JSystem::CurrentTimeMillis(); }

// In the lower right corner of the game view, running off its edge.
void DrawCountDown(Graphics& g, int64_t begin) {
  constexpr int kHeight = 17;
  constexpr int kPadding = 20;
  constexpr int kOverhang = 10;
  constexpr int kLift = 5;
  constexpr Point kTextInset{5, 4};
  // The whole seconds left, and one more, so that the last second shows 1.
  constexpr int64_t kSecond = DateTime::kMillisPerSecond;
  // At 500 ms this is 3500 / 1000, shown as 3; at 2500 ms it is 1500 / 1000, shown as 1. The lower
  // bound keeps a late frame from showing a negative number.
  const int64_t seconds =
      std::max<int64_t>(0, (begin + InterstitialAd::COUNTDOWN_MILISECOND + kSecond - Now()) / kSecond);
  const String text = Language::LT(u"広告まで <0>秒", seconds);
  const SurfaceBase* view = FindFirstSurface();
  const int width = g.StringWidth(text) + kPadding;
  const float x = ToLogical(Window::Current().Width()) - width + kOverhang;
  const float y = ToLogical(view ? view->GetY() + view->GetHeight() : Window::Current().Height()) - kHeight - kLift;
  g.FillRect(x, y, width, kHeight, kGround);
  g.DrawRect(x, y, width, kHeight, Graphics::WHITE);
  g.DrawString(text, x + kTextInset.X, y + kTextInset.Y, Graphics::kTopLeft, Graphics::WHITE);
}

void DrawLoadingNote(Graphics& g) {
  // Up to three dots follow the note, one more every so often.
  constexpr int kDotMillis = 200, kDotSteps = 4;
  constexpr int kMarginX = 12;
  constexpr int kMarginY = 2;
  const String text = Language::LT(u"広告読み込み中");
  // Measured with all three dots, so that the box keeps its width and place while the dots come
  // and go.
  const int width = g.StringWidth(text + u"...");
  const int height = g.font_->GetHeight();
  const float x = ToLogical(Window::Current().Width()) / 2 - width / 2;
  const float y = ToLogical(Window::Current().Height()) / 2 - height / 2;
  g.FillRect(x - kMarginX, y - kMarginY, width + 2 * kMarginX, height + 2 * kMarginY, kGround);
  g.DrawRect(x - kMarginX - 1, y - kMarginY - 1, width + 2 * kMarginX + 2, height + 2 * kMarginY + 2, Graphics::WHITE);
  g.DrawString(text + String(u'.', static_cast<int>(Now() / kDotMillis % kDotSteps)), x, y, Graphics::kTopLeft,
               Graphics::WHITE);
}

}  // namespace

bool InterstitialAd::Load() {
  if (adUnitId_.IsNull()) throw ArgumentException(u"広告IDが未設定");
  showLoading_ = true;
  // Hides the note on every way out, also when the plug-in call throws.
  const ScopeGuard hideNote(DisableShowLoading);
  object_ = AdMobPlugin::LoadInterstitialAd(adUnitId_);
  WaitWhileLoading();
  // Tells only that there is an object. A load that outlasts the wait keeps its object, and Show
  // then waits for it once more.
  return object_ != nullptr;
}

void InterstitialAd::WaitWhileLoading() const {
  const int64_t begin = Now();
  while (GetState() == State::Load && Now() - begin <= kLoadTimeoutMillis) JThread::Sleep(kPollMillis);
}

void InterstitialAd::Show() {
  // Runs on every return and on an exception, so no object is shown twice.
  const ScopeGuard dispose([this] { Dispose(); });
  showLoading_ = GetState() == State::Load;
  WaitWhileLoading();
  showLoading_ = false;
  if (!object_) return;

  if (isEnabledCountDown_) {
    // The start is set before the flag, so that a frame that sees the flag counts from this start
    // and not from an earlier one.
    showCountBegin_ = Now();
    showCountDown_ = true;
    JThread::Sleep(COUNTDOWN_MILISECOND);
    showCountDown_ = false;
  }
  AdMobPlugin::ShowInterstitialAd(object_);
  while (GetState() == State::Show) JThread::Sleep(kPollMillis);
}

void InterstitialAd::Dispose() {
  // The flags are shared, so this also takes away the note or countdown of another object.
  showLoading_ = showCountDown_ = false;
  object_ = nullptr;
}

bool InterstitialAd::IsLoaded() const {
  const State state = GetState();
  return state == State::Loaded || state == State::Show;
}

void InterstitialAd::DrawLoading(Graphics& g) {
  constexpr int kCountDownFontSize = 9;
  constexpr int kNoteFontSize = 10;
  // The countdown goes before the note when both flags are set.
  const bool countingDown = isEnabledCountDown_ && showCountDown_;
  if (!countingDown && !showLoading_) return;
  g.Scale(IApplication::GetScaleRatio());
  g.PushFont(countingDown ? kCountDownFontSize : kNoteFontSize);
  Survive("InterstitialAd::DrawLoading",
          [&] { countingDown ? DrawCountDown(g, showCountBegin_) : DrawLoadingNote(g); });
  g.PopFont();
}

}  // namespace velmo
