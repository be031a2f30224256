/*
 * Hands out touch options from a pool and fills them through setters that can be chained. Create
 * takes the first unlocked option, resets it and locks it, or adds a new one; the pool never
 * shrinks. UnlockAll frees those with no hold count, and a later Create may then reuse them, so
 * whoever keeps a pooled option longer must raise hasCount first.
 */
#include "framework/app/TouchOption.h"

namespace velmo {
namespace {

// Never destroyed: its handlers may hold forms, which must not outlive the drawing layer at exit.
List<Ref<TouchOption>>& Pool() {
  static auto& buffer = *new List<Ref<TouchOption>>;
  return buffer;
}

}  // namespace

TouchOption::TouchOption(const TouchOption& copy) : Object() {
  *this = copy;
  for (Array<int>* values : {&dragCell, &args, &margin, &extendValues, &keys}) {
    if (*values) *values = values->Clone();
  }
  Lock = true;
  hasCount = 0;
  // With the source's buffer, Keys(int) on the copy could overwrite the source's key.
  keysBuf_ = nullptr;
}

void TouchOption::Init() {
  // Taken out first, because the assignment would drop it.
  Array<int> buffer = std::move(keysBuf_);
  *this = TouchOption();
  keysBuf_ = std::move(buffer);
}

void TouchOption::Dispose() {
  onTouchEvent = nullptr;
  // The flags, the keys and the lock stay as they were.
  args = margin = dragCell = button = nullptr;
  dragTop = dragBottom = dragLeft = dragRight = kNaN;
}

Ref<TouchOption> TouchOption::Create(int flag) {
  Ref<TouchOption> option = Pool().Find([](const Ref<TouchOption>& pooled) { return !pooled->Lock; });
  if (option) {
    option->Init();
  } else {
    option = New<TouchOption>();
    Pool().Add(option);
  }
  option->Lock = true;
  option->flag = flag;
  return option;
}

Ref<TouchOption> TouchOption::Create(Array<int> args, int flag) { return Create(flag)->Arg(std::move(args)); }

Ref<TouchOption> TouchOption::Drag(float gridX, float gridY, int flag) {
  Ref<TouchOption> option = Create(flag);
  option->dragGridW = gridX;
  option->dragGridH = gridY;
  return option;
}

Ref<TouchOption> TouchOption::Drag(int x, int y, int w, int h, int xcells, int ycells, int flag) {
  Ref<TouchOption> option = Create(flag);
  // These are the entries up to kCellRows. The two merge entries do not exist here, so check the
  // length before reading them.
  option->dragCell = {x, y, w, h, xcells, ycells};
  return option;
}

void TouchOption::UnlockAll() {
  for (const Ref<TouchOption>& option : Pool()) {
    // A held option stays locked through any number of paints.
    if (option->hasCount < 1) option->Lock = false;
  }
}

Ref<TouchOption> TouchOption::Arg(Array<int> values) {
  args = std::move(values);
  return this;
}

Ref<TouchOption> TouchOption::Flag(int bits) {
  flag = bits;
  return this;
}

Ref<TouchOption> TouchOption::DenyFlag(int bits) {
  denyFlag = bits;
  return this;
}

Ref<TouchOption> TouchOption::Margin(int left, int right, int top, int bottom) {
  margin = {left, right, top, bottom};
  return this;
}

Ref<TouchOption> TouchOption::Collision(int bits) {
  collisionBits |= bits;
  return this;
}

Ref<TouchOption> TouchOption::ExtendValues(Array<int> values) {
  extendValues = std::move(values);
  return this;
}

Ref<TouchOption> TouchOption::Keys(Array<int> codes) {
  keys = std::move(codes);
  return this;
}

Ref<TouchOption> TouchOption::Keys(int key) {
  // The buffer is reused, so a second call replaces the key of the first.
  if (!keysBuf_) keysBuf_ = Array<int>(1);
  keysBuf_[0] = key;
  keys = keysBuf_;
  return this;
}

Ref<TouchOption> TouchOption::OnTouchEvent(OnTouchEventDelegate method) {
  onTouchEvent = std::move(method);
  return this;
}

Ref<TouchOption> TouchOption::Button(Joystick::Buttons btn, int x, int y, int anchor, int scale) {
  // The order must match the kButton entries. Passing None takes an earlier button away.
  button = btn == Joystick::Buttons::None ? nullptr : Array<int>{Ordinal(btn), x, y, anchor, scale};
  return this;
}

}  // namespace velmo
