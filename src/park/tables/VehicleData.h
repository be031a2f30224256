#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// Anything that moves on wheels, rails, water or air: ride cars, traffic, work machines and parade floats.
class VehicleData : public BaseData {
 public:
  static constexpr int FLAG_ANIMATION = 2;
  static constexpr int FLAG_NIGHT_LIGHT = 4;
  static constexpr int FLAG_LINK = 8;
  static constexpr int FLAG_PULL = 16;
  static constexpr int FLAG_SMOKE = 32;
  static constexpr int FLAG_SET_ALPHA_TO_RIDER = 64;
  static constexpr int FLAG_SWING_UP_AND_DOWN = 128;
  static constexpr int FLAG_RIDER_TRANSLUCENT = 256;
  static constexpr int FLAG_INIT_FOUND = 512;
  static constexpr int FLAG_LIGHT_INTERLOCK = 1024;

  // Columns
  VehicleType type = VehicleType::NONE;
  String name;  // In a float's name, "<m>" is its mascot.
  int imgRes = 0;
  int imgId = 0;
  int waitingSebRes = 0;
  int waitingSebId = 0;  // The first of four standing sheets; -1 uses `sebId`.
  int sebRes = 0;
  int sebId = 0;
  int sebId2 = 0;  // Further moving sheets; -1 for none.
  int sebId3 = 0;
  int sebId4 = 0;
  ScriptLines termScript;  // Releases a ride vehicle.
  int speed = 0;           // Percent of the walking speed.
  int capacity = 0;        // Seats a car.
  int carsNum = 0;
  RiderDirectionBase riderDirectionBase = RiderDirectionBase::NONE;
  int extraDepth = 0;
  int mascotId = 0;

  String GetName() const;
  float Speed() const;
  bool IsAnimation() const { return Check(FLAG_ANIMATION); }
  int GetRandomSebId() const;
  // Finds every ride vehicle whose conditions now hold; with `isNew`, each is announced.
  static void UpdateAttractionVehicleState(const String& facilityName, bool isNew);

  void OnLoaded() override;
  void NewGame() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  Array<int> sebIds_;
};

}  // namespace merrow
