/*
 * Passes VIP reservations through a queue in AppData. Invite spends a ticket and adds one, and
 * TryPopReservation takes it off once the visit fits into the day. A VIP counts as visiting while
 * the world has an entity with a VipComponent.
 */
#include "park/systems/VipSystem.h"

#include "park/components/VipComponent.h"
#include "park/state/AppData.h"
#include "park/systems/VipReservation.h"
#include "park/tables/AttractionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VipData.h"
#include "park/world/World.h"

namespace merrow {

bool VipSystem::CanInviteVip() const { return Apdat().CheckVipTicket() && !IsReserved() && !IsVipVisiting(); }

void VipSystem::Invite(const VipData& vipData, const AttractionData& attractionData) {
  // UseVipTicket comes last because it spends the ticket, which must not happen when the
  // invitation is refused.
  if (!CanInviteVip() || !Apdat().UseVipTicket()) return;
  Apdat().VipSpawnQueue.Add(New<VipReservation>(vipData.id, Require(attractionData.GetFacilityData()).chipDataId));
}

Ref<VipReservation> VipSystem::TryGetReservation() const {
  return Apdat().VipSpawnQueue.IsEmpty() ? nullptr : Apdat().VipSpawnQueue.First();
}

Entity* VipSystem::TryGetVisitingVip() const {
  const List<Ref<Entity>> vips = GetWorld().GetEntities<VipComponent>();
  return vips.IsEmpty() ? nullptr : vips.First().Get();
}

Ref<VipReservation> VipSystem::TryPopReservation() {
  const Ref<VipReservation> next = TryGetReservation();
  // A reservation that is not due stays queued and goes on blocking new invitations.
  return next && next->IsVisitToday() ? Apdat().VipSpawnQueue.TakeAt(0) : nullptr;
}

}  // namespace merrow
