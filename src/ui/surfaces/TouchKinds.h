#pragma once

#include "framework/app/KeyConstants.h"
#include "park/util/Merrow.h"

namespace merrow {

// The vocabulary of touch regions, reached as `GameView::ID_BUTTON`. A region has a kind, which fixes its margins and
// what a touch on it does, and a value: a VALUE_ type in the upper half and an index in the lower, or else a key id.
struct TouchKinds : KeyConstants {
  enum : int {
    ID_TITLEMENU,
    ID_DLGPAGE,
    ID_DLGCMD,
    ID_DLGSEL,
    ID_DLGSEL2,
    ID_KEYCLICK,
    ID_KEYPRESS,
    ID_KEYDOWN,
    ID_KEYUP,
    ID_MAINMENU,
    ID_SUBMENU,
    ID_LIST,
    ID_SLIST,
    ID_VSCROLLBAR,
    ID_VSCROLLBTN,
    ID_VSCROLLBAR2,
    ID_VSCROLLBAR3,
    ID_VSCROLLBAR4,
    ID_UNMARKER,
    ID_CAMERA,
    ID_ARROW,
    ID_TRACKBAR,
    ID_PLUS,
    ID_MINUS,
    ID_OVER,
    ID_ARROWPRESS,
    ID_ARROWPRESS_L,
    ID_ARROWPRESS_R,
    ID_NOTES,
    ID_CARD,
    ID_TARGET,
    ID_TAB,
    ID_PLUS2,
    ID_MINUS2,
    ID_ENTER,
    ID_EXT_BUTTON,
    ID_DRUG_CLICK,
    ID_ARROW_UD,
    ID_ARROW_UD_PRESS,
    ID_BUTTON,
    ID_SCROLL_TOP,
    ID_SCROLL_BOTTOM,
    ID_BUTTON_PRESS,
    ID_LIST_REPEAT,
    ID_BUTTON_MSG,
    kKindCount
  };

  enum : int {
    VALUE_KEY = 1 << 16,
    VALUE_SELECT = 2 << 16,
    VALUE_SELMENU = 3 << 16,
    VALUE_SCROLL = 4 << 16,
    VALUE_BUILDCATEGORY = 5 << 16,
    VALUE_QUALITY = 6 << 16,
    VALUE_GAMESPEED = 7 << 16,
    VALUE_BGM_VOLUME = 8 << 16,
    VALUE_SE_VOLUME = 9 << 16,
    VALUE_CURRENCY = 10 << 16,
    VALUE_ORIENTATION = 11 << 16,
    VALUE_SELECT2 = 12 << 16,
    VALUE_PAGE = 13 << 16,
    VALUE_SCROLL_SELECT = 14 << 16,
    VALUE_FOCUS = 15 << 16,
    VALUE_SELECT3 = 16 << 16,
    VALUE_BUTTON = 17 << 16,
    VALUE_DRAW_WALL = 18 << 16,
    VALUE_DRAW_FUKIDASHI_HUMAN = 19 << 16,
    VALUE_DRAW_FUKIDASHI_BUILD = 20 << 16,
    VALUE_DRAW_INFO = 21 << 16,
    VALUE_RESOLUTION = 22 << 16,
    VALUE_HUMAN_DRAW_CUT_RATE = 23 << 16,
    VALUE_DRAW = 24 << 16,
    VALUE_AUTO_SAVE = 25 << 16,
    VALUE_EVENT_CUT = 26 << 16,
    VALUE_1 = 27 << 16,
    VALUE_SCREEN = 28 << 16,
    VALUE_ZOOM_OUT = 29 << 16,
    VALUE_SCROLL2 = 30 << 16,
    VALUE_SIDE_MENU = 31 << 16,
    VALUE_DRAW_NIGHT = 32 << 16,
    VALUE_PHONE_BUTTON = 33 << 16,
    VALUE_MSG = 34 << 16,
    VALUE_TREASURE = 35 << 16,
  };

  static constexpr int TypeOf(int value) { return value & ~0xFFFF; }
  static constexpr int IndexOf(int value) { return static_cast<int16_t>(value); }
  // `type` may be given shifted or not.
  static constexpr int Join(int type, int v) {
    return (IndexOf(type) == type ? type << 16 : TypeOf(type)) | (v & 0xFFFF);
  }

  static constexpr bool IsScrollBar(int id) {
    return id == ID_VSCROLLBAR || id == ID_VSCROLLBAR2 || id == ID_VSCROLLBAR3 || id == ID_VSCROLLBAR4;
  }
};

}  // namespace merrow
