#pragma once

#include <array>
#include <cstddef>

#include "framework/base/Failure.h"

namespace velmo {

// The entries of a Sprite, and the shape kinds that stand in place of a picture id. Seb has the same names.
struct SpriteLayout {
  enum : int {
    SP_FRAME_NO,
    SP_TEX_ID,
    SP_U,
    SP_V,
    SP_W,
    SP_H,
    SP_TRANS_X,
    SP_TRANS_Y,
    SP_REVERS_U,
    SP_REVERS_V,
    SP_BLEND,
    SP_COLOR,
    SP_END
  };

  static constexpr int TEXID_NONE = -1;
  static constexpr int TEXID_FRECT = -2;
  static constexpr int TEXID_RECT = -3;
  static constexpr int TEXID_LINE = -4;
  static constexpr int TEXID_HIDELINE = -8;  // invisible: starts a depth run along two vectors
  static constexpr int TEXID_HIDERECT = -9;  // invisible: starts a depth run at a point

  // Values of SP_BLEND.
  static constexpr int kBlendNone = 0;
  static constexpr int kBlendAlpha = 1;
  static constexpr int kBlendAdd = 2;
  static constexpr int kBlendSubtract = 3;

  bool operator==(const SpriteLayout&) const = default;
};

// What one layer of a sheet shows in one frame. It is empty where the layer is absent, and reading it then throws.
class Sprite : public SpriteLayout {
 public:
  using Record = std::array<int, SP_END>;

  constexpr Sprite() = default;
  constexpr Sprite(std::nullptr_t) {}
  constexpr Sprite(const Record& record) : value_(record), empty_(false) {}

  bool IsEmpty() const { return empty_; }
  explicit operator bool() const { return !empty_; }
  bool operator==(const Sprite&) const = default;

  int FrameNo() const { return (*this)[SP_FRAME_NO]; }
  // A picture id of the pack, or a shape kind below 0.
  int TexId() const { return (*this)[SP_TEX_ID]; }
  // The source rectangle.
  int U() const { return (*this)[SP_U]; }
  int V() const { return (*this)[SP_V]; }
  int W() const { return (*this)[SP_W]; }
  int H() const { return (*this)[SP_H]; }
  // The place relative to the sheet's origin.
  int X() const { return (*this)[SP_TRANS_X]; }
  int Y() const { return (*this)[SP_TRANS_Y]; }
  int TransX() const { return X(); }
  int TransY() const { return Y(); }
  // 1 when mirrored.
  int ReverseU() const { return (*this)[SP_REVERS_U]; }
  int ReverseV() const { return (*this)[SP_REVERS_V]; }
  int Blend() const { return (*this)[SP_BLEND]; }
  // ARGB, for shapes and blended layers.
  int Color() const { return (*this)[SP_COLOR]; }

  // The picture id or shape kind; an absent layer counts as TEXID_NONE.
  int Kind() const { return empty_ ? TEXID_NONE : value_[SP_TEX_ID]; }
  // A picture, a rectangle or a line.
  bool IsDrawable() const { return Kind() >= TEXID_LINE && Kind() != TEXID_NONE; }

  const Record& Values() const {
    if (empty_) ThrowNullReference();
    return value_;
  }
  const int& operator[](int index) const {
    CheckIndex(index, SP_END);
    return Values()[index];
  }
  int& operator[](int index) { return const_cast<int&>(static_cast<const Sprite&>(*this)[index]); }

 private:
  Record value_{};
  bool empty_ = true;
};

}  // namespace velmo
