/*
 * Keeps the parade elements chosen for one season within a total volume. Opening a season loads
 * its stored choice, and every accepted change is written back at once through Store, so Apply
 * mainly has to announce the result.
 */
#include "park/rules/ParadeLineUp.h"

#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ParadeSetting.h"
#include "park/tables/Data.h"
#include "park/tables/ParadeElementData.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"

namespace merrow {

List<ParadeElementData*> ParadeLineUp::Available() {
  return Data::ParadeElement.Where([](const ParadeElementData& element) { return element.IsAvailable(); });
}

ParadeLineUp::ParadeLineUp(int capacity) : capacity_(capacity) { OpenSeason(AppData::GetInstance().GetSeason()); }

void ParadeLineUp::OpenSeason(int season) {
  season_ = season;
  chosen_.Clear();
  const auto stored = List<int>::From(AppData::GetInstance().GetParadeSetting(season).ParadeElementDataIds());
  for (ParadeElementData* element : elements_) {
    // Stored elements are taken in list order while they fit. With a capacity of 10 and volumes 6,
    // 5 and 4, the 5 is dropped and the 4 still gets in; Store then saves the shorter choice.
    if (stored.Contains(element->id) && element->volume <= CapacityLeft()) chosen_.Add(element);
  }
  Store();
}

int ParadeLineUp::CapacityLeft() const {
  int left = capacity_;
  for (const ParadeElementData* element : chosen_) left -= element->volume;
  return left;
}

// A chosen element can always be taken out, however full the parade is.
bool ParadeLineUp::CanToggle(int index) const { return IsChosen(index) || elements_[index]->volume <= CapacityLeft(); }

ParadeLineUp::Change ParadeLineUp::Toggle(int index) {
  if (!CanToggle(index)) return Change::Refused;
  const bool wasChosen = chosen_.Remove(elements_[index]);
  if (!wasChosen) chosen_.Add(elements_[index]);
  Store();
  return wasChosen ? Change::Removed : Change::Added;
}

void ParadeLineUp::Clear() {
  chosen_.Clear();
  Store();
}

void ParadeLineUp::Apply() const {
  Store();
  EventManager::Send(ParadeSettingApplyedEvent{});
}

void ParadeLineUp::Store() const {
  List<int> ids;
  for (const ParadeElementData* element : chosen_) ids.Add(element->id);
  // Sorting makes the saved list independent of the order of choosing.
  ids.Sort();
  AppData& apdat = AppData::GetInstance();
  apdat.GetParadeSetting(season_).SetParadeElementDataIds(ids.ToArray());
  // An empty choice leaves the flag as it was.
  if (!ids.IsEmpty()) apdat.SetSaveFlag(GameFlag::ParadeSettingDone, true);
}

}  // namespace merrow
