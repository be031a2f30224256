#include "framework/base/SceneObject.h"

#include "framework/base/FrameKeeper.h"
#include "platform/Platform.h"

namespace velmo {
namespace {

List<Ref<SceneObject>> scene;

}  // namespace

Ref<SceneObject> SceneObject::Create(const String& name, SceneObject* parent) {
  scene.Add(New<SceneObject>(name, parent));
  return scene.Last();
}

Ref<SceneObject> SceneObject::Find(const String& name) {
  return scene.Find([&](const Ref<SceneObject>& object) { return object->name_ == name; });
}

void SceneObject::Destroy() {
  FrameKeeper::Keep(this);
  scene.Remove(this);
  for (const Ref<SceneComponent>& component : components_) FrameKeeper::Keep(component);
  components_.Clear();
  const auto isChild = [this](const Ref<SceneObject>& object) { return object->Parent() == this; };
  for (const Ref<SceneObject>& child : scene.Where(isChild)) child->Destroy();
}

void SceneObject::AddComponent(const Ref<SceneComponent>& component) {
  components_.Add(component);
  Platform::Current().AfterNextPaint([owner = Ref(this), component] {
    if (owner->components_.Contains(component)) component->Start();
  });
}

}  // namespace velmo
