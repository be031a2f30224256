/*
 * Chains moves, scalings and turns onto a 4 x 4 matrix and puts points through the result.
 * Translate, Scale, Rotate and RotateQuat check their arguments, build a matrix of their own and
 * hand it to the private Multiply, so a rejected argument leaves mtx_ untouched. Points count as
 * columns, with the translation in elements 3, 7 and 11. Translate followed by Scale therefore
 * scales a point first and moves it afterwards.
 */
#include "framework/data/Transform.h"

#include <algorithm>

#include "framework/base/VelmoException.h"
#include "framework/data/FastMath.h"

namespace velmo {
namespace {

constexpr int kOrder = 4;

// At(1, 3) is 1 * 4 + 3 = 7, the place of the y translation.
constexpr int At(int row, int column) { return row * kOrder + column; }

int CheckedIndex(int index) {
  if (index < 0 || index >= kOrder * kOrder) throw IndexOutOfRangeException();
  return index;
}

}  // namespace

// True for an infinite component. NaN is not infinite and gets through.
bool Transform::_checkArgumentException(float x, float y, float z) {
  return std::isinf(x) || std::isinf(y) || std::isinf(z);
}

void Transform::Set(std::span<const float> matrix) {
  // A shorter span replaces the leading elements only; the rest keep their values.
  if (matrix.size() > mtx_.size()) throw ArgumentException();
  std::ranges::copy(matrix, mtx_.begin());
}

void Transform::Get(std::span<float> matrix) const {
  if (matrix.size() > mtx_.size()) throw ArgumentException();
  std::copy_n(mtx_.begin(), matrix.size(), matrix.begin());
}

void Transform::Set(int index, float value) { mtx_[CheckedIndex(index)] = value; }

float Transform::Get(int index) const { return mtx_[CheckedIndex(index)]; }

void Transform::Multiply(const Matrix& other) {
  // Built aside, because old elements are needed until the last sum and `other` may be mtx_
  // itself.
  Matrix product;
  for (int i = 0; i < kOrder; ++i) {
    for (int j = 0; j < kOrder; ++j) {
      float sum = mtx_[At(i, 0)] * other[At(0, j)];
      for (int k = 1; k < kOrder; ++k) sum += mtx_[At(i, k)] * other[At(k, j)];
      product[At(i, j)] = sum;
    }
  }
  mtx_ = product;
}

void Transform::Translate(float x, float y, float z) {
  if (_checkArgumentException(x, y, z)) throw ArgumentException();
  Multiply(Matrix{1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1});
}

void Transform::Scale(float x, float y, float z) {
  if (_checkArgumentException(x, y, z)) throw ArgumentException();
  Multiply(Matrix{x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1});
}

void Transform::Rotate(float axisX, float axisY, float axisZ, float angle) {
  Vector3D axis(axisX, axisY, axisZ);
  if (_checkArgumentException(axisX, axisY, axisZ) || std::isinf(angle) || (axis == Vector3D() && angle != 0)) {
    throw ArgumentException();
  }
  // The matrix below is a rotation only for an axis of length 1. With (0, 0, 1) and 90 degrees, s
  // is 1 and c is 0, which takes (1, 0, 0) to (0, 1, 0).
  axis.Normalize();
  const auto [x, y, z] = axis;
  const float s = FastMath::Sin(angle);
  const float c = FastMath::Cos(angle);
  const float d = 1 - c;
  // clang-format off
  Multiply(Matrix{c + x * x * d,     x * y * d - s * z, s * y + x * z * d, 0,
                  s * z + x * y * d, c + y * y * d,     y * z * d - s * x, 0,
                  x * z * d - s * y, s * x + y * z * d, c + z * z * d,     0,
                  0,                 0,                 0,                 1});
  // clang-format on
}

void Transform::RotateQuat(float x, float y, float z, float w) {
  const float norm = x * x + y * y + z * z + w * w;
  // Testing the sum also catches finite components whose squares overflow.
  if (std::isinf(norm) || norm == 0) throw ArgumentException();
  // Dividing by the squared length saves a root: (0, 0, 2, 2) has norm 8 and k 0.25, the same
  // quarter turn about z as (0, 0, 1, 1).
  const float k = 2 / norm;
  // clang-format off
  Multiply(Matrix{1 - k * (y * y + z * z), k * (x * y - z * w),     k * (x * z + y * w),     0,
                  k * (x * y + z * w),     1 - k * (x * x + z * z), k * (y * z - x * w),     0,
                  k * (x * z - y * w),     k * (y * z + x * w),     1 - k * (x * x + y * y), 0,
                  0,                       0,                       0,                       1});
  // clang-format on
}

void Transform::Transpose() {
  for (int i = 0; i < kOrder; ++i) {
    // Stays below the diagonal; going over the whole square would swap each pair back.
    for (int j = 0; j < i; ++j) std::swap(mtx_[At(i, j)], mtx_[At(j, i)]);
  }
}

// Gauss-Jordan elimination: the row operations that turn the matrix into the identity turn the identity into the
// inverse.
void Transform::Invert() {
  Matrix rest = mtx_;
  Matrix inverse = identityMatrix_;
  for (int column = 0; column < kOrder; ++column) {
    // Taking the largest remaining element gets past a zero on the diagonal and limits rounding
    // errors.
    int pivotRow = column;
    for (int row = column + 1; row < kOrder; ++row) {
      if (std::abs(rest[At(row, column)]) > std::abs(rest[At(pivotRow, column)])) pivotRow = row;
    }
    const float pivot = rest[At(pivotRow, column)];
    // Nothing is left in this column to eliminate with. mtx_ is written only at the end, so it is
    // unchanged here.
    if (pivot == 0) throw ArithmeticException();
    for (Matrix* m : {&rest, &inverse}) {
      for (int j = 0; j < kOrder; ++j) {
        std::swap((*m)[At(column, j)], (*m)[At(pivotRow, j)]);
        (*m)[At(column, j)] /= pivot;
      }
    }
    for (int row = 0; row < kOrder; ++row) {
      if (row == column) continue;
      // Copied first, since the loop turns this element of `rest` into zero while later elements
      // still need the factor.
      const float factor = rest[At(row, column)];
      for (Matrix* m : {&rest, &inverse}) {
        for (int j = 0; j < kOrder; ++j) (*m)[At(row, j)] -= factor * (*m)[At(column, j)];
      }
    }
  }
  mtx_ = inverse;
}

void Transform::LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up) {
  Vector3D f = look - position;
  f.Normalize();
  up.Normalize();
  Vector3D s;
  s.Cross(f, up);
  Vector3D u;
  u.Cross(s, f);

  Transform view;
  // The rows are the view's axes: sideways, down (hence the minus signs) and ahead, so depth grows
  // away from the viewer.
  view.mtx_ = {s.x_, s.y_, s.z_, 0, -u.x_, -u.y_, -u.z_, 0, f.x_, f.y_, f.z_, 0, 0, 0, 0, 1};
  // Multiplied on the right, so a point is moved before it is turned and `position` lands on the
  // origin.
  view.Translate(-position.x_, -position.y_, -position.z_);
  Set(view);
}

void Transform::TransVector(const Vector3D& v, Vector3D& result) const {
  const auto row = [&](int r) {
    return mtx_[At(r, 3)] + (mtx_[At(r, 0)] * v.x_ + mtx_[At(r, 1)] * v.y_ + mtx_[At(r, 2)] * v.z_);
  };
  // All three sums are ready before Set writes, which is what lets `result` be `v`.
  result.Set(row(0), row(1), row(2));
}

void Transform::TransVector(float& x, float& y, float& z) const {
  Vector3D v(x, y, z);
  TransVector(v, v);
  x = v.x_;
  y = v.y_;
  z = v.z_;
}

void Transform::TransVectorXY(float& x, float& y) const {
  // Held back because the sum for y still needs the old x. z counts as 0.
  const float newX = mtx_[3] + (mtx_[0] * x + mtx_[1] * y);
  y = mtx_[7] + (mtx_[4] * x + mtx_[5] * y);
  x = newX;
}

void Transform::TransVectorXZ(float& x, float& z) const {
  // As in TransVectorXY, but with rows 0 and 2, and y counting as 0.
  const float newX = mtx_[3] + (mtx_[0] * x + mtx_[2] * z);
  z = mtx_[11] + (mtx_[8] * x + mtx_[10] * z);
  x = newX;
}

}  // namespace velmo
