#pragma once

#include <array>
#include <span>

namespace velmo {

// A 2D affine transform, the identity by default. It is a value.
//
// Points are row vectors, so in A x B, A acts first. A Pre operation acts before what the matrix already does and a
// Post operation after it. Angles are degrees, clockwise on screen. A NaN offset, factor or angle throws.
class Matrix {
 public:
  using Values = std::array<float, 9>;  // Row by row; the translation is elements 6 and 7.

  static Matrix Translate(float x, float y) { return Matrix().PostTranslate(x, y); }
  static Matrix Scale(float sx, float sy, float px = 0, float py = 0) { return Matrix().PostScale(sx, sy, px, py); }
  static Matrix Rotate(float degrees, float px = 0, float py = 0) { return Matrix().PostRotate(degrees, px, py); }
  // For passing straight to Graphics::PushMatrix.
  static Matrix TranslateTemporary(float x, float y) { return Translate(x, y); }
  static Matrix ScaleTemporary(float sx, float sy, float px = 0, float py = 0) { return Scale(sx, sy, px, py); }
  static Matrix RotateTemporary(float degrees, float px = 0, float py = 0) { return Rotate(degrees, px, py); }

  Matrix& Reset() { return *this = Matrix(); }
  Matrix& Set(const Matrix& transform) { return *this = transform; }
  Matrix& SetValues(std::span<const float> values);
  const Values& GetValues() const { return mtx_; }
  bool IsIdentity() const { return mtx_ == kIdentity; }

  Matrix& SetConcat(const Matrix& first, const Matrix& second);
  Matrix& PostConcat(const Matrix& transform) { return SetConcat(*this, transform); }
  Matrix& PreConcat(const Matrix& transform) { return SetConcat(transform, *this); }

  Matrix& PostTranslate(float x, float y);
  Matrix& PreTranslate(float x, float y);
  Matrix& SetTranslate(float x, float y) { return Reset().PostTranslate(x, y); }

  Matrix& PostScale(float sx, float sy, float px = 0, float py = 0);
  Matrix& PreScale(float sx, float sy, float px = 0, float py = 0);
  Matrix& SetScale(float sx, float sy, float px = 0, float py = 0) { return Reset().PostScale(sx, sy, px, py); }

  Matrix& PostRotate(float degrees, float px = 0, float py = 0);
  Matrix& PreRotate(float degrees, float px = 0, float py = 0);
  Matrix& SetRotate(float degrees, float px = 0, float py = 0) { return Reset().PostRotate(degrees, px, py); }

  // Maps one point in place.
  void MapPoints(float& x, float& y) const {
    const float mappedX = x * mtx_[0] + y * mtx_[3] + mtx_[6];
    y = x * mtx_[1] + y * mtx_[4] + mtx_[7];
    x = mappedX;
  }
  // Map (x, y) pairs.
  void MapPoints(std::span<float> points) const { MapPoints(points, points); }
  void MapPoints(std::span<const float> src, std::span<float> dst) const;

 private:
  static constexpr Values kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

  static Matrix Rotation(float degrees);

  Values mtx_ = kIdentity;
};

}  // namespace velmo
