#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "playtest/Player.h"

namespace merrow {

class ParkStepper;

// The crowd of the large park.
inline constexpr int kMostVisitors = 1200;
// The size of the window that the game paints.
inline constexpr velmo::PixelSize kWindowSize{1280, 800};

// The simulation of the sample park alone, with no screen: what a world step costs.
class BarePark {
 public:
  BarePark();
  ~BarePark();

  // One step with this many visitors, who come through the gate a few at a time.
  void Step(int visitors);
  // Steps until that many are past the gate, and then a while longer, so that they spread out.
  void Fill(int visitors);
  void Save();
  void Load(const Bytes& save);
  Bytes StoredSave() const;

 private:
  void Restart();

  // Listens to the open park; a loaded one needs a new one.
  std::unique_ptr<ParkStepper> stepper_;
};

// The whole game on the sample park, played through a window at 1280 x 800 on the null GPU.
class GamePark {
 public:
  GamePark();

  Player& Play() { return player_; }
  // One frame, update and paint, with the park kept open and full.
  void Frame();
  // Answers the screens that opened unasked, as a player would, so that the park plays on.
  void Settle();
  void Fill();

 private:
  Player player_;
};

// Only one park exists at a time; it lasts while the benchmarks that use it repeat. Opening one closes the other.
BarePark& OpenBarePark();
GamePark& OpenGamePark();
void CloseParks();

// Grows the sample park in the open world and lets the clock stand at mid-morning, when the park is busiest.
void GrowPark();
void HoldMorning();
// The crowd as counters: all visitors, and those past the gate.
void CountVisitors(benchmark::State& state);
// Lets visitors in at the gate, a couple a step, until there are `visitors`; those above it go home at once.
void AdmitVisitors(int visitors);
// Runs `step`, which lets visitors in, until nearly all of `visitors` are past the gate as the park admits them, and
// then a while longer, so that they spread out.
void AdmitAll(int visitors, const std::function<void()>& step);

// Times iterations by hand, for benchmarks with UseManualTime, and reports their spread as counters in
// milliseconds: the median, the 99th percentile and the slowest.
class IterationTimer {
 public:
  explicit IterationTimer(benchmark::State& state) : state_(state) {}
  ~IterationTimer();

  template <class F>
  void Time(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state_.SetIterationTime(elapsed.count());
    millis_.push_back(elapsed.count() * 1000);
  }

 private:
  double Percentile(double fraction);

  benchmark::State& state_;
  std::vector<double> millis_;
};

}  // namespace merrow
