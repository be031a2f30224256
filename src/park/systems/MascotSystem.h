#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

class MascotData;

// Moves mascots into and out of their houses. An empty house shows a balloon.
class MascotSystem : public SystemBase {
 public:
  // Those that fit the mascot, oldest first.
  List<Ref<Entity>> EnumerateMascotHouses(const MascotData& mascotData) const;
  static bool IsMascotLivingIn(const Entity& house);
  // False without a row, or when somebody lives there.
  static bool AddMascotToHouse(Entity& house, const MascotData* mascotData);
  // False when nobody does.
  static bool RemoveMascotFromHouse(Entity& house);

  void OnCreate() override;
  void OnLoad() override;

 private:
  static Ref<Entity> CreateMascot(const MascotData& mascotData, Entity& house);
  static void CreateMascotHouseEmptyBalloon(Entity& house);
  static void DestroyMascotHouseEmptyBalloon(Entity& house) { house.RemoveComponent<BalloonComponent>(); }

  void OnConstructionCompleted(const ConstructionCompletedEvent& ev);
  void OnChipDestroy(const ChipDestroyEvent& ev);
};

}  // namespace merrow
