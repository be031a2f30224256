#include "screens/title/SubFormSaveSlot.h"

#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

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

Element Caption(const String& text) { return Label(text).Align(TopCenter).Color(42, 101, 173).TextAlign(TopCenter); }

}  // namespace

Layout SubFormSaveSlot::Declare() {
  keyFocus_->isShowFinger_ = false;
  return Layout().Children({
      Tiles(R::Window::IMG_TILE_BG01).FullScreen(),
      Window({.title = u"セーブスロット", .cancelButton = true})
          .Size(kScreenWindowWidth, kScreenWindowHeight)
          .Children({
              Caption(u"セーブデータを読み込み").OffsetY(37),
              SlotPanel(59),
              SlotPanel(119),
              Caption(u"データを選択してください").Offset(3, 184),
          }),
  });
}

}  // namespace merrow
