/*
 * Takes the cast from the advertisement to the contract. Recruit puts a delayed script into
 * AppData's queue, and the queries about a pending recruitment search the queued scripts for the
 * command that opens a staff house, so no separate record is kept here. DrawApplicants picks among
 * the found characters with a seed that the caller holds. The contract functions move staff
 * through the current world's StaffSystem, while AppData handles the money and the scripts.
 */
#include "park/rules/Staffing.h"

#include "framework/base/Log.h"
#include "park/components/FacilityComponent.h"
#include "park/components/StaffComponent.h"
#include "park/state/AppData.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/StaffSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/StaffData.h"
#include "park/util/Random.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kStepsPerMinute = 15;  // At the daytime pace.

StaffSystem& Staff() { return World::Current().GetSystem<StaffSystem>(); }

void LogCandidates(const List<StaffData*>& candidates) {
  String text = Concat(u"[ｷｬｽﾄ応募]候補", candidates.Count(), u"人\n");
  for (const StaffData* staff : candidates) {
    text = Concat(text, u"    ", staff->id, u" ", Data::Chara[staff->charaId].Name(), u"(freq = ", staff->frequency,
                  u")\n");
  }
  Log::Info(text);
}

}  // namespace

List<Ref<Entity>> ListStaffHouses() {
  List<Ref<Entity>> houses;
  for (const Ref<Entity>& house : World::Current().GetMap().EnumerateChipEntitiesByType(ChipType::StaffHouse))
    houses.Add(house);
  houses.SortBy([](const Ref<Entity>& house) { return SerialNumberOf(*house); });
  return houses;
}

int CountVacantStaffHouses() {
  return static_cast<int>(
      std::ranges::count_if(ListStaffHouses(), [](const Ref<Entity>& house) { return !StaffOf(*house); }));
}

int SerialNumberOf(const Entity& house) { return house.Require<FacilityComponent>().SerialNumber(); }

const StaffData* StaffOf(const Entity& house) {
  const Entity* staff = StaffSystem::GetStaffLivingIn(house);
  return staff ? &staff->Require<StaffComponent>().GetStaffData() : nullptr;
}

void Recruit(const Entity& house) {
  constexpr int kCameraFrames = 20, kPause = 20, kMostExtraMinutes = 40;
  AppData& park = AppData::GetInstance();
  // The serial number stands at place 1 of the last line, which is where GetRecruitWait looks for
  // it.
  const ScriptLines script{
      ScriptLine{Ordinal(ScriptCommand::CameraToPoint), ToInt(house.Position().X), ToInt(house.Position().Y),
                 kCameraFrames},
      ScriptLine{Ordinal(ScriptCommand::Wait), kPause},
      ScriptLine{Ordinal(ScriptCommand::OpenStaffHouse), SerialNumberOf(house)},
  };
  const int minutes = RecruitBaseMinutes(park.GetHour(), park.GetMinute(), ParkSystem::ClosingTime()) +
                      math::Random::Rand(kMostExtraMinutes + 1);
  // A base of 50 minutes with 10 extra ones waits 60 * 15 = 900 steps.
  park.ExecDelayEvent(script, minutes * kStepsPerMinute);
}

int RecruitBaseMinutes(int hour, int minute, int closingHour) {
  constexpr int kUsualMinutes = 50, kLateHours = 3, kMargin = 5, kAfterClosing = 30;
  // Only the hours are compared: with closing at 20, 16:59 still takes the usual 50 minutes, and
  // 17:00 does not.
  if (hour < closingHour - kLateHours) return kUsualMinutes;
  return std::max(0, (closingHour - hour) * AppData::kMinutesPerHour + minute + kMargin) + kAfterClosing;
}

int GetRecruitWait(int serialNumber) {
  for (const DelayEvent& event : AppData::GetInstance().delayEvents_) {
    if (!event.script_) continue;
    for (const ScriptLine& line : event.script_) {
      // The command alone carries no house number at place 1, so such a line is passed over even
      // when any house will do.
      if (line.Length() < 2 || line[0] != Ordinal(ScriptCommand::OpenStaffHouse)) continue;
      // The first match in the order of the queue is answered, which need not be the one with the
      // shortest wait.
      if (serialNumber < 0 || line[1] == serialNumber) return event.wait_;
    }
  }
  return -1;
}

bool IsRecruitQueued() {
  const auto opensHouse = [](const ScriptLine& line) {
    return line.Length() >= 1 && line[0] == Ordinal(ScriptCommand::OpenStaffHouse);
  };
  return AppData::GetInstance().delayEvents_.Any(
      [&](const DelayEvent& event) { return event.script_ && std::ranges::any_of(event.script_, opensHouse); });
}

// 0 to 14 steps are told as 1 minute, 15 as 2, and 750 as 51.
int RecruitWaitMinutes(int wait) { return wait / kStepsPerMinute + 1; }

List<int> DrawApplicants(int64_t& seed) {
  // Read before SetSeed below replaces it, so that a repeated draw can put the generator back
  // where it was.
  const int64_t fresh = math::Random::GetSeed();
  const bool isRepeat = seed != 0;
  if (!isRepeat) seed = fresh;

  const List<StaffData*> candidates =
      Data::Staff.Where([](const StaffData& staff) { return Data::Chara[staff.charaId].isFound(); });
  LogCandidates(candidates);

  // The seed repeats the same ids only while the candidates and their frequencies stay the same,
  // because the draws go through that list in order.
  math::Random::SetSeed(seed);
  List<int> ids;
  for (const StaffData* staff : candidates) {
    if (math::Random::Hits(staff->frequency)) ids.Add(staff->id);
  }
  // The generator is shared, and whatever draws next must not repeat itself too.
  if (isRepeat) math::Random::SetSeed(fresh);
  return ids;
}

bool HireStaff(Entity& house, const StaffData& staff) {
  AppData& park = AppData::GetInstance();
  // The order matters: the money is checked before anyone moves in, and the cost is paid only once
  // the move has succeeded.
  if (!park.CheckMoney(staff.ContractMoney()) || !Staff().AddStaffToHouse(house, &staff)) return false;
  park.PayCost(staff.ContractMoney(), RecordType::LaborCost);
  park.ExecuteScript(staff.hiredScript, u"", staff.charaId);
  return true;
}

void DismissStaff(Entity& house) {
  const StaffData* staff = StaffOf(house);
  if (!staff) return;
  // Started before the house is emptied, so the staff member still lives there at this point.
  AppData::GetInstance().ExecuteScript(staff->dismissedScript, u"", staff->charaId);
  Staff().RemoveStaffFromHouse(house);
}

void ExchangeStaff(Entity& first, Entity& second) {
  // Both tenants are noted before either house is emptied, since StaffOf could not name them
  // afterwards.
  const StaffData* fromFirst = StaffOf(first);
  const StaffData* fromSecond = StaffOf(second);
  Staff().RemoveStaffFromHouse(first);
  Staff().AddStaffToHouse(first, fromSecond);
  Staff().RemoveStaffFromHouse(second);
  Staff().AddStaffToHouse(second, fromFirst);
}

}  // namespace merrow
