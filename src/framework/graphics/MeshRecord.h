#pragma once

#include <deque>

#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/graphics/MeshBuilder.h"

namespace velmo {

// The geometry drawn between Graphics::BeginMeshRecord and EndMeshRecord, so that it can be deleted from a static
// batch later. It lasts until that batch begins again.
class MeshRecord : public Object {
 public:
  // Consecutive index positions of one group. Combined records share their runs, so a move reaches them all.
  struct Run {
    Ref<MeshBuilder::Group> group;
    int start = 0;
    int length = 0;
    bool deleted = false;
    bool shared = false;  // Also in another record, so it grows no longer.
  };

  // The runs of all the records of one batch, kept in blocks that are used again from one recording to the next
  // rather than allocated one by one. A run keeps its address until the pool is reset, when the batch begins again
  // and its records are disposed.
  class RunPool {
   public:
    Run& Add(MeshBuilder::Group& group, int start, int length);
    void Reset();

   private:
    std::deque<Run> runs_;
    size_t used_ = 0;
  };

  explicit MeshRecord(RunPool& pool) : pool_(&pool) {}

  // Indices that follow on the record's last run in their group lengthen it.
  void Add(MeshBuilder::Group& group, int index, int length);
  // Marks the geometry for deletion. False once the record is disposed.
  bool Delete();
  void Combine(const MeshRecord& record);
  // Either may be null.
  static Ref<MeshRecord> Combine(const Ref<MeshRecord>& record1, const Ref<MeshRecord>& record2);
  void Dispose();

  // When `redrawn`, recorded after this at the ends of the same groups, has the same shape (the same groups, run
  // lengths and pattern of vertices), copies its vertices over this record's, cuts its geometry off the groups again
  // and disposes it, so that the piece keeps its place in the drawing order. False, with neither changed, otherwise.
  bool TakeOver(MeshRecord& redrawn);

  const List<Run*>& Runs() const { return runs_; }

 private:
  RunPool* pool_;
  List<Run*> runs_;
  bool disposed_ = false;
};

}  // namespace velmo
