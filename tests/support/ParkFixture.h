#pragma once

#include "park/components/ComponentSupport.h"
#include "park/state/AnsweringParkHost.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ParkStepper.h"
#include "park/tables/CharaData.h"
#include "park/world/EntityFactory.h"
#include "support/SiteFixture.h"

namespace merrow {

// A new park whose clock runs, with no screens.
class ParkFixture : public SiteFixture {
 protected:
  // On the lawn behind the gate, by the path.
  static constexpr Location kRideCell{85, 58};
  static constexpr Location kStallCell{90, 55};

  ParkFixture() {
    SeedAllRandoms(1);
    stepper.Start();
  }
  ~ParkFixture() override { ParkHost::Install(nullptr); }

  template <class T>
  T& System() const {
    return GetWorld().GetSystem<T>();
  }
  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) ParkStepper::RunFrame();
  }
  // Skips to the last step before an hour of the same day, and takes it.
  static void JumpTo(int hour) {
    S::SetTime(hour * AppData::kSecondsPerHour - AppData::FRAME_TIME);
    ParkStepper::Step(0);
  }
  void Reload() {
    SaveAndLoad();
    stepper.Start();
  }

  // These are finished and have their popularity on return.
  AttractionComponent& BuildTeacups() {
    GetMap().BuildMultipart(Data::Chip[Rows::Chip::kTeacups], kRideCell, Direction::Right, nullptr, false);
    FinishWorks();
    RunFrames(2);
    return Require(System<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups));
  }
  Entity& BuildStall(const Location& cell = kStallCell) {
    GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kDrinksStall], cell, 0, 1, Map::BuildFlags::None);
    FinishWorks();
    RunFrames(2);
    return Require(GetMap().GetBuilding(cell));
  }
  static Ref<Entity> NewVisitor(const PointF& position = MapChip::ToIsometricViewCenter(90, 56)) {
    return EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], position);
  }

  ParkStepper stepper;
};

}  // namespace merrow
