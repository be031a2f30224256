#pragma once

#include "ui/layout/Element.h"

namespace merrow {

class LayoutForm;

// The grid of the developers' lists, two cells wide and six high, with `cell` drawn over each cell's ground.
Element DebugGrid(const LayoutForm& form, const List<String>* names, std::initializer_list<Element> cell);

}  // namespace merrow
