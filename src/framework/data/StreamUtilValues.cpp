/*
 * Writes and reads geometric values in a form that needs no separate flag for emptiness: an empty
 * value is stored as a marker with every number set to the null constant, and reading turns that
 * marker back into the type's Null. Two templates do this for the plane and cylinder types, in
 * integer and float versions. Vectors and fixed floats bypass the marker and are stored as they
 * are.
 */
#include "framework/data/Cylinder.h"
#include "framework/data/FixedFloat.h"
#include "framework/data/Location.h"
#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "framework/data/StreamUtil.h"

namespace velmo {
namespace {

// The value whose every number is the empty marker. As a float, INT_NULL is FLOAT_NULL.
template <class Value>
constexpr Value Marker() {
  typename Value::NumberArray numbers;
  numbers.fill(static_cast<typename Value::Number>(StreamUtil::INT_NULL));
  Value marker;
  marker.SetNumbers(numbers);
  return marker;
}
// Also rules out NaN as the float marker: NaN never equals itself, so the comparison in ReadMarked
// could not recognise it.
static_assert(Marker<PointF>().X == StreamUtil::FLOAT_NULL);

// Whatever IsEmpty accepts loses its own numbers here and comes back as Value::Null, not as the
// value that was passed in.
template <class Value>
void WriteMarked(OutputStream& os, const Value& value) {
  (value.IsEmpty() ? Marker<Value>() : value).Serialize(os);
}

template <class Value>
Value ReadMarked(InputStream& stream) {
  Value value;
  value.Deserialize(stream);
  // The comparison covers the whole value, so one number that happens to equal the null constant
  // does not make it Null.
  return value == Marker<Value>() ? Value::Null : value;
}

}  // namespace

// No type tag is added, so data must be read by the function that matches the one that wrote it.
void StreamUtil::WritePoint(OutputStream& os, const Point& data) { WriteMarked(os, data); }
void StreamUtil::WriteLocation(OutputStream& os, const Location& data) { WriteMarked(os, data); }
void StreamUtil::WriteSize(OutputStream& os, const Size& data) { WriteMarked(os, data); }
void StreamUtil::WriteRect(OutputStream& os, const Rect& data) { WriteMarked(os, data); }
void StreamUtil::WriteCircle(OutputStream& os, const Circle& data) { WriteMarked(os, data); }
void StreamUtil::WriteCylinder(OutputStream& os, const Cylinder& data) { WriteMarked(os, data); }
void StreamUtil::WritePointF(OutputStream& os, const PointF& data) { WriteMarked(os, data); }
void StreamUtil::WriteSizeF(OutputStream& os, const SizeF& data) { WriteMarked(os, data); }
void StreamUtil::WriteRectF(OutputStream& os, const RectF& data) { WriteMarked(os, data); }
void StreamUtil::WriteCircleF(OutputStream& os, const CircleF& data) { WriteMarked(os, data); }
void StreamUtil::WriteCylinderF(OutputStream& os, const CylinderF& data) { WriteMarked(os, data); }

Point StreamUtil::ReadPoint(InputStream& stream) { return ReadMarked<Point>(stream); }
Location StreamUtil::ReadLocation(InputStream& stream) { return ReadMarked<Location>(stream); }
Size StreamUtil::ReadSize(InputStream& stream) { return ReadMarked<Size>(stream); }
Rect StreamUtil::ReadRect(InputStream& stream) { return ReadMarked<Rect>(stream); }
Circle StreamUtil::ReadCircle(InputStream& stream) { return ReadMarked<Circle>(stream); }
Cylinder StreamUtil::ReadCylinder(InputStream& stream) { return ReadMarked<Cylinder>(stream); }
PointF StreamUtil::ReadPointF(InputStream& stream) { return ReadMarked<PointF>(stream); }
SizeF StreamUtil::ReadSizeF(InputStream& stream) { return ReadMarked<SizeF>(stream); }
RectF StreamUtil::ReadRectF(InputStream& stream) { return ReadMarked<RectF>(stream); }
CircleF StreamUtil::ReadCircleF(InputStream& stream) { return ReadMarked<CircleF>(stream); }
CylinderF StreamUtil::ReadCylinderF(InputStream& stream) { return ReadMarked<CylinderF>(stream); }

// Three floats in the order x, y, z, with no marker: (1, 2, 3) is written as 1, then 2, then 3.
// Both vector readers below depend on this order.
void StreamUtil::WriteVector3D(OutputStream& os, const Vector3D& value) {
  for (const float component : {value.x_, value.y_, value.z_}) WriteFloat(os, component);
}

// The braces fix the order of the reads.
Vector3D StreamUtil::ReadVector3D(InputStream& stream) {
  return {ReadFloat(stream), ReadFloat(stream), ReadFloat(stream)};
}

// Differs from ReadVector3D only in how a single float is decoded; the caller has to know which
// form the data has.
Vector3D StreamUtil::ReadVector3D_iOS_OLD(InputStream& stream) {
  return {ReadFloat_iOS_OLD(stream), ReadFloat_iOS_OLD(stream), ReadFloat_iOS_OLD(stream)};
}

void StreamUtil::WriteFixedFloat(OutputStream& os, const FixedFloat& data) { data.Serialize(os); }

FixedFloat StreamUtil::ReadFixedFloat(InputStream& stream) { return ReadValue<FixedFloat>(stream); }

}  // namespace velmo
