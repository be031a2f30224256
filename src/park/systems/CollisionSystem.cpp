/*
 * Sorts gifts and visitors by cell on each update, then gives every gift to the first visitor of
 * its cell found within reach. Only occupants of the same cell are compared, so a gift just across
 * a cell border stays where it is, however near. The sorted cells are kept until the next update,
 * and the debug drawing reads them from there.
 */
#include "park/systems/CollisionSystem.h"

#include "R/Effect.h"
#include "R/Num.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/ScopedMatrix.h"
#include "park/components/ColliderComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/components/ScatterComponent.h"
#include "park/components/TaskComponent.h"
#include "park/state/Res.h"
#include "park/util/DebugOption.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/ScopedDrawing.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr float kReach = 12;

// Visits each entity that has a T and a collider, with the index of its cell.
template <class T, class Visit>
void ForEachCollider(const World& world, Visit visit) {
  const Map& map = world.GetMap();
  // The arrays are walked from the back, and visitors are tried in that order, so of two within
  // reach of a gift the one later in the array gets it.
  for (const Ref<Component>& component : std::views::reverse(world.GetComponentArray<T>().Data())) {
    Entity& entity = component->GetEntity();
    if (entity.HasComponent<ColliderComponent>()) visit(map.IsoPositionToIndex(entity.Position()), entity);
  }
}

}  // namespace

void CollisionSystem::Receive(const Entity& visitor, const Entity& scatter) {
  visitor.Require<TaskComponent>().AddEmotion(scatter.Require<ScatterComponent>().GetScatterData());
  EntityFactory::CreateSebEffect(scatter.Position(), R::Res::EFFECT, R::Effect::SEB_EFFECT_60_60,
                                 R::Effect::IMG_EFFECT_32);
}

// Unless `everyCell` is wanted, visitors count only where something lies.
void CollisionSystem::SortIntoCells(bool everyCell) {
  // Cleared before the early return, so that no cell or reference from the previous step outlives
  // it.
  cells_.Clear();
  Dictionary<int, List<Ref<Entity>>> scatters;
  ForEachCollider<ScatterComponent>(GetWorld(),
                                    [&](int index, Entity& scatter) { scatters.GetOrAdd(index).Add(&scatter); });
  if (scatters.IsEmpty() && !everyCell) return;
  ForEachCollider<CustomerComponent>(GetWorld(), [&](int index, Entity& visitor) {
    // The gifts must be sorted first, since this test asks which cells have any.
    if (everyCell || scatters.ContainsKey(index)) cells_.GetOrAdd(index).customers.Add(&visitor);
  });
  // A cell with gifts but no visitors gets its entry only here; its empty customer list makes the
  // update pass over it.
  for (auto& [index, lying] : scatters) cells_.GetOrAdd(index).scatters = std::move(lying);
}

void CollisionSystem::OnUpdate(int frameCount) {
  SortIntoCells(DebugOption::ShowCollisionInfo.Enabled());
  for (auto& [index, cell] : cells_) {
    for (const Ref<Entity>& visitor : cell.customers) {
      for (int i = 0; i < cell.scatters.Count();) {
        // Compares squares and so needs no root: the limit is 144. An offset of (10, 6) gives 136
        // and is within reach, (10, 7) gives 149 and is not; exactly 12 still counts.
        if ((visitor->Position() - cell.scatters[i]->Position()).Length2() > kReach * kReach) {
          ++i;
          continue;
        }
        // The index stays put after a removal, because another gift now has that place. The gift
        // leaves the list before it is received, so no later visitor can get it too, and it is
        // destroyed last because Receive still reads its position and data.
        const Ref<Entity> scatter = cell.scatters.TakeAt(i);
        Receive(*visitor, *scatter);
        scatter->Destroy();
      }
    }
  }
}

// For developers: the fuller a cell, the redder.
void CollisionSystem::OnDynamicRender(Graphics& g) {
  constexpr int kSide = 30, kCrowd = 10, kAlpha = 192;
  if (DebugOption::ShowCollisionInfo.Disabled()) return;
  const ScopedTopLayer onTop(g);
  for (const auto& [index, cell] : cells_) {
    // Drawn from what the update left over, so gifts picked up in that step are not counted.
    const int count = cell.customers.Count() + cell.scatters.Count();
    const Point at(MapChip::ToIsometricView(GetMap().IndexToLocation(index)));
    if (count == 0 || !GetCamera().Contains(at.X - kSide / 2, at.Y - kSide / 2, kSide, kSide)) continue;
    {
      const auto channel = [&](int empty, int crowded) { return Graph::Easing(empty, crowded, kCrowd, count, 0); };
      // Turning the square and then halving its height makes a diamond about 42 wide and 21 high;
      // scaling first would give a slanted shape. The block ends the matrix before the number is
      // drawn, which keeps the digits upright.
      const ScopedMatrix diamond(g, Matrix::Rotate(45).PostScale(1, 0.5f));
      g.FillRect(at.X, at.Y, kSide, kSide,
                 Graphics::GetColorOfRGB(channel(0, 255), channel(128, 0), channel(255, 0), kAlpha));
    }
    ResourceManagerExtension::DrawNum(*R::Num::Res(), g, count, at.X, at.Y, R::Num::SEB_NUM_8X10,
                                      R::Num::IMG_NUM_8X10_W);
  }
}

}  // namespace merrow
