#pragma once

#include "ui/layout/Elements.h"

// What several of the guests' screens show.
namespace merrow::layout {

// The standard window, clear of the top bar. Its page arrows are easy to hit.
Element GuestWindow(Bound<String> title);
// A small balloon in blue letters, whose tail is at its bottom centre.
Element GuestSpeech(const String& text, int thaiBottomMargin = 0);
Element FanBadge();
// A guest posing for a picture: the body from its own image, and the pose's extras from the sheet's.
Element PosingGuest(Bound<int> sebId, Bound<int> imgId, int scale = 100);

}  // namespace merrow::layout
