#pragma once

#include "ui/layout/Element.h"

// Pieces of the window that all information screens have.
namespace merrow {

// The two tabs above it.
Element InformationTabs();
// Stands in for the popularity of a facility that is not open.
Element ClosedPlate();

}  // namespace merrow
