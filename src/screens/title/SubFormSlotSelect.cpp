/*
 * Lays out a dimmed screen and over it a small window with three buttons, which send the keys _0,
 * _1 and _2 for continuing, starting anew and deleting.
 */
#include "screens/title/SubFormSlotSelect.h"

#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// The key is what tells the buttons apart for whoever handles the touch, so each call needs its
// own.
Element Choice(Key::ID key, const String& caption, int color) {
  return NineSlice(R::Window::IMG_NINE_SLICE_21)
      .Size(120, 34)
      .Button(key)
      .Children({
          Label(caption).Centered().Color(color).TextAlign(Center),
      });
}

}  // namespace

Layout SubFormSlotSelect::Declare() {
  constexpr int kBlue = Rgb(42, 101, 173);
  keyFocus_->isShowFinger_ = false;
  return Layout().Children({
      Box({Rgb(32, 32, 32)}).FullScreen().Alpha(90),
      Window({.title = u"0", .picture = R::Window::IMG_NINE_SLICE_14, .stretch = true, .cancelButton = true})
          .Size(160, 180)
          .Children({
              Choice(Key::ID::_0, u"つづきから", kBlue).Align(TopCenter).OffsetY(38),
              Choice(Key::ID::_1, u"はじめから", kBlue).Centered().OffsetY(11),
              Choice(Key::ID::_2, u"削除", Rgb(0, 112, 192)).Align(BottomCenter).OffsetY(-15),
          }),
  });
}

}  // namespace merrow
