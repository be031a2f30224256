#pragma once

#include <array>

namespace velmo {

// The position, scale, rotation and offsets of a picture, as a fixed-point 2 x 3 matrix.
class ImageTransform {
 public:
  static constexpr int kOne = 4096;

  void Init() { Set(0, 0, 1, 1, 0); }
  void Copy(const ImageTransform& from);
  void Set(int newX, int newY, float newScaleX, float newScaleY, float newRotate, int newLocalX = 0, int newLocalY = 0,
           int imageTransX = 0, int imageTransY = 0, float imageScaleX = 1, float imageScaleY = 1);
  void SetPosition(int newX, int newY);
  void SetScale(float scale) { SetScale(scale, scale); }
  void SetScale(float sx, float sy);
  void SetRotate(float angle) { rotate = angle; }
  void SetLocalOffset(int offsetX, int offsetY);

  // Maps a picture point (u, v) to (t[0] u + t[1] v + t[2], t[3] u + t[4] v + t[5]) / kOne. With `translate` only t[2]
  // and t[5] are worked out again.
  const std::array<int, 6>& GetTransform(bool translate = false);
  // Where the local offset lands.
  std::array<int, 2> GetPoint();
  static std::array<int, 2> GetPoint(int x, int y, float scaleX, float scaleY, float rotate, int localX, int localY);

  int x = 0;
  int y = 0;
  float scaleX = 1;
  float scaleY = 1;
  float rotate = 0;  // Degrees.
  int localX = 0;
  int localY = 0;

 private:
  int imageTransX_ = 0;
  int imageTransY_ = 0;
  float imageScaleX_ = 1;
  float imageScaleY_ = 1;
  std::array<int, 6> transform_{};
};

}  // namespace velmo
