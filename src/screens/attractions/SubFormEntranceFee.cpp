#include "screens/attractions/SubFormEntranceFee.h"

#include "R/Ev.h"
#include "R/Uisozai.h"
#include "park/state/AppData.h"
#include "screens/park/GameForm.h"
#include "screens/title/SubFormOpeningCeremonySub.h"
#include "ui/forms/UIFormManager.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kTicketWidth = 180, kTicketHeight = 60, kLandscapeY = 29;

}  // namespace

Rect SubFormEntranceFee::CoveredArea(const Size& screen) const {
  const int top = screen.Height >= screen.Width ? portraitY_ : kLandscapeY;
  return {(screen.Width - kTicketWidth) / 2, top, kTicketWidth, kTicketHeight};
}

Layout SubFormEntranceFee::Declare() {
  constexpr int kFrames = 60, kPoseFrames = 10;
  // The steward cheers at the left end of the board, beside the fees, and shows his head and shoulders whole over its
  // bottom edge: in the middle his chin was cut by the edge and his hair touched the fees. He is clipped from the first
  // column of the board's face to the end of his raised hand, 25 columns on, which leaves the widest change of fees,
  // centred on the ticket, some pixels clear of him.
  constexpr int kFigureLeft = 8, kFigureWidth = 25, kFigureX = 13, kFigureY = 30;
  List<KeyFrame> poses;
  for (int pose = 0; pose < kFrames / kPoseFrames; ++pose)
    poses.Add(KeyFrame(pose * kPoseFrames, kPoseFrames).Frame(pose % 2 * 4));
  return Layout()
      .Overlay()
      .NoOpeningEffect()
      .NoFinishProduction()
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).End()})
      .Children({
          Picture(R::Uisozai::IMG_TICKET_BG)
              .Size(kTicketWidth, kTicketHeight)
              .Align(TopCenter)
              .OffsetY([this] { return IsScreenTate() ? portraitY_ : kLandscapeY; })
              .Children({
                  Text(u"<0> → <1>", Concat(oldFee_, u"\t", newFee_))
                      .Size(116, 16)
                      .Align(TopCenter)
                      .OffsetY(24)
                      .Font(11)
                      .Color(255, 255, 0)
                      .Outline(32, 32, 32)
                      .TextAlign(Center),
                  Label(u"入園料").Align(TopCenter).OffsetY(10).Font(10).White().TextAlign(Center),
                  Clip()
                      .Size(kFigureWidth, 35)
                      .Offset(kFigureLeft, 22)
                      .Children({Sprite(R::Ev::SEB_GET_CHARA00)
                                     .Size(30, 28)
                                     .Align(BottomCenter)
                                     .Offset(kFigureX, kFigureY)
                                     .Keys(poses)}),
              }),
      });
}

}  // namespace merrow
