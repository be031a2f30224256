#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/Dictionary.h"
#include "framework/base/InputStream.h"
#include "framework/base/List.h"
#include "framework/base/OutputStream.h"
#include "framework/base/String.h"
#include "framework/base/VelmoException.h"
#include "framework/data/ISerializable.h"

namespace velmo {

struct Circle;
struct CircleF;
struct Cylinder;
struct CylinderF;
class FixedFloat;
struct Location;
struct Point;
struct PointF;
struct Rect;
struct RectF;
struct Size;
struct SizeF;
struct Vector3D;

namespace detail {

template <class T>
inline constexpr bool kIsArray = false;
template <class T>
inline constexpr bool kIsArray<Array<T>> = true;
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace detail

/// The encoding of every save, record, pack and wire block: big-endian, with no tags and no padding, so readers must be
/// called in the order of the writers. Input that ends early throws EOFException, and no stored count makes a reader
/// allocate more than the input can fill.
class StreamUtil {
 public:
  StreamUtil() = delete;

  /// What stands in every field of an empty value.
  static constexpr int INT_NULL = 123456789;
  static constexpr float FLOAT_NULL = 123456792.0f;
  static constexpr double DOUBLE_NULL = 123456789.0;

  // Numbers. The writers keep the low bits of what they are given.

  static void WriteBoolean(OutputStream& os, bool data) { os.WriteSmall(static_cast<uint8_t>(data ? 1 : 0)); }
  static void WriteByte(OutputStream& os, int data) { os.WriteSmall(static_cast<uint8_t>(data)); }
  static void WriteShort(OutputStream& os, int data) { WriteBigEndian(os, static_cast<int16_t>(data)); }
  static void WriteInt(OutputStream& os, int data) { WriteBigEndian(os, data); }
  static void WriteLong(OutputStream& os, int64_t data) { WriteBigEndian(os, data); }
  static void WriteFloat(OutputStream& os, float data) { WriteBigEndian(os, data); }
  static void WriteDouble(OutputStream& os, double data) { WriteBigEndian(os, data); }

  /// Only the byte 1 is true.
  static bool ReadBoolean(InputStream& stream);
  static int8_t ReadByte(InputStream& stream);
  static uint8_t ReadUnsignedByte(InputStream& stream);
  static int16_t ReadShort(InputStream& stream);
  static int16_t ReadShortLE(InputStream& stream);
  static uint16_t ReadUnsignedShort(InputStream& stream);
  static int ReadInt(InputStream& stream);
  static int ReadIntLE(InputStream& stream);
  static uint32_t ReadUnsignedInt(InputStream& stream);
  static int64_t ReadLong(InputStream& stream);
  static int64_t ReadLongLE(InputStream& stream);
  static uint64_t ReadUnsignedLong(InputStream& stream);
  static float ReadFloat(InputStream& stream);
  static double ReadDouble(InputStream& stream);
  /// A float of the older save format: an int of ten-thousandths.
  static float ReadFloat_iOS_OLD(InputStream& stream);

  // Byte blocks and texts. A length of -1 stands for null.

  /// With `size`, the length comes first and null is allowed.
  static void Write(OutputStream& os, const Bytes& data, bool size = false);
  /// With `size`, a block that starts with its length; without, everything up to the end.
  static Bytes Read(InputStream& stream, bool size = false);
  /// Exactly `size` bytes.
  static Bytes Read(InputStream& stream, int size);
  static Bytes Read(InputStream& stream, const Bytes& buf, int size);

  static void WriteString(OutputStream& os, const String& data);
  static String ReadString(InputStream& stream);

  // Geometry and fixed point. Unlike the types' own Serialize, these keep an empty value.

  static void WritePoint(OutputStream& os, const Point& data);
  static void WriteLocation(OutputStream& os, const Location& data);
  static void WriteSize(OutputStream& os, const Size& data);
  static void WriteRect(OutputStream& os, const Rect& data);
  static void WriteCircle(OutputStream& os, const Circle& data);
  static void WriteCylinder(OutputStream& os, const Cylinder& data);
  static void WritePointF(OutputStream& os, const PointF& data);
  static void WriteSizeF(OutputStream& os, const SizeF& data);
  static void WriteRectF(OutputStream& os, const RectF& data);
  static void WriteCircleF(OutputStream& os, const CircleF& data);
  static void WriteCylinderF(OutputStream& os, const CylinderF& data);
  static void WriteVector3D(OutputStream& os, const Vector3D& value);
  static void WriteFixedFloat(OutputStream& os, const FixedFloat& data);

  static Point ReadPoint(InputStream& stream);
  static Location ReadLocation(InputStream& stream);
  static Size ReadSize(InputStream& stream);
  static Rect ReadRect(InputStream& stream);
  static Circle ReadCircle(InputStream& stream);
  static Cylinder ReadCylinder(InputStream& stream);
  static PointF ReadPointF(InputStream& stream);
  static SizeF ReadSizeF(InputStream& stream);
  static RectF ReadRectF(InputStream& stream);
  static CircleF ReadCircleF(InputStream& stream);
  static CylinderF ReadCylinderF(InputStream& stream);
  static Vector3D ReadVector3D(InputStream& stream);
  static Vector3D ReadVector3D_iOS_OLD(InputStream& stream);
  static FixedFloat ReadFixedFloat(InputStream& stream);

  // Objects and arrays. The type chooses the encoding: numbers, texts and FixedFloat as above, enumerations as ints;
  // arrays and whatever has Serialize (a value, a Ref or a pointer) after a presence byte. Other types do not compile.

  template <class T>
  static void WriteObject(OutputStream& os, const T& obj);
  /// Gives a Ref<T> for a class that derives from Object, else a T. What is absent is null, or the zero value.
  template <class T>
  static auto ReadObject(InputStream& stream);
  /// Reads into `obj` and returns it, or null when the stored one is absent. At the end of the stream it stays as it
  /// is.
  template <class T>
  static Ref<T> ReadObject(InputStream& stream, const Ref<T>& obj);

  /// The count in 1, 2, 4 or 8 bytes (-1 for null), then the elements. Inner arrays have no presence byte.
  template <class T>
  static void WriteArray(OutputStream& os, const Array<T>& array, int arrayLengthBytes = 4);
  template <class T>
  static void WriteArray(OutputStream& os, const List<T>& list, int arrayLengthBytes = 4);
  /// `ReadArray<Array<int>>(stream)`. Null for a stored null, and at the end of the stream.
  template <class ArrayType>
  requires detail::kIsArray<ArrayType>
  static ArrayType ReadArray(InputStream& stream, int arrayLengthBytes = 4);
  /// Copies what fits into `dst` and returns it; a null `dst` gives a new array. At the end of the stream `dst` comes
  /// back as it is, and a stored null gives null.
  template <class T>
  static Array<T> ReadArray(InputStream& stream, const Array<T>& dst, int arrayLengthBytes = 4);
  /// A form of its own, whose leading flag is 1 for null.
  static void WriteDoubleIntArray(OutputStream& os, const Array<Array<int>>& data);

  /// A member by its name in `names`. An unknown member or name throws.
  template <class Enum>
  static void WriteEnum(OutputStream& os, Enum data, const Dictionary<Enum, String>& names);
  template <class Enum>
  static Enum ReadEnum(InputStream& stream, const Dictionary<Enum, String>& names);

  /// An object by the id that the application's common control gives it.
  static void WriteId(OutputStream& os, const Ref<Object>& data);
  template <class T>
  static Ref<T> ReadId(InputStream& stream) {
    return Cast<T>(ReadObjectById(stream));
  }

  // Version marks, which let a saved class gain fields

  /// Keeps a version in force on its stream until it is disposed or goes out of scope.
  class VersionObject {
   public:
    explicit VersionObject(InputStream* stream = nullptr) : stream_(stream) {}
    VersionObject(VersionObject&& other) noexcept : stream_(std::exchange(other.stream_, nullptr)) {}
    ~VersionObject() { Dispose(); }
    void Dispose();

   private:
    InputStream* stream_;
  };

  static VersionObject WriteVersion(OutputStream& stream, int code);
  /// Reads a mark if one follows; data without one is version 0. The stream's Version() tells which.
  [[nodiscard]] static VersionObject ReadVersion(InputStream& stream);

  // After-load fix-ups, for what can be resolved only once everything is read. One load at a time.

  using FinalDeserialize = std::function<void()>;
  static void ClearFinalDeserialize();
  static void AddFinalDeserialize(FinalDeserialize method);
  /// Runs them in order, those added meanwhile included, then forgets them. After a failure they all stay.
  static void ExecuteFinalDeserialize();
  /// Bracket a nested load, whose own fix-ups run at the pop.
  static void PushFinalDeserialize();
  static void PopFinalDeserialize();

  // Translation of saved texts, used while Config::SAVEDATA_LOCALIZE is on

  static inline bool TranslateEnable = true;
  /// The text's entry in "translate_table.txt", or the text itself.
  static String ReadTranslate(const String& s);
  /// In the editor, collects the text into that file.
  static void WriteTranslate(const String& s);
  /// Forgets the table, so that it is loaded again.
  static void ClearTranslateTable();

 private:
  template <class T>
  static void WriteBigEndian(OutputStream& os, T value) {
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    if constexpr (std::endian::native != std::endian::big) std::ranges::reverse(bytes);
    os.WriteSmall(std::span<const uint8_t>(bytes));
  }

  static void WriteCount(OutputStream& os, int count, int width);
  static int ReadCount(InputStream& stream, int width);
  static void CheckMissingRows(InputStream& stream, int rows);
  static Ref<Object> ReadObjectById(InputStream& stream);
  template <class Range>
  static void WriteElements(OutputStream& os, const Range& items, int width);
  template <class T>
  static T ReadValue(InputStream& stream);
};

template <class T>
void StreamUtil::WriteObject(OutputStream& os, const T& obj) {
  if constexpr (std::is_same_v<T, bool>) {
    WriteBoolean(os, obj);
  } else if constexpr (std::is_enum_v<T>) {
    WriteInt(os, static_cast<int>(obj));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (sizeof(T) == 1) WriteByte(os, obj);
    if constexpr (sizeof(T) == 2) WriteShort(os, obj);
    if constexpr (sizeof(T) == 4) WriteInt(os, obj);
    if constexpr (sizeof(T) == 8) WriteLong(os, obj);
  } else if constexpr (std::is_same_v<T, float>) {
    WriteFloat(os, obj);
  } else if constexpr (std::is_same_v<T, double>) {
    WriteDouble(os, obj);
  } else if constexpr (std::is_same_v<T, String>) {
    WriteString(os, obj);
  } else if constexpr (std::is_same_v<T, FixedFloat>) {
    WriteFixedFloat(os, obj);
  } else if constexpr (std::is_null_pointer_v<T>) {
    WriteBoolean(os, false);
  } else if constexpr (detail::kIsArray<T>) {
    WriteBoolean(os, obj != nullptr);
    if (obj) WriteArray(os, obj);
  } else if constexpr (detail::kIsRef<T> || std::is_pointer_v<T>) {
    WriteBoolean(os, obj != nullptr);
    if (obj) obj->Serialize(os);
  } else {
    WriteBoolean(os, true);
    obj.Serialize(os);
  }
}

template <class T>
T StreamUtil::ReadValue(InputStream& stream) {
  if constexpr (std::is_same_v<T, bool>) {
    return ReadBoolean(stream);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(ReadInt(stream));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (sizeof(T) == 1) return static_cast<T>(ReadByte(stream));
    if constexpr (sizeof(T) == 2) return static_cast<T>(ReadShort(stream));
    if constexpr (sizeof(T) == 4) return static_cast<T>(ReadInt(stream));
    if constexpr (sizeof(T) == 8) return static_cast<T>(ReadLong(stream));
  } else if constexpr (std::is_same_v<T, float>) {
    return ReadFloat(stream);
  } else if constexpr (std::is_same_v<T, double>) {
    return ReadDouble(stream);
  } else if constexpr (std::is_same_v<T, String>) {
    return ReadString(stream);
  } else if constexpr (std::is_same_v<T, FixedFloat>) {
    T value;
    value.Deserialize(stream);
    return value;
  } else if constexpr (detail::kIsArray<T>) {
    return ReadBoolean(stream) ? ReadArray<T>(stream) : nullptr;
  } else if constexpr (detail::kIsRef<T>) {
    if (!ReadBoolean(stream)) return nullptr;
    T object = New<std::remove_reference_t<decltype(*T())>>();
    object->Deserialize(stream);
    return object;
  } else {
    T value{};
    if (ReadBoolean(stream)) value.Deserialize(stream);
    return value;
  }
}

template <class T>
auto StreamUtil::ReadObject(InputStream& stream) {
  return ReadValue<std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T>>(stream);
}

template <class T>
Ref<T> StreamUtil::ReadObject(InputStream& stream, const Ref<T>& obj) {
  if (stream.Available() <= 0) return obj;
  if (!ReadBoolean(stream)) return nullptr;
  obj->Deserialize(stream);
  return obj;
}

template <class Range>
void StreamUtil::WriteElements(OutputStream& os, const Range& items, int width) {
  WriteCount(os, static_cast<int>(items.size()), width);
  for (const auto& item : items) {
    if constexpr (detail::kIsArray<typename Range::value_type>) {
      WriteArray(os, item, width);
    } else {
      WriteObject(os, item);
    }
  }
}

template <class T>
void StreamUtil::WriteArray(OutputStream& os, const Array<T>& array, int arrayLengthBytes) {
  if (!array) return WriteCount(os, -1, arrayLengthBytes);
  WriteElements(os, array, arrayLengthBytes);
}

template <class T>
void StreamUtil::WriteArray(OutputStream& os, const List<T>& list, int arrayLengthBytes) {
  WriteElements(os, list, arrayLengthBytes);
}

template <class ArrayType>
requires detail::kIsArray<ArrayType> ArrayType StreamUtil::ReadArray(InputStream& stream, int arrayLengthBytes) {
  return ReadArray(stream, ArrayType(), arrayLengthBytes);
}

template <class T>
Array<T> StreamUtil::ReadArray(InputStream& stream, const Array<T>& dst, int arrayLengthBytes) {
  if (stream.Available() <= 0) return dst;
  const int count = ReadCount(stream, arrayLengthBytes);
  if (count == -1) return nullptr;

  // The list grows only as elements arrive, so a damaged count costs no memory.
  List<T> items;
  for (int i = 0; i < count; ++i) {
    if constexpr (detail::kIsArray<T>) {
      CheckMissingRows(stream, count - i);
      items.Add(ReadArray<T>(stream, arrayLengthBytes));
    } else {
      items.Add(ReadValue<T>(stream));
    }
  }
  if (!dst) return items.ToArray();
  std::copy_n(items.Data(), std::min(count, dst.Length()), dst.begin());
  return dst;
}

template <class Enum>
void StreamUtil::WriteEnum(OutputStream& os, Enum data, const Dictionary<Enum, String>& names) {
  WriteString(os, names[data]);
}

template <class Enum>
Enum StreamUtil::ReadEnum(InputStream& stream, const Dictionary<Enum, String>& names) {
  const String stored = ReadString(stream);
  for (const auto& [member, name] : names) {
    if (name == stored) return member;
  }
  throw ArgumentException(Concat(u"StreamUtil.ReadEnum : unknown member ", stored));
}

}  // namespace velmo
