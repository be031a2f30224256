/*
 * Turns the raw piece columns into one Arg list per direction at load time, so that GetArgs can
 * hand out a reference without parsing again. Until OnLoaded has run, those lists are empty.
 */
#include "park/tables/BuildCommandData.h"

#include "park/util/StringArrayStream.h"
#include "park/world/MapChip.h"

namespace merrow {

void BuildCommandData::ReadColumns(StringArrayStream& cells) {
  args = cells.GetIntTripleArray();
  args2 = cells.GetIntTripleArray();
  args3 = cells.GetIntTripleArray();
  flag = cells.GetInt();
}

const List<BuildCommandData::Arg>& BuildCommandData::GetArgs(Direction direction) const {
  CheckIndex(direction, Direction::Count);
  return args_[direction];
}

List<BuildCommandData::Arg> BuildCommandData::EnumerateArgs(Direction direction) const {
  const RawArgs raw = GetRawArgs(direction);
  // Also covers facing left, for which GetRawArgs gives an empty array.
  if (!IsComplex(raw)) return {};
  List<Arg> pieces;
  for (const Array<int>& piece : raw[0]) {
    // The column's height is divided into steps: were a step 8 high, 24 would become 3.
    const Location offset(piece[ARGS_OFFSET_XI], piece[ARGS_OFFSET_YI], piece[ARGS_H] / MapChip::Step.H);
    // `StepsNum` is left out and keeps its default of -1.
    pieces.Add({piece[ARGS_CHIP_DATA_ID], offset, piece[ARGS_FRAME], piece[ARGS_LAYER]});
  }
  return pieces;
}

BuildCommandData::RawArgs BuildCommandData::GetRawArgs(Direction direction) const {
  switch (direction) {
    case Direction::Right:
      return args;
    case Direction::Down:
      return args2;
    case Direction::Up:
      return args3;
    default:
      return RawArgs::Empty();
  }
}

bool BuildCommandData::IsComplex(const RawArgs& raw) { return !raw.IsNullOrEmpty() && !raw[0].IsNullOrEmpty(); }

void BuildCommandData::OnLoaded() {
  for (const Direction direction : Direction::FourWays) args_[direction] = EnumerateArgs(direction);
}

}  // namespace merrow
