#pragma once

#include <functional>

#include "framework/base/ReflectionUtil.h"
#include "framework/base/SceneObject.h"

namespace velmo {

class IApplication;

// Stands in for the property that a marked field lacks.
struct VelmoFrameworkFieldAccessor {
  String Name;
  std::function<AnyValue()> GetMethod;
  std::function<void(const AnyValue&)> SetMethod;
};

// A component whose marked fields are settings: it pushes each into the property of the same name (`volume_` into
// `Volume`) at its creation or its start. Its class must be registered with ReflectionUtil.
class InterfaceComponent : public SceneComponent {
 public:
  static IApplication& App();

  // Does its work once only.
  void OnCreate();
  virtual void Init() { InitField(true); }
  void Start() override;
  // Pushes the fields whose mark has this OnCreate.
  void InitField(bool onCreate);
  // Sets private fields from the "name = value" lines of the class's resource, if it has one. Bad lines are logged.
  void LoadSerializedObjects();

  // An override registers its accessors with Add.
  virtual void OnInitFieldAccessor() {}
  void Add(String fieldName, std::function<AnyValue()> get, std::function<void(const AnyValue&)> set);
  Array<VelmoFrameworkFieldAccessor> GetFieldAccessor();

 protected:
  static String NameOf(const ClassInfo& type);
  static Ref<SceneObject> Instantiate(const ClassInfo& type, const std::function<Ref<InterfaceComponent>()>& make);

 private:
  const ClassInfo& Class() const { return ReflectionUtil::GetType(typeid(*this)); }
  void LoadLine(const String& line);

  bool initialized_ = false;
  List<VelmoFrameworkFieldAccessor> fieldAccessors_;
};

// The base of an interface T, of which there is at most one, on a scene object named after it.
template <class T>
class InterfaceBase : public InterfaceComponent {
 public:
  // "Sound" for VelmoSoundInterface; a class of any other name goes by that name.
  static String Name() { return NameOf(ReflectionUtil::GetType(typeid(T))); }
  static bool Exist() { return SceneObject::Find(Name()) != nullptr; }
  // Null before Instantiate.
  static Ref<T> GetInstance() {
    const Ref<SceneObject> object = SceneObject::Find(Name());
    return object ? object->GetComponent<T>() : nullptr;
  }
  // Finds the scene object, or makes it and its component.
  static Ref<SceneObject> Instantiate() {
    return InterfaceComponent::Instantiate(ReflectionUtil::GetType(typeid(T)), [] { return New<T>(); });
  }
};

}  // namespace velmo
