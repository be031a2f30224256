#pragma once

#include "framework/data/ISerializable.h"
#include "park/world/Entity.h"
#include "park/world/EventSubscriber.h"
#include "park/world/SystemTypes.h"

namespace velmo {
class Graphics;
}

namespace merrow {

class AppData;
class Camera;
class EntityManager;
class Map;

// The base of a park-wide behaviour. A system is listed in SystemTypes.h, which fixes its place in every pass and how
// often it is updated, and has a constructor without arguments.
//
//   class ParkSystem : public SystemBase {
//    public:
//     void OnCreate() override { AddEvent(&ParkSystem::OnEmoted); }  // Lasts as long as the system.
//     void OnUpdate(int frameCount) override { GetSystem<AreaSystem>().Foo(); }
class SystemBase : public Object, public ISerializable, public EventSubscriber {
 public:
  // The hooks, in the order of a park's life. In OnCreate the map is empty and only earlier systems exist; in OnLoad
  // the map has not refilled its cells yet; OnInit runs when the park screen starts.
  virtual void OnCreate() {}
  virtual void OnNewGame() {}
  virtual void OnLoad() {}
  virtual void OnInit() {}
  // `frameCount` is 0 in a frame's first step.
  virtual void OnUpdate(int frameCount) {}
  virtual void OnStaticRender(Graphics& g) {}
  virtual void OnDynamicRender(Graphics& g) {}
  virtual void OnDraw(Graphics& g) {}
  virtual void OnDestroy() {}
  void Serialize(OutputStream& stream) const override {}
  void Deserialize(InputStream& stream) override {}

  // Answers from the table of systems.
  virtual bool UpdateOncePerLoop() const { return kSystemUpdateRates[id_] == UpdateRate::OncePerFrame; }
  // `Update(0)` makes any system recompute at once.
  void Update(int frameCount) {
    if (frameCount == 0 || !UpdateOncePerLoop()) OnUpdate(frameCount);
  }

  World& GetWorld() const { return Require(world_); }
  Map& GetMap() const;
  Camera& GetCamera() const;
  EntityManager& GetEntityManager() const;
  // Another system of this world; throws when there is none.
  template <class T>
  T& GetSystem() const {
    return static_cast<T&>(SystemById(kSystemId<T>));
  }
  // A copy, newest first.
  List<Ref<Entity>> GetEntities(EntityType type) const;
  int CountEntities(EntityType type) const;

 protected:
  static AppData& Apdat();
  // The translated text, with its argument filled in.
  static String LT(const String& text);
  static String LT(const String& text, int64_t arg);
  static String LT(const String& text, const String& arg);

  template <class T>
  static void SendEvent(const T& event) {
    EventManager::Send(event);
  }
  template <class T>
  static void SendEvent() {
    EventManager::Send<T>();
  }

 private:
  friend class SystemManager;

  void CreateInstance(World& world, int id);
  SystemBase& SystemById(int id) const;

  World* world_ = nullptr;  // Cleared when the world is disposed of.
  int id_ = 0;
};

}  // namespace merrow
