#pragma once

#include <typeinfo>

#include "framework/base/List.h"
#include "framework/base/String.h"

namespace velmo {

class UIComponent;

enum class ComponentDisplayMode {
  Form,    // updated and drawn by its container
  Float,   // drawn by the form manager over all forms, and not updated by its container
  Manual,  // updated by its container, drawn by its owner
};

// What holds UI components: a form or another component.
class IComponentContainer {
 public:
  virtual List<Ref<UIComponent>>& Components() = 0;

  template <class T>
  Ref<T> AddComponent(Ref<T> component, ComponentDisplayMode mode, int layer) {
    AttachComponent(*component, mode, layer);
    return component;
  }
  template <class T>
  Ref<T> AddComponent(Ref<T> component) {
    return AddComponent(component, component->DefaultDisplayMode(), component->DefaultLayer());
  }
  // Disposes the component when no container is left that holds it.
  virtual void RemoveComponent(UIComponent& component);

  // The first match, or null. These three match a class and its subclasses.
  template <class T>
  Ref<T> GetComponent() {
    const List<Ref<T>> matches = GetComponents<T>();
    return matches.IsEmpty() ? nullptr : matches.First();
  }
  template <class T>
  Ref<T> GetComponent(const String& name) {
    return GetComponents<T>().Find([&](const Ref<T>& match) { return match->Name() == name; });
  }
  template <class T>
  List<Ref<T>> GetComponents() {
    List<Ref<T>> matches;
    for (const auto& component : SearchedComponents()) {
      if (Ref<T> match = As<T>(component)) matches.Add(match);
    }
    return matches;
  }
  // These match the exact class.
  Ref<UIComponent> GetComponent(const std::type_info& type);
  Ref<UIComponent> GetComponent(const std::type_info& type, const String& name);
  List<Ref<UIComponent>> GetComponents(const std::type_info& type);
  Ref<UIComponent> GetComponent(const String& name);

 protected:
  ~IComponentContainer() = default;

  virtual void AttachComponent(UIComponent& component, ComponentDisplayMode mode, int layer) = 0;
  // What the look-ups search, in order.
  virtual List<Ref<UIComponent>> SearchedComponents() { return Components(); }
};

}  // namespace velmo
