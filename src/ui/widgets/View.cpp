/*
 * Gives the widgets one place to ask about view size, pointer, wheel and touch regions, and passes
 * the questions on to the game view, the input and the canvas. It keeps no state itself. Regions
 * registered with AddTouch while drawing are asked for by value through IsTouched.
 */
#include "ui/widgets/View.h"

#include <algorithm>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "platform/Input.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr int kPrimaryButton = 0;
// The least room that a window keeps between its frame and each edge of the view, in logical pixels.
constexpr int kWindowMargin = 4;

}  // namespace

int View::Width() { return GameView::GetInstance().GetGameWidth(); }
int View::Height() { return GameView::GetInstance().GetGameHeight(); }

std::array<int, 2> View::WindowView(int windowWidth, int windowHeight) {
  const Array<int> viewport = IApplication::GetViewport();
  return {std::max(viewport[0], windowWidth + 2 * kWindowMargin),
          std::max(viewport[1], windowHeight + 2 * kWindowMargin)};
}

int View::WindowScale(bool isExistWindow, const std::array<int, 2>& windowView) {
  if (!isExistWindow) return 100;
  const auto [viewWidth, viewHeight] = windowView;
  // A window of 242 by 240 needs 250 by 248 with its margins. On a viewport and view of 240 by
  // 320, WindowView gives 250 by 320, and the tighter side sets the scale: 240 * 100 / 250 = 96.
  // The clamp keeps a window from being enlarged or vanishing.
  return std::clamp(std::min(Divide(Width() * 100, viewWidth), Divide(Height() * 100, viewHeight)), 1, 100);
}

bool View::IsPointerHeld() { return Input::Current().GetMouseButton(kPrimaryButton); }
bool View::IsPointerDown() { return Input::Current().GetMouseButtonDown(kPrimaryButton); }
bool View::IsPointerUp() { return Input::Current().GetMouseButtonUp(kPrimaryButton); }

PointF View::PointerPosition() {
  const GameView& view = GameView::GetInstance();
  // The pointer's y counts upwards.
  const auto pointer = Input::Current().MousePosition();
  const float fromTop = Canvas::GetInstance().GetHeight() - pointer.y;
  // The view's offset comes off before the percentage is undone. With a scale of 200, a point 200
  // from the top in a view starting at 40 becomes (200 - 40) * 100 / 200 = 80.
  return {(pointer.x - view.GetX()) * 100 / view.GetScaleRatio(), (fromTop - view.GetY()) * 100 / view.GetScaleRatio()};
}

int View::TakeWheelNotches() {
  Canvas* canvas = Canvas::TryGetInstance();
  // Without a canvas there is nothing to take.
  return canvas ? canvas->TakeListWheelNotches() : 0;
}

void View::AddTouch(Graphics& g, Key::STATE state, const editor::Rect& rect, int value,
                    const Ref<TouchOption>& option) {
  GameView::AddTouch(g, Ordinal(state), rect.x, rect.y, rect.width, rect.height, value, option);
}

void View::AddScreenTouch(Graphics& g, Key::STATE state, int value, const Ref<TouchOption>& option) {
  // Rounded up so that an odd height is covered to the last row: 321 gives two halves of 161.
  const int half = (Height() + 1) / 2;
  // Taking off the origin undoes AddTouch's relative placing. Both halves carry the same value, so
  // a press on either counts.
  for (int top : {0, half}) AddTouch(g, state, {-g.GetOriginX(), top - g.GetOriginY(), Width(), half}, value, option);
}

bool View::IsTouched(Key::STATE state, int value) { return GameView::GetInstance().CheckTouch(Ordinal(state), value); }

}  // namespace merrow
