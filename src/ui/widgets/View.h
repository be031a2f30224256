#pragma once

#include <array>

#include "framework/data/PointF.h"
#include "ui/widgets/EditorRect.h"
#include "ui/widgets/Key.h"

namespace velmo {
class Graphics;
class TouchOption;
}  // namespace velmo

namespace merrow {

// What the widgets need of the game view and the pointer, in the view's logical pixels.
class View {
 public:
  static int Width();
  static int Height();
  // The logical view that a window of this size is drawn for: the viewport, or more where the window with a margin
  // on each side needs more, so that a window shrinks until it stands whole inside a view too narrow or too low for it.
  static std::array<int, 2> WindowView(int windowWidth, int windowHeight);
  // The percentage to which a window drawn for `windowView` shrinks on a smaller view; 100 without a window.
  static int WindowScale(bool isExistWindow, const std::array<int, 2>& windowView);

  // The mouse's first button, or a finger.
  static bool IsPointerHeld();
  static bool IsPointerDown();
  static bool IsPointerUp();
  static PointF PointerPosition();
  // For the list on screen, which says so as it is drawn: the notches that it has not had yet, which it now has;
  // positive is away from the player.
  static int TakeWheelNotches();

  // Registers a region, relative to the drawing origin, for this frame.
  static void AddTouch(Graphics& g, Key::STATE state, const editor::Rect& rect, int value,
                       const Ref<TouchOption>& option = nullptr);
  // The same over the whole view.
  static void AddScreenTouch(Graphics& g, Key::STATE state, int value, const Ref<TouchOption>& option = nullptr);
  static bool IsTouched(Key::STATE state, int value);
};

// A rectangle with the margins around it.
inline editor::Rect Grown(const editor::Rect& rect, const Margins& by) {
  return {rect.x - by.left, rect.y - by.top, rect.width + by.left + by.right, rect.height + by.top + by.bottom};
}
inline editor::Rect Shrunk(const editor::Rect& rect, const Margins& by) {
  return Grown(rect, {-by.left, -by.top, -by.right, -by.bottom});
}

}  // namespace merrow
