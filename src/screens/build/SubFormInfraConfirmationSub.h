#pragma once

#include "screens/build/SubFormInfraConfirmation.h"

namespace merrow {

class AreaData;

// Shows an area and its cost before any money is spent. Whoever opened it pays and starts the works.
class SubFormInfraConfirmationSub : public SubFormInfraConfirmation {
 public:
  enum class Result { Default, Yes, No };

  explicit SubFormInfraConfirmationSub(int areaId);

  bool OnTouch(Key::ID key) override;

 private:
  const AreaData& area_;
};

}  // namespace merrow
