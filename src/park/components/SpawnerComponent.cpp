/*
 * Decides when a spawner sends something and how likely that is. Update counts down the lifetime,
 * idles once no arrivals remain, and at each multiple of the interval asks CanSpawn before it
 * calls Spawn. CanSpawn hands over to a test per type, which looks at the hour, the area around
 * the spawner or the queue of an attraction. The static rate functions turn the hour, the park's
 * popularity and an area's row into a percentage. Interval, remaining number and frame count are
 * saved, so a loaded spawner goes on in mid-interval.
 */
#include "park/components/SpawnerComponent.h"

#include <algorithm>

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "park/components/ComponentSupport.h"
#include "park/components/RideQueueComponent.h"
#include "park/components/SavedFields.h"
#include "park/state/AppData.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/util/DebugOption.h"
#include "park/util/Define.h"
#include "park/util/Random.h"
#include "park/world/Camera.h"
#include "park/world/EntityType.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {

namespace {

// Appearance rates are chances in percent; a sure one sends a visitor at every chance.
constexpr int kSureRate = 100;
// Rates change in a straight line over the day and with popularity.
constexpr int kStraight = 0;
// A reset starts the count nine tenths of the way through an interval, so that the next arrival comes early.
constexpr int kRestartPercent = 90;
constexpr int kWholePercent = 100;

int CountVisitors() { return World::Current().CountEntities(EntityType::Customer); }

}  // namespace

// The interval is raised to at least 1 because the frame count is taken modulo it and the debug
// pie divides by it.
SpawnerComponent::SpawnerComponent(SpawnerType type, int interval, int lifetime, int remainingNum, Flags flag,
                                   int frame)
    : type_(type),
      interval_(std::max(interval, 1)),
      lifetime_(lifetime),
      remainingNum_(remainingNum),
      flag_(flag),
      frame_(frame) {
  if (interval < 1 && Config::DEBUG) {
    Log::Info(Concat(u"[SpawnerComponent] interval が 1 未満のため、1 に設定しました。(", interval, u" -> 1)"));
  }
}

int SpawnerComponent::CalcSpawnEndHour() {
  const int developed = World::Current().GetMap().GetDevelopmentRateInSite();
  // The more of the site is developed, the later visitors keep coming, from the MIN hour up to the
  // MAX hour.
  return Graph::Easing(Define::MIN_CUSTOMER_SPAWN_END_TIME, Define::MAX_CUSTOMER_SPAWN_END_TIME,
                       Map::kWholeSiteDeveloped, developed, kStraight);
}

// The opening hour itself counts, the end hour does not.
bool SpawnerComponent::IsSpawnTimeZone(int hour) { return hour >= Define::OPENING_TIME && hour < CalcSpawnEndHour(); }

int SpawnerComponent::CalcAppearanceRate(int hour, const AreaData& areaData) {
  constexpr int kLeastPopularity = 2;
  const int popularity = AppData::GetInstance().GetPopularity();
  if (popularity < kLeastPopularity) return 0;
  // While the opening hour lasts, an area whose minimum number of visitors is not reached yet gets
  // a certain arrival instead of one weighed by popularity.
  if (Time::Hour() == Define::OPENING_TIME && CountVisitors() < areaData.minOpeningTimeCustomersNum) return kSureRate;
  const int openingRate = Graph::Easing(areaData.MinOpeningTimeSpawnRate(), areaData.MaxOpeningTimeSpawnRate(),
                                        Define::MAX_PARK_POPULARITY, popularity, kStraight);
  // The overload gives 0 outside the spawning hours; inside them the clamp keeps the result a
  // valid percentage, whatever the table rows hold.
  return AppData::Clamp(CalcAppearanceRate(areaData.ClosingTimeSpawnRate(), openingRate, hour), 0, kSureRate);
}

int SpawnerComponent::CalcAppearanceRate(int minRate, int maxRate, int hour) {
  if (!IsSpawnTimeZone(hour)) return 0;
  // Falls from maxRate at opening towards minRate at closing. With rates of 80 and 20 and a day of
  // ten hours, the fifth hour after opening gives 50.
  return Graph::Easing(maxRate, minRate, ParkSystem::ClosingTime() - Define::OPENING_TIME, hour - Define::OPENING_TIME,
                       kStraight);
}

CharaData* SpawnerComponent::ChooseGuestCharaData(const AreaData* areaData) {
  if (!areaData) return nullptr;
  const bool sendsAll = areaData->Check(AreaData::FLAG_SPAWN_ALL_FOUND_CUSTOMERS);
  const List<CharaData*> guests = Data::Chara.Where([&](const CharaData& chara) {
    return chara.isFound() && chara.spawnRate > 0 && chara.category == CharaCategory::Customer &&
           (sendsAll || chara.spawnAreaId == areaData->id);
  });
  int total = 0;
  for (const CharaData* guest : guests) total += guest->spawnRate;
  // A draw weighted by spawnRate: each guest's rate is subtracted until the draw turns negative.
  // With rates 5, 3 and 2, a draw of 6 becomes 1 and then -2, which picks the second guest.
  int draw = Random::Rand(total);
  return guests.Find([&](const CharaData* guest) { return (draw -= guest->spawnRate) < 0; });
}

Location SpawnerComponent::GetLocation() const { return MapChip::ToCellLocation(Position()); }

PointF SpawnerComponent::CellCenter() const { return MapChip::ToIsometricViewCenter(GetLocation()); }

AreaData* SpawnerComponent::FindArea() const { return GetWorld().GetSystem<AreaSystem>().FindAreaData(GetLocation()); }

void SpawnerComponent::AddRemainingNum(int num) {
  // Infinity is stored as -1, so adding 1 to it would give 0 and stop an endless spawner.
  if (remainingNum_ != InfinityRemainingNum) remainingNum_ += num;
}

void SpawnerComponent::ReduceRemainingNum() {
  if (remainingNum_ >= 1) --remainingNum_;
}

bool SpawnerComponent::NeedToUpdateInterval() const {
  using enum SpawnerType;
  return type_ == Train || type_ == Car || type_ == Bus || type_ == Bicycle || type_ == Monorail;
}

void SpawnerComponent::Reset() {
  // An interval of 200 restarts at 180, which leaves 20 steps to the next multiple.
  frame_ = interval_ * kRestartPercent / kWholePercent;
  if (remainingNum_ != InfinityRemainingNum) remainingNum_ = 0;
}

void SpawnerComponent::Update() {
  // Only a positive lifetime runs out; InfinityLifetime and the default 0 both fail the first
  // test.
  if (lifetime_ >= 1 && --lifetime_ == 0) return GetEntity().Destroy();
  // Without the flag a spent spawner stays in place, and AddRemainingNum can set it going again.
  // Its frame count stands still meanwhile.
  if (remainingNum_ == 0) {
    if (flag_ == Flags::RemoveIfNoRemaining) GetEntity().Destroy();
    return;
  }
  // CanSpawn may roll a chance, so it is asked only at a multiple of the interval. After a refusal
  // the count moves on, and the next try comes one interval later.
  if (Remainder(frame_, interval_) == 0 && CanSpawn()) {
    Spawn();
    ReduceRemainingNum();
    // The old count means nothing against a new interval, so it starts again from 0. Without an
    // area the old interval stays in force.
    if (const AreaData* area = NeedToUpdateInterval() ? FindArea() : nullptr) {
      interval_ = std::max(1, Random::Rand(area->SpawnIntervalRange()));
      frame_ = 0;
    }
  }
  frame_ = NextFrame(frame_);
}

bool SpawnerComponent::CanSpawn() const {
  switch (type_) {
    case SpawnerType::Human:
      return CanSpawnHuman();
    case SpawnerType::Train:
      return CanSpawnTrain();
    case SpawnerType::Car:
      return CanSpawnCar();
    case SpawnerType::Bus:
      return CanSpawnBus();
    case SpawnerType::Bicycle:
      return CanSpawnBicycle();
    case SpawnerType::Ride:
      return CanSpawnRide();
    case SpawnerType::Firework:
      return CanSpawnFirework();
    case SpawnerType::Monorail:
      return CanSpawnMonorail();
  }
  return false;
}

bool SpawnerComponent::CanSpawnHuman() const {
  if (CountVisitors() >= Define::MAX_CUSTOMERS_NUM || !IsSpawnTimeZone(Time::Hour())) return false;
  const AreaData* area = FindArea();
  return area && CalcAppearanceRate(Time::Hour(), *area) > 0;
}

// Trains, and the buses that share this test, are not bound by the hour at which visitors stop
// coming.
bool SpawnerComponent::CanSpawnTrain() const { return Time::Hour() >= Define::OPENING_TIME && FindArea(); }

bool SpawnerComponent::CanSpawnCar() const {
  const AreaData* area = IsSpawnTimeZone(Time::Hour()) ? FindArea() : nullptr;
  // The chance is rolled here, once per interval, for cars and for the bicycles that share this
  // test.
  return area && Random::Hits(CalcAppearanceRate(Time::Hour(), *area));
}

bool SpawnerComponent::CanSpawnRide() const {
  const auto* attraction = GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(ChipRowOf(GetEntity()).id);
  // The cars of a course set off only while somebody is queuing for its attraction.
  return attraction && !attraction->Require<RideQueueComponent>().Entities().IsEmpty();
}

bool SpawnerComponent::CanSpawnMonorail() const { return IsSpawnTimeZone(Time::Hour()) && FindArea(); }

void SpawnerComponent::OnDynamicRender(Graphics& g) {
  constexpr int kPie = 8, kRing = 10, kFontSize = 5;
  if (DebugOption::ShowSpawners.Disabled() || !GetCamera().Contains(X(), Y(), kPie, kPie)) return;
  g.SetCurrentMeshManager(1);
  g.PushFont(kFontSize);
  // Undoes the font and the mesh manager in the opposite order to that in which they were set.
  const ScopeGuard restore([&] {
    g.PopFont();
    g.SetCurrentMeshManager(0);
  });
  g.SetColor(Graphics::BLACK);
  g.DrawArc(X() - kRing / 2, Y() - kRing / 2, kRing, kRing, 0, 360);
  // The pie shows how much of the interval has passed: frame 50 of 200 is 25 percent, a sweep of
  // 90 degrees.
  const int percent = Remainder(frame_, interval_) * 100 / interval_;
  g.FillArc(X() - kPie / 2, Y() - kPie / 2, kPie, kPie, 90, -percent * 360 / 100, Graphics::LIME);
  const String remaining = remainingNum_ == InfinityRemainingNum ? String(u"∞") : Concat(remainingNum_);
  g.DrawString(remaining, X(), Y(), Graphics::kCentered, Graphics::BLACK);
}

void SpawnerComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, type_, interval_, lifetime_, remainingNum_, flag_, frame_);
}

void SpawnerComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, type_, interval_, lifetime_, remainingNum_, flag_, frame_);
}

}  // namespace merrow
