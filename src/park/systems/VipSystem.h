#pragma once

#include "park/systems/VipReservation.h"
#include "park/world/SystemBase.h"

namespace merrow {

class AttractionData;

// Invites VIPs, one at a time, and hands their reservations to the spawners.
class VipSystem : public SystemBase {
 public:
  // With a ticket in hand, and nobody expected or visiting.
  bool CanInviteVip() const;
  // Spends the ticket; does nothing unless a VIP can be invited.
  void Invite(const VipData& vipData, const AttractionData& attractionData);

  bool IsReserved() const { return TryGetReservation() != nullptr; }
  bool IsVipVisiting() const { return TryGetVisitingVip() != nullptr; }
  // Each is null when there is none.
  Ref<VipReservation> TryGetReservation() const;
  Entity* TryGetVisitingVip() const;
  // Takes the reservation, if it is due.
  Ref<VipReservation> TryPopReservation();
};

}  // namespace merrow
