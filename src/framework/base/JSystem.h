#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/Exception.h"
#include "framework/base/String.h"

namespace velmo {

// Services of the system.
class JSystem {
 public:
  JSystem() = delete;

  // The ranges may overlap. Elements may only widen; a bad range is an ArgumentException and copies nothing.
  template <class From, class To>
  requires requires(const From& element) { To{element}; }
  static void Arraycopy(const Array<From>& src, int src_position, const Array<To>& dst, int dst_position, int length) {
    if (!src || !dst) throw ArgumentNullException(u"Arraycopy needs two arrays.");
    CheckCopyRange(src_position, length, src.Length());
    CheckCopyRange(dst_position, length, dst.Length());
    const From* first = src.Data() + src_position;
    if (dst_position <= src_position) {
      std::copy_n(first, length, dst.Data() + dst_position);
    } else {
      std::copy_backward(first, first + length, dst.Data() + dst_position + length);
    }
  }

  // The device's wall clock, since 1970-01-01 UTC. ClockTime is the clock that the player cannot wind.
  static int64_t CurrentTimeMillis();
  // The clock that the frames are paced by, from an arbitrary start: it never goes back and the player cannot wind it.
  // On the stepped clock it moves by a frame's length each frame.
  static int64_t UptimeMillis();
  // The device's model for "microedition.platform" and "Platform"; null for any other key.
  static String GetProperty(const String& key);
  static void Exit(int status);
  static void Gc();

 private:
  static void CheckCopyRange(int position, int length, int arrayLength);
};

}  // namespace velmo
