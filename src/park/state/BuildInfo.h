#pragma once

#include "park/util/Merrow.h"

namespace merrow {

struct BuildInfo {
  // When the program was built: "2026/01/13 18:09:00".
  static const String BUILD_TIMESTAMP;
};

}  // namespace merrow
