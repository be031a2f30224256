/*
 * Draws a band along the bottom edge of the screen, a time counter in the middle of a surface and,
 * in the editor, the frame of a display with a cut-out. The band and the frame start from the size
 * of the whole screen, while the counter goes through DrawInside and uses the surface's own units.
 * The last two functions both ask VelmoPlugin which side the housing is on: one paints it there,
 * the other changes the side on a click.
 */
#include "framework/app/SurfaceOverlays.h"

#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/app/SurfaceBase.h"
#include "framework/base/JSystem.h"
#include "framework/base/TimeUtil.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/VelmoPlugin.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace velmo {
namespace {

using G = Graphics;

bool IsCutOutSimulated() { return Config::ENGINE_EDITOR && VelmoPlugin::IsBezelless(); }

}  // namespace

void DrawInside(Graphics& g, const SurfaceBase& surface, const std::function<void()>& drawing) {
  g.SetRenderRect(surface.x_, surface.y_, surface.width_, surface.height_);
  g.Scale(surface.scaleRatio_);
  // The guard also runs when the drawing throws, so neither setting leaks into what is drawn next.
  // It sets fixed values and not the earlier ones, so calls must not be nested: the rest of an
  // outer drawing would run in screen pixels.
  const ScopeGuard restore([&] {
    g.Scale(100);
    g.ClearRenderRect();
  });
  drawing();
}

void DrawSafeAreaBand(Graphics& g, int height) {
  if (height <= 0) return;
  const PixelSize screen = Window::Current().ScreenSize();
  Image& band = *Velmolib::img()[Velmolib::SAFEAREA_BG];
  // The whole image is stretched over the band. With a screen 2000 high and a height of 60, it
  // starts at y 1940.
  g.DrawScaledImage(band, 0, screen.height - height, screen.width, height, 0, 0, band.Width(), band.Height());
}

void DrawTimeSkip(Graphics& g, SurfaceBase& view) {
  constexpr int kWidth = 80;
  constexpr int kHeight = 14;
  constexpr int kTextMargin = 5;
  const Canvas& canvas = Canvas::GetInstance();
  if (!canvas.IsTimeSkip()) return;
  DrawInside(g, view, [&] {
    // In a view 240 wide, left is 120 - 40 = 80, and the text ends at 80 + 80 - 5 = 155.
    const int left = view.GetGameWidth() / 2 - kWidth / 2;
    const int top = view.GetGameHeight() / 2 - kHeight / 2;
    g.DrawRect(left - 1, top - 1, kWidth + 2, kHeight + 2, G::RED);
    g.FillRect(left, top, kWidth, kHeight, G::GetColorOfRGB(0, 0, 0, 128));
    const int64_t elapsed = JSystem::CurrentTimeMillis() - canvas.GetTimeSkipBeginTime();
    g.DrawString(TimeUtil::GetTimeDigital(elapsed, true, true), left + kWidth - kTextMargin, top + kHeight / 2,
                 G::ANCHOR_RIGHT | G::ANCHOR_MIDDLE, G::WHITE);
  });
}

void DrawSimulatedCutOut(Graphics& g) {
  enum Frame { kTopLeft, kBottomLeft, kTopRight, kBottomRight, kLeftHousing, kRightHousing, kHomeBar };
  constexpr int kHomeBarLift = 41;
  constexpr float kPortraitHomeBarScale = 0.7f;
  if (!IsCutOutSimulated()) return;

  const auto [width, height] = Window::Current().ScreenSize();
  Seb& sheet = Velmolib::IPhoneX();
  g.BeginState();
  const ScopeGuard restore([&] { g.EndState(); });
  g.PushMatrix(Matrix::Scale(2, 2));
  // A square screen counts as portrait, here and for the home bar.
  if (width > height) {
    sheet.DrawAnchor(g, 0, 0, kTopLeft, G::ANCHOR_LEFT | G::ANCHOR_TOP);
    sheet.DrawAnchor(g, width, 0, kTopRight, G::ANCHOR_RIGHT | G::ANCHOR_TOP);
  }
  sheet.DrawAnchor(g, 0, height, kBottomLeft, G::ANCHOR_LEFT | G::ANCHOR_BOTTOM);
  sheet.DrawAnchor(g, width, height, kBottomRight, G::ANCHOR_RIGHT | G::ANCHOR_BOTTOM);
  const Alignment housing = VelmoPlugin::GetSensorHousing();
  if (housing == Alignment::Left) sheet.DrawAnchor(g, 0, height / 2, kLeftHousing, G::ANCHOR_LEFT | G::ANCHOR_MIDDLE);
  if (housing == Alignment::Right) {
    sheet.DrawAnchor(g, width, height / 2, kRightHousing, G::ANCHOR_RIGHT | G::ANCHOR_MIDDLE);
  }
  // This has to come after the corners and the housing, or they would be narrowed too.
  if (width <= height) g.PushMatrix(Matrix::Scale(kPortraitHomeBarScale, 1));
  sheet.DrawAnchor(g, width / 2, height - kHomeBarLift, kHomeBar, G::ANCHOR_CENTER);
}

void MoveSimulatedHousing() {
  constexpr int kHalfLength = 310;
  constexpr int kDepth = 70;
  const Input& input = Input::Current();
  if (!input.GetMouseButtonDown(0) || !IsCutOutSimulated()) return;
  const auto [width, height] = Window::Current().ScreenSize();
  const ScreenPoint mouse = input.MousePosition();
  // With a height of 1000, a mouse.y of 190 gives 310 and still counts; 189 gives 311 and does
  // not.
  if (std::fabs(height - mouse.y - height / 2) > kHalfLength) return;

  Alignment& side = VelmoPlugin::sensorHousingAlignment_;
  // Read once, before the side changes. Otherwise the second test could see the result of the
  // first.
  const Alignment housing = VelmoPlugin::GetSensorHousing();
  if (housing == Alignment::Left && mouse.x < kDepth) side = Alignment::Right;
  if (housing == Alignment::Right && mouse.x >= width - kDepth) side = Alignment::Left;
}

}  // namespace velmo
