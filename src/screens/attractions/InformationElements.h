#pragma once

#include "ui/layout/Element.h"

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

}  // namespace merrow
