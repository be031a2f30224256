#pragma once

#include <array>
#include <span>

#include "framework/data/Vector3D.h"

namespace velmo {

/// A 4 x 4 matrix, row-major, that starts as the identity. A plain value.
///
/// Each operation multiplies onto the right, so the last one added is the first applied to a point. Angles are in
/// degrees. An infinite argument throws ArgumentException and changes nothing.
class Transform {
 public:
  void SetIdentity() { mtx_ = identityMatrix_; }
  void Set(const Transform& transform) { mtx_ = transform.mtx_; }
  /// Both copy as many of the first elements as `matrix` has, which may not be more than 16.
  void Set(std::span<const float> matrix);
  void Get(std::span<float> matrix) const;
  void Set(int index, float value);
  float Get(int index) const;

  void Multiply(const Transform& transform) { Multiply(transform.mtx_); }
  void Translate(float x, float y, float z);
  void Translate(const Vector3D& v) { Translate(v.x_, v.y_, v.z_); }
  void Scale(float x, float y, float z);
  void Scale(const Vector3D& v) { Scale(v.x_, v.y_, v.z_); }
  /// About the axis (x, y, z), which may have any length but zero.
  void Rotate(float x, float y, float z, float angle);
  void Rotate(const Vector3D& axis, float angle) { Rotate(axis.x_, axis.y_, axis.z_, angle); }
  /// By a quaternion of any length but zero.
  void RotateQuat(float x, float y, float z, float w);
  void RotateQuat(const Vector3D& v, float w) { RotateQuat(v.x_, v.y_, v.z_, w); }
  void Transpose();
  /// Throws ArithmeticException when there is no inverse.
  void Invert();
  /// Becomes the view from `position` toward `look`, with y growing downwards. Normalises `up`.
  void LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up);

  /// All transform points. `result` may be `v`.
  void TransVector(const Vector3D& v, Vector3D& result) const;
  void TransVector(float& x, float& y, float& z) const;
  void TransVectorXY(float& x, float& y) const;
  void TransVectorXZ(float& x, float& z) const;

 private:
  using Matrix = std::array<float, 16>;
  static constexpr Matrix identityMatrix_ = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static bool _checkArgumentException(float x, float y, float z);
  void Multiply(const Matrix& other);

  Matrix mtx_ = identityMatrix_;
};

}  // namespace velmo
