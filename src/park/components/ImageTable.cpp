/*
 * Turns a character's sheet and facing into the ordered layers to draw, each with a slot and the
 * package of its picture. The table is built at the first lookup and holds two lists for each
 * animation, one for each pair of facings. The lists of packages and of slots are both derived
 * from GetLayers, so one index means the same layer in all three. PackOf needs no table and
 * answers from the layer constants alone.
 */
#include "park/components/ImageTable.h"

#include <array>
#include <span>

#include "park/components/Animation.h"
#include "park/components/ImageSlotId.h"
#include "park/world/Direction.h"

namespace merrow {

namespace {

using Layer = ImageTable::Layer;

constexpr Layer kBody{Pack::CHARA, ImageSlotId::Body};
constexpr Layer kFace{Pack::CHARA, ImageSlotId::Face};
constexpr Layer kHat{Pack::CHARAPART, ImageSlotId::Headgear};
constexpr Layer kGoods{Pack::CHARAPART, ImageSlotId::Goods};
constexpr Layer kGadget{Pack::CHARAPART, ImageSlotId::Gadget};
constexpr Layer kOption{Pack::CHARAPART, ImageSlotId::Option1};
constexpr Layer kVehicle{Pack::VEHICLE, ImageSlotId::Vehicle};

// The list called away serves Left and Up, and towards serves Right and Down.
struct Entry {
  List<Layer> away;
  List<Layer> towards;
};

// An animation that no call below names keeps two empty lists and so has no layers. A layer may
// stand twice in a list: RidingJetCoaster has kBody at 1 and 2, so the same body picture is used
// with two layers of the sheet.
std::array<Entry, kAnimationCount> BuildTable() {
  std::array<Entry, kAnimationCount> table;
  // Without a second list, both facings have the first.
  const auto set = [&](const List<Animation>& animations, const List<Layer>& away, const List<Layer>& towards = {}) {
    for (const Animation animation : animations) table[Ordinal(animation)] = {away, towards.IsEmpty() ? away : towards};
  };
  using enum Animation;
  set({Waiting, Walking, Skipping}, {kBody, kHat, kGoods}, {kBody, kFace, kHat, kGoods});
  set({Give, Sitting, TakeGoods, ThrowAwayTrash, Jump, RaiseHand, Rammer}, {kGadget, kBody, kHat, kGoods},
      {kBody, kHat, kGadget, kGoods});
  set({Driving, Gondola, StandingPandaCar}, {kVehicle, kBody, kHat});
  set({RidingWaterSlider, RidingSkyCycle, RidingAirplane, RidingMerryGoRound, Skating, RidingShip, RidingAirship,
       SwimRing, RidingSwanBoat, RidingBalloon, RidingCarpet, RidingUFO, RidingSubmarine, RidingTarzanRope,
       RidingEightWay, RidingFourWay, SkatingLeft, SkatingRight},
      {kVehicle, kBody});
  set({DrivingGoKart}, {kVehicle, kBody, kFace});
  set({RidingJetCoaster}, {kVehicle, kBody, kBody});
  set({RidingCoffeeCup, RidingTurning0, RidingTurning1, RidingTurning2}, {kBody, kFace, kHat});
  set({RidingTrain}, {kVehicle});
  set({RidingShovelCar, DiggingShovelCar}, {kVehicle, kVehicle, kBody});
  set({Eating, Drinking, JumpOver}, {kBody, kHat, kGoods});
  set({TakePhoto}, {kGadget, kBody, kHat, kGoods}, {kBody, kGoods, kGadget, kHat});
  set({Tower}, {kVehicle, kBody, kFace, kHat});
  set({Happy}, {kGadget, kBody, kBody, kHat, kGoods}, {kBody, kBody, kHat, kGadget, kGoods});
  set({MascotHappy, Spare0, Spare1, MascotDancing, MascotTakePhoto, MascotTouch, SubFormSns, MascotScatter}, {kBody});
  set({ParadeStaffWalking, ParadeStaffDancing01, ParadeStaffWalking01}, {kGadget, kBody}, {kBody, kGadget});
  set({Head}, {kGadget, kBody, kBody, kHat}, {kBody, kFace, kHat, kGadget});
  set({BungeeJump}, {kGadget, kBody, kHat, kGadget}, {kBody, kFace, kHat, kGadget, kGadget});
  set({BungeeJumpFall}, {kBody, kFace, kHat, kGadget, kGadget, kOption});
  set({Shoot}, {kBody, kHat, kGoods, kGadget});
  set({ThrowQuoits}, {kGadget, kBody, kHat, kGoods});
  set({Slide}, {kBody, kHat, kGadget, kGoods});
  set({DiggingBulldozer, RidingBulldozer}, {kVehicle, kVehicle});
  return table;
}

}  // namespace

// The span points into the static table, so it stays valid after the call and nobody has to free
// it.
std::span<const Layer> ImageTable::GetLayers(int sebId, Direction dir) {
  static const std::array<Entry, kAnimationCount> kIdTable = BuildTable();
  const int group = Ordinal(AnimationOf(sebId));
  // This must come before the table is indexed. The empty span makes a caller's loop do nothing.
  if (sebId < 0 || group >= kAnimationCount || dir == Direction::Unknown) return {};
  const Entry& entry = kIdTable[group];
  // Waiting, for example, gives body, face, hat and goods when facing Right, but body, hat and
  // goods when facing Up.
  return (dir == Direction::Right || dir == Direction::Down ? entry.towards : entry.away).Span();
}

Pack ImageTable::PackOf(ImageSlotId slot) {
  for (const Layer& layer : {kBody, kFace, kHat, kGoods, kGadget, kOption, kVehicle}) {
    if (layer.slot == slot) return layer.pack;
  }
  // Reached only by a value outside the enum, since the constants above cover each of its slots.
  return Pack::CHARAPART;
}

// Repeated packages are kept, because GetResId picks from this list by layer index.
List<int> ImageTable::GetResIds(int sebId, Direction dir) {
  List<int> ids;
  for (const Layer& layer : GetLayers(sebId, dir)) ids.Add(Ordinal(layer.pack));
  return ids;
}

List<ImageSlotId> ImageTable::GetImageSlotIds(int sebId, Direction dir) {
  List<ImageSlotId> slots;
  for (const Layer& layer : GetLayers(sebId, dir)) slots.Add(layer.slot);
  return slots;
}

}  // namespace merrow
