/*
 * Carries out the development of one area on top of ConstructionBase. It holds just the id of the
 * area's row and looks the row up whenever it needs the duration, the infra area or the start and
 * end notifications.
 */
#include "park/world/InfraConstruction.h"

#include "framework/data/StreamUtil.h"
#include "park/systems/AreaSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/util/StreamUtil2.h"
#include "park/world/AreaId.h"
#include "park/world/World.h"

namespace merrow {

InfraConstruction::InfraConstruction(const Chips& chips, const ChipData& chipData, const AreaData& areaData)
    : ConstructionBase(chipData), areaDataId_(areaData.id) {
  // The id is set before this call, so an override that Init may reach already finds the right
  // row.
  Init(chips);
}

AreaData& InfraConstruction::GetAreaData() const { return Data::Area[areaDataId_]; }

int InfraConstruction::CalcTotalTime() const { return GetAreaData().ConstructionTime(); }

void InfraConstruction::OnStarted() { GetAreaData().OnDevelopmentStarted(); }

void InfraConstruction::OnCompleted() {
  // The area is opened before its row is told that development is complete.
  World::Current().GetSystem<AreaSystem>().OpenInfraArea(GetAreaData().GetAreaId().GetInfraAreaId());
  GetAreaData().OnDevelopmentCompleted();
}

Location InfraConstruction::GetConstructionPeriodBoardLocation() const {
  return World::Current().GetSystem<AreaSystem>().FindInfraAreaCenterLocation(
      GetAreaData().GetAreaId().GetInfraAreaId());
}

void InfraConstruction::Serialize(OutputStream& stream) const {
  ConstructionBase::Serialize(stream);
  StreamUtil::WriteInt(stream, areaDataId_);
}

void InfraConstruction::Deserialize(InputStream& stream) {
  // The base part comes first, as in Serialize; the id follows it in the stream.
  ConstructionBase::Deserialize(stream);
  areaDataId_ = StreamUtil2::ReadRowId(stream, Data::Area);
}

}  // namespace merrow
