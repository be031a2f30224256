/*
 * Describes what can march in a parade by pointing at a row of another table. The found state is
 * read from and written to that vehicle or character, so elements that name the same row share it.
 */
#include "park/tables/ParadeElementData.h"

#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "park/tables/ScatterData.h"
#include "park/tables/VehicleData.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void ParadeElementData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  type = cells.GetEnum<ParadeElementType>();
  volume = cells.GetInt();
  elementId = cells.GetInt();
  scatter = cells.GetInt();
  scatterFrequency = cells.GetInt();
  scatterSpeed = cells.GetInt();
  scatterRadius = cells.GetInt();
  scatterNum = cells.GetInt();
  weight = cells.GetInt();
  cost = cells.GetInt();
  season = cells.GetInt();
  flag = cells.GetInt();
  explain = cells.GetString();
}

void ParadeElementData::NewGame() {
  if (Check(FLAG_INIT_FOUND)) Find(true);
}

ScatterData* ParadeElementData::GetScatterData() const { return Data::Scatter.Find(scatter); }

BaseData* ParadeElementData::GetBaseData() const {
  if (type == ParadeElementType::Float) return Data::Vehicle.Find(elementId);
  return Data::Chara.Find(elementId);
}

bool ParadeElementData::IsAvailable() const {
  const BaseData* row = GetBaseData();
  if (!row) return false;
  // A mascot counts by the park's stock, so one that is found but not held cannot march.
  if (type != ParadeElementType::Mascot) return row->isFound();
  // The lookup by index relies on the null check above, which has already found this character.
  const MascotData* mascot = Data::Chara[elementId].GetMascotData();
  return mascot && mascot->Stock > 0;
}

void ParadeElementData::Find(bool isNew) {
  if (BaseData* row = GetBaseData()) row->Find(isNew);
}

}  // namespace merrow
