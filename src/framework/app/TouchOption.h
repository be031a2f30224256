#pragma once

#include "framework/app/Joystick.h"
#include "framework/base/Vocabulary.h"

namespace velmo {

class TouchEvent;

// The options of one touch region, set up while a screen draws: `TouchOption::Create(flag)->Margin(4, 4, 0, 0)`.
//
// Create and Drag take an option from a pool, to which it returns at the next paint; one that has to last longer is
// made with New. Main thread only.
class TouchOption : public Object {
 public:
  using OnTouchEventDelegate = std::function<void(TouchEvent& e)>;

  static constexpr int FLAG_THROUGH = 1;  // The regions below are tried as well.
  static constexpr int FLAG_MIN_PRIORITY = 2;
  static constexpr int FLAG_MAX_PRIORITY = 4;
  static constexpr int FLAG_TOP_PRIORITY = 8;
  static constexpr int FLAG_SAME_ID = 1024;  // Ignores a gesture that began on a region with another id.
  static constexpr int FLAG_RIGHT_CLICK = 4096;
  static constexpr int FLAG_CANCEL_TOUCH = 8192;  // Takes the touch, but nobody hears of it.
  // These mean something only to the code that registers the region.
  static constexpr int FLAG_MARKER = 16;
  static constexpr int FLAG_CANCEL_SCREEN_LIMIT = 32;
  static constexpr int FLAG_CANCEL_COMPONENT = 64;
  static constexpr int FLAG_TOUCH_RECT = 128;
  static constexpr int FLAG_TOUCH_F_RECT = 256;
  static constexpr int FLAG_SCROLL_BAR_ADD_MARGIN = 512;
  static constexpr int FLAG_TOUCH_LIGHT = 2048;

  // Entries of `dragCell`, `margin` and `button`.
  enum { kCellX, kCellY, kCellWidth, kCellHeight, kCellColumns, kCellRows, kCellMergeStart, kCellMergeSpan };
  enum { kMarginLeft, kMarginRight, kMarginTop, kMarginBottom };
  enum { kButtonId, kButtonX, kButtonY, kButtonAnchor, kButtonScale };

  TouchOption() = default;
  // A locked option outside the pool, with arrays of its own.
  TouchOption(const TouchOption& copy);

  // --- Options for this frame
  static Ref<TouchOption> Create(int flag = 0);
  static Ref<TouchOption> Create(Array<int> args, int flag = 0);
  // Reports a drag in whole steps; a step of 0 leaves that axis out.
  static Ref<TouchOption> Drag(float gridX, float gridY, int flag = 0);
  // Reports the cell of a grid that the finger is over.
  static Ref<TouchOption> Drag(int x, int y, int w, int h, int xcells, int ycells, int flag = 0);
  // Frees every pooled option that is not held. The surface manager calls it when a paint begins.
  static void UnlockAll();

  // --- Setters, which return this option
  Ref<TouchOption> Arg(Array<int> values);
  Ref<TouchOption> Flag(int bits);
  Ref<TouchOption> DenyFlag(int bits);
  Ref<TouchOption> Margin(int left, int right, int top, int bottom);
  // Adds to the bits already set.
  Ref<TouchOption> Collision(int bits);
  Ref<TouchOption> ExtendValues(Array<int> values);
  Ref<TouchOption> ExtendValues(int value) { return ExtendValues(Array<int>{value}); }
  Ref<TouchOption> Keys(Array<int> codes);
  // The option's own one-key array, which the last single key fills.
  Ref<TouchOption> Keys(int key);
  // The handler gets the region's events in place of the form hook and the surface.
  Ref<TouchOption> OnTouchEvent(OnTouchEventDelegate method);
  // A press of this pad button clicks the region's handler.
  Ref<TouchOption> Button(Joystick::Buttons btn, int x, int y, int anchor, int scale);

  // Whether any of the bits is set and not denied.
  bool Check(int bit) const { return (bit & flag & ~denyFlag) != 0; }
  // Back to the defaults, and unlocked.
  void Init();
  // Drops the handler, the arguments and the geometry.
  void Dispose();

  int flag = 0;
  int denyFlag = 0;
  float dragGridW = 0;
  float dragGridH = 0;
  // How far a grid drag counts; NaN is no bound.
  float dragTop = kNaN;
  float dragBottom = kNaN;
  float dragLeft = kNaN;
  float dragRight = kNaN;
  Array<int> dragCell;
  // For a list or its scroll bar: the number of items, how many are visible, and the type of the selection or -1.
  Array<int> args;
  Array<int> margin;
  int collisionBits = 0;
  Array<int> extendValues;
  Array<int> keys;
  Array<int> button;
  bool Lock = false;  // In use for this frame.
  int hasCount = 0;   // While positive, the option does not return to the pool.
  OnTouchEventDelegate onTouchEvent;

 private:
  TouchOption& operator=(const TouchOption&) = default;

  // Made on first use, and kept while the option is reused.
  Array<int> keysBuf_;
};

}  // namespace velmo
