#pragma once

#include "framework/data/Location.h"
#include "framework/data/Size.h"
#include "park/util/Merrow.h"

namespace merrow {

// A grid addressed by map cells, with one value that stands for every cell outside it. Heights are ignored, and
// iteration goes row by row.
template <class T>
class Array2D {
 public:
  Array2D() = default;
  // The cells start with T's default value.
  Array2D(int width, int height, T outOfRangeValue = T())
      : width_(width), height_(height), outOfRangeValue_(std::move(outOfRangeValue)) {
    if (width < 0) throw ArgumentException(u"幅は 0 以上の値にする必要があります。");
    if (height < 0) throw ArgumentException(u"高さは 0 以上の値にする必要があります。");
    if (int64_t{width} * height > INT32_MAX) throw OverflowException(u"The grid is too large.");
    array_.Resize(width * height);
  }
  explicit Array2D(const Size& size, T outOfRangeValue = T())
      : Array2D(size.Width, size.Height, std::move(outOfRangeValue)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Length() const { return array_.Count(); }

  bool IsInRange(const Location& loc) const {
    return loc.Xi >= 0 && loc.Xi < width_ && loc.Yi >= 0 && loc.Yi < height_;
  }
  bool IsOutOfRange(const Location& loc) const { return !IsInRange(loc); }

  const T& Get(const Location& loc) const { return IsInRange(loc) ? array_.Data()[IndexOf(loc)] : outOfRangeValue_; }
  // A cell outside the grid is ignored.
  void Set(const Location& loc, T value) {
    if (IsInRange(loc)) array_.Data()[IndexOf(loc)] = std::move(value);
  }

  auto begin() const { return array_.begin(); }
  auto end() const { return array_.end(); }

 private:
  int IndexOf(const Location& loc) const { return loc.Xi + loc.Yi * width_; }

  int width_ = 0;
  int height_ = 0;
  List<T> array_;
  T outOfRangeValue_{};
};

}  // namespace merrow
