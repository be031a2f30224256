/*
 * Declares a titled window with a grid whose cells show a name and an outlined value. The texts
 * are bound by address, so a subclass fills title_, names_ and valueTexts_, keeping the two lists
 * in the same order.
 */
#include "screens/title/SubFormDebugEdit.h"

#include "screens/title/DebugGrid.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormDebugEdit::Declare() {
  const Element value =
      Text(&valueTexts_).Size(60, 21).Centered().Offset(25, 4).Font(10).White().Outline(42, 101, 173).TextAlign(Center);
  const Element name = Text(&names_).Size(97, 16).Align(MiddleLeft).Offset(8, -6).Font(10).TextAlign(MiddleLeft);
  return Layout().Children({
      Window({.title = &title_})
          .Size(kScreenWindowWidth, kScreenWindowHeight)
          .Offset(3, 2)
          .Children({DebugGrid(*this, &names_, {1, 1, 1, 1}, {value, name}).Offset(9, 31)}),
  });
}

}  // namespace merrow
