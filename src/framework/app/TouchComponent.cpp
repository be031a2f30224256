/*
 * Copies and resets touch regions, and ranks them by their option's flags and by whether they are
 * held.
 */
#include "framework/app/TouchComponent.h"

namespace velmo {
namespace {

enum Priority { kHeld = -10, kMin = 0, kNormal = 1, kMax = 2, kTop = 3 };

}  // namespace

TouchComponent::TouchComponent(const TouchComponent& copy) : Object() {
  *this = copy;
  // Sharing the option would let the pool reset it under the copy.
  if (option) option = New<TouchOption>(*option);
  isLock = true;
  hasCount = 0;
}

void TouchComponent::Init() { *this = TouchComponent(); }

// Denying a flag does not change the priority.
int TouchComponent::GetPriority() const {
  const int flag = option ? option->flag : 0;
  // The highest flag wins, and any priority flag outranks being held.
  if (flag & TouchOption::FLAG_TOP_PRIORITY) return kTop;
  if (flag & TouchOption::FLAG_MAX_PRIORITY) return kMax;
  if (flag & TouchOption::FLAG_MIN_PRIORITY) return kMin;
  return hasCount >= 1 ? kHeld : kNormal;
}

void TouchComponent::SetPaint(int left, int top) {
  paintX = left;
  paintY = top;
}

void TouchComponent::SetPaint(int left, int top, int frame) {
  SetPaint(left, top);
  paintFrame = frame;
}

}  // namespace velmo
