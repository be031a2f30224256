#pragma once

#include <optional>

#include "framework/base/String.h"

namespace velmo {

// Adjusts how one string is drawn outside Japanese. It is written "size,x,y,anchor", any part left empty; x and y are
// set to a number, or changed by one after '+', '-', '*' or '/'. So ",,-2" lifts a text by two pixels.
class TextFormat {
 public:
  static constexpr int kNone = -1;

  TextFormat() = default;
  explicit TextFormat(const String& format) { Init(format); }

  // One record a thread, overwritten by the next call. Never null.
  static const TextFormat* Create(const String& format);
  // Throws for a part that is not a number, keeping the parts before it.
  void Init(const String& format);

  int GetFont() const { return font_; }
  float GetX(float x) const { return GetXY(x, x_); }
  float GetY(float y) const { return GetXY(y, y_); }
  // The horizontal and the vertical half are replaced independently.
  int GetAnchor(int anchor) const;

  int font_ = kNone;

 private:
  struct Change {
    enum class Kind { Set, Add, Subtract, Multiply, Divide };
    Kind kind;
    int tenths;
  };

  static Change ParseChange(const String& part);
  static float GetXY(float basis, const std::optional<Change>& change);

  std::optional<Change> x_;
  std::optional<Change> y_;
  int anchor_ = kNone;
};

}  // namespace velmo
