#pragma once

#include <cstdint>

#include "ui/forms/SubFormEx.h"

namespace merrow {

// Marks an overlay that is offered touches.
class ITouchableUIForm {
 public:
  virtual ~ITouchableUIForm() = default;
};

// Marks a front overlay that the park screen draws itself, at its own point of the frame.
class IHostDrawnUIForm {
 public:
  virtual ~IHostDrawnUIForm() = default;
};

// Marks those of them that lie directly on the map, beneath everything else.
class IGroundUIForm : public IHostDrawnUIForm {};

// Marks those of them that play over the whole view, the map and what stands on it, but beneath the park screen's own
// buttons, bars and keys, which stay whole to read and press.
class IUnderButtonsUIForm : public IHostDrawnUIForm {};

// The park's overlays: screens that lie on no stack, drawn in front of the park view or behind it. Adding one calls its
// Init. It leaves when it has finished or is removed; Finish is never called. A class matches its subclasses too.
class UIFormManager {
 public:
  template <class T>
  static Ref<T> AddFrontForm(Ref<T> form = New<T>()) {
    Insert(Front(), Front().Count(), form);
    return form;
  }
  template <class T>
  static Ref<T> InsertFrontForm(int index, Ref<T> form = New<T>()) {
    Insert(Front(), index, form);
    return form;
  }
  // Beneath the first overlay that is a Next, or beneath all.
  template <class Next>
  static void InsertFrontFormBefore(const Ref<SubFormEx>& form) {
    Insert(Front(), std::max(0, Front().FindIndex(Is<Next>)), form);
  }
  template <class T>
  static Ref<T> AddBackForm(Ref<T> form = New<T>()) {
    Insert(Back(), Back().Count(), form);
    return form;
  }
  static void InsertBackForm(int index, const Ref<SubFormEx>& form) { Insert(Back(), index, form); }

  // The first front overlay that is a T. The answer is kept until an overlay is added or removed, as an overlay's class
  // never changes: the park screen asks for each of its bars in every frame.
  template <class T>
  static Ref<T> SearchFrontForm() {
    static uint64_t searchedAt = kNeverSearched;
    static T* found = nullptr;
    if (searchedAt != FrontRevision()) {
      found = As<T>(Front().Find(Is<T>)).Get();
      searchedAt = FrontRevision();
    }
    return Ref<T>(found);
  }
  template <class T>
  static Ref<T> SearchBackForm() {
    return As<T>(Back().Find(Is<T>));
  }
  template <class T>
  static bool ExistsFront() {
    return Front().Any(Is<T>);
  }
  template <class T>
  static bool ExistsBack() {
    return Back().Any(Is<T>);
  }

  // An overlay may remove itself, and run on.
  template <class T>
  static void RemoveAllForms() {
    RemoveWhere(Is<T>);
  }
  static void RemoveForm(const SubFormEx* form);
  static void Dispose() { RemoveAllForms<SubFormEx>(); }

  static void Update();
  static void DrawFront(Graphics& g);
  // Those of the overlays that DrawFront leaves to the park screen which pass the test.
  static void DrawHosted(Graphics& g, bool (*matches)(const Ref<SubFormEx>& form));
  static void DrawBack(Graphics& g);
  // False when an overlay took the touch.
  static bool OnTouchEvent(TouchEvent& e);
  // Hands a custom key to every overlay.
  static void SetTouchValue(int type, int value);

 private:
  using Overlays = List<Ref<SubFormEx>>;

  template <class T>
  static bool Is(const Ref<SubFormEx>& form) {
    return dynamic_cast<T*>(form.Get()) != nullptr;
  }

  static Overlays& Front();
  static Overlays& Back();
  // Counts each change to the front overlays, which is made only here.
  static uint64_t& FrontRevision();
  static constexpr uint64_t kNeverSearched = ~uint64_t{0};
  static void Insert(Overlays& overlays, int index, const Ref<SubFormEx>& form);
  static void RemoveWhere(const std::function<bool(const Ref<SubFormEx>&)>& matches);
};

}  // namespace merrow
