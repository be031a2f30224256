/*
 * Fits the development of an area into the hooks of ConstructionBase, which supply its duration,
 * its start and end steps and the place of its board.
 */
#pragma once

#include "park/world/ConstructionBase.h"

namespace merrow {

class AreaData;

// The development of an area, which opens when the work ends.
class InfraConstruction final : public ConstructionBase {
 public:
  // Leaves the row id at 0 until Deserialize fills it in.
  InfraConstruction() = default;
  InfraConstruction(const Chips& chips, const ChipData& chipData, const AreaData& areaData);

  ConstructionType Type() const override { return ConstructionType::Infra; }
  // Const, yet the row it returns can be changed.
  AreaData& GetAreaData() const;

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int CalcTotalTime() const override;
  void OnStarted() override;
  void OnCompleted() override;
  bool ShouldDrawConstructionPeriodBoard() const override { return true; }
  Location GetConstructionPeriodBoardLocation() const override;

  int areaDataId_ = 0;
};

}  // namespace merrow
