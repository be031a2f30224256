/*
 * Does the stream and text work for the ValueType template, which passes its numbers as spans so
 * that this code need not be repeated for each type. The stream carries the bare numbers in stored
 * order, with neither count nor empty flag, so a reader must know both.
 */
#include "framework/data/ValueType.h"

#include "framework/base/Exception.h"
#include "framework/data/StreamUtil.h"

namespace velmo::detail {
namespace {

template <class T>
String Describe(const char16_t* const* labels, std::span<const T> numbers, bool empty) {
  if (empty) return u"null";
  StringBuilder text;
  text.Append(u'(');
  // `labels` advances with the numbers, so it needs at least as many entries.
  for (const T number : numbers) text.Append(u' ').Append(std::u16string_view(*labels++)).Append(u':').Append(number);
  return text.Append(u" )").ToString();
}

}  // namespace

void WriteNumbers(OutputStream& os, std::span<const int> numbers, bool empty) {
  // Thrown before the first write, so the stream gets no partial value.
  if (empty) throw NullReferenceException();
  for (const int number : numbers) StreamUtil::WriteInt(os, number);
}

void WriteNumbers(OutputStream& os, std::span<const float> numbers, bool empty) {
  if (empty) throw NullReferenceException();
  for (const float number : numbers) StreamUtil::WriteFloat(os, number);
}

void ReadNumbers(InputStream& stream, std::span<int> numbers) {
  for (int& number : numbers) number = StreamUtil::ReadInt(stream);
}

void ReadNumbers(InputStream& stream, std::span<float> numbers) {
  for (float& number : numbers) number = StreamUtil::ReadFloat(stream);
}

String DescribeNumbers(const char16_t* const* labels, std::span<const int> numbers, bool empty) {
  return Describe(labels, numbers, empty);
}

String DescribeNumbers(const char16_t* const* labels, std::span<const float> numbers, bool empty) {
  return Describe(labels, numbers, empty);
}

}  // namespace velmo::detail
