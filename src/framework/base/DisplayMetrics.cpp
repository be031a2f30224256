#include "framework/base/DisplayMetrics.h"

#include <algorithm>
#include <mutex>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/JInteger.h"
#include "framework/base/Numeric.h"
#include "framework/data/Config.h"
#include "framework/services/VelmoPlugin.h"
#include "platform/Device.h"
#include "platform/Window.h"

namespace velmo {
namespace {

// Stands for every density, and for the dots per inch too, where there is no device to ask.
constexpr float kFixedDensity = 1.6f;
constexpr int kFixedDensityDpi = 240;
// From this release on, a full screen has no system bar to make up for.
constexpr int kFirstTrueFullscreenRelease = 440;

int AtResolution(int pixels) {
  return ToWholeInt(IApplication::GetResolutionScaleRatio() * static_cast<float>(pixels) / 100);
}

// 431 for "4.3.1".
int ReleaseCode() {
  const String release = VelmoPlugin::GetReleaseNumber();
  const Array<String> parts = release.IsNullOrEmpty() ? Array<String>::Empty() : release.Split(u'.');
  int code = 0;
  for (int i = 0; i < 3; ++i) code = code * 10 + (i < parts.Length() ? JInteger::ParseInt(parts[i]) : 0);
  return code;
}

bool IsTrueFullscreen() {
  const Canvas* canvas = Canvas::TryGetInstance();
  return canvas && ReleaseCode() >= kFirstTrueFullscreenRelease && canvas->IsFullscreen();
}

}  // namespace

DisplayMetrics::Figures& DisplayMetrics::Current() {
  static Figures figures;
  static std::once_flag measured;
  std::call_once(measured, Measure, figures);
  return figures;
}

void DisplayMetrics::Update() { Measure(Current()); }

void DisplayMetrics::Measure(Figures& figures) {
  if (Config::IsAndroidDevice()) return MeasureDevice(figures);
  figures.density = figures.scaledDensity = figures.xDpi = figures.yDpi = kFixedDensity;
  figures.densityDpi = kFixedDensityDpi;
  figures.widthPixels = Window::Current().Width();
  figures.heightPixels = Window::Current().Height();
}

void DisplayMetrics::MeasureDevice(Figures& figures) {
  const Device::DisplayDensity display = Device::Current().Density();
  figures.density = display.density;
  figures.densityDpi = display.densityDpi;
  figures.scaledDensity = display.scaledDensity;
  figures.xDpi = display.xDpi;
  figures.yDpi = display.yDpi;

  // The window is the whole display, so its size is also the real size of a full screen.
  const Window& window = Window::Current();
  int width = AtResolution(window.WindowSize().width);
  int height = AtResolution(window.WindowSize().height);
  if (!IsTrueFullscreen()) {
    if (width > height) width = std::max(width, window.Width());
    if (width < height) height = std::max(height, window.Height());
  }
  figures.widthPixels = width;
  figures.heightPixels = height;
}

}  // namespace velmo
