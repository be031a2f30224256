#pragma once

#include <array>

#include "framework/data/Location.h"
#include "park/tables/BaseData.h"
#include "park/world/Direction.h"

namespace merrow {

// The pieces that one build of a chip of several pieces places, for each direction.
class BuildCommandData : public BaseData {
 public:
  struct Arg {
    int ChipDataId = 0;
    Location Offset;  // From the build cell; the height is in steps.
    int SebFrame = 0;
    int SebLayer = 0;
    int StepsNum = -1;
  };

  // Only the first element counts: a list of pieces, each indexed by the ARGS_ constants.
  using RawArgs = Array<Array<Array<int>>>;

  static constexpr int FLAG_ATTRACTION_ENTRANCE = 1;

  static constexpr int ARGS_CHIP_DATA_ID = 0;
  static constexpr int ARGS_OFFSET_XI = 1;
  static constexpr int ARGS_OFFSET_YI = 2;
  static constexpr int ARGS_FRAME = 3;
  static constexpr int ARGS_LAYER = 4;
  static constexpr int ARGS_H = 5;

  // Columns
  RawArgs args;   // Facing right.
  RawArgs args2;  // Facing down.
  RawArgs args3;  // Facing up. There are no pieces facing left.

  const List<Arg>& GetArgs(Direction direction) const;
  List<Arg> EnumerateArgs(Direction direction) const;
  RawArgs GetRawArgs(Direction direction) const;
  static bool IsComplex(const RawArgs& raw);

  void OnLoaded() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  std::array<List<Arg>, Direction::Count> args_;
};

}  // namespace merrow
