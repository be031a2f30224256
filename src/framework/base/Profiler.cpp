/*
 * Measures nested samples and turns them into rows of text. Opening a sample finds or makes its
 * record, starts the timer and pushes it on stacks_; closing pops it. FrameUpdate folds each
 * record's frame time into its sum for the second, and SecondUpdate averages those sums into
 * logs_. All of this is static state without a lock.
 */
#include "framework/base/Profiler.h"

#include "framework/base/JDouble.h"
#include "framework/data/Extensions.h"

namespace velmo {

Profiler::Records Profiler::records_;
List<Ref<Profiler::Record>> Profiler::stacks_;
Stopwatch Profiler::stopwatch_;
Profiler::Table Profiler::logs_ = Table::Empty();

void Profiler::SetVisible(bool visible) {
  visible_ = visible;
  if (visible) Reset();
}

void Profiler::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // The flag is raised first because FrameUpdate, which Reset calls, does nothing while disabled
  // and would leave old samples on stacks_.
  if (enabled) Reset();
}

void Profiler::SetMode(Modes mode) {
  mode_ = mode;
  Reset();
}

void Profiler::Reset() {
  FrameUpdate();
  records_.Clear();
  logs_ = Table::Empty();
}

void Profiler::ChangePattern() {
  if (!visible_) {
    SetVisible(true);
    SetEnabled(true);
    SetMode(Modes::Normal);
  } else if (enabled_) {
    SetEnabled(false);
  } else if (mode_ == Modes::Flat) {
    SetMode(Modes::Normal);
    SetVisible(false);
  } else {
    SetMode(mode_ == Modes::Normal ? Modes::Unit : Modes::Flat);
    SetEnabled(true);
  }
}

// Normal mode times the bookkeeping to take it out later; the other modes pause the sample around it.
void Profiler::BeginBookkeeping() {
  if (mode_ == Modes::Normal) {
    stopwatch_.Start();
  } else if (!stacks_.IsEmpty()) {
    stacks_.Last()->timer_.Stop();
  }
}

void Profiler::ChargeBookkeeping(Record* justClosed) {
  const int64_t ticks = stopwatch_.ElapsedTicks();
  stopwatch_.Reset();
  // In Normal mode the timers of all open samples keep running during the bookkeeping, so each of
  // them is charged.
  for (const Ref<Record>& open : stacks_) open->subTicks_ += ticks;
  if (justClosed) justClosed->subTicks_ += ticks;
}

void Profiler::ReadySample() {
  if (!enabled_) return;
  BeginBookkeeping();
  readySample_ = true;
}

void Profiler::OpenSample(const String& name) {
  // After ReadySample the bookkeeping has already begun and must not begin twice.
  if (!std::exchange(readySample_, false)) BeginBookkeeping();

  // Flat mode looks every name up at the top level, so a name used under several parents shares
  // one record.
  Record* parent = mode_ == Modes::Flat || stacks_.IsEmpty() ? nullptr : stacks_.Last().Get();
  Ref<Record>& record = (parent ? parent->childs_ : records_).GetOrAdd(name);
  if (!record) record = New<Record>(name, parent ? parent->rank_ + 1 : 0);

  // The new record joins stacks_ only after this charge, since its own timer was not yet running.
  if (mode_ == Modes::Normal) ChargeBookkeeping(nullptr);
  record->timer_.Start();
  ++record->call_;
  stacks_.Add(record);
}

void Profiler::CloseSample() {
  // FrameUpdate may have dropped the sample while its Controller was still alive.
  if (stacks_.IsEmpty()) return;
  if (mode_ == Modes::Normal) stopwatch_.Start();
  stacks_.Last()->timer_.Stop();
  const Ref<Record> closed = stacks_.TakeLast();
  if (mode_ == Modes::Normal) {
    ChargeBookkeeping(closed.Get());
  } else if (!stacks_.IsEmpty()) {
    stacks_.Last()->timer_.Start();
  }
}

void Profiler::FrameUpdate() {
  if (!enabled_) return;
  for (const auto& [name, record] : records_) record->EndFrame();
  stacks_.Clear();
}

void Profiler::GetLog(Record& record, List<Record*>& list) {
  if (record.call_ == 0) return;
  // A parent goes in before its children, so the indented rows read as a tree.
  list.Add(&record);
  for (const auto& [name, child] : record.childs_) GetLog(*child, list);
}

void Profiler::SecondUpdate() {
  if (!enabled_) return;
  List<Record*> called;
  for (const auto& [name, record] : records_) GetLog(*record, called);

  List<Array<String>> rows;
  for (Record* record : called) {
    // Runs even for records that get no row, because it also zeroes the counters for the next
    // second.
    record->EndSecond();
    if (record->IsWorthShowing()) rows.Add(record->ToRow());
  }
  logs_ = rows.ToArray();
}

double Profiler::GetSampleTime(const String& name) {
  double millis = 0;
  for (const Array<String>& row : logs_) {
    // In the nested modes one name can have a row under each of several parents. The times are
    // read back from text and so carry its rounding.
    if (row[kName] == name) millis += JDouble::ParseDouble(row[kTime]);
  }
  return millis;
}

void Profiler::Record::EndFrame() {
  secondTicks_ += timer_.ElapsedTicks() - std::exchange(subTicks_, 0);
  ++secondCount_;
  timer_.Reset();
  for (const auto& [name, child] : childs_) child->EndFrame();
}

void Profiler::Record::EndSecond() {
  const int64_t ticks = std::exchange(secondTicks_, 0) + timer_.ElapsedTicks();
  const int frames = std::exchange(secondCount_, 0);
  const int calls = std::exchange(call_, 0);
  // At a Frequency of 10,000,000, 600,000 ticks over 60 frames are 10,000 a frame, or 1 ms. Count
  // is cut to a whole number: 90 calls in 60 frames give 1, and 59 give 0.
  Time = frames >= 1 ? static_cast<double>(ticks / frames) / Stopwatch::Frequency * 1000 : 0;
  Count = frames >= 1 ? calls / frames : 0;
}

bool Profiler::Record::IsWorthShowing() const {
  constexpr double kLeastMillis = 0.01;
  constexpr double kLeastMillisIfRare = 1.0;
  // A sample of 0.5 ms is shown if it runs at least once a frame on average, and left out if Count
  // is 0.
  return Time >= (Count >= 1 ? kLeastMillis : kLeastMillisIfRare);
}

Array<String> Profiler::Record::ToRow() const {
  const String indent(u'\u3000', rank_);
  const String time = Extensions::ToString(Time, 3, 2);
  // The order must match the Column enumeration, by which GetSampleTime picks its cells.
  return {indent, Concat(indent, name_, u" (", Count, u")"), Concat(time, u" ms "), name_, time};
}

}  // namespace velmo
