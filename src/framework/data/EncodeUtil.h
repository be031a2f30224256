#pragma once

#include <bit>
#include <cstdint>

#include "framework/base/Array.h"

namespace velmo {

/// Numbers to bytes and back. `endian` true is big-endian, false little-endian.
class EncodeUtil {
 public:
  EncodeUtil() = delete;

  static Bytes ShortToByteAry(int16_t data, bool endian) { return Store(data, Bytes(2), endian); }
  static Bytes IntToByteAry(int data, bool endian) { return Store(data, Bytes(4), endian); }
  static Bytes LongToByteAry(int64_t data, bool endian) { return Store(data, Bytes(8), endian); }
  static Bytes FloatToByteAry(float data, bool endian) { return Store(data, Bytes(4), endian); }
  static Bytes DoubleToByteAry(double data, bool endian) { return Store(data, Bytes(8), endian); }

  /// Into the start of `buffer`, which is returned.
  static Bytes ShortToByteAry(int16_t data, const Bytes& buffer, bool endian) { return Store(data, buffer, endian); }
  static Bytes IntToByteAry(int data, const Bytes& buffer, bool endian) { return Store(data, buffer, endian); }
  static Bytes LongToByteAry(int64_t data, const Bytes& buffer, bool endian) { return Store(data, buffer, endian); }
  static Bytes FloatToByteAry(float data, const Bytes& buffer, bool endian) { return Store(data, buffer, endian); }
  static Bytes DoubleToByteAry(double data, const Bytes& buffer, bool endian) { return Store(data, buffer, endian); }

  /// From the first bytes of `data`. A big-endian array of exactly the number's width is left reversed.
  static int16_t ByteAryToShort(const Bytes& data, bool endian) { return Fetch<int16_t>(data, endian); }
  static uint16_t ByteAryToUShort(const Bytes& data, bool endian) { return Fetch<uint16_t>(data, endian); }
  static int ByteAryToInt(const Bytes& data, bool endian) { return Fetch<int>(data, endian); }
  static uint32_t ByteAryToUInt(const Bytes& data, bool endian) { return Fetch<uint32_t>(data, endian); }
  static int64_t ByteAryToLong(const Bytes& data, bool endian) { return Fetch<int64_t>(data, endian); }
  static uint64_t ByteAryToULong(const Bytes& data, bool endian) { return Fetch<uint64_t>(data, endian); }
  static float ByteAryToFloat(const Bytes& data, bool endian) { return Fetch<float>(data, endian); }
  static double ByteAryToDouble(const Bytes& data, bool endian) { return Fetch<double>(data, endian); }

  /// The first `length` bytes reversed: in place when that is the whole array, else in a new one.
  static Bytes ConvertEndian(const Bytes& data, int length);

 private:
  static_assert(std::endian::native == std::endian::little);

  static void StoreBytes(const void* number, int width, const Bytes& buffer, bool endian);
  static void FetchBytes(void* number, int width, const Bytes& data, bool endian);

  template <class T>
  static Bytes Store(T data, const Bytes& buffer, bool endian) {
    StoreBytes(&data, sizeof data, buffer, endian);
    return buffer;
  }
  template <class T>
  static T Fetch(const Bytes& data, bool endian) {
    T number;
    FetchBytes(&number, sizeof number, data, endian);
    return number;
  }
};

}  // namespace velmo
