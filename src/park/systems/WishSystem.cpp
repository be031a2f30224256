/*
 * Has the wish and reviewer tables refresh their derived values after a load.
 */
#include "park/systems/WishSystem.h"

#include "park/tables/ReviewerData.h"
#include "park/tables/WishData.h"

namespace merrow {

void WishSystem::OnLoad() {
  WishData::UpdateActiveWishFacilityIds();
  ReviewerData::UpdateAllPhotoRatios();
}

}  // namespace merrow
