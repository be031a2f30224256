#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/Ref.h"

namespace velmo {

class DataInputStream;
class DataOutputStream;

/// The scratch pad of older phones. This platform has none: it is always empty, and writes are dropped.
class ScratchPad {
 public:
  ScratchPad() = delete;

  static int GetSPSize(int spid) { return 0; }
  static Ref<Object> Open(int spid, int pos, int length, int mode) { return nullptr; }
  static Ref<DataInputStream> OpenDataInputStream(int spid, int pos, int length) { return nullptr; }
  static Ref<DataOutputStream> OpenDataOutputStream(int spid, int pos, int length) { return nullptr; }

  static Bytes ReadByteArray(int spid, int pos, int length) { return nullptr; }
  static int ReadInt(int spid, int pos) { return 0; }
  static int64_t ReadLong(int spid, int pos) { return 0; }
  static void WriteByteArray(int spid, int pos, const Bytes& data) {}
  static void WriteInt(int spid, int pos, int data) {}
  static void WriteLong(int spid, int pos, int64_t data) {}
};

}  // namespace velmo
