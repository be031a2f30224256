#include "FuzzTarget.h"
#include "framework/data/RecordStore.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ParkStepper.h"
#include "playtest/SamplePark.h"

namespace fuzz {
namespace {

constexpr int kSlot = 1;
// The late park is the one that random play starts from: grown, moved on to the summer of its fourth year, and two days
// played there.
constexpr int kLateYear = 3, kLateSeason = 1, kLateDays = 2;
// The grown park is saved once its guests are in.
constexpr int kMiddayHour = 12;
// The late park's save is over 2 MiB, and a mutation may lengthen it.
constexpr size_t kLongestSave = 4 << 20;

velmo::Bytes SaveOfTheOpenPark() {
  merrow::AppData::GetInstance().SaveGame(false, true);
  return velmo::RecordStore::ReadRecord(merrow::RS_SYSTEM, merrow::AppData::GetSaveRecordId(kSlot));
}

// The save of a new park, of that park grown with one of everything, and of that park late in the game. Each input
// loads the whole park, so these reach the readers of every kind of facility, guest and record that a park can hold.
std::vector<velmo::Bytes> SavesOfThreeParks() {
  using namespace merrow;
  std::vector<velmo::Bytes> saves{SaveOfTheOpenPark()};
  GrowSamplePark();
  LightUpSamplePark();
  FundSamplePark();
  ParkStepper stepper;
  stepper.Start();
  ParkStepper::RunUntil(kMiddayHour);
  saves.push_back(SaveOfTheOpenPark());
  MoveSampleCalendar(kLateYear, kLateSeason);
  for (int day = 0; day < kLateDays; ++day) ParkStepper::RunUntil(kMiddayHour);
  saves.push_back(SaveOfTheOpenPark());
  return saves;
}

}  // namespace

// A park save as a slot is loaded, after its record's checksum has passed.
Target MakeTarget() {
  return {
      .setUp = OpenPark,
      .read =
          [](const velmo::Bytes& data) {
            merrow::AppData& park = merrow::AppData::GetInstance();
            park.InitGameData();
            park.LoadGame(kSlot, data);
          },
      .seeds = SavesOfThreeParks,
      .longestInput = kLongestSave,
  };
}

}  // namespace fuzz
