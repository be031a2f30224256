/*
 * Gives each yes/no state of a visitor its own bit, so that one int can hold several at once.
 */
#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// The state of a visitor, as bits.
enum class CustomerFlags : int {
  None = 0,
  HasTicket = 0x1,
  IsInPark = 0x2,
  HasTrash = 0x4,
  HasFood = 0x8,
  OnVehicle = 0x10,
  IsInZone = 0x20,
  IsInRestaurant = 0x40,
  IsInStage = 0x80,
  ShouldReturn = 0x100,
  TakePhoto = 0x200,
  OnPandaCar = 0x400,
  IsHungry = 0x800,
  IsThirsty = 0x1000,
  IsTired = 0x2000,
  IsToilet = 0x4000,
  IsSick = 0x8000,
  IsHappy = 0x10000,
  IsEmotionCollectLocked = 0x20000,
  // 0x40000 is left out between this bit and the one before.
  IsVip = 0x80000,
  OnGround = 0x100000,
  IsSkipping = 0x200000,
  IsFine = 0x400000,
  CanUseSameFacility = 0x800000,
};

// A scoped enum has no | of its own; HasFood | IsHungry gives 0x808.
constexpr CustomerFlags operator|(CustomerFlags a, CustomerFlags b) {
  return static_cast<CustomerFlags>(Ordinal(a) | Ordinal(b));
}

}  // namespace merrow
