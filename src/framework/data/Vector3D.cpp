#include "framework/data/Vector3D.h"

#include "framework/base/VelmoException.h"
#include "framework/data/FastMath.h"
#include "framework/data/StreamUtil.h"

namespace velmo {

void Vector3D::Normalize() {
  if (*this == Vector3D()) throw ArithmeticException();
  // The squares of tiny components can still add up to nothing.
  const float length = FastMath::Sqrt(x_ * x_ + y_ * y_ + z_ * z_);
  if (length != 0) Set(x_ / length, y_ / length, z_ / length);
}

void Vector3D::Serialize(OutputStream& os) const { StreamUtil::WriteVector3D(os, *this); }

void Vector3D::Deserialize(InputStream& stream) { *this = StreamUtil::ReadVector3D(stream); }

}  // namespace velmo
