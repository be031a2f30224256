/*
 * Ties together the window's size, the rendering resolution and the program's viewport, and looks
 * after orientation and the mouse position. A change of resolution takes two steps:
 * SetResolutionScaleRatio asks the window for a new size and notes it as pending, and
 * UpdateResolution adopts the new ratio once the screen reports that size. Until then, sizes are
 * still converted with the old ratio.
 */
#include <algorithm>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/DisplayMetrics.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

constexpr int kEventsSkippedAfterResolutionChange = 10;

// By the framework's orientation code.
constexpr ScreenOrientation kOrientations[] = {ScreenOrientation::Portrait, ScreenOrientation::LandscapeRight,
                                               ScreenOrientation::PortraitUpsideDown, ScreenOrientation::LandscapeLeft};
constexpr int kLandscapeRight = 1;
constexpr int kDegreesPerCode = 90;

Point mouseCursor = Point::Null;

bool IsStoreBuild() { return Config::APPLI_TYPE == Config::APPLITYPE_STEAM; }

float AtFullResolution(int pixels) {
  // 540 pixels at a ratio of 50 stand for 1080 at full resolution.
  return static_cast<float>(pixels * 100) / IApplication::GetResolutionScaleRatio();
}

// Pixel art is only even at a whole scale, which is worth a hundredth of the size.
float SnapToWholeScale(float ratio) {
  // 201.5 becomes 200, while 203 stays. Below 100 the whole scale is 0, so the ratio is kept as it
  // is.
  const float whole = std::floor(ratio / 100) * 100;
  return ratio - whole <= whole / 100 ? whole : ratio;
}

}  // namespace

void IApplication::SetViewport(int width, int height) {
  viewportWidth_ = width;
  viewportHeight_ = height;
}

Array<int> IApplication::GetViewport() {
  if (!instance_) return {kDefaultViewport, kDefaultViewport};
  return {instance_->viewportWidth_, instance_->viewportHeight_};
}

float IApplication::GetScaleRatio(bool forceAuto) {
  if (!instance_) return 100;
  const IApplication& app = *instance_;
  // NaN in fixedScaleRatio_ means an automatic scale. A fixed ratio refers to full resolution: 200
  // at a resolution ratio of 50 returns 100.
  if (!forceAuto && !std::isnan(app.fixedScaleRatio_)) return app.fixedScaleRatio_ * app.resolutionScaleRatio_ / 100;
  return SnapToWholeScale(VelmoPlugin::GetScaleRatio(app.viewportWidth_, app.viewportHeight_));
}

void IApplication::SetResolutionScaleRatio(float percent) {
  RunOnUiThread([&] {
    const float wanted = resolutionScaleMax_ < percent ? resolutionScaleMax_ : percent;
    // While a change is pending, the comparison is with its target, so asking twice for the same
    // ratio does not request it twice.
    if (wanted == (changeResolution_ ? changeResolutionScaleRatio_ : resolutionScaleRatio_.load())) return;
    Window& window = Window::Current();
    // Goes from the current size by way of the full size to the wanted one: 960 pixels at 50
    // percent stand for 1920, and 75 percent of that is 1440.
    const auto rescale = [&](int pixels) { return ToWholeInt(AtFullResolution(pixels) * wanted / 100); };
    changeResolution_ = true;
    changeResolutionScaleRatio_ = wanted;
    changeResolutionSize_ = window.SetResolution({rescale(window.Width()), rescale(window.Height())});
    UpdateResolution();
  });
}

void IApplication::UpdateResolution() {
  const Window& window = Window::Current();
  // The bridge expects a screen that only ever turns; a window can take any size.
  if (std::exchange(lastWindowSize_, window.WindowSize()) != window.WindowSize()) VelmoPlugin::ResetResolution();
  VelmoPlugin::UpdateAppSize();
  // A change stays pending until a call finds the expected screen size, so this method has to be
  // called again after a request that does not take effect at once.
  if (!changeResolution_ || window.ScreenSize() != changeResolutionSize_) return;
  resolutionScaleRatio_ = changeResolutionScaleRatio_;
  DisplayMetrics::Update();
  VelmoPlugin::ResetResolution();
  resolutionChangedWait_ = kEventsSkippedAfterResolutionChange;
  changeResolution_ = false;
}

// The shorter side becomes the smallest multiple of 240 that is about half the window's.
float IApplication::GetHalfResolutionScaleRatio() const {
  const int shorter = std::min(GetWidth2(), GetHeight2());
  // 1080 gives 225 hundredths, rounded up to 3, so 720 pixels or about 66.7 percent. A shorter
  // side of 200 would give 240 pixels, or 120 percent, and is capped at 100.
  const int hundredths = shorter * 100 / (2 * kDefaultViewport);
  const int multiple = (hundredths + 99) / 100;
  return std::min(100.0f, static_cast<float>(multiple * kDefaultViewport * 100) / static_cast<float>(shorter));
}

int IApplication::GetWidth() { return instance_ ? VelmoPlugin::GetAppWidth() : Window::Current().Width(); }

int IApplication::GetHeight() { return instance_ ? VelmoPlugin::GetAppHeight() : Window::Current().Height(); }

int IApplication::GetWidth2() { return ToWholeInt(AtFullResolution(GetWidth())); }

int IApplication::GetHeight2() { return ToWholeInt(AtFullResolution(GetHeight())); }

int IApplication::GetOrientation() {
  if (IsStoreBuild()) return kLandscapeRight;
  const auto* found = std::ranges::find(kOrientations, Window::Current().Orientation());
  return found == std::end(kOrientations) ? 0 : static_cast<int>(found - kOrientations);
}

void IApplication::SetOrientation(int code) {
  // Takes codes and degrees alike: 270 becomes 3, and 2 stays 2. A result outside 0 to 3, as from
  // -1 or from 360, which becomes 4, selects auto rotation.
  const int index = code % kDegreesPerCode == 0 ? code / kDegreesPerCode : code;
  const bool fixed = index >= 0 && index < std::ssize(kOrientations);
  RunOnUiThread(
      [&] { Window::Current().RequestOrientation(fixed ? kOrientations[index] : ScreenOrientation::AutoRotation); });
}

bool IApplication::IsAutoOrientation() {
  return Window::Current().RequestedOrientation() == ScreenOrientation::AutoRotation;
}

void IApplication::ResetOrientation() { Window::Current().RequestOrientation(defaultOrientation_); }

bool IApplication::IsSide() {
  const ScreenOrientation orientation = Window::Current().Orientation();
  return Config::ENGINE_EDITOR || IsStoreBuild() || orientation == ScreenOrientation::LandscapeLeft ||
         orientation == ScreenOrientation::LandscapeRight;
}

void IApplication::SetScreenLimit(bool limit) {
  RunOnUiThread([limit] {
    screenLimit_ = limit;
    if (SurfaceManagerBase* surfaces = FindSurfaceManager()) surfaces->DoAdjustSurfaceLayout();
  });
}

Point IApplication::GetMouseCursor() {
  // The canvas is asked only in a store build, since the first test stops the second.
  const bool shown = IsStoreBuild() && Canvas::GetInstance().GetCurrentInputDevice() == Canvas::InputDevices::Mouse;
  return shown ? mouseCursor : Point::Null;
}

void IApplication::SetMouseCursor(const Point& cursor) { mouseCursor = cursor; }

}  // namespace velmo
