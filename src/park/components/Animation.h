#pragma once

namespace merrow {

// A character's animations. Each takes four consecutive sheets, one for each facing.
enum class Animation {
  Waiting,
  Walking,
  Give,
  Driving,
  RidingWaterSlider,
  DrivingGoKart,
  RidingJetCoaster,
  RidingSkyCycle,
  RidingCoffeeCup,
  RidingAirplane,
  RidingMerryGoRound,
  Skating,
  RidingShip,
  RidingAirship,
  SwimRing,
  RidingSwanBoat,
  RidingTrain,
  RidingShovelCar,
  DiggingShovelCar,
  RidingBalloon,
  RidingCarpet,
  RidingUFO,
  RidingSubmarine,
  Eating,
  Drinking,
  Sitting,
  TakeGoods,
  ThrowAwayTrash,
  TakePhoto,
  Tower,
  Happy,
  MascotHappy,
  Gondola,
  ParadeStaffWalking,
  ParadeStaffDancing01,
  ParadeStaffWalking01,
  Head,
  Spare0,
  Spare1,
  MascotDancing,
  Jump,
  BungeeJump,
  BungeeJumpFall,
  MascotTakePhoto,
  MascotTouch,
  Shoot,
  ThrowQuoits,
  Slide,
  RaiseHand,
  JumpOver,
  RidingTarzanRope,
  SubFormSns,
  Rammer,
  DiggingBulldozer,
  RidingBulldozer,
  StandingPandaCar,
  Unused,
  MascotScatter,
  Skipping,
  // Riders of the three further kinds of turning ride.
  RidingTurning0,
  RidingTurning1,
  RidingTurning2,
  // Riders that are steered in eight and in four directions.
  RidingEightWay,
  RidingFourWay,
  // The two strides between which a skater glides.
  SkatingLeft,
  SkatingRight,
};

inline constexpr int kSheetsPerAnimation = 4;
inline constexpr int kAnimationCount = static_cast<int>(Animation::SkatingRight) + 1;

// The first sheet of an animation, which faces Up.
constexpr int ToSebId(Animation animation) { return static_cast<int>(animation) * kSheetsPerAnimation; }
// The animation that a sheet belongs to.
constexpr Animation AnimationOf(int sebId) { return static_cast<Animation>(sebId / kSheetsPerAnimation); }

}  // namespace merrow
