#pragma once

#include "framework/base/InputStream.h"
#include "framework/base/String.h"

namespace velmo {

// Reads big-endian values from another stream. It reads nothing ahead, so the two can be used in turn.
class DataInputStream : public InputStream {
 public:
  explicit DataInputStream(InputStream& stream);

  // These throw EndOfStreamException when the data ends early.
  bool ReadBoolean() { return ReadUnsignedByte() != 0; }
  int8_t ReadByte() { return static_cast<int8_t>(ReadUnsignedByte()); }
  int ReadUnsignedByte() { return static_cast<int>(ReadExactly(1)); }
  char16_t ReadChar() { return static_cast<char16_t>(ReadUnsignedShort()); }
  int16_t ReadShort() { return static_cast<int16_t>(ReadUnsignedShort()); }
  int ReadUnsignedShort() { return static_cast<int>(ReadExactly(2)); }
  int ReadInt() { return static_cast<int>(ReadExactly(4)); }
  int ReadIntLE();
  int64_t ReadLong() { return static_cast<int64_t>(ReadExactly(8)); }

  // These take missing bytes for zeros.
  float ReadFloat();
  double ReadDouble();
  // A 16-bit byte count, then UTF-8.
  String ReadUTF();

  // What is not read keeps its content.
  void ReadFully(const Bytes& b) { Read(b); }
  void ReadFully(const Bytes& b, int off, int len) { Read(b, off, len); }
  int SkipBytes(int n) { return static_cast<int>(Skip(n)); }

  // Closes the underlying stream too.
  void Close() override;

 private:
  uint64_t ReadExactly(int size);
  uint64_t ReadPadded(int size);

  Ref<SystemStream> br_;  // Null once closed.
};

}  // namespace velmo
