/*
 * Runs a construction work from taking over its chips to letting them go. Init records the chips
 * and their cells and marks them, Start sets the clock, and Update counts it down until Complete.
 * Complete, Cancel and Restart share ReleaseChips and ForgetChips, in that order, because
 * releasing walks the list that forgetting empties.
 */
#include "park/world/ConstructionBase.h"

#include "park/components/ChipComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/Format.h"
#include "park/util/Random.h"
#include "park/util/StreamUtil2.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {

ConstructionBase::ConstructionBase(const ChipData& chipData) : chipDataId_(chipData.id) {}

ChipData& ConstructionBase::GetChipData() const { return Data::Chip[chipDataId_]; }

int ConstructionBase::ProgressRate() const {
  // With 300 in total and 100 left, 100 - 10000 / 300 = 100 - 33 gives 67. The 64-bit product
  // keeps a long time from overflowing, and a total of 0 gives 0 instead of a division by zero.
  return totalTime_ < 1 ? 0 : 100 - static_cast<int>(int64_t{remainingTime_} * 100 / totalTime_);
}

void ConstructionBase::Init(const Chips& entities) {
  AddLocations(entities);
  if (CoversChips()) HideChips();
  MarkChips(true);
}

void ConstructionBase::AddLocations(const Chips& entities) {
  const Map& map = World::Current().GetMap();
  for (const Ref<Entity>& entity : entities) {
    if (!entity) continue;
    chipEntities_.Add(entity);
    for (const Location& cell : entity->Require<ChipComponent>().EnumerateLocations()) {
      // The height is looked up for chipDataId_, so the id must be set before Init runs. The set
      // keeps a cell once even if two chips report it.
      locations_.Add({cell.Xi, cell.Yi, map.GetStepsNum(chipDataId_, cell)});
    }
  }
}

void ConstructionBase::Start() {
  // Construction computes its time from the number of cells, so Init must come before Start. A
  // free build gets 0 and still ends through Update, not here.
  totalTime_ = remainingTime_ = GetChipData().HasBonusFlag(FacilityBonusFlags::BuildTimeFree) ? 0 : CalcTotalTime();
  OnStarted();
}

void ConstructionBase::Update() {
  remainingTime_ -= AppData::GetInstance().GetAddTime();
  if (remainingTime_ < 1) Complete();
}

void ConstructionBase::Complete() {
  constexpr int kLongestFuse = 45;
  if (isCompleted_) return;

  ReleaseChips();
  for (const Location& cell : locations_) {
    // Each cell gets its own random fuse, which spreads the fireworks over time.
    EntityFactory::CreateSpawner(SpawnerType::Firework, MapChip::ToIsometricViewCenter(cell),
                                 Random::Rand(1, kLongestFuse), SpawnerComponent::InfinityLifetime, 1,
                                 SpawnerComponent::Flags::RemoveIfNoRemaining, 1);
  }
  remainingTime_ = 0;
  // Set before OnCompleted, so that a call to Complete or Cancel from inside it returns at once.
  isCompleted_ = true;
  OnCompleted();
  ForgetChips();
  ParkHost::Current().RefreshMap();
}

void ConstructionBase::Cancel() {
  if (isCompleted_) return;
  ReleaseChips();
  isCompleted_ = true;
  ForgetChips();
}

void ConstructionBase::Restart(const Chips& entities) {
  ReleaseChips();
  ForgetChips();
  // Init adds to the lists, so they must be empty by now. The ChipData id stays the same.
  Init(entities);
  Start();
}

void ConstructionBase::SetChipsVisible(bool visible) {
  for (const Ref<Entity>& entity : chipEntities_) {
    // The list can hold references to entities that are null or no longer exist; these are passed
    // over.
    if (entity && entity->Exists()) entity->SetVisible(visible);
  }
  ParkHost::Current().RefreshMap();
}

void ConstructionBase::MarkChips(bool underConstruction) {
  for (const Ref<Entity>& entity : chipEntities_) {
    if (entity && entity->Exists()) entity->Require<ChipComponent>().SetIsUnderConstruction(underConstruction);
  }
}

void ConstructionBase::ReleaseChips() {
  // Shows the chips even if Init did not hide them, since the answer of CoversChips can change
  // with the park state.
  ShowChips();
  MarkChips(false);
}

void ConstructionBase::ForgetChips() {
  chipEntities_.Clear();
  locations_.Clear();
}

String ConstructionBase::GetPeriodText() const {
  constexpr int kStepsPerText = 90;
  // Switches every 90 frames: frames 0 to 89 give the opening date, 90 to 179 the time left.
  if (Time::FrameCount() / kStepsPerText % 2 == 1) {
    return LT(u"あと<br><0>時間<1>分", Time::ToHour(remainingTime_), Time::ToMinute(remainingTime_));
  }
  const Time::FutureTime opening = Time::CalcFutureTime(remainingTime_);
  return LT(u"<0>年 <1><br>ｵｰﾌﾟﾝ予定", opening.year + 1, AppData::GetSeasonName(opening.season));
}

// Deserialize reads these fields in the same order, so a change here needs the same change there.
void ConstructionBase::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteCounted(stream, chipEntities_, Entity::WriteReference);
  StreamUtil::WriteInt(stream, chipDataId_);
  StreamUtil2::WriteCounted(stream, locations_, StreamUtil::WriteLocation);
  StreamUtil::WriteInt(stream, totalTime_);
  StreamUtil::WriteInt(stream, remainingTime_);
  StreamUtil::WriteBoolean(stream, isCompleted_);
}

void ConstructionBase::Deserialize(InputStream& stream) {
  ForgetChips();
  const List<EntityId> ids = StreamUtil2::ReadCounted(stream, StreamUtil2::ReadEntityId);
  // The ids are turned into entities only in this final step, so chipEntities_ stays empty until
  // then. The captured Ref keeps the work alive for it.
  StreamUtil::AddFinalDeserialize([self = Ref(this), ids] {
    for (const EntityId id : ids) self->chipEntities_.Add(World::Current().GetEntity(id));
  });
  chipDataId_ = StreamUtil2::ReadRowId(stream, Data::Chip);
  for (int left = StreamUtil::ReadInt(stream); left > 0; --left) locations_.Add(StreamUtil::ReadLocation(stream));
  totalTime_ = StreamUtil::ReadInt(stream);
  remainingTime_ = StreamUtil::ReadInt(stream);
  isCompleted_ = StreamUtil::ReadBoolean(stream);
}

}  // namespace merrow
