#pragma once

#include "park/world/Component.h"

namespace merrow {

// Where a visitor stands in the queue of its target building.
class QueuerComponent : public Component {
 public:
  // Places that are not in the line.
  static constexpr int kNotInLine = -1;  // At a use place, or in no queue.
  static constexpr int kWalkingToLine = -2;

  // 0 is the head.
  int TargetQueueIndex() const { return targetQueueIndex_; }
  void SetTargetQueueIndex(int index) { targetQueueIndex_ = index; }
  // The place that the visitor was last sent to.
  int OldTargetQueueIndex() const { return oldTargetQueueIndex_; }
  void SetOldTargetQueueIndex(int index) { oldTargetQueueIndex_ = index; }
  // A queue node while in the line, then a usage node.
  int TargetNodeId() const { return targetNodeId_; }
  void SetTargetNodeId(int nodeId) { targetNodeId_ = nodeId; }
  bool TargetQueueArrived() const { return targetQueueArrived_; }
  void SetTargetQueueArrived(bool arrived) { targetQueueArrived_ = arrived; }
  bool TargetNodeArrived() const { return targetNodeArrived_; }
  void SetTargetNodeArrived(bool arrived) { targetNodeArrived_ = arrived; }

  // Back to standing in no queue.
  void Reset();

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int targetQueueIndex_ = kNotInLine;
  int oldTargetQueueIndex_ = kNotInLine;
  int targetNodeId_ = -1;
  bool targetQueueArrived_ = false;
  bool targetNodeArrived_ = false;
};

}  // namespace merrow
