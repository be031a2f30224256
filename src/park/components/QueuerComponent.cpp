/*
 * Saves, loads and resets a visitor's place in a queue.
 */
#include "park/components/QueuerComponent.h"

#include "park/components/SavedFields.h"

namespace merrow {

void QueuerComponent::Reset() {
  // Index, node and arrival flags are reset together, so that no arrival at the former building
  // counts for the next one.
  targetQueueIndex_ = oldTargetQueueIndex_ = kNotInLine;
  targetNodeId_ = -1;
  targetQueueArrived_ = targetNodeArrived_ = false;
}

void QueuerComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, targetNodeId_, targetQueueIndex_, oldTargetQueueIndex_, targetQueueArrived_, targetNodeArrived_);
}

void QueuerComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, targetNodeId_, targetQueueIndex_, oldTargetQueueIndex_, targetQueueArrived_, targetNodeArrived_);
}

}  // namespace merrow
