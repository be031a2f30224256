#pragma once

#include "framework/base/String.h"

namespace velmo {

/// The MD5 digest.
class MD5 {
 public:
  MD5() = delete;

  /// 32 lower-case hexadecimal digits.
  static String GetValue(const Bytes& buf);
};

}  // namespace velmo
