#pragma once

#include "park/util/Merrow.h"

// Advertising for cast members, and hiring, moving and dismissing them.
namespace merrow {

class Entity;
class StaffData;

inline constexpr int kAnyStaffHouse = -1;

// --- Houses

// By serial number.
List<Ref<Entity>> ListStaffHouses();
int CountVacantStaffHouses();
int SerialNumberOf(const Entity& house);
// Null for an empty house.
const StaffData* StaffOf(const Entity& house);

// --- Recruitment. A pending one is a script in the park's queue, and so is saved with the park.

// Queues the script that, some time later, shows the house and presents its applicants.
void Recruit(const Entity& house);
// The shortest wait, in game minutes. Near closing time it reaches into the next day.
int RecruitBaseMinutes(int hour, int minute, int closingHour);
// The park steps left of the first recruitment that is pending for that house, or -1.
int GetRecruitWait(int serialNumber = kAnyStaffHouse);
// Whether any queued script opens a staff house, a line of the command alone included.
bool IsRecruitQueued();
// A wait as the player is told it; never 0.
int RecruitWaitMinutes(int wait);
// The ids of those who apply, in table order. The same `seed` draws the same people; one of 0 is replaced first.
List<int> DrawApplicants(int64_t& seed);

// --- Contracts

// False, at no cost, when the house is taken or the park cannot pay.
bool HireStaff(Entity& house, const StaffData& staff);
void DismissStaff(Entity& house);
// Either house may be empty. It is free, and runs no scripts.
void ExchangeStaff(Entity& first, Entity& second);

}  // namespace merrow
