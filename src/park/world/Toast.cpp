/*
 * Keeps a list of timed messages and draws them over the park view. Add stamps each with the
 * current time, and Draw derives the height and opacity from its age, so no update step is needed
 * between the two.
 */
#include "park/world/Toast.h"

#include "framework/base/JSystem.h"
#include "framework/data/Graph.h"
#include "framework/text/Font.h"
#include "park/state/ParkHost.h"
#include "park/util/Format.h"
#include "park/world/ScopedDrawing.h"

namespace merrow {
namespace {

// In milliseconds.
constexpr int kLifetime = 2000;
// The fade fills the end of the lifetime, so it starts at an age of 2000 - 500 = 1500.
constexpr int kFadeLength = 500;
// A line rises 2000 / 100 = 20 pixels in its lifetime.
constexpr float kTimePerPixel = 100;

int WithAlpha(int color, int alpha) {
  const Graphics::ARGB parts = Graphics::GetColorElements(color);
  return Graphics::GetColorOfRGB(parts.R, parts.G, parts.B, alpha);
}

void DrawLine(Graphics& g, const Toast::ToasMsg& line, int age) {
  constexpr PointF kShadowOffsets[] = {{0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}};
  const ScopedFontSize font(g, Toast::FONT_SIZE);
  const int half = g.StringWidth(LT(line.Message)) / 2;
  const int viewWidth = ParkHost::Current().ParkViewSize().Width;
  // Keeps the centred text inside the view: with a width of 240 and a half of 30, an X of 230
  // becomes 210 and an X of 10 becomes 30.
  const auto x = static_cast<float>(line.X + half > viewWidth ? viewWidth - half : std::max(line.X, half));
  const float y = line.Y - age / kTimePerPixel;
  const int alpha = Graph::Easing(255, 0, kFadeLength, age - (kLifetime - kFadeLength), 0);

  // The shadow goes first, so that the coloured text lies on top.
  for (const PointF& offset : kShadowOffsets) {
    g.DrawString(line.Message, x + offset.X, y + offset.Y, Graphics::kCentered, WithAlpha(Graphics::BLACK, alpha));
  }
  g.DrawString(line.Message, x, y, Graphics::kCentered, WithAlpha(line.Color, alpha));
}

}  // namespace

void Toast::Add(const String& message, int color) {
  const Size view = ParkHost::Current().ParkViewSize();
  Add(message, color, view.Width / 2, view.Height / 2);
}

void Toast::Add(const String& message, int color, int x, int y) {
  messages_.Add({message, JSystem::CurrentTimeMillis(), color, x, y});
}

void Toast::Draw(Graphics& g) {
  const int64_t now = JSystem::CurrentTimeMillis();
  messages_.RemoveAll([now](const ToasMsg& line) { return now - line.Time > kLifetime; });

  Font::PushLocalizeSetting(false);
  // Puts the setting back even when a draw throws.
  const ScopeGuard restore(Font::PopLocalizeSetting);
  for (const ToasMsg& line : messages_) DrawLine(g, line, static_cast<int>(now - line.Time));
}

}  // namespace merrow
