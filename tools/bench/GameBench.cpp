#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "Rows.h"
#include "app/LaunchOptions.h"
#include "app/Main.h"
#include "bench/Parks.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "park/components/ChipComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/state/ParkHost.h"
#include "park/state/AppData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindow.h"
#include "platform/Locale.h"
#include "platform/Platform.h"

namespace merrow {
namespace {

constexpr int kMeasuredFrames = 600;
constexpr int kBuiltCells = 100;
constexpr int kRecordedMaps = 50;
constexpr int kSaves = 20;
constexpr int kStarts = 5;

bool IsTitleOnTop() {
  const FormManagerBase* forms = FormManagerBase::TryGetInstance();
  const Ref<FormBase> top = forms ? forms->GetTopForm() : nullptr;
  return top && top->GetTypeName().ToUtf8().find("Title") != std::string::npos;
}

// The processor time of the calling thread, which runs the game's main loop.
double ThreadMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// In megabytes of a million bytes; the kernel counts it in kibibytes.
double PeakResidentMegabytes() {
  constexpr double kBytesPerKibibyte = 1024, kBytesPerMegabyte = 1e6;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * kBytesPerKibibyte / kBytesPerMegabyte;
}

// From nothing to the title screen, on the machine's clock and a new data folder, as a first start. The aim is 1 s.
// Also reports the main thread's own time a start, and the process's peak resident memory so far.
void StartToTitle(benchmark::State& state) {
  CloseParks();
  // A folder of this process's own, as others may be measuring on the same machine.
  const auto folder = std::filesystem::temp_directory_path() / ("merrow-hill-bench-start-" + std::to_string(getpid()));
  double mainThreadMillis = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();

    HeadlessWindow::Install(kWindowSize);
    LaunchOptions{.dataDir = folder.string(), .language = "en"}.Apply();
    const double started = ThreadMillis();
    Ref<Main> game = New<Main>();
    Platform::Current().Launch(*game);
    while (!IsTitleOnTop()) {
      if (!Platform::Current().Step()) return state.SkipWithError("the game ended before its title");
    }
    mainThreadMillis += ThreadMillis() - started;

    state.PauseTiming();
    Platform::Current().Shutdown();
    game = nullptr;
    Window::Install(nullptr);
    Locale::Install(nullptr);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
  state.counters["main_ms"] = benchmark::Counter(mainThreadMillis, benchmark::Counter::kAvgIterations);
  state.counters["peak_MB"] = PeakResidentMegabytes();
}

BENCHMARK(StartToTitle)->Iterations(kStarts)->UseRealTime()->Unit(benchmark::kMillisecond);

// A frame of the full park, its update and its paint to the null GPU. The aim is 3 ms.
void Frame(benchmark::State& state) {
  GamePark& park = OpenGamePark();
  IterationTimer timer(state);
  for (auto _ : state) {
    timer.Time([&] { park.Frame(); });
    park.Settle();
  }
  CountVisitors(state);
}

BENCHMARK(Frame)->Arg(kMostVisitors)->Iterations(kMeasuredFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The frame in which an automatic save is packed: how long the game stands still. The file is written beside the
// game, and is waited for outside the measurement. The aim is 20 ms.
void Save(benchmark::State& state) {
  GamePark& park = OpenGamePark();
  AppData& apdat = AppData::GetInstance();
  IterationTimer timer(state);
  for (auto _ : state) {
    apdat.SaveGame(/*automatic=*/true, /*immediate=*/true);
    timer.Time([&] { park.Frame(); });
    apdat.FlushAutoSave();
    park.Settle();
  }
  CountVisitors(state);
}

BENCHMARK(Save)->Iterations(kSaves)->UseManualTime()->Unit(benchmark::kMillisecond);

// The next lawn cell of the lot, in rows, where a path may be laid.
class PathSite {
 public:
  explicit PathSite(World& world)
      : world_(world), plan_(New<BuildPlan>(world, Data::Chip[Rows::Chip::kSandstonePath], false)) {}

  Ref<BuildPlan> Next() {
    const MapLot& lot = world_.GetMap().Lot();
    for (; cell_.Yi <= lot.Bottom(); cell_ = Location(lot.Left(), cell_.Yi + 1)) {
      if (cell_.Xi < lot.Left()) cell_ = Location(lot.Left(), std::max(cell_.Yi, lot.Top()));
      for (; cell_.Xi <= lot.Right(); cell_ = Location(cell_.Xi + 1, cell_.Yi)) {
        if (!IsLawn(cell_)) continue;
        plan_->SetCursor(cell_);
        plan_->UpdateSelections();
        if (!plan_->CanBuild()) continue;
        cell_ = Location(cell_.Xi + 1, cell_.Yi);
        return plan_;
      }
    }
    return nullptr;
  }

 private:
  bool IsLawn(const Location& cell) const {
    const Map& map = world_.GetMap();
    const Entity* chip = map.GetMapChip(cell);
    return chip && !map.GetBuilding(cell) && chip->Require<ChipComponent>().GetChipData().IsGround();
  }

  World& world_;
  Ref<BuildPlan> plan_;
  Location cell_{INT_MIN, INT_MIN};
};

// Laying one path cell in the full park and painting the next frame. The aim is 16 ms.
void BuildOneCell(benchmark::State& state) {
  GamePark& park = OpenGamePark();
  PathSite site(AppData::GetInstance().GetWorld());
  IterationTimer timer(state);
  for (auto _ : state) {
    const Ref<BuildPlan> plan = site.Next();
    if (!plan) return state.SkipWithError("the lot has no lawn left");
    timer.Time([&] {
      plan->ExecuteBuild(plan->EnumerateBuildLocations());
      park.Frame();
    });
    park.Settle();
  }
}

BENCHMARK(BuildOneCell)->Iterations(kBuiltCells)->UseManualTime()->Unit(benchmark::kMillisecond);

// The frame that records the whole static layer of the full park's map again, as after a building, a change of state
// and each hour at night. The game stands still in it; the aim is 16 ms.
void RecordMap(benchmark::State& state) {
  GamePark& park = OpenGamePark();
  IterationTimer timer(state);
  for (auto _ : state) {
    timer.Time([&] {
      ParkHost::Current().RefreshMap();
      park.Frame();
    });
    park.Settle();
  }
}

BENCHMARK(RecordMap)->Iterations(kRecordedMaps)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merrow
