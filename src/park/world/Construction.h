#pragma once

#include "park/world/ConstructionBase.h"

namespace merrow {

// The work on a facility, attraction, course or zone. It announces its start and its end on the event bus.
class Construction final : public ConstructionBase {
 public:
  Construction() = default;
  // `isReplace` says that the thing is being moved, not built anew.
  Construction(const Chips& chips, const ChipData& chipData, bool isReplace);

  ConstructionType Type() const override { return ConstructionType::Facility; }
  bool IsReplace() const { return isReplace_; }
  // The cell nearest the viewer, or Location::Null.
  Location SearchMostFrontLocation() const;

  // The player sees the chips themselves while building or demolishing, and a zone's always.
  bool ShowsWallAndTent() const override;
  bool ShowsTents() const override;

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int CalcTotalTime() const override;
  void OnStarted() override;
  void OnCompleted() override;
  bool ShouldDrawConstructionPeriodBoard() const override;
  Location GetConstructionPeriodBoardLocation() const override { return SearchMostFrontLocation(); }

  bool isReplace_ = false;
};

}  // namespace merrow
