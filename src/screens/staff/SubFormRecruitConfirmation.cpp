/*
 * Lays out the recruiting question in a works window: the button, a framed staff house, two text
 * panels and a figure. Nothing is decided here. The button only sends key _0, which
 * SubFormRecruitConfirmationSub turns into Yes, and as there is no button for No, that answer
 * comes from going back.
 */
#include "screens/staff/SubFormRecruitConfirmation.h"

#include "R/Building.h"
#include "R/Chara.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/tables/DialogData.h"
#include "screens/build/WorksWindow.h"
#include "screens/staff/StaffElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;
using namespace staff;

// Both texts come from the RecruitConfirm row: entry 0 fills the wide panel below and entry 1 the
// smaller one beside the house. Their boxes are fixed, 210 by 56 inside 220 by 65 and 105 by 38
// inside 126 by 56, so a longer text has to be checked against them.
Layout SubFormRecruitConfirmation::Declare() {
  // The smaller panel ends at 226 across and 101 down, and the figure is offset to 213 and 112,
  // just under its right end; move the two together.
  return Layout().EnterOnly().Children({
      WorksWindow(DialogData::Get(DialogData::DialogTitleConfirm))
          .Children({
              TextButton(u"募集する", Key::ID::_0)
                  .Align(BottomRight)
                  .Offset(-69, -8)
                  .TouchMargin(40, 30)
                  .Children({
                      Picture(R::Icon::IMG_ICO24X24_DIALOG_DECISION).Size(24, 24).OffsetX(2),
                  }),
              NineSlice(R::Window::IMG_NINE_SLICE_17)
                  .Size(80, 76)
                  .Align(TopCenter)
                  .Offset(-66, 36)
                  .Children({
                      House(R::Building::IMG_OBJ_1_1_STAFF_HOUSE_00).Align(TopCenter).Offset(26, 57),
                  }),
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(220, 65)
                  .Align(TopCenter)
                  .OffsetY(115)
                  .Children({
                      Text(DialogData::Get(DialogData::RecruitConfirm, 0))
                          .Size(210, 56)
                          .Centered()
                          .OffsetX(-1)
                          .LineSpace(6)
                          .TextAlign(Center),
                  }),
              NineSlice(R::Window::IMG_NINE_SLICE_24)
                  .Size(126, 56)
                  .Offset(100, 45)
                  .Children({
                      Text(DialogData::Get(DialogData::RecruitConfirm, 1))
                          .Size(105, 38)
                          .Centered()
                          .OffsetX(1)
                          .Font(10)
                          .LineSpace(5)
                          .TextAlign(MiddleLeft),
                  }),
              Figure(R::Chara::IMG_STAFF_07).Offset(213, 112).Mirrored().StepEvery(),
          }),
  });
}

}  // namespace merrow
