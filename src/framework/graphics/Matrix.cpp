/*
 * Does the arithmetic of 2D affine transforms on nine floats, for points as row vectors.
 * Translations and scales change the elements directly, while rotations build a matrix and go
 * through SetConcat. Scaling or turning about a pivot is wrapped in two translations, which are
 * skipped for a pivot at the origin.
 */
#include "framework/graphics/Matrix.h"

#include <algorithm>
#include <cmath>

#include "framework/base/Exception.h"
#include "framework/data/FastMath.h"

namespace velmo {
namespace {

void RequireNumbers(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) throw ArgumentException(u"A matrix cannot be made from NaN.");
}

// NaN differs from 0, so a NaN pivot counts as one and the translation then throws.
bool HasPivot(float px, float py) { return px != 0 || py != 0; }

}  // namespace

Matrix Matrix::Rotation(float degrees) {
  RequireNumbers(degrees, 0);
  const float s = FastMath::Sin(degrees);
  const float c = FastMath::Cos(degrees);
  Matrix rotation;
  // For a quarter turn, with s = 1 and c = 0, (1, 0) maps to (0, 1), which is clockwise where y
  // runs downwards.
  rotation.mtx_ = {c, s, 0, -s, c, 0, 0, 0, 1};
  return rotation;
}

Matrix& Matrix::SetValues(std::span<const float> values) {
  CheckRange(0, static_cast<int>(values.size()), static_cast<int>(mtx_.size()));
  std::ranges::copy(values, mtx_.begin());
  return *this;
}

Matrix& Matrix::SetConcat(const Matrix& first, const Matrix& second) {
  const Values a = first.mtx_;  // Either may be this matrix.
  const Values b = second.mtx_;
  for (int row = 0; row < 9; row += 3) {
    for (int column = 0; column < 3; ++column) {
      mtx_[row + column] = a[row] * b[column] + a[row + 1] * b[3 + column] + a[row + 2] * b[6 + column];
    }
  }
  return *this;
}

Matrix& Matrix::PostTranslate(float x, float y) {
  RequireNumbers(x, y);
  for (int row = 0; row < 9; row += 3) {
    mtx_[row] += mtx_[row + 2] * x;
    mtx_[row + 1] += mtx_[row + 2] * y;
  }
  return *this;
}

Matrix& Matrix::PreTranslate(float x, float y) {
  RequireNumbers(x, y);
  // The offset passes through the present transform: in a matrix that scales by 2, a shift of 5
  // adds 10.
  for (int column = 0; column < 3; ++column) mtx_[6 + column] += mtx_[column] * x + mtx_[3 + column] * y;
  return *this;
}

Matrix& Matrix::PostScale(float sx, float sy, float px, float py) {
  RequireNumbers(sx, sy);
  // About pivot 4 with factor 3, 10 becomes 6, then 18, then 22.
  if (HasPivot(px, py)) PostTranslate(-px, -py);
  for (int row = 0; row < 9; row += 3) {
    mtx_[row] *= sx;
    mtx_[row + 1] *= sy;
  }
  return HasPivot(px, py) ? PostTranslate(px, py) : *this;
}

Matrix& Matrix::PreScale(float sx, float sy, float px, float py) {
  RequireNumbers(sx, sy);
  // The last Pre call acts first, so the pivot is put back here and taken away at the end.
  if (HasPivot(px, py)) PreTranslate(px, py);
  for (int column = 0; column < 3; ++column) {
    mtx_[column] *= sx;
    mtx_[3 + column] *= sy;
  }
  return HasPivot(px, py) ? PreTranslate(-px, -py) : *this;
}

Matrix& Matrix::PostRotate(float degrees, float px, float py) {
  const Matrix rotation = Rotation(degrees);
  if (!HasPivot(px, py)) return PostConcat(rotation);
  return PostTranslate(-px, -py).PostConcat(rotation).PostTranslate(px, py);
}

Matrix& Matrix::PreRotate(float degrees, float px, float py) {
  const Matrix rotation = Rotation(degrees);
  if (!HasPivot(px, py)) return PreConcat(rotation);
  return PreTranslate(px, py).PreConcat(rotation).PreTranslate(-px, -py);
}

void Matrix::MapPoints(std::span<const float> src, std::span<float> dst) const {
  CheckRange(0, static_cast<int>(src.size()), static_cast<int>(dst.size()));
  for (size_t i = 0; i + 1 < src.size(); i += 2) {
    // Copying first lets src and dst be the same span. A last value without a partner is left out.
    dst[i] = src[i];
    dst[i + 1] = src[i + 1];
    MapPoints(dst[i], dst[i + 1]);
  }
}

}  // namespace velmo
