#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "framework/graphics/MeshBuilder.h"
#include "park/world/ComponentArray.h"

namespace velmo {
class MeshManager;
class MeshRecord;
}

namespace merrow {

class EntityManager;

// A world's components, one dense array a class, and the passes over them. Entities add and remove through it.
class ComponentManager {
 public:
  // A new component of a type, as a load makes it.
  static Ref<Component> CreateComponent(int typeId);

  // False when the entity has one of that type already, or has none to remove.
  bool AddComponent(Entity& entity, int typeId, Component& component);
  bool RemoveComponent(Entity& entity, int typeId);
  const ComponentArray& GetComponentArray(int typeId) const;

  // Each pass goes by type id, then by position. The update skips a component that is removed before its turn, and one
  // that is added after its type's turn has begun.
  void Update();
  void OnDynamicRender(Graphics& g);
  // Keeps what each component adds to the static layer, so that an entity can be drawn again alone.
  void OnStaticRender(Graphics& g);
  // Draws the entity's static components again, in an alter render of the layer that the last static pass recorded.
  // A piece of the same shape takes the place of the old one; any other replaces it where the whole pass would have
  // drawn it, and an entity that has left the world only leaves it. False, when that layer has been begun again since,
  // with what is drawn in vain: the whole layer must be recorded again.
  bool RedrawStatic(Graphics& g, Entity& entity);

  // Lets go of every component without calling OnRemove.
  void Dispose();

  void Serialize(OutputStream& stream) const;
  // The entities must have been read.
  void Deserialize(InputStream& stream, const EntityManager& entities);

 private:
  // What one component added to the static layer, and where the batch's depth stood when it began. Without a record,
  // the place of a piece that has left the layer.
  struct StaticPiece {
    Ref<Entity> entity;  // Kept, so that no other entity takes its address while its pieces are in the layer.
    Ref<Component> component;
    Ref<velmo::MeshRecord> record;
    float depth = 0;
    int depthLayer = 0;
  };
  // An entity and the place of one of its pieces in the list.
  using PieceOfEntity = std::pair<const Entity*, int>;

  static void Detach(Component& component, int typeId);
  // False for a class of the update pass that keeps Component's empty update.
  static bool RunsUpdate(int typeId);
  // One array's components to `stream` and their owners to `owners`, by the class of the type.
  void SerializeArray(int typeId, OutputStream& stream, OutputStream& owners) const;
  static StaticPiece DrawStaticPiece(Graphics& g, Component& component);
  // Lists the pieces by entity, when the pass has drawn them since.
  void IndexStaticPieces();
  std::span<const PieceOfEntity> PiecesOf(const Entity& entity) const;
  // Puts an entity's pieces, as drawn again, in its old places and then at the end of the list, and lists them.
  void KeepStaticPieces(List<StaticPiece>&& pieces, List<int>& slots);
  // Moves a piece drawn at the end of its groups to where a whole pass would have drawn it.
  void PlaceInPassOrder(MeshManager& batch, const StaticPiece& piece, int typeId) const;
  // The end of the last geometry in the group of the pieces that the pass draws before the component.
  int StaticPlaceIn(const MeshBuilder::Group& group, const Component& component, int typeId) const;

  std::array<ComponentArray, kComponentTypeCount> componentArrays_;
  std::vector<Component*> buffer_;  // The update pass's copy of one array.
  std::vector<StaticPiece> staticPieces_;      // In the order of the pass, then those drawn again in new places.
  std::vector<PieceOfEntity> piecesByEntity_;  // Sorted; made at the first redraw after a pass.
  bool isPieceIndexStale_ = false;
  Ref<velmo::MeshRecord> staticPass_;  // An empty record of the last static pass, disposed when its layer begins again.
};

}  // namespace merrow
