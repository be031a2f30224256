/*
 * Offers small calculations, nested array creation, easing curves and the stream formats for
 * number arrays. The Write functions put a presence byte before the data, so that the matching
 * Read functions can give back null as well as an array. The int versions then hand over to the
 * Serialize and Deserialize functions, which handle no such byte, so data must be read by the
 * counterpart of what wrote it.
 */
#include <numeric>

#include "framework/data/FastMath.h"
#include "framework/data/Graph.h"
#include "park/util/Lib.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

namespace {

// Answers whether the array follows.
bool WritePresence(OutputStream& os, bool present) {
  StreamUtil::WriteByte(os, present ? Lib::YES : Lib::NO);
  return present;
}

}  // namespace

// Adds in int, so the total has to fit one. A null array counts as zero.
int Lib::Sum(const Array<int>& values) { return values ? std::accumulate(values.begin(), values.end(), 0) : 0; }

// Zero also stands for an empty array, so it does not prove that the array holds a zero. If all
// values are negative, the result is negative.
int Lib::MaxValueIn(const Array<int>& values) { return values.IsNullOrEmpty() ? 0 : std::ranges::max(values.Span()); }

int Lib::SumIntDoubleArray(const Array<Array<int>>& rows) {
  int sum = 0;
  for (const Array<int>& row : rows) sum = std::accumulate(row.begin(), row.end(), sum);
  return sum;
}

int Lib::GetRatio(int64_t now, int64_t max, int range) {
  // Answering early also keeps a zero max out of the division.
  if (now < 1 || max < 1 || range < 1) return 0;
  // Multiplying first saves the fraction from integer division: 1 of 3 with range 100 gives 33,
  // not 0.
  const int64_t value = now * range / max;
  return value > range / 100 * 100 ? range : static_cast<int>(std::max<int64_t>(value, 0));
}

// Counts the characters of the decimal text, so 0 has one digit and 120 has three. Negative values
// are answered with 1.
int Lib::Digit(int value) { return value < 0 ? 1 : Concat(value).Length(); }

// The padding makes sure that a digit stands before the point: 5 becomes 005 and then 0.05.
String Lib::ConvertToPointNumberStr(int64_t value) { return Concat(value).PadLeft(3, u'0').Insert(1, u"."); }

Array<Array<int>> Lib::CreateIntDoubleArray(int length1, int length2, int defaultValue) {
  // The lambda makes a new row each time it is called. An Array is a handle to its elements, so
  // one row used throughout would show every change in all rows.
  return CreateArray(length1, [&] { return CreateIntArray(length2, defaultValue); });
}

Array<Array<Array<int>>> Lib::CreateIntTripleArray(int length1, int length2, int length3, int defaultValue) {
  return CreateArray(length1, [&] { return CreateIntDoubleArray(length2, length3, defaultValue); });
}

Array<Array<Array<int64_t>>> Lib::CreateLongTripleArray(int length1, int length2, int length3, int64_t defaultValue) {
  return CreateDoubleArray<Array<int64_t>>(length1, length2, [&] { return CreateArray(length3, defaultValue); });
}

void Lib::WriteIntArray(OutputStream& os, const Array<int>& array) {
  if (WritePresence(os, array != nullptr)) SerializeIntArray(os, array);
}

void Lib::WriteIntDoubleArray(OutputStream& os, const Array<Array<int>>& array) {
  if (WritePresence(os, array != nullptr)) SerializeIntDoubleArray(os, array);
}

void Lib::WriteLongArray(OutputStream& os, const Array<int64_t>& array) {
  if (WritePresence(os, array != nullptr)) StreamUtil2::WriteCounted(os, array, StreamUtil::WriteLong);
}

Array<int> Lib::ReadIntArray(InputStream& stream) {
  return StreamUtil::ReadByte(stream) == YES ? DeserializeIntArray(stream) : nullptr;
}

Array<Array<int>> Lib::ReadIntDoubleArray(InputStream& stream) {
  // Only NO means null here, while ReadIntArray takes anything but YES as null. For the bytes that
  // WritePresence writes, both tests come to the same.
  return StreamUtil::ReadByte(stream) == NO ? nullptr : DeserializeIntDoubleArray(stream);
}

Array<int64_t> Lib::ReadLongArray(InputStream& stream) {
  if (StreamUtil::ReadByte(stream) != YES) return nullptr;
  return StreamUtil2::ReadCounted(stream, StreamUtil::ReadLong).ToArray();
}

void Lib::SerializeIntArray(OutputStream& os, const Array<int>& array) {
  // Null writes nothing, not even a count, so a reader would find no trace of it. Arrays that may
  // be null belong in WriteIntArray.
  if (array) StreamUtil2::WriteIntArray(os, array);
}

void Lib::SerializeIntDoubleArray(OutputStream& os, const Array<Array<int>>& array) {
  if (array) StreamUtil2::WriteDoubleIntArray(os, array);
}

Array<int> Lib::DeserializeIntArray(InputStream& stream) {
  return StreamUtil2::ReadCounted(stream, StreamUtil::ReadInt).ToArray();
}

Array<Array<int>> Lib::DeserializeIntDoubleArray(InputStream& stream) {
  return StreamUtil2::ReadDoubleIntArray(stream);
}

// Meant to be undone by ByteArrayToIntArray, which reads with the StreamUtil counterpart of the
// call used here.
Bytes Lib::IntArrayToByteArray(const Array<int>& array) {
  ByteArrayOutputStream os;
  StreamUtil::WriteArray(os, array);
  return os.ToByteArray();
}

Array<int> Lib::ByteArrayToIntArray(const Bytes& bytes) {
  ByteArrayInputStream stream(bytes);
  return StreamUtil::ReadArray<Array<int>>(stream);
}

// Rises from 0 to max at the middle and falls back to 0: frame 10 of 20 is 50 percent, thus 90
// degrees and the full max. Progress is cut to whole percents and held between 0 and 100, so
// frames outside the length stay at the ends.
int Lib::SinCurve(int max, int length, int frame) {
  const int percent = std::clamp(DivideOrZero(frame * 100, length), 0, 100);
  return ToInt(FastMath::Sin(static_cast<float>(percent * 180 / 100)) * static_cast<float>(max));
}

// Runs from one value to the other in the first half and back in the second, with the edging
// negated for the way back.
int Lib::Easing2(int from, int to, int length, int frame, int edging) {
  const int half = length / 2;
  // The second part takes what the halving left over, so an odd length loses no frame: 5 is split
  // into 2 and 3.
  return frame <= half ? Graph::Easing(from, to, half, frame, edging)
                       : Graph::Easing(to, from, length - half, frame - half, -edging);
}

float Lib::Easing2(float from, float to, float length, float frame, float edging) {
  const float half = length * 0.5f;
  return frame <= half ? Graph::Easing(from, to, half, frame, edging)
                       : Graph::Easing(to, from, length - half, frame - half, -edging);
}

}  // namespace merrow
