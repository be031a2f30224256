#pragma once

#include "framework/graphics/Matrix.h"
#include "park/util/Merrow.h"

namespace merrow {

// The shears with which some map chips are drawn slanted. Angles are degrees.
struct MatrixUtil {
  // A vertical shear, after a turn about the middle of a 180-pixel picture.
  static Matrix SkewRotate(float skewAngle, float rotationAngle);
  static Matrix Skew(float x, float y);
};

}  // namespace merrow
