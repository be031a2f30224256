/*
 * Lays out a paged list of research subjects with a footer bar below it. The elements are handed
 * the addresses of the form's fields, so a derived class fills the fields and leaves the layout
 * alone. researchNames_, bookFrames_ and isNews_ run parallel to subjects_ and need one entry for
 * each row, in the same order. Points and stars go through two virtual hooks that get the row's
 * index and draw nothing here.
 */
#include "screens/research/SubFormResearchList.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

namespace {

// Five visible rows of 31 make 155 pixels; starting 3 down in the 163-pixel panel, they leave 5
// below.
constexpr int kRowWidth = 215, kRowHeight = 31;
constexpr int kGrey = Rgb(160, 160, 160);

Element WholeRow() { return Group().Size(kRowWidth, kRowHeight); }

}  // namespace

// Defined here because the header only forward-declares Parts_DialogueSub, which parts_Dialogue_
// refers to.
SubFormResearchList::SubFormResearchList() = default;
SubFormResearchList::~SubFormResearchList() = default;

Layout SubFormResearchList::Declare() {
  return Layout().Pages().Children({
      ScreenWindow({.title = &title_, .titleWidth = 180, .arrowsX = 79, .arrowMargins = {40, 60, 40, 0}})
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(220, 163)
                  .Align(TopCenter)
                  .OffsetY(29)
                  .Children({
                      Rows(ListOf(&subjects_).Cell(kRowWidth, kRowHeight).Visible(1, 5).Bar(14).FillSelection())
                          .Align(TopCenter)
                          .OffsetY(3)
                          .HiddenIf(&isEmpty_)
                          .Children({Row()}),
                      Part(&parts_Dialogue_, {.keptWhenHidden = true})
                          .Size(226, 62)
                          .Align(MiddleLeft)
                          .OffsetY(-13)
                          .ShownIf(&isEmpty_),
                  }),
              Footer(),
          }),
  });
}

// The entry's flags choose the layers, and a row that is not enabled gets a white ground. In the
// maxed group the order matters: the translucent box covers the stars, while the name comes after
// it and stays clear.
Element SubFormResearchList::Row() {
  return WholeRow().Children({
      Box({kWhite}).Size(kRowWidth, kRowHeight).HiddenIf(RowIs(&SubjectEntry::enable_)),
      Gradient(Rgb(86, 218, 251), Rgb(185, 241, 253), 2)
          .Size(27, 28)
          .Align(MiddleLeft)
          .OffsetX(1)
          .Children({
              Sprite(R::Icon::SEB_ICO24X24_BOOK).Frame(&bookFrames_).Size(24, 24).Align(MiddleLeft).Offset(1, 1),
              Sprite(R::Com::SEB_NEW).ShownIf(&isNews_),
          }),
      WholeRow()
          .ShownIf(RowIs(&SubjectEntry::enable_))
          .Children({
              Name(),
              Custom([this](const OnDrawData& at) { OnDrawPoints(at.g, at.x, at.y, at.id); })
                  .Size(16, 16)
                  .Align(BottomRight)
                  .Offset(-58, -2),
              Stars(),
          }),
      WholeRow()
          .ShownIf(RowIs(&SubjectEntry::isLocked_))
          .Children({
              Text(u"????").Size(93, 12).Align(MiddleLeft).OffsetX(31).Color(kGrey).TextAlign(MiddleLeft),
              Text(&researchNames_).Size(93, 12).Align(MiddleRight).OffsetX(-23).Color(kGrey).TextAlign(MiddleRight),
          }),
      WholeRow()
          .ShownIf(RowIs(&SubjectEntry::isMax_))
          .Children({
              Stars(),
              Box({Rgb(197, 197, 197)}).Size(kRowWidth, kRowHeight).Alpha(150),
              Name().Color(kGrey),
              Label(u"MAX").Align(BottomLeft).Offset(70, -9).Color(kGrey).TextAlign(MiddleLeft),
          }),
      Line(Rgb(148, 222, 255)).Size(kRowWidth, 0).Align(BottomLeft).OffsetY(-1),
  });
}

Element SubFormResearchList::Name() {
  return Text(&researchNames_).Size(120, 12).Align(MiddleLeft).Offset(31, -7).TextAlign(MiddleLeft);
}

Element SubFormResearchList::Stars() {
  return Custom([this](const OnDrawData& at) { OnDrawStars(at.g, at.x, at.y, at.id); }).Offset(22, 7);
}

// The same text is laid out twice and ratioVisible_ picks one: 184 wide when alone, or 109 wide
// and moved 31 left, ending near pixel 132 of 216 to leave the right end to the success rate.
Element SubFormResearchList::Footer() {
  const auto text = [this] { return Text(&footerText_).Centered().Font(11).TextAlign(Center); };
  return Box({Rgb(95, 140, 177), Rgb(125, 206, 234), kWhite})
      .Size(216, 20)
      .Align(BottomCenter)
      .OffsetY(-3)
      .Children({
          Picture(R::Window::IMG_REPORT_CHARA).Size(30, 20).Source(0, 0, -1, 20).OffsetX(-1),
          SuccessRate(&ratio_).Align(MiddleRight).OffsetX(-3).ShownIf(&ratioVisible_),
          text().Size(184, 18).HiddenIf(&ratioVisible_),
          text().Size(109, 18).OffsetX(-31).ShownIf(&ratioVisible_),
      });
}

// Looks the row up at each call, so it follows a rebuilt subjects_. The index is not checked
// against the list.
Bound<bool> SubFormResearchList::RowIs(bool SubjectEntry::*state) const {
  return [this, state](int row) { return subjects_[row].*state; };
}

}  // namespace merrow
