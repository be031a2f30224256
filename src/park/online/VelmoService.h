#pragma once

#include "framework/services/VelmoBase.h"
#include "park/util/Merrow.h"

namespace merrow {

// The game's service object.
class VelmoService : public VelmoBase {
 public:
  // Made on first use, and from then on also the framework's.
  static VelmoService& GetInstance();
  static void DestroyInstance();

  // The system save.
  void Save() override;
  // The open park as well.
  void SaveAll() override;
};

}  // namespace merrow
