/*
 * Gives the point and 4 x 4 matrix types for placing meshes in space. The matrix is stored column
 * by column, so a translation is in elements 12 to 14.
 */
#pragma once

#include "platform/GpuTypes.h"

namespace velmo {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Vector3&) const = default;
};

// The transform of a whole mesh, for column vectors: in `a * b`, b acts first. The identity by default.
struct Matrix4x4 {
  GpuMatrix m = kGpuIdentity;

  static Matrix4x4 Identity() { return {}; }
  static Matrix4x4 Translate(float x, float y, float z) { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}}; }
  static Matrix4x4 Scale(float x, float y, float z) { return {{x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1}}; }

  float& At(int row, int column) { return m[column * 4 + row]; }
  float At(int row, int column) const { return m[column * 4 + row]; }

  Matrix4x4 operator*(const Matrix4x4& first) const {
    // The braces start it at all zeros, since the loop adds to it and the default identity would
    // spoil the sums.
    Matrix4x4 product{{}};
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        for (int k = 0; k < 4; ++k) product.At(row, column) += At(row, k) * first.At(k, column);
      }
    }
    return product;
  }

  // The bottom row is ignored and nothing is divided by w, so this suits affine matrices only.
  // Translate(5, 0, 0) * Scale(2, 2, 2) takes x = 3 to 11.
  Vector3 MultiplyPoint(const Vector3& p) const {
    const auto row = [&](int r) { return At(r, 0) * p.x + At(r, 1) * p.y + At(r, 2) * p.z + At(r, 3); };
    return {row(0), row(1), row(2)};
  }

  bool operator==(const Matrix4x4&) const = default;
};

}  // namespace velmo
