#pragma once

#include "ui/layout/Element.h"

// Pieces of the window that all information screens have, and the settings screen opened from them.
namespace merrow {

// The panel below the name, which holds each tab's page.
Element InformationPanel();
// The two tabs above it.
Element InformationTabs();
// Stands in for the popularity of a facility that is not open.
Element ClosedPlate();

}  // namespace merrow
