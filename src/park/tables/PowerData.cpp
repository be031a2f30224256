/*
 * Loads the special powers and sets which of them a new game starts with.
 */
#include "park/tables/PowerData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void PowerData::ReadColumns(StringArrayStream& cells) {
  type = cells.GetEnum<SpecialPowerType>();
  order = cells.GetInt();
  iconFrame = cells.GetInt();
  iconName = cells.GetString();
  wishName = cells.GetString();
  powerName = cells.GetString();
  name = cells.GetString();
  description = cells.GetString();
  costValue = cells.GetIntArray();
  flag = cells.GetInt();
}

void PowerData::NewGame() {
  // Resetting first keeps a power found in an earlier game from staying found.
  state_ = STATE_UNFOUND;
  if (Check(FLAG_INIT_FOUND)) Find(true);
}

}  // namespace merrow
