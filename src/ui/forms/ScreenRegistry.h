#pragma once

#include <any>
#include <functional>

#include "ui/forms/SubForm.h"

namespace merrow {

// A screen that can be made by name. Each family of screens lists its own, and app/ hands all the lists over.
struct ScreenEntry {
  using Maker = std::function<Ref<MyFormBase>()>;
  template <class... Args>
  using MakerWith = std::function<Ref<MyFormBase>(Args...)>;
  enum class Home { Stack, FrontOverlay, BackOverlay };

  String name;  // As the form table spells it: "StaffList" for SubFormStaffListSub.
  Maker make;   // For menus and scripts; none if the screen needs arguments.
  // With sample arguments, in a running park, for tools and tests; by default `make`.
  Maker sample;
  std::function<int()> getMenuState;  // Of a menu entry that opens the screen.
  Home home = Home::Stack;
  // A MakerWith, for callers that have the arguments but not the class.
  std::any makeWith;
};

// The entry of a screen that needs no arguments, with its static GetMenuState if it has one.
template <class Screen>
ScreenEntry PlainScreen(String name, ScreenEntry::Home home = ScreenEntry::Home::Stack) {
  ScreenEntry entry{.name = std::move(name), .make = [] { return New<Screen>(); }, .home = home};
  if constexpr (requires { Screen::GetMenuState(); })
    entry.getMenuState = [] { return static_cast<int>(Screen::GetMenuState()); };
  return entry;
}

// The entry of a screen that ScreenRegistry::MakeWith makes from arguments of exactly these types.
template <class Screen, class... Args>
ScreenEntry ScreenWith(String name, ScreenEntry::Maker sample, ScreenEntry::Home home = ScreenEntry::Home::Stack) {
  const ScreenEntry::MakerWith<Args...> makeWith = [](Args... args) { return New<Screen>(std::move(args)...); };
  return {.name = std::move(name), .sample = std::move(sample), .home = home, .makeWith = makeWith};
}

class ScreenRegistry {
 public:
  static void Install(List<ScreenEntry> entries);
  static const List<ScreenEntry>& All();
  // Without regard to case; null for an unknown name.
  static const ScreenEntry* Find(const String& name);
  // As Find, but a name that no screen answers is an ArgumentException that names it, so that no link opens nothing.
  static const ScreenEntry& Get(const String& name);
  // Throws for an unknown name or a screen that needs arguments.
  static Ref<MyFormBase> Make(const String& name);
  // Throws for an unknown name, and when the screen is not registered with these argument types.
  template <class... Args>
  static Ref<MyFormBase> MakeWith(const String& name, Args... args) {
    const auto* maker = std::any_cast<ScreenEntry::MakerWith<Args...>>(&Get(name).makeWith);
    if (!maker) throw ArgumentException(Concat(u"The screen ", name, u" is not registered with these arguments."));
    return (*maker)(std::move(args)...);
  }
};

}  // namespace merrow
