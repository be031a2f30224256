#pragma once

#include <climits>

#include "framework/app/TouchOption.h"
#include "framework/base/Vocabulary.h"
#include "framework/data/BitUtil.h"

namespace velmo {

class SurfaceBase;
class UIComponent;

// A touch region, registered on a surface while drawing. The surface reuses it in later frames, so code that wants to
// keep one copies it. Regions with the same id and value are the same region.
class TouchComponent : public Object {
 public:
  static constexpr int kNoId = -1;
  static constexpr int kNotPainted = INT_MAX;

  TouchComponent() = default;
  // A locked region outside the pool, with a copy of the option.
  TouchComponent(const TouchComponent& copy);
  void Init();

  // The id and the value as one number.
  static constexpr int64_t GetKey(int id, int value) { return BitUtil::Join(id, value); }
  static constexpr int GetId(int64_t key) { return BitUtil::Split(key)[0]; }
  static constexpr int GetValue(int64_t key) { return BitUtil::Split(key)[1]; }
  int64_t GetKey() const { return GetKey(id, value); }

  // A flag of the option.
  bool Check(int bit) const { return option && option->Check(bit); }
  // Regions of a higher priority are tried first.
  int GetPriority() const;

  void SetPaint(int left, int top);
  void SetPaint(int left, int top, int frame);

  WeakRef<SurfaceBase> surface_;
  int id = kNoId;
  // In the surface's local units.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int value = 0;  // Tells the regions of one id apart.
  Ref<TouchOption> option;
  // Where, and in which frame of its animation, the owner painted it.
  int paintX = kNotPainted;
  int paintY = kNotPainted;
  int paintFrame = 0;
  bool isLock = false;  // In use for this frame.
  int hasCount = 0;     // While positive, the region does not return to the pool.
  // What was being drawn at registration. It is the first to be asked for the region's touch values.
  WeakRef<UIComponent> component;

 private:
  TouchComponent& operator=(const TouchComponent&) = default;
};

}  // namespace velmo
