#pragma once

#include <array>

#include "framework/data/Location.h"
#include "framework/data/PointF.h"
#include "park/world/Component.h"

namespace merrow {

class AreaData;
class CharaData;

enum class SpawnerType { Human, Train, Car, Bus, Bicycle, Ride, Firework, Monorail };

// A source of arrivals: visitors, the traffic that brings them, the cars of a course, or fireworks.
class SpawnerComponent : public Component {
 public:
  enum class Flags { None = 0, RemoveIfNoRemaining = 1 };

  static constexpr int InfinityLifetime = -1;
  static constexpr int InfinityRemainingNum = -1;
  // The frames of a car park's or a bicycle park's sheet that draw a lane, where nothing waits.
  static constexpr std::array kParkingLaneFrames{1, 5, 8};

  SpawnerComponent() = default;
  SpawnerComponent(SpawnerType type, int interval, int lifetime, int remainingNum, Flags flag, int frame);

  // The hour from which no more visitors come.
  static int CalcSpawnEndHour();
  static bool IsSpawnTimeZone(int hour);
  // The chance in percent that drives arrivals.
  static int CalcAppearanceRate(int hour, const AreaData& areaData);
  static int CalcAppearanceRate(int minRate, int maxRate, int hour);
  // Null when the area has no guest to send.
  static CharaData* ChooseGuestCharaData(const AreaData* areaData);

  SpawnerType Type() const { return type_; }
  int Interval() const { return interval_; }
  int RemainingNum() const { return remainingNum_; }
  Location GetLocation() const;

  void AddRemainingNum(int num);
  void ReduceRemainingNum();
  // Whether a fresh interval is drawn after each arrival.
  bool NeedToUpdateInterval() const;
  // Drops the arrivals that are still due, for the night.
  void Reset();

  bool CanSpawn() const;
  void Spawn();

  void Update() override;
  void OnDynamicRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  AreaData* FindArea() const;
  PointF CellCenter() const;
  int DrawStayTime() const;

  bool CanSpawnHuman() const;
  bool CanSpawnTrain() const;
  bool CanSpawnCar() const;
  bool CanSpawnBus() const { return CanSpawnTrain(); }
  bool CanSpawnBicycle() const { return CanSpawnCar(); }
  bool CanSpawnRide() const;
  bool CanSpawnFirework() const { return true; }
  bool CanSpawnMonorail() const;

  void SpawnHuman();
  void SpawnTrain();
  void SpawnCar();
  void SpawnBus();
  void SpawnBicycle();
  void SpawnRide();
  void SpawnFirework();
  void SpawnMonorail();
  PointF ChooseArrivalPosition() const;

  SpawnerType type_ = SpawnerType::Human;
  int interval_ = 1;
  int lifetime_ = 0;
  int remainingNum_ = 0;
  Flags flag_ = Flags::None;
  int frame_ = 0;
};

}  // namespace merrow
