/*
 * Declares a save slot window with two panels and two captions. The values in the panels are fixed
 * zeros, and nothing here reads a save.
 */
#include "screens/title/SubFormSaveSlot.h"

#include "R/Window.h"
#include "screens/title/Decorations.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// The tab-separated values fill <0>, <1> and <2> in turn. A panel is 52 high, so one at 59 ends at
// 111, 8 rows above the next at 119.
Element SlotPanel(int top) {
  return NineSlice(R::Window::IMG_NINE_SLICE_00)
      .Size(203, 52)
      .Align(TopCenter)
      .OffsetY(top)
      .Children({
          Label(u"<0>年目 <1> <2>時", u"0\t0\t0").Offset(13, 10),
          Label(u"0").Align(TopRight).Offset(-14, 28).TextAlign(TopRight),
      });
}

// The caller sets the height, as the caption itself is just centred at the top.
Element Caption(const String& text) { return Label(text).Align(TopCenter).Color(42, 101, 173).TextAlign(TopCenter); }

}  // namespace

Layout SubFormSaveSlot::Declare() {
  // The focus object is used at once, so it must exist before Declare is called.
  keyFocus_->isShowFinger_ = false;
  return Layout().Children({
      ScreenSized(Tiles(R::Window::IMG_TILE_BG01), 0, 0),
      Window({.title = u"セーブスロット", .cancelButton = true})
          .Size(kScreenWindowWidth, kScreenWindowHeight)
          .Children({
              // The lower panel comes first, the upper one last.
              SlotPanel(119),
              Caption(u"セーブデータを読み込み").OffsetY(37),
              Caption(u"データを選択してください").Offset(3, 184),
              SlotPanel(59),
          }),
  });
}

}  // namespace merrow
