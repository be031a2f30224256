/*
 * Keeps two shared lists of overlays, front and back, and passes updates, drawing, touches and
 * custom keys to them in list order. Insert, RemoveWhere and Update change the lists and raise
 * FrontRevision, which makes SearchFrontForm look again; a front overlay dropped without that
 * would leave it a stale pointer. Overlays that leave are handed to FrameKeeper, since one may be
 * removed while its own method is still running.
 */
#include "ui/forms/UIFormManager.h"

#include "framework/base/FrameKeeper.h"

namespace merrow {
namespace {

using Overlays = List<Ref<SubFormEx>>;

// Visits each overlay once, though visiting one may add and remove others.
template <class Visit>
void ForEach(const Overlays& overlays, Visit visit) {
  // The copy holds a reference to each overlay, so none is destroyed during the walk. Overlays
  // added meanwhile wait for the next one.
  const Overlays before = overlays;
  for (const Ref<SubFormEx>& form : before) {
    if (overlays.Contains(form)) visit(form);
  }
}

}  // namespace

Overlays& UIFormManager::Front() {
  static Overlays frontForms;
  return frontForms;
}

Overlays& UIFormManager::Back() {
  static Overlays backForms;
  return backForms;
}

uint64_t& UIFormManager::FrontRevision() {
  static uint64_t revision = 0;
  return revision;
}

void UIFormManager::Insert(Overlays& overlays, int index, const Ref<SubFormEx>& form) {
  form->Init();
  overlays.Insert(index, form);
  ++FrontRevision();
}

void UIFormManager::RemoveForm(const SubFormEx* form) {
  RemoveWhere([form](const Ref<SubFormEx>& overlay) { return overlay == form; });
}

void UIFormManager::RemoveWhere(const std::function<bool(const Ref<SubFormEx>&)>& matches) {
  for (Overlays* overlays : {&Back(), &Front()}) {
    for (const Ref<SubFormEx>& form : overlays->Where(matches)) FrameKeeper::Keep(form);
    overlays->RemoveAll(matches);
  }
  ++FrontRevision();
}

void UIFormManager::Update() {
  for (Overlays* overlays : {&Front(), &Back()}) {
    ForEach(*overlays, [overlays](const Ref<SubFormEx>& form) {
      form->Update();
      // Remove fails if the overlay already took itself out during its Update, and then there is
      // nothing more to do.
      if (form->IsFinished() && overlays->Remove(form)) {
        FrameKeeper::Keep(form);
        ++FrontRevision();
      }
    });
  }
}

void UIFormManager::DrawFront(Graphics& g) {
  ForEach(Front(), [&](const Ref<SubFormEx>& form) {
    if (!Is<IHostDrawnUIForm>(form)) form->Draw(g);
  });
}

void UIFormManager::DrawHosted(Graphics& g, bool (*matches)(const Ref<SubFormEx>& form)) {
  ForEach(Front(), [&](const Ref<SubFormEx>& form) {
    if (Is<IHostDrawnUIForm>(form) && matches(form)) form->Draw(g);
  });
}

void UIFormManager::DrawBack(Graphics& g) {
  ForEach(Back(), [&](const Ref<SubFormEx>& form) { form->Draw(g); });
}

bool UIFormManager::OnTouchEvent(TouchEvent& e) {
  bool free = true;
  for (const Overlays* overlays : {&Back(), &Front()}) {
    // Once an overlay takes the touch, free stays false and the later ones are not asked.
    ForEach(*overlays,
            [&](const Ref<SubFormEx>& form) { free = free && (!Is<ITouchableUIForm>(form) || form->OnTouchEvent(e)); });
  }
  return free;
}

void UIFormManager::SetTouchValue(int type, int value) {
  if (type != Key::VALUE_KEY_CUSTOM) return;
  for (const Overlays* overlays : {&Back(), &Front()}) {
    ForEach(*overlays, [value](const Ref<SubFormEx>& form) { form->OnClick(CUSTOM_KEY_ID{value}); });
  }
}

}  // namespace merrow
