#include "bench/Parks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <variant>

#include "Rows.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ParkStepper.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/util/Define.h"
#include "park/util/Random.h"
#include "park/world/Entity.h"
#include "park/world/EntityFactory.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "platform/Files.h"
#include "playtest/SamplePark.h"

namespace merrow {
namespace {

constexpr int kSeed = 1;
constexpr int kVisitorsPerStep = 2;
constexpr Location kGateFront{102, 57};
constexpr int kMorning = 10 * AppData::kSecondsPerHour + 60;
// Steps after the last arrival, for the crowd to spread over the park.
constexpr int kSpreadingSteps = 600;
// Visitors queue at the ticket office and then at the gate, which lets them in one by one, while a few of those inside
// go home and are replaced at the gate. The park counts as full once this share of the crowd is past the gate.
constexpr int kFullPercent = 95;
// The sample park lets in about one visitor every nine steps, so 1,200 are in after some 11,000.
constexpr int kMostAdmittingSteps = 60'000;
// The bare park opens at this hour, before the clock is held.
constexpr int kOpeningHour = 9;
// The form of the park itself, with nothing over it.
constexpr char kParkForm[] = "GameForm";

std::filesystem::path DataFolder(const char* name) { return std::filesystem::temp_directory_path() / name; }

const std::filesystem::path kBareFolder = DataFolder("merrow-hill-bench");
const std::filesystem::path kGameFolder = DataFolder("merrow-hill-bench-game");

// The one open park, of either kind.
std::variant<std::monostate, std::unique_ptr<BarePark>, std::unique_ptr<GamePark>> openPark;

}  // namespace

// --- The park's set-up

void GrowPark() {
  GrowSamplePark();
  HoldMorning();
}

void HoldMorning() { S::SetTime(kMorning); }

void AdmitVisitors(int visitors) {
  World& world = AppData::GetInstance().GetWorld();
  for (int i = 0; i < kVisitorsPerStep && world.CountEntities(EntityType::Customer) < visitors; ++i) {
    EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], MapChip::ToIsometricViewCenter(kGateFront));
  }
  // Copying the list takes a reference to every visitor, so it is copied only when there are some to send away.
  if (world.CountEntities(EntityType::Customer) <= visitors) return;
  const List<Ref<Entity>> inPark = world.GetEntities(EntityType::Customer);
  for (int extra = inPark.Count() - visitors; extra > 0; --extra) inPark[extra - 1]->Destroy();
}

void AdmitAll(int visitors, const std::function<void()>& step) {
  const AppData& park = AppData::GetInstance();
  const auto isFull = [&] { return park.GetCurrentCustomersNum() * 100 >= visitors * kFullPercent; };
  for (int i = 0; i < kMostAdmittingSteps && !isFull(); ++i) step();
  for (int i = 0; i < kSpreadingSteps; ++i) step();
}

void CountVisitors(benchmark::State& state) {
  const AppData& park = AppData::GetInstance();
  state.counters["visitors"] = park.GetWorld().CountEntities(EntityType::Customer);
  state.counters["inPark"] = park.GetCurrentCustomersNum();
}

// --- The bare park

BarePark::BarePark() {
  Config::PRINT = false;
  std::filesystem::remove_all(kBareFolder);
  Files::SetDataFolder(kBareFolder);
  StartBarePark(0, u"Bench", kSeed);
  Restart();
  GrowSamplePark();
  ParkStepper::RunUntil(kOpeningHour);
}

BarePark::~BarePark() {
  stepper_ = nullptr;
  AppData::DestroyInstance();
  std::filesystem::remove_all(kBareFolder);
}

void BarePark::Step(int visitors) {
  AdmitVisitors(visitors);
  HoldMorning();
  ParkStepper::RunFrame();
}

void BarePark::Fill(int visitors) {
  AdmitAll(visitors, [&] { Step(visitors); });
}

void BarePark::Save() { AppData::GetInstance().SaveGame(false, true); }

Bytes BarePark::StoredSave() const { return RecordStore::ReadRecord(RS_SYSTEM, AppData::GetSaveRecordId(0)); }

void BarePark::Load(const Bytes& save) {
  AppData& park = AppData::GetInstance();
  park.InitGameData();
  park.LoadGame(0, save);
  Restart();
}

void BarePark::Restart() {
  stepper_ = std::make_unique<ParkStepper>();
  stepper_->Start();
}

// --- The game

GamePark::GamePark()
    : player_([] {
        std::filesystem::remove_all(kGameFolder);
        Player::Options options;
        options.launch.dataDir = kGameFolder.string();
        options.size = kWindowSize;
        options.seed = kSeed;
        return options;
      }()) {
  player_.NewPark();
  GrowPark();
  // Only the taps of the set-up look for texts on the screen.
  Graphics::textObserver_ = nullptr;
}

void GamePark::Frame() {
  AdmitVisitors(kMostVisitors);
  HoldMorning();
  player_.Frames(1);
}

void GamePark::Settle() {
  if (player_.TopFormName() != kParkForm) player_.Settle();
}

void GamePark::Fill() {
  AdmitAll(kMostVisitors, [this] {
    Frame();
    Settle();
  });
}

// --- The open park

BarePark& OpenBarePark() {
  if (auto* bare = std::get_if<std::unique_ptr<BarePark>>(&openPark)) return **bare;
  CloseParks();
  return *openPark.emplace<std::unique_ptr<BarePark>>(std::make_unique<BarePark>());
}

GamePark& OpenGamePark() {
  if (auto* game = std::get_if<std::unique_ptr<GamePark>>(&openPark)) return **game;
  CloseParks();
  auto& game = *openPark.emplace<std::unique_ptr<GamePark>>(std::make_unique<GamePark>());
  game.Fill();
  return game;
}

void CloseParks() {
  // The game's folder outlives its window, which is closed first.
  const bool wasGame = std::holds_alternative<std::unique_ptr<GamePark>>(openPark);
  openPark = std::monostate{};
  if (wasGame) std::filesystem::remove_all(kGameFolder);
}

// --- Timing

double IterationTimer::Percentile(double fraction) {
  const auto rank = static_cast<std::ptrdiff_t>(std::ceil(fraction * millis_.size())) - 1;
  const auto at = millis_.begin() + std::clamp<std::ptrdiff_t>(rank, 0, millis_.size() - 1);
  std::nth_element(millis_.begin(), at, millis_.end());
  return *at;
}

IterationTimer::~IterationTimer() {
  if (millis_.empty()) return;
  state_.counters["p50_ms"] = Percentile(0.5);
  state_.counters["p99_ms"] = Percentile(0.99);
  state_.counters["max_ms"] = *std::ranges::max_element(millis_);
}

}  // namespace merrow
