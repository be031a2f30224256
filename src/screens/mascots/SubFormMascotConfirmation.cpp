/*
 * Lays out the nomination question as a window with the mascot's picture and name plate above, the
 * question in a white box below and the confirming button at the bottom. The name and image are
 * plain fields that a derived class fills in, and touches are left to that class as well.
 */
#include "screens/mascots/SubFormMascotConfirmation.h"

#include "R/Ev.h"
#include "R/Icon.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/MascotData.h"
#include "park/util/SoundDefine.h"
#include "screens/mascots/MascotElements.h"

namespace merrow {

using namespace layout;

// The question's text is put together here with the name already in it, so mascotName_ must be set
// before this runs; a later change would not reach the sentence.
Layout SubFormMascotConfirmation::Declare() {
  // The row holds its captions in one string separated by commas, and the first is the confirming
  // one: "A,B" gives "A". The button gets an empty caption of its own because this text is fitted
  // to 62 pixels beside an icon.
  const String yes = DialogData::Get(DialogData::DialogButtonDraft).Split(u',')[0];
  return Layout().Children({
      ScreenWindow({.title = DialogData::Get(DialogData::DialogTitleConfirm)})
          .Children({
              Picture(R::Ev::IMG_EV_MASCOT00)
                  .Source(0, 0, -1, 135)
                  .Size(220, 86)
                  .Align(TopCenter)
                  .OffsetY(30)
                  .Children({
                      MascotFigure(mascotImgId_).Scale(200).Centered().Offset(37, 84).StepEvery(),
                      MascotPlate().Size(160, 20).Offset(34, 4).Children(
                          {Text(mascotName_).Size(130, 15).Centered().TextAlign(Center)}),
                  }),
              MascotButton(kYesKey, u"")
                  .Align(BottomRight)
                  .Offset(-69, -8)
                  .TouchMargin(40, 30)
                  .Children({
                      Picture(R::Icon::IMG_ICO24X24_DIALOG_DECISION).Size(24, 24).OffsetX(2),
                      Label(yes).Size(62, 12).FitWidth().Centered().Offset(10, -1).Color(8, 28, 58).TextAlign(Center),
                  }),
              Box({kWhite})
                  .Size(210, 60)
                  .Align(BottomCenter)
                  .OffsetY(-36)
                  .Children({
                      Text(DialogData::Get(DialogData::MascotSelectConfirm, 0, mascotName_))
                          .Size(210, 64)
                          .Centered()
                          .LineSpace(6)
                          .TextAlign(Center),
                  }),
          }),
  });
}

}  // namespace merrow
