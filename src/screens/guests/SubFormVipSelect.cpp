/*
 * Shows the same VIPs twice, as portraits on a strip and as rows of a list, both indexed by
 * position in the parallel lists. Pictures, texts and highlights are bound through lambdas and
 * pointers, so a change of selected_ moves the arrow, the pose and the row's frame together
 * without a new layout.
 */
#include "screens/guests/SubFormVipSelect.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "screens/guests/GuestElements.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

using namespace layout;

namespace {

// Used for the window's size and for its offset, which have to agree.
constexpr int kWindowHeight = 233;

}  // namespace

Layout SubFormVipSelect::Declare() {
  List<Element> portraits;
  // Portraits stand at x 27, 77, 127 and 177. The name plates are 48 wide, so a step of 50 leaves
  // 2 between them, and the last ends at 203 on a strip of 206.
  for (int vip = 0; vip < kShownVips; ++vip) portraits.Add(Portrait(vip).Offset(27 + 50 * vip, 43));
  return Layout().Children({
      Window({.title = u"特別な招待をする", .picture = R::Window::IMG_NINE_SLICE_31, .stretch = true})
          .Size(236, kWindowHeight)
          // Centred on a screen lying on its side, the window's top would reach over the status bar's lower edge.
          .OffsetY([] { return FormUtil::WindowOffsetY(kWindowHeight); })
          .Children({
              Picture(R::Ev::IMG_EVENT_BG06).Source(0, 22, -1, 54).Size(206, 54).Offset(15, 23).Children(portraits),
              Rows(ListOf(kShownVips).Cell(212, 33).Visible(1, kShownVips).Clipped(ListOptions::ClipTo::Area).SlideIn())
                  .Offset(12, 79)
                  .Children({Row()}),
              Label(u"アトラクションに招待してみましょう").Align(BottomCenter).OffsetY(-14).Font(10).TextAlign(Center),
          }),
  });
}

Element SubFormVipSelect::Portrait(int vip) {
  // The lambdas outlive this call, so they hold vip, and pose holds isSelected, by copy.
  const auto isSelected = [=, this] { return selected_ == vip; };
  const auto pose = [=] { return isSelected() ? R::Chara::SEB_SUBFORM_PEACE : R::Chara::SEB_SUBFORM_NORMAL; };
  // HasVip looks at charaImgIds_ alone, so charaNames_ must be just as long.
  return Group()
      .ShownIf([=, this] { return HasVip(vip); })
      .Children({
          PosingGuest(pose, [=, this] { return charaImgIds_[vip]; }),
          Picture(R::Com::IMG_ARW).Source(0, 6, 12, 6).Size(12, 6).Offset(-6, -31).ShownIf(isSelected),
          Box({Rgb(255, 250, 184)})
              .Size(48, 9)
              .Offset(-22, 1)
              .Children({
                  Text([=, this] { return charaNames_[vip]; }).Size(48, 9).Font(6).TextAlign(Center),
              }),
      });
}

Element SubFormVipSelect::Row() {
  // One element serves all the rows: the lambdas are given the row's number. The label shows the
  // number of the coming invitation, so 2 earlier ones give 3, and a first invitation has no
  // label.
  return NineSlice(R::Window::IMG_NINE_SLICE_20)
      .Size(212, 32)
      .ShownIf([this](int row) { return HasVip(row); })
      .Children({
          Box({Rgb(255, 83, 32)}).Size(208, 28).Centered().ShownIf([this](int row) { return row == selected_; }),
          // Our portraits reach past x 21: the text starts clear of them.
          Text(&explains_).Size(174, 13).Offset(25, 3).Font(10).TextAlign(MiddleLeft),
          Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Image(&charaImgIds_).Offset(13, 27),
          Label(u"<0>回目", [this](int row) { return invitationsNums_[row] + 1; })
              .Offset(207, 21)
              .Font(10)
              .TextAlign(MiddleRight)
              .ShownIf([this](int row) { return invitationsNums_[row] > 0; }),
      });
}

}  // namespace merrow
