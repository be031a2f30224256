#pragma once

#include "framework/base/List.h"
#include "framework/base/String.h"

namespace velmo {

// Something that lives on a SceneObject.
class SceneComponent : public Object {
 public:
  // Runs once, when the frame in which it was added has been painted.
  virtual void Start() {}
};

// A named holder of components, which lives until it is destroyed. For the main thread only.
class SceneObject : public Object {
 public:
  explicit SceneObject(String name, SceneObject* parent) : name_(std::move(name)), parent_(parent) {}

  static Ref<SceneObject> Create(const String& name, SceneObject* parent = nullptr);
  // The oldest of that name, or null.
  static Ref<SceneObject> Find(const String& name);
  // Takes it out of the scene, with its components and children.
  void Destroy();

  const String& Name() const { return name_; }
  SceneObject* Parent() const { return parent_.Get(); }

  void AddComponent(const Ref<SceneComponent>& component);
  bool HasComponents() const { return !components_.IsEmpty(); }
  // Null when it has no T.
  template <class T>
  Ref<T> GetComponent() const {
    return As<T>(components_.Find([](const Ref<SceneComponent>& component) { return As<T>(component) != nullptr; }));
  }

 private:
  String name_;
  WeakRef<SceneObject> parent_;
  List<Ref<SceneComponent>> components_;
};

}  // namespace velmo
