/*
 * Hosts whole sub-forms as elements of a layout, either a single one or one for each row. They
 * live in slots that are reached through the functions of PartSlots: Ensure fills an empty slot,
 * at Attach or at the first draw, and updates, touches and keys go to the parts that exist. A part
 * that finishes, or is hidden without being kept, leaves its slot, and the next draw of that slot
 * makes a new one.
 */
#include "framework/base/FrameKeeper.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {
namespace {

using layout::PartOptions;
using layout::detail::PartSlots;

class PartElement : public ElementNode {
 public:
  PartElement(PartSlots slots, PartOptions options) : slots_(std::move(slots)), options_(std::move(options)) {}

  void Attach(LayoutForm& form, int spareUid) override {
    ElementNode::Attach(form, spareUid);
    // Parts for rows wait for their draw, because no row is known here.
    if (!slots_.perRow && !options_.madeAtFirstDraw) Ensure(kNoRow);
  }

  void Update() override {
    ForEachPart([this](SubFormEx& part, int slot) {
      part.Update();
      if (const int event = part.GetCurrentFrameEvent(); event != -1 && options_.onEvent) options_.onEvent(event);
      // This comes after the event is passed on, so the event of a part's last frame is still
      // told.
      if (part.IsFinished()) Drop(slot);
    });
  }

  void OnTouchEvent(TouchEvent& e) override {
    ForEachPart([&](SubFormEx& part, int) { part.OnTouchEvent(e); });
  }
  bool OnClick(Key::ID key) override {
    ForEachPart([key](SubFormEx& part, int) { part.OnClickForModule(key); });
    // The parts have seen the key, but it is not reported as handled.
    return false;
  }
  void OnTouch(Key::ID key) override {
    ForEachPart([key](SubFormEx& part, int) { part.OnTouch(key); });
  }
  void OnTouch(CUSTOM_KEY_ID key) override {
    ForEachPart([key](SubFormEx& part, int) { part.OnTouch(key); });
  }

 private:
  int SlotOf(int row) const { return slots_.perRow ? std::max(0, row) : 0; }

  template <class Visit>
  void ForEachPart(Visit visit) {
    for (int slot = 0; slot < slots_.count(); ++slot) {
      // The reference holds the part through the visit, even when the visit empties its slot.
      if (const Ref<SubFormEx> part = slots_.get(slot)) visit(*part, slot);
    }
  }

  Ref<SubFormEx> Ensure(int row) {
    if (Ref<SubFormEx> part = slots_.get(SlotOf(row))) return part;
    const Ref<SubFormEx> part = options_.make(row);
    // The part goes into its slot, and learns its caller, before Init, so whatever Init sets off
    // already finds it there.
    slots_.set(SlotOf(row), part);
    part->callerSubForm_ = &Form();
    part->isModule_ = true;
    part->Init();
    part->isPlayTimeLine_ = options_.playsTimeLine;
    part->keyFocus_->isEnable_ = part->keyFocus_->isVisible_ = false;
    part->isExistWindow_ = true;
    if (options_.onInit) options_.onInit(row);
    return part;
  }

  void Drop(int slot) {
    const Ref<SubFormEx> part = slots_.get(slot);
    if (!part) return;
    // The drop may come from within a call that the part has caused, so the part is kept alive
    // beyond it.
    FrameKeeper::Keep(part);
    slots_.set(slot, nullptr);
  }

  void OnHidden(int row) override {
    if (!options_.keptWhenHidden) Drop(SlotOf(row));
  }

  void Paint(Graphics& g, const Look& look) override {
    const Ref<SubFormEx> part = Ensure(look.row);
    // A part that does not play its own timeline is set to the element's frame at each draw.
    if (!options_.playsTimeLine) part->SetCurrentTimeLineFrame(look.frame, /*isPlay=*/false);
    part->SetFormAlpha(look.alpha);

    // The part's buttons join the host's key focus.
    KeyFocus& hostFocus = *Form().keyFocus_;
    auto& collected = part->keyFocus_->listKeyFocusRects_;
    // The part gets an empty list to collect into while the host collects. After the draw its
    // rectangles are added to the host's, and the list is removed again.
    if (hostFocus.IsCollecting()) collected.emplace();
    part->DrawAt(g, look.x, look.y);
    if (hostFocus.IsCollecting() && collected) hostFocus.listKeyFocusRects_->AddRange(*collected);
    collected.reset();
    for (const editor::Rect& rect : part->keyFocus_->KeptClear()) hostFocus.KeepClear(rect);
  }

  PartSlots slots_;
  PartOptions options_;
};

}  // namespace

Element layout::detail::Part(PartSlots slots, PartOptions options) {
  return Element(New<PartElement>(std::move(slots), std::move(options)));
}

}  // namespace merrow
