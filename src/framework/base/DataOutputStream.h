#pragma once

#include "framework/base/OutputStream.h"
#include "framework/base/String.h"

namespace velmo {

// Writes big-endian values to another stream, holding nothing back.
class DataOutputStream : public OutputStream {
 public:
  explicit DataOutputStream(OutputStream& stream);

  void WriteBoolean(bool v) { WriteByte(v ? 1 : 0); }
  void WriteByte(int v) { WriteLowBytes(v, 1); }
  void WriteChar(int v) { WriteShort(v); }
  void WriteShort(int v) { WriteLowBytes(v, 2); }
  void WriteUnsignedShort(int v) { WriteShort(v); }
  void WriteInt(int v) { WriteLowBytes(v, 4); }
  void WriteLong(int64_t v) { WriteLowBytes(v, 8); }
  void WriteFloat(float v);
  void WriteDouble(double v);
  // A 16-bit byte count, then UTF-8. Null, and a text too long for the count, are refused before anything is written.
  void WriteUTF(const String& str);

  // Closes the underlying stream too.
  void Close() override;

 private:
  void WriteLowBytes(int64_t value, int size);

  Ref<SystemStream> bw_;  // Null once closed.
};

}  // namespace velmo
