#include "park/tables/VehicleData.h"

#include "framework/data/StringUtil.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "park/util/Define.h"
#include "park/util/Random.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void VehicleData::ReadColumns(StringArrayStream& cells) {
  type = cells.GetEnum<VehicleType>();
  name = cells.GetString();
  imgRes = cells.GetInt();
  imgId = cells.GetInt();
  waitingSebRes = cells.GetInt();
  waitingSebId = cells.GetInt();
  sebRes = cells.GetInt();
  sebId = cells.GetInt();
  sebId2 = cells.GetInt();
  sebId3 = cells.GetInt();
  sebId4 = cells.GetInt();
  termScript = cells.GetIntDoubleArray();
  speed = cells.GetInt();
  capacity = cells.GetInt();
  carsNum = cells.GetInt();
  riderDirectionBase = cells.GetEnum<RiderDirectionBase>();
  extraDepth = cells.GetInt();
  mascotId = cells.GetInt();
  flag = cells.GetInt();
}

String VehicleData::GetName() const {
  const MascotData* mascot = type == VehicleType::ParadeFloat ? Data::Mascot.Find(mascotId) : nullptr;
  return mascot ? StringUtil::Replace(name, u"<m>", mascot->Name) : name;
}

float VehicleData::Speed() const { return static_cast<float>(speed) * Define::DEFAULT_MOVE_SPEED / 100; }

int VehicleData::GetRandomSebId() const { return Random::Pick(sebIds_); }

void VehicleData::UpdateAttractionVehicleState(const String& facilityName, bool isNew) {
  for (VehicleData& vehicle : Data::Vehicle) {
    if (vehicle.isFound() || vehicle.type != VehicleType::Attraction) continue;
    if (!AppData::GetInstance().CheckTerm(vehicle.termScript, false)) continue;
    vehicle.Find(isNew);
    if (isNew) ParkHost::Current().AnnounceVehicle(vehicle.id);
  }
}

void VehicleData::OnLoaded() {
  List<int> sheets{sebId, sebId2, sebId3, sebId4};
  while (sheets.Count() > 1 && sheets.Last() == -1) sheets.TakeLast();
  sebIds_ = sheets.ToArray();
}

void VehicleData::NewGame() { state_ = Check(FLAG_INIT_FOUND) ? STATE_FOUND : STATE_UNFOUND; }

}  // namespace merrow
