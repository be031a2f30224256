/*
 * Lays out the window and binds its title, entries and selected index by address, so that a
 * subclass changes what is shown by filling those fields. The list's children describe a single
 * row, which is applied to the entries by row number.
 */
#include "screens/hud/SubFormSubMenu.h"

#include "R/Com.h"
#include "R/Window.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormSubMenu::Declare() {
  return Layout().Children({
      Window({.title = &title_,
              .picture = R::Window::IMG_BUILD_SELECT_WINDOW,
              .stretch = true,
              .titleY = 21,
              .cancelButton = true})
          .Size(205, kScreenWindowHeight)
          .OffsetY([] { return FormUtil::WindowOffsetY(kScreenWindowHeight); })
          .Children({
              Rows(ListOf(&entries_)
                       .Cell(MenuEntry::kWidth, MenuEntry::kHeight)
                       .Visible(1, 4)
                       .Bar(4, ScrollList::kOrangeBar)
                       .OneTouch())
                  .Align(BottomCenter)
                  .OffsetY(-13)
                  .Children({
                      MenuEntry::Plate(&entries_, &selectedIndex_)
                          .Children({
                              Sprite(R::Com::SEB_NEW).Offset(10, 4).ShownIf([this](int row) {
                                // The row number indexes the same list that the plate is bound to,
                                // so the mark belongs to the entry under it.
                                return entries_[row].isNew;
                              }),
                          }),
                  }),
          }),
  });
}

}  // namespace merrow
