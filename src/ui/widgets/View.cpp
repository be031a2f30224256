#include "ui/widgets/View.h"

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

}  // namespace

int View::Width() { return GameView::GetInstance().GetGameWidth(); }
int View::Height() { return GameView::GetInstance().GetGameHeight(); }

int View::WindowScale(bool isExistWindow) {
  if (!isExistWindow) return 100;
  const Array<int> viewport = IApplication::GetViewport();
  return std::clamp(std::min(Divide(Width() * 100, viewport[0]), Divide(Height() * 100, viewport[1])), 1, 100);
}

bool View::IsPointerHeld() { return Input::Current().GetMouseButton(kPrimaryButton); }
bool View::IsPointerDown() { return Input::Current().GetMouseButtonDown(kPrimaryButton); }
bool View::IsPointerUp() { return Input::Current().GetMouseButtonUp(kPrimaryButton); }

PointF View::PointerPosition() {
  const GameView& view = GameView::GetInstance();
  // The pointer's y counts upwards.
  const auto pointer = Input::Current().MousePosition();
  const float fromTop = Canvas::GetInstance().GetHeight() - pointer.y;
  return {(pointer.x - view.GetX()) * 100 / view.GetScaleRatio(), (fromTop - view.GetY()) * 100 / view.GetScaleRatio()};
}

int View::TakeWheelNotches() {
  Canvas* canvas = Canvas::TryGetInstance();
  return canvas ? canvas->TakeListWheelNotches() : 0;
}

void View::AddTouch(Graphics& g, Key::STATE state, const editor::Rect& rect, int value,
                    const Ref<TouchOption>& option) {
  GameView::AddTouch(g, Ordinal(state), rect.x, rect.y, rect.width, rect.height, value, option);
}

void View::AddScreenTouch(Graphics& g, Key::STATE state, int value, const Ref<TouchOption>& option) {
  const int half = (Height() + 1) / 2;
  for (int top : {0, half}) AddTouch(g, state, {-g.GetOriginX(), top - g.GetOriginY(), Width(), half}, value, option);
}

bool View::IsTouched(Key::STATE state, int value) { return GameView::GetInstance().CheckTouch(Ordinal(state), value); }

}  // namespace merrow
