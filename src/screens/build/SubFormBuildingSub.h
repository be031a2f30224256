#pragma once

#include "screens/build/SubFormBuilding.h"

namespace merrow {

class ChipData;

// Lists the chip of every research row, found or not, and hands the chosen one's id to the callback.
class SubFormBuildingSub : public SubFormBuilding {
 public:
  explicit SubFormBuildingSub(std::function<void(int chipDataId)> callback = nullptr)
      : callback_(std::move(callback)) {}

  bool Init() override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouch(Key::ID key) override;

 private:
  std::function<void(int)> callback_;
  List<const ChipData*> chipDataArray_;
};

}  // namespace merrow
