#pragma once

namespace velmo {

class InputStream;
class OutputStream;

/// A vector of three floats: x and z span the ground, y is the vertical. A plain value.
struct Vector3D {
  float x_ = 0;
  float y_ = 0;
  float z_ = 0;

  constexpr Vector3D() = default;
  constexpr Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}

  constexpr void Set(float x, float y, float z) { *this = {x, y, z}; }
  constexpr void Add(float x, float y, float z) { Set(x_ + x, y_ + y, z_ + z); }
  constexpr void Add(const Vector3D& v) { Add(v.x_, v.y_, v.z_); }
  /// Becomes u x v. It may be u or v itself.
  constexpr void Cross(const Vector3D& u, const Vector3D& v) {
    Set(u.y_ * v.z_ - u.z_ * v.y_, u.z_ * v.x_ - u.x_ * v.z_, u.x_ * v.y_ - u.y_ * v.x_);
  }
  /// Throws ArithmeticException for the zero vector.
  void Normalize();

  constexpr Vector3D operator-(const Vector3D& v) const { return {x_ - v.x_, y_ - v.y_, z_ - v.z_}; }
  constexpr bool operator==(const Vector3D&) const = default;

  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& stream);
};

}  // namespace velmo
