/*
 * Declares a window with a grid of small labels, bound by address to formNames_, which a subclass
 * has to fill; the labels are the names themselves.
 */
#include "screens/title/SubFormDebugList.h"

#include "screens/title/DebugGrid.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormDebugList::Declare() {
  return Layout().Children({
      Window({.title = u"フォーム確認用", .cancelButton = true})
          .Size(kScreenWindowWidth, kScreenWindowHeight)
          .Children({
              DebugGrid(*this, &formNames_, {1, 0, 1, 0}, {Label(&formNames_).Offset(5, 10).Font(9)}).Offset(10, 30),
          }),
  });
}

}  // namespace merrow
