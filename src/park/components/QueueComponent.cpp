/*
 * Keeps one list of visitors for each queue node and each usage node of a building, and works out
 * where they stand and face. Node positions and directions come from the chip's row and are
 * adjusted to the sprite's present frame and layer, so they are asked for anew and not stored. The
 * lists are saved as entity references and filled again only at the end of loading, when the
 * visitors can be looked up.
 */
#include "park/components/QueueComponent.h"

#include <algorithm>

#include "framework/data/StreamUtil.h"
#include "park/components/ComponentSupport.h"
#include "park/components/QueuerComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityId.h"
#include "park/world/EventManager.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {

namespace {

// From one queuer to the next, in isometric offsets.
constexpr int kQueueSpacing = 2;
// For buildings whose chip has no attraction row.
constexpr int kDefaultMaxQueuerNum = 3;

template <class Lists>
bool HasNode(const Lists& lists, int nodeId) {
  return nodeId >= 0 && nodeId < lists.Count();
}

}  // namespace

// The lists are indexed by node id, so there must be one for each node, even if it is empty.
QueueComponent::QueueComponent(int queueNodesNum, int usageNodesNum) {
  queuersListsByNode_.Resize(queueNodesNum);
  usersListsByNode_.Resize(usageNodesNum);
}

// The row may have gained nodes since the queue was saved.
void QueueComponent::OnAdded() {
  queuersListsByNode_.Resize(std::max(queuersListsByNode_.Count(), GetQueueNodeNum()));
  usersListsByNode_.Resize(std::max(usersListsByNode_.Count(), GetUsageNodeNum()));
}

ChipData& QueueComponent::GetChipData() const { return ChipRowOf(GetEntity()); }

int QueueComponent::GetQueueNodeNum() const { return GetChipData().GetQueueNodeNum(); }

int QueueComponent::GetUsageNodeNum() const { return GetChipData().GetUsageNodeNum(); }

int QueueComponent::GetUsageCapacity() const { return GetChipData().GetUsageCapacity(); }

int QueueComponent::MaxQueuerNum() const {
  const AttractionData* attraction = GetChipData().GetAttractionData();
  return attraction ? attraction->queueMaxNum : kDefaultMaxQueuerNum;
}

int QueueComponent::CountUsers() const {
  int count = 0;
  for (const auto& users : usersListsByNode_.Span()) count += users.Count();
  return count;
}

// The id is not checked here, unlike in the add and remove methods: the caller must pass an
// existing usage node. If several users share the node, the first in its list is returned.
Entity* QueueComponent::GetStayEntity(int nodeId) const {
  const auto& users = usersListsByNode_[nodeId];
  return users.IsEmpty() ? nullptr : users.First().Get();
}

// The origin of the node offsets, and the place used when a node does not exist.
PointF QueueComponent::BasePosition() const { return Position() + PointF(0, MapChip::Step.Y); }

PointF QueueComponent::GetQueuePosition(int nodeId, int queueIndex) const {
  const ChipData& chip = GetChipData();
  PointF head = BasePosition();
  // Without a node the line runs up from the base position.
  Direction tailwards = Direction::Up;
  if (const auto* node = chip.GetQueueNode(nodeId)) {
    const auto& sprite = Require<SpriteComponent>();
    head = head + chip.AdjustQueueNodePosition(node->Pos, sprite.Frame(), sprite.Layer());
    // The node's direction is the way the queuers face, so the line grows the opposite way. Asked
    // for only when the node exists, so Unknown is never inverted.
    tailwards = GetQueueDirection(nodeId).Invert();
  }
  // With room for 5, index 7 is held at place 4, which is 8 units behind the head. Negative
  // indices, such as kNotInLine, give the head itself.
  const int place = std::max(0, std::min(queueIndex, MaxQueuerNum() - 1));
  return head + Direction::IsometricOffset::Of(tailwards) * static_cast<float>(kQueueSpacing * place);
}

Direction QueueComponent::GetQueueDirection(int nodeId) const {
  const auto* node = GetChipData().GetQueueNode(nodeId);
  if (!node) return Direction::Unknown;
  const auto& sprite = Require<SpriteComponent>();
  return GetChipData().AdjustQueueNodeDirection(node->Dir, sprite.Frame(), sprite.Layer());
}

PointF QueueComponent::GetUsagePosition(int nodeId) const {
  const auto* node = GetChipData().GetUsageNode(nodeId);
  if (!node) return BasePosition();
  const auto& sprite = Require<SpriteComponent>();
  return BasePosition() + GetChipData().AdjustUsageNodePosition(node->Pos, sprite.Frame(), sprite.Layer());
}

Direction QueueComponent::GetUsageDirection(int nodeId) const {
  const auto* node = GetChipData().GetUsageNode(nodeId);
  if (!node) return Direction::Up;
  const auto& sprite = Require<SpriteComponent>();
  return GetChipData().AdjustUsageNodeDirection(node->Dir, sprite.Frame(), sprite.Layer());
}

void QueueComponent::AddQueuer(int nodeId, Entity& entity) {
  if (HasNode(queuersListsByNode_, nodeId)) queuersListsByNode_[nodeId].Add(&entity);
}

void QueueComponent::AddUser(int nodeId, Entity& entity) {
  if (HasNode(usersListsByNode_, nodeId)) usersListsByNode_[nodeId].Add(&entity);
}

void QueueComponent::RemoveQueuer(int nodeId, Entity& entity) {
  if (!HasNode(queuersListsByNode_, nodeId)) return;
  auto& line = queuersListsByNode_[nodeId];
  // An entity that is not in this line changes nothing, so a second removal does not move the
  // others up again.
  const int gap = line.IndexOf(&entity);
  if (gap < 0) return;
  line.RemoveAt(gap);
  // After the removal, gap is the index of the first one behind the leaver. If B leaves A, B, C,
  // then C goes from target 2 to 1 and keeps 2 as its old target.
  for (int i = gap; i < line.Count(); ++i) {
    if (auto* queuer = line[i]->GetComponent<QueuerComponent>()) {
      queuer->SetOldTargetQueueIndex(queuer->TargetQueueIndex());
      queuer->SetTargetQueueIndex(queuer->TargetQueueIndex() - 1);
    }
  }
}

void QueueComponent::RemoveUser(int nodeId, Entity& entity) {
  // Users have no order to keep, so nobody else is touched.
  if (HasNode(usersListsByNode_, nodeId)) usersListsByNode_[nodeId].Remove(&entity);
}

// Empties the lists but keeps one for each node, so visitors can be added again at once.
void QueueComponent::Clear() {
  for (auto& line : queuersListsByNode_) line.Clear();
  for (auto& users : usersListsByNode_) users.Clear();
}

// Drops the node lists themselves and the event's receivers. Until the lists are resized, adding
// and removing do nothing.
void QueueComponent::Dispose() {
  OnArrivedAtUsageNodeEvent.Clear();
  queuersListsByNode_.Clear();
  usersListsByNode_.Clear();
}

void QueueComponent::Serialize(OutputStream& stream) const {
  const auto writeList = [](OutputStream& out, const List<Ref<Entity>>& list) {
    StreamUtil2::WriteCounted(out, list, Entity::WriteReference);
  };
  StreamUtil2::WriteCounted(stream, queuersListsByNode_, writeList);
  StreamUtil2::WriteCounted(stream, usersListsByNode_, writeList);
}

void QueueComponent::Deserialize(InputStream& stream) {
  // Receivers of the arrival event are not saved, so they have to subscribe again after a load.
  Dispose();
  ReadLists(stream, queuersListsByNode_);
  ReadLists(stream, usersListsByNode_);
}

// Visitors who no longer exist are dropped.
void QueueComponent::ReadLists(InputStream& stream, ListsByNode& lists) {
  // Only ids are read now, as the visitors themselves may not have been loaded yet.
  const auto idsByNode = StreamUtil2::ReadCounted(
      stream, [](InputStream& in) { return StreamUtil2::ReadCounted(in, StreamUtil2::ReadEntityId); });
  // Done at once, so that each node has its list when the final step fills it.
  lists.Resize(idsByNode.Count());
  // The step holds a reference to a member list, so it also keeps the component alive until it has
  // run. Adding in saved order keeps each line's order.
  StreamUtil::AddFinalDeserialize([keepAlive = Ref(this), &lists, idsByNode] {
    for (int node = 0; node < idsByNode.Count(); ++node) {
      for (const EntityId id : idsByNode[node]) {
        if (Entity* visitor = World::Current().GetEntity(id)) lists[node].Add(visitor);
      }
    }
  });
}

}  // namespace merrow
