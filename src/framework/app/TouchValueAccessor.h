#pragma once

namespace velmo {

// Gives touch regions access to the numbers that they change, such as a list's selection. A value is addressed by a
// type, whose low 16 bits are 0, and an index.
class TouchValueAccessor {
 public:
  virtual ~TouchValueAccessor() = default;

  virtual int GetTouchValue(int type, int index) = 0;
  virtual void SetTouchValue(int type, int value) = 0;
};

}  // namespace velmo
