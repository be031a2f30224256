#include "framework/graphics/MeshRecord.h"

#include <algorithm>
#include <utility>

namespace velmo {
namespace {

using Run = MeshRecord::Run;

// The first vertex that a run's indices name.
uint32_t FirstVertex(const Run& run) {
  const auto first = run.group->indicies.begin() + run.start;
  return *std::min_element(first, first + run.length);
}

// Each index of the one names the vertex at the same place after its first as the index of the other.
bool HasSameShape(const Run& kept, const Run& redrawn) {
  if (kept.deleted || redrawn.deleted || kept.group != redrawn.group || kept.length != redrawn.length) return false;
  if (kept.length == 0) return true;
  const std::vector<uint32_t>& indices = kept.group->indicies;
  const uint32_t keptFirst = FirstVertex(kept);
  const uint32_t redrawnFirst = FirstVertex(redrawn);
  for (int i = 0; i < kept.length; ++i) {
    if (indices[kept.start + i] - keptFirst != indices[redrawn.start + i] - redrawnFirst) return false;
  }
  return true;
}

void CopyVertices(const Run& from, const Run& to) {
  MeshBuilder::Group& group = *to.group;
  for (int i = 0; i < to.length; ++i) {
    group.verticies[group.indicies[to.start + i]] = group.verticies[group.indicies[from.start + i]];
  }
  group.change = true;
}

// The run is the last geometry of its group.
void CutOff(const Run& run) {
  MeshBuilder::Group& group = *run.group;
  if (run.length == 0) return;
  group.verticies.resize(FirstVertex(run));
  group.indicies.resize(run.start);
}

}  // namespace

MeshRecord::Run& MeshRecord::RunPool::Add(MeshBuilder::Group& group, int start, int length) {
  if (used_ == runs_.size()) runs_.emplace_back();
  Run& run = runs_[used_++];
  run = Run{.group = &group, .start = start, .length = length};
  return run;
}

void MeshRecord::RunPool::Reset() {
  // The groups are let go now; the blocks stay for the next recording.
  for (size_t i = 0; i < used_; ++i) runs_[i].group = nullptr;
  used_ = 0;
}

void MeshRecord::Add(MeshBuilder::Group& group, int index, int length) {
  // A sprite's two passes go to two materials by turns, so the group's last run may lie a run or two back.
  for (int i = runs_.Count() - 1; i >= 0; --i) {
    Run& last = *runs_[i];
    if (last.group.Get() != &group) continue;
    if (!last.deleted && !last.shared && last.start + last.length == index) {
      last.length += length;
      return;
    }
    break;
  }
  runs_.Add(&pool_->Add(group, index, length));
}

bool MeshRecord::Delete() {
  if (disposed_) return false;
  for (int i = runs_.Count() - 1; i >= 0; --i) {
    Run& run = *runs_[i];
    // After the first deletion its positions belong to other geometry.
    if (std::exchange(run.deleted, true)) continue;
    for (int offset = 0; offset < run.length; ++offset) run.group->RemoveIndex(run.start + offset);
  }
  return true;
}

void MeshRecord::Combine(const MeshRecord& record) {
  disposed_ = false;
  for (Run* run : runs_) run->shared = true;
  for (Run* run : record.runs_) run->shared = true;
  runs_.AddRange(record.runs_);
}

Ref<MeshRecord> MeshRecord::Combine(const Ref<MeshRecord>& record1, const Ref<MeshRecord>& record2) {
  if (!record1) return record2;
  if (record2) record1->Combine(*record2);
  return record1;
}

void MeshRecord::Dispose() {
  runs_.Clear();
  disposed_ = true;
}

bool MeshRecord::TakeOver(MeshRecord& redrawn) {
  if (disposed_ || redrawn.disposed_ || runs_.Count() != redrawn.runs_.Count()) return false;
  for (int i = 0; i < runs_.Count(); ++i) {
    const Run& added = *redrawn.runs_[i];
    const bool isAtEnd = added.start + added.length <= added.group->IndexCount();
    if (!isAtEnd || !HasSameShape(*runs_[i], added)) return false;
  }
  for (int i = 0; i < runs_.Count(); ++i) CopyVertices(*redrawn.runs_[i], *runs_[i]);
  // Newest first, so that each run is the last of its group when it is cut off.
  for (int i = redrawn.runs_.Count() - 1; i >= 0; --i) CutOff(*redrawn.runs_[i]);
  redrawn.Dispose();
  return true;
}

}  // namespace velmo
