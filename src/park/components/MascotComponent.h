/*
 * Keeps a mascot's house and stage flag, which are its whole saved state, and from them chooses in
 * Update what the mascot does next.
 */
#pragma once

#include "park/world/Component.h"

namespace merrow {

// A mascot, who strolls around its house or dances on the stage.
class MascotComponent : public Component {
 public:
  MascotComponent() = default;
  MascotComponent(Ref<Entity> house, bool isStage) : house_(std::move(house)), isStage_(isStage) {}

  const Ref<Entity>& House() const { return house_; }
  void SetHouse(Ref<Entity> house) { house_ = std::move(house); }
  bool IsStage() const { return isStage_; }
  void SetIsStage(bool isStage) { isStage_ = isStage; }

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  // Runs only while tasks are queued, whereas Dance and Stroll run only on an empty queue.
  void ScatterWhileGreeting();
  void Dance();
  void Stroll();

  Ref<Entity> house_;
  bool isStage_ = false;
};

}  // namespace merrow
