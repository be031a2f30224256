#pragma once

#include "ui/layout/Element.h"

namespace merrow {

class LayoutForm;

// The grid of the developers' lists, two cells wide and six high in an outline, with `cell` drawn over each cell's
// ground. `padding` insets the selection frame and the key focus in each cell.
Element DebugGrid(const LayoutForm& form, const List<String>* names, Margins padding,
                  std::initializer_list<Element> cell);

}  // namespace merrow
