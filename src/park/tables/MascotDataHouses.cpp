/*
 * Counts how many houses of a mascot are lived in and moves mascots without a home into empty
 * ones. Occupancy is asked of the houses in the current world, so the world must exist before
 * either method runs.
 */
#include "park/state/AppData.h"
#include "park/systems/MascotSystem.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/MascotData.h"
#include "park/world/World.h"

namespace merrow {

int MascotData::GetLivingNum() const {
  auto& mascots = World::Current().GetSystem<MascotSystem>();
  int living = 0;
  for (const auto& house : mascots.EnumerateMascotHouses(*this)) {
    if (MascotSystem::IsMascotLivingIn(*house)) ++living;
  }
  return living;
}

void MascotData::DeliverMascotsToHouses() {
  auto& mascots = World::Current().GetSystem<MascotSystem>();
  for (MascotData& mascot : Data::Mascot) {
    const MascotData& parent = Require(mascot.ParentData());
    // With a stock of 3 and 1 house of the parent lived in, 2 are left to place; zero or less
    // places none.
    int homeless = mascot.Stock - parent.GetLivingNum();
    for (const auto& house : mascots.EnumerateMascotHouses(parent)) {
      if (homeless <= 0) break;
      if (MascotSystem::IsMascotLivingIn(*house)) continue;
      MascotSystem::AddMascotToHouse(*house, &mascot);
      AppData::GetInstance().ExecEvent(EventData::ID_MASCOT_HOUSE, nullptr, u"", mascot.charaId);
      --homeless;
    }
  }
}

}  // namespace merrow
