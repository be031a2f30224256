#pragma once

#include "park/world/WorldBase.h"

namespace merrow {

class Camera;
class Map;

// The park's world: entities, components and systems, with the camera and the map.
//
// It is made with New and Init, and then filled either by OnNewGame, or by Deserialize, the streams' final callbacks
// and OnLoad. After a failed load, clear those callbacks and drop the world.
class World final : public WorldBase {
 public:
  World();
  ~World() override;

  // The world in which new entities appear. Throws when there is none.
  static World& Current();
  void MakeCurrent();

  // Makes this world the current one and gives it its camera, its empty map and every system.
  void Init();
  // Gives it a camera and this map, emptied. With MakeCurrent, it replaces Init for a world that is put together by
  // hand.
  void Furnish(Ref<Map> map);

  Camera& GetCamera() const;
  Map& GetMap() const;
  // Null until it has one.
  Map* FindMap() const;

  void OnNewGame() override;
  void OnLoad() override;
  void UpdateCamera();

  void OnStaticRender(Graphics& g) override;
  void OnDynamicRender(Graphics& g) override;
  void OnRenderDebug(Graphics& g);

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void AddSystems();

  Ref<Camera> camera_;
  Ref<Map> map_;
};

}  // namespace merrow
