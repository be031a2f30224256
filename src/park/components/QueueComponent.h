#pragma once

#include "framework/data/PointF.h"
#include "park/world/Component.h"
#include "park/world/Direction.h"

namespace merrow {

class ChipData;

// The lines (queue nodes) and the use places (usage nodes) of a building, and who stands there.
class QueueComponent : public Component {
 public:
  explicit QueueComponent(int queueNodesNum = 0, int usageNodesNum = 0);

  ChipData& GetChipData() const;
  int GetQueueNodeNum() const;
  int GetUsageNodeNum() const;
  int GetUsageCapacity() const;
  // The length to which a line is spread out; later queuers stand on its last place.
  int MaxQueuerNum() const;

  int CountUsers() const;
  int GetStayNum() const { return CountUsers(); }
  // Null for a free place.
  Entity* GetStayEntity(int nodeId) const;
  // The place that a newcomer gets.
  int GetLastQueueIndex(int nodeId) const { return queuersListsByNode_[nodeId].Count(); }

  PointF GetQueuePosition(int nodeId, int queueIndex) const;
  Direction GetQueueDirection(int nodeId) const;
  PointF GetUsagePosition(int nodeId) const;
  Direction GetUsageDirection(int nodeId) const;

  // These four ignore a node that does not exist.
  void AddQueuer(int nodeId, Entity& entity);
  void AddUser(int nodeId, Entity& entity);
  // Those behind the leaver move up.
  void RemoveQueuer(int nodeId, Entity& entity);
  void RemoveUser(int nodeId, Entity& entity);

  void ArrivedAtUsageNode(Entity& entity) { OnArrivedAtUsageNodeEvent(entity); }
  // Forgets everybody, without telling them.
  void Clear();
  void Dispose();

  void OnAdded() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

  Signal<Entity&> OnArrivedAtUsageNodeEvent;

 private:
  using ListsByNode = List<List<Ref<Entity>>>;

  PointF BasePosition() const;
  void ReadLists(InputStream& stream, ListsByNode& lists);

  ListsByNode queuersListsByNode_;
  ListsByNode usersListsByNode_;
};

}  // namespace merrow
