/*
 * Combines position, scale, rotation and offsets into a 2 x 3 matrix of integers in which kOne
 * stands for 1. The setters only store values; GetTransform works the matrix out at each call, and
 * GetPoint takes just its translation. The sine and cosine of the last angle are kept in statics
 * that all transforms share.
 */
#include "framework/graphics/ImageTransform.h"

#include "framework/base/Numeric.h"
#include "framework/data/FastMath.h"

namespace velmo {
namespace {

// Pictures are mostly transformed in runs at one angle.
std::array<float, 2> SinCos(float degrees) {
  // NaN differs from every number, so the first call always computes.
  static float cacheRotate = kNaN, cacheSin = 0, cacheCos = 0;
  if (degrees != cacheRotate) {
    cacheRotate = degrees;
    cacheSin = FastMath::Sin(degrees);
    cacheCos = FastMath::Cos(degrees);
  }
  return {cacheSin, cacheCos};
}

}  // namespace

// The matrix is not copied, as GetTransform derives it from these values.
void ImageTransform::Copy(const ImageTransform& from) {
  Set(from.x, from.y, from.scaleX, from.scaleY, from.rotate, from.localX, from.localY, from.imageTransX_,
      from.imageTransY_, from.imageScaleX_, from.imageScaleY_);
}

void ImageTransform::Set(int newX, int newY, float newScaleX, float newScaleY, float newRotate, int newLocalX,
                         int newLocalY, int imageTransX, int imageTransY, float imageScaleX, float imageScaleY) {
  SetPosition(newX, newY);
  SetScale(newScaleX, newScaleY);
  SetRotate(newRotate);
  SetLocalOffset(newLocalX, newLocalY);
  imageTransX_ = imageTransX;
  imageTransY_ = imageTransY;
  imageScaleX_ = imageScaleX;
  imageScaleY_ = imageScaleY;
}

void ImageTransform::SetPosition(int newX, int newY) {
  x = newX;
  y = newY;
}

void ImageTransform::SetScale(float sx, float sy) {
  scaleX = sx;
  scaleY = sy;
}

void ImageTransform::SetLocalOffset(int offsetX, int offsetY) {
  localX = offsetX;
  localY = offsetY;
}

// With `translate` only entries 2 and 5 are renewed and the other four stay as the last full call
// left them. The returned reference is to a member that the next call overwrites.
const std::array<int, 6>& ImageTransform::GetTransform(bool translate) {
  const auto [s, c] = SinCos(rotate);
  if (!translate) {
    transform_[0] = ToInt(kOne * c * scaleX * imageScaleX_);
    transform_[1] = ToInt(-kOne * s * scaleY * imageScaleY_);
    transform_[3] = ToInt(kOne * s * scaleX * imageScaleX_);
    transform_[4] = ToInt(kOne * c * scaleY * imageScaleY_);
  }
  const int ox = imageTransX_ + localX;
  const int oy = imageTransY_ + localY;
  // The offset is scaled and turned before the position is added: at 90 degrees and scale 1, an
  // offset of (5, 0) from (10, 20) gives (10, 25).
  transform_[2] = ToInt(kOne * (x + c * scaleX * ox - s * scaleY * oy));
  transform_[5] = ToInt(kOne * (y + s * scaleX * ox + c * scaleY * oy));
  return transform_;
}

std::array<int, 2> ImageTransform::GetPoint() {
  const std::array<int, 6>& t = GetTransform(true);
  // Integer division drops the fraction, towards zero.
  return {t[2] / kOne, t[5] / kOne};
}

std::array<int, 2> ImageTransform::GetPoint(int x, int y, float scaleX, float scaleY, float rotate, int localX,
                                            int localY) {
  ImageTransform transform;
  transform.Set(x, y, scaleX, scaleY, rotate, localX, localY);
  return transform.GetPoint();
}

}  // namespace velmo
