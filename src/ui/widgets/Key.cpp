/*
 * Passes touch events on a region to the canvas as key events, naming the key by the bit of the
 * region's value.
 */
#include "ui/widgets/Key.h"

#include "framework/app/Canvas.h"
#include "framework/app/TouchEvent.h"

namespace merrow {
namespace {

// Accepts bare key ids such as 0x14, and not values with a kind in the high half, such as the
// 0x10014 that TouchValue makes for SELECT.
bool IsPlainKey(int value) { return (value & ~Key::kValueIdMask) == 0; }

// A region without a value is the select key.
int KeyOrSelect(int value) { return Bit(value != 0 ? value : Ordinal(Key::ID::SELECT)); }

}  // namespace

void Key::OnTouchKeyClick(int value, const TouchEvent& e) {
  if (IsPlainKey(value) && e.type == TouchEvent::TYPE_CLICK) Canvas::GetInstance().KeyClick(KeyOrSelect(value));
}

void Key::OnTouchKeyDown(int value, const TouchEvent& e) {
  if (IsPlainKey(value) && e.type == TouchEvent::TYPE_DOWN) Canvas::GetInstance().KeyDown(KeyOrSelect(value));
}

void Key::OnTouchKeyUp(int value, const TouchEvent& e) {
  if (IsPlainKey(value) && e.type == TouchEvent::TYPE_UP) Canvas::GetInstance().KeyDown(KeyOrSelect(value));
}

void Key::OnTouchKeyEnter(int value, const TouchEvent& e) {
  if (!IsPlainKey(value)) return;
  // A lost touch releases the key just as lifting does, or it would stay down after the finger has
  // slid off.
  if (e.type == TouchEvent::TYPE_UP || e.type == TouchEvent::TYPE_LOST) Canvas::GetInstance().KeyUp(Bit(value));
  if (e.type == TouchEvent::TYPE_ENTER) Canvas::GetInstance().KeyDown(Bit(value));
}

}  // namespace merrow
