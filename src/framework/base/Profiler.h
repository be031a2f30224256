#pragma once

#include <utility>

#include "framework/base/Array.h"
#include "framework/base/Dictionary.h"
#include "framework/base/Stopwatch.h"
#include "framework/base/String.h"

namespace velmo {

class Graphics;

// Times named stretches of each frame, and once a second turns them into a table that can be drawn over the game.
// For the main thread only. `const auto sample = Profiler::BeginSample(u"DrawImage");` times the rest of the scope.
class Profiler {
 public:
  // Normal nests samples and includes inner ones. Unit nests them and shows each one's own time. Flat shows own time
  // in one row a name.
  enum class Modes { Normal = 0, Unit = 1, Flat = 2 };

  // Ends its sample when it is disposed or goes out of scope, so a sample with a Controller needs no EndSample.
  class [[nodiscard]] Controller {
   public:
    explicit Controller(bool enabled = false) : enabled_(enabled) {}
    Controller(Controller&& other) noexcept : enabled_(std::exchange(other.enabled_, false)) {}
    Controller& operator=(Controller other) noexcept {
      std::swap(enabled_, other.enabled_);
      return *this;
    }
    ~Controller() { Dispose(); }

    bool Enabled() const { return enabled_; }
    // With false, ending the sample is left to a later EndSample.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    void Dispose() {
      if (std::exchange(enabled_, false)) EndSample();
    }

   private:
    bool enabled_;
  };

  // The texts of a row of the table.
  enum Column { kIndent, kLabel, kTimeWithUnit, kName, kTime };
  using Table = Array<Array<String>>;

  Profiler() = delete;

  // Switching on, and any SetMode, starts afresh.
  static bool Visible() { return visible_; }
  static void SetVisible(bool visible);
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool enabled);
  static Modes Mode() { return mode_; }
  static void SetMode(Modes mode);
  static void Reset();
  // Hidden, then each mode recording and stopped, then hidden again.
  static void ChangePattern();

  // Called before building a sample's name, so that the building is not charged to the samples around it.
  static void ReadySample();
  static Controller BeginSample(const String& name) {
    if (!enabled_ && !readySample_) return Controller();
    OpenSample(name);
    return Controller(true);
  }
  static void EndSample() {
    if (enabled_) CloseSample();
  }

  static void FrameUpdate();
  static void SecondUpdate();

  // The table of the last full second.
  static const Table& Logs() { return logs_; }
  static void SetLogs(Table logs) { logs_ = std::move(logs); }
  // Milliseconds a frame, over all rows of that name.
  static double GetSampleTime(const String& name);
  static void Draw(Graphics& g, int x, int y, int width, int height);

 private:
  struct Record;
  using Records = Dictionary<String, Ref<Record>>;

  struct Record : Object {
    Record(String name, int rank) : name_(std::move(name)), rank_(rank) {}

    void EndFrame();
    void EndSecond();
    bool IsWorthShowing() const;
    Array<String> ToRow() const;

    String name_;
    Stopwatch timer_;  // This frame's time.
    int call_ = 0;     // Calls this second.
    Records childs_;
    int rank_;              // Nesting depth.
    int64_t subTicks_ = 0;  // The profiler's own share of this frame's time.
    int64_t secondTicks_ = 0;
    int secondCount_ = 0;  // Frames this second.
    double Time = 0;       // Milliseconds a frame.
    int Count = 0;         // Calls a frame.
  };

  static void BeginBookkeeping();
  static void ChargeBookkeeping(Record* justClosed);
  static void OpenSample(const String& name);
  static void CloseSample();
  static void GetLog(Record& record, List<Record*>& list);

  static inline bool visible_ = false;
  static inline bool enabled_ = false;
  static inline bool readySample_ = false;
  static inline Modes mode_ = Modes::Normal;
  static Records records_;
  static List<Ref<Record>> stacks_;  // The open samples, innermost last.
  static Stopwatch stopwatch_;       // Times the bookkeeping in Normal mode.
  static Table logs_;
};

}  // namespace velmo
