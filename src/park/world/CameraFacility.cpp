/*
 * Turns a facility into a scripted move: a placed attraction gets a focus cell and an extent to
 * fit, and failing that, its map chip is simply centred.
 */
#include "park/components/AttractionComponent.h"
#include "park/systems/AttractionSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

Location FocusOf(const AttractionComponent& attraction, const AttractionData& data) {
  if (data.type == AttractionType::Tower) return attraction.BottomRightLoc() + data.PivotLocationOffset();
  // Halves are cut to whole cells: a 3 by 2 footprint is centred on the cell at offset (1, 1).
  return attraction.Loc() + Location(attraction.GetSize().Width / 2, attraction.GetSize().Height / 2);
}

}  // namespace

void Camera::StartMove(const FacilityData& facilityData, int frameLength, bool keepGameFormState) {
  const World& world = World::Current();
  if (const auto attraction =
          world.GetSystem<AttractionSystem>().TryFindByAttractionDataId(facilityData.attractionId)) {
    const PointF focus = MapChip::ToIsometricViewCenter(FocusOf(*attraction, Data::Attraction[facilityData.attractionId]));
    // The extent is taken about the focus, not the footprint's own middle, since the view centres
    // the focus and a tower's may lie off-centre.
    StartMoveToShow(focus, MapChip::ToIsometricExtentAbout(focus, attraction->GetRect()), frameLength,
                    keepGameFormState);
  } else if (const Entity* chip = world.GetMap().GetChipByDataId(facilityData.chipDataId)) {
    StartMove(chip->Position(), frameLength, keepGameFormState);
  }
}

}  // namespace merrow
