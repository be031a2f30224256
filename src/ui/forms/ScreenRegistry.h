#pragma once

#include <functional>

#include "ui/forms/SubForm.h"

namespace merrow {

// A screen that can be made by name. Each family of screens lists its own, and app/ hands all the lists over.
struct ScreenEntry {
  using Maker = std::function<Ref<MyFormBase>()>;
  enum class Home { Stack, FrontOverlay, BackOverlay };

  String name;  // As the form table spells it: "StaffList" for SubFormStaffListSub.
  Maker make;   // For menus and scripts; none if the screen needs arguments.
  // With sample arguments, in a running park, for tools and tests; by default `make`.
  Maker sample;
  std::function<int()> getMenuState;  // Of a menu entry that opens the screen.
  Home home = Home::Stack;
};

// A screen that code opens with arguments, declared by its family with their types, as in
// ScreenMaker<Ref<MyFormBase>(int wishId)>, so that a call with arguments that do not convert to them does not
// compile. The family's list makes the screen's entry from it (ScreenWith), so that the name by which tools and the
// form table know it stays that of the screen that code opens.
template <class Signature>
struct ScreenMaker;

template <class Form, class... Args>
struct ScreenMaker<Ref<Form>(Args...)> {
  String name;
  Ref<Form> (*make)(Args...);

  Ref<Form> operator()(Args... args) const { return make(std::move(args)...); }
};

// A maker's `make` that passes its arguments to Screen's constructor: {u"Fan", NewScreen<SubFormFanSub>}.
template <class Screen, class Form, class... Args>
Ref<Form> NewScreen(Args... args) {
  return New<Screen>(std::move(args)...);
}

// The entry of a screen that needs no arguments, with its static GetMenuState if it has one.
template <class Screen>
ScreenEntry PlainScreen(String name, ScreenEntry::Home home = ScreenEntry::Home::Stack) {
  ScreenEntry entry{.name = std::move(name), .make = [] { return New<Screen>(); }, .home = home};
  if constexpr (requires { Screen::GetMenuState(); })
    entry.getMenuState = [] { return static_cast<int>(Screen::GetMenuState()); };
  return entry;
}

// The entry of a screen that code makes through `maker`, which tools make as `sample` does.
template <class Signature>
ScreenEntry ScreenWith(const ScreenMaker<Signature>& maker, ScreenEntry::Maker sample,
                       ScreenEntry::Home home = ScreenEntry::Home::Stack) {
  return {.name = maker.name, .sample = std::move(sample), .home = home};
}

class ScreenRegistry {
 public:
  static void Install(List<ScreenEntry> entries);
  static const List<ScreenEntry>& All();
  // Without regard to case; null for an unknown name.
  static const ScreenEntry* Find(const String& name);
  // As Find, but a name that no screen answers is an ArgumentException that names it, so that no link opens nothing.
  static const ScreenEntry& Get(const String& name);
  // Throws for an unknown name or a screen that needs arguments, which code opens through its ScreenMaker.
  static Ref<MyFormBase> Make(const String& name);
};

}  // namespace merrow
