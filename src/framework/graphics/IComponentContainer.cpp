/*
 * Looks up and removes the components of a container: each search filters what SearchedComponents
 * returns, so a container that overrides it changes the results of them all.
 */
#include "framework/graphics/IComponentContainer.h"

#include "framework/graphics/UIComponent.h"

namespace velmo {
namespace {

bool HasName(const Ref<UIComponent>& component, const String& name) { return component->Name() == name; }

}  // namespace

void IComponentContainer::RemoveComponent(UIComponent& component) { component.InvokeRemoveComponent(*this); }

List<Ref<UIComponent>> IComponentContainer::GetComponents(const std::type_info& type) {
  return SearchedComponents().Where([&](const Ref<UIComponent>& candidate) {
    const UIComponent& component = *candidate;
    // Applied to a reference, typeid gives the class the object was created as. A subclass of the
    // wanted type therefore does not match, unlike in the template look-ups.
    return typeid(component) == type;
  });
}

Ref<UIComponent> IComponentContainer::GetComponent(const std::type_info& type) {
  const List<Ref<UIComponent>> matches = GetComponents(type);
  return matches.IsEmpty() ? nullptr : matches.First();
}

Ref<UIComponent> IComponentContainer::GetComponent(const std::type_info& type, const String& name) {
  return GetComponents(type).Find([&](const Ref<UIComponent>& component) { return HasName(component, name); });
}

Ref<UIComponent> IComponentContainer::GetComponent(const String& name) {
  return SearchedComponents().Find([&](const Ref<UIComponent>& component) { return HasName(component, name); });
}

}  // namespace velmo
