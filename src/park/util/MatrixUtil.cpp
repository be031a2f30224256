/*
 * Builds shear matrices: Skew sets the tangents of its angles into an identity matrix, and
 * SkewRotate combines that with a turn and a shift.
 */
#include "park/util/MatrixUtil.h"

#include "framework/data/FastMath.h"

namespace merrow {

Matrix MatrixUtil::SkewRotate(float skewAngle, float rotationAngle) {
  constexpr float kPivot = 90;
  constexpr float kDrop = 45;
  return Skew(skewAngle, 0).PreRotate(rotationAngle, kPivot, kPivot).PostTranslate(0, kDrop);
}

Matrix MatrixUtil::Skew(float x, float y) {
  return Matrix().SetValues(Matrix::Values{1, FastMath::Tan(x), 0, FastMath::Tan(y), 1, 0, 0, 0, 1});
}

}  // namespace merrow
