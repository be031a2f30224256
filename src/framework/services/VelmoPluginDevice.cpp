#include <algorithm>
#include <atomic>
#include <mutex>

#include "framework/app/FormManagerBase.h"
#include "framework/base/EngineUtil.h"
#include "framework/base/JInteger.h"
#include "framework/base/JSystem.h"
#include "framework/services/AdMobView.h"
#include "framework/services/Bridge.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/FepPanel.h"

namespace velmo {
namespace {

using namespace bridge;

// An answer that is asked for once, and can then be read on any thread without waiting for the main one.
template <class T>
class Remembered {
 public:
  template <class Question>
  T Get(Question ask) {
    if (const std::optional<T> known = Peek()) return *known;
    // Stored on the main thread, so that an answer cannot overtake the Set that was meant to drop it.
    return IApplication::RunOnUiThread([&] {
      const T answer = ask();
      Set(answer);
      return answer;
    });
  }

  std::optional<T> Peek() {
    const std::lock_guard lock(mutex_);
    return value_;
  }

  void Set(std::optional<T> value) {
    const std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }

 private:
  std::mutex mutex_;
  std::optional<T> value_;
};

// The last scale ratio, with everything that it depends on.
struct ScaleRatio {
  struct Question {
    int width, height, appWidth, appHeight, frame;
    bool operator==(const Question&) const = default;
  };

  Question question;
  float ratio;
  float base;  // The size along the main axis that would give 100.
};

Remembered<int> sdk_, systemBarHeight_, statusBarPosition_, appWidth_, appHeight_;
Remembered<bool> isTablet_;
Remembered<String> release_, packageName_;
Remembered<ScaleRatio> scaleRatio_;
// Main thread only.
PixelSize lastCanvasSize_;
// What the game believes. The window stays as the player has it.
std::atomic<bool> fullscreen_ = false;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

PixelSize ScreenSize() {
  return IApplication::RunOnUiThread([] { return Window::Current().ScreenSize(); });
}

PixelSize CanvasSize() {
  return IApplication::RunOnUiThread([] {
    if (!FepPanel::Current()) lastCanvasSize_ = Window::Current().ScreenSize();
    return lastCanvasSize_;
  });
}

// Later systems keep the application clear of the bar by themselves.
bool HasOverlappingStatusBar() {
  constexpr int kLastSdkWithOverlap = 25;
  return OnAndroid() && VelmoPlugin::GetSDK() <= kLastSdkWithOverlap;
}

float MeasureScaleRatio(const ScaleRatio::Question& q) {
  if (!OnAndroid()) {
    return std::min(static_cast<float>(q.appWidth * 100) / static_cast<float>(q.width),
                    static_cast<float>(q.appHeight * 100) / static_cast<float>(q.height));
  }
  return Call([&](Plugin& plugin) {
    const int banner = Config::ADMOB_ENABLE ? AdMobView::GetAdHeight() : 0;
    return plugin.GetScaleRatio(q.width, q.height, 0, -banner) * IApplication::GetResolutionScaleRatio() / 100;
  });
}

}  // namespace

void VelmoPlugin::ForgetDevice() {
  for (Remembered<int>* number : {&sdk_, &systemBarHeight_, &statusBarPosition_}) number->Set({});
  isTablet_.Set({});
  release_.Set({});
  packageName_.Set({});
  scaleRatio_.Set({});
  ResetResolution();
  fullscreen_ = Config::FULLSCREEN;
}

// --- The device

int VelmoPlugin::GetSDK() {
  constexpr int kEditorSdk = 21;
  return sdk_.Get([] { return Ask(kEditorSdk, std::mem_fn(&Plugin::GetSdk)); });
}

String VelmoPlugin::GetRelease() {
  return release_.Get([] { return String::FromUtf8(Ask<std::string>("5.0", std::mem_fn(&Plugin::GetRelease))); });
}

String VelmoPlugin::GetReleaseNumber() {
  StringBuilder number;
  for (const String release = GetRelease(); const char16_t c : release) {
    if (IsDigit(c) || c == u'.') number.Append(c);
  }
  return number.Length() > 0 ? number.ToString() : u"7.0";
}

int VelmoPlugin::GetEngineVersion() {
  static const int engineVersion_ = [] {
    const String digits = EngineUtil::kEngineVersion.Replace(u".", u"");
    return JInteger::ParseInt(
        digits.Substring(0, static_cast<int>(std::ranges::find_if_not(digits, IsDigit) - digits.begin())));
  }();
  return engineVersion_;
}

String VelmoPlugin::GetModel() {
  return String::FromUtf8(
      Ask<std::string>(Config::ENGINE_EDITOR ? "Editor" : "Android", std::mem_fn(&Plugin::GetModel)));
}

String VelmoPlugin::GetPackageName() {
  // The editor builds the same package.
  return packageName_.Get([] {
    return String::FromUtf8(OnAndroid() || Config::ENGINE_EDITOR ? Call(std::mem_fn(&Plugin::GetPackageName)) : "");
  });
}

bool VelmoPlugin::IsTablet() {
  return isTablet_.Get([] { return Ask(false, std::mem_fn(&Plugin::IsTablet)); });
}

bool VelmoPlugin::SupportsDepth24() { return Ask(true, std::mem_fn(&Plugin::SupportsDepth24)); }

bool VelmoPlugin::IsDeviceSoundStopOnResume() {
  const String kModels[] = {u"SC-56B", u"SM-A226B", u"SM-A225F", u"SM-A225M", u"SCV48", u"SC-41A", u"SM-A415x"};
  const String model = Config::GetPlatform();
  return !model.IsNull() && std::ranges::any_of(kModels, [&](const String& known) { return model.Contains(known); });
}

int64_t VelmoPlugin::GetSerialNumberForUser() {
  constexpr int kFirstSdkWithUsers = 17;
  if (!OnAndroid() || GetSDK() < kFirstSdkWithUsers) return 0;
  return Call(std::mem_fn(&Plugin::GetSerialNumberForUser));
}

Array<int> VelmoPlugin::GetBatteryInfo() {
  return Array<int>::From(Ask(std::array<int, 2>{}, std::mem_fn(&Plugin::GetBatteryInfo)));
}

void VelmoPlugin::Vibrator(const Array<int64_t>& pattern) {
  Tell([&](Plugin& plugin) { plugin.Vibrator(pattern.Span()); });
}

bool VelmoPlugin::SetClockTime(int64_t time, int precision) {
  const auto trace = [](const String& step) { LogAndroidOnly(u"[VelmoPlugin.SetClockTime] " + step); };
  trace(u"1");
  Tell([&](Plugin& plugin) {
    trace(u"[RunOnUiThread] 1-1");
    trace(u"[RunOnUiThread] 1-2");
    plugin.SetClockTime(time, precision);
    trace(u"[RunOnUiThread] 1-3");
  });
  trace(u"2");
  return OnAndroid();
}

int64_t VelmoPlugin::GetClockTime() { return Ask(JSystem::CurrentTimeMillis(), std::mem_fn(&Plugin::GetClockTime)); }

// --- The display

int VelmoPlugin::GetWidth() { return CanvasSize().width; }

int VelmoPlugin::GetHeight() { return CanvasSize().height; }

int VelmoPlugin::GetAppWidth() {
  if (Config::ENGINE_EDITOR) appWidth_.Set({});
  return appWidth_.Get(
      [] { return OnAndroid() ? ToRenderPixels(Call(std::mem_fn(&Plugin::GetAppWidth))) : ScreenSize().width; });
}

int VelmoPlugin::GetAppHeight() {
  constexpr int kFirstSdkWithFullCarrierScreen = 26;
  if (Config::ENGINE_EDITOR) appHeight_.Set({});
  return appHeight_.Get([] {
    const bool wholeScreen =
        !OnAndroid() || (Config::BUILD_TYPE == Config::BUILDTYPE_SUGO && GetSDK() >= kFirstSdkWithFullCarrierScreen);
    return wholeScreen ? ScreenSize().height : ToRenderPixels(Call(std::mem_fn(&Plugin::GetAppHeight)));
  });
}

void VelmoPlugin::UpdateAppSize() {
  const std::optional<int> width = appWidth_.Peek();
  const std::optional<int> height = appHeight_.Peek();
  const PixelSize screen = ScreenSize();
  if (!width || !height || (*width < *height) == (screen.width < screen.height)) return;
  appWidth_.Set(height);
  appHeight_.Set(width);
}

void VelmoPlugin::ResetAppSize() {
  ResetResolution();
  GetAppWidth();
  GetAppHeight();
}

void VelmoPlugin::ResetResolution() {
  appWidth_.Set({});
  appHeight_.Set({});
}

float VelmoPlugin::GetScaleRatio(int width, int height) {
  const ScaleRatio::Question question{width, height, GetAppWidth(), GetAppHeight(), IApplication::TotalFrames()};
  const std::optional<ScaleRatio> last = scaleRatio_.Peek();
  if (last && last->question == question) return last->ratio;

  const auto mainAxis = static_cast<float>((Config::LANDSCAPE_GAME ? height : width) * 100);
  // An on-screen keyboard shrinks the application's area, and the layout must not follow.
  if (last && last->base > 0 && FepPanel::Current()) return mainAxis / last->base;
  const float ratio = MeasureScaleRatio(question);
  scaleRatio_.Set(ScaleRatio{question, ratio, mainAxis / ratio});
  return ratio;
}

Size VelmoPlugin::GetSteamScreenSize() {
  constexpr int kMostWidthPercent = 250;
  constexpr int kMostHeightPercent = 75;
  const auto [width, height] = ScreenSize();
  const int widest = height * kMostWidthPercent / 100;
  if (width > widest && IApplication::screenLimit_) return {widest, height};
  return {width, width < height * 100 / kMostHeightPercent ? width * kMostHeightPercent / 100 : height};
}

int VelmoPlugin::GetSystemBarHeight() {
  return systemBarHeight_.Get([] { return ToRenderPixels(Ask(0, std::mem_fn(&Plugin::GetSystemBarHeight))); });
}

int VelmoPlugin::GetStatusBarHeight() {
  constexpr int kLastEngineBelowTheBar = 529;
  if (!HasOverlappingStatusBar() || GetEngineVersion() <= kLastEngineBelowTheBar) return 0;
  return std::max(0, ToRenderPixels(Call(std::mem_fn(&Plugin::GetStatusBarHeight))));
}

int VelmoPlugin::GetStatusBarPosition() {
  return statusBarPosition_.Get(
      [] { return HasOverlappingStatusBar() ? Call(std::mem_fn(&Plugin::GetStatusBarPosition)) : 0; });
}

void VelmoPlugin::Fullscreen(bool enable) {
  if (Config::FULLSCREEN) return;
  fullscreen_ = enable;
  Tell([&](Plugin& plugin) { plugin.Fullscreen(enable); });
}

bool VelmoPlugin::IsFullscreen() { return fullscreen_; }

// --- Cut-outs

bool VelmoPlugin::IsBezelless() {
  constexpr int kSimulatedPixels = 1125 * 2436;
  if (!Config::ENGINE_EDITOR) return GetModel() == u"CPH1851";
  const PixelSize screen = ScreenSize();
  const FormManagerBase* forms = IApplication::FindFormManager();
  return screen.width * screen.height == kSimulatedPixels && !(forms && forms->IsCapturing());
}

Array<int> VelmoPlugin::GetSafeArea(bool) {
  constexpr int kHousing = 44;
  constexpr int kPortraitHomeBar = 34;
  constexpr int kLandscapeHomeBar = 21;
  if (!IsBezelless()) return nullptr;
  const PixelSize screen = ScreenSize();
  if (screen.width < screen.height) return {0, kHousing, 0, kPortraitHomeBar};
  return {kHousing, 0, kHousing, kLandscapeHomeBar};
}

Alignment VelmoPlugin::GetSensorHousing() {
  if (!IsBezelless()) return Alignment::None;
  return IApplication::RunOnUiThread([] {
    const Window& window = Window::Current();
    if (window.Width() <= window.Height()) return Alignment::Top;
    if (Config::ENGINE_EDITOR) return sensorHousingAlignment_;
    return window.Orientation() == ScreenOrientation::LandscapeLeft ? Alignment::Left : Alignment::Right;
  });
}

}  // namespace velmo
