#pragma once

#include "ui/layout/Element.h"
#include "ui/layout/OneSize.h"

// Pieces of the window that all information screens have, and the settings screen opened from them.
namespace merrow {

// The panel below the name, which holds each tab's page.
Element InformationPanel();
// The two tabs above it.
Element InformationTabs();
// "Lv" and the level after it, as one badge in the thumbnail's top right corner.
Element LevelBadge(const int* level);
// Stands in for the popularity of a facility that is not open.
Element ClosedPlate();

// The caption of a row of figures on a page: an icon at the row's left, the caption, and the figure against the row's
// right end. Every caption begins at one place, a few pixels past the widest icon (the upkeep's coin), so that a page's
// captions stand in line however long each is. A page's captions share one size (`size`), the largest at which each
// fits its room, so that a long one is not drawn smaller than the others.
inline constexpr int kRowCaptionLeft = 19, kRowCaptionEnd = 68, kRowCaptionTop = 4;
// The upkeep's caption ends sooner, so that a five-digit upkeep still leaves a few pixels after it, in either language.
inline constexpr int kUpkeepCaptionEnd = 58;
Element RowCaption(const Ref<OneSize>& size, Bound<String> text, int end = kRowCaptionEnd, int top = kRowCaptionTop);

}  // namespace merrow
