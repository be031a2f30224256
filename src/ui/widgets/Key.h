#pragma once

#include <array>

#include "park/util/Merrow.h"

namespace velmo {
class TouchEvent;
}

namespace merrow {

// Buttons that are not keys. A button in a list row is its base id plus the row.
enum class CUSTOM_KEY_ID {
  BUILD_AND_RESEARCH_VARIABLE_BUTTON = 0,
  BUILD_AND_RESEARCH_RESEARCH_BUTTON = 1000,
  CUSTOMER_WISH_CHECK_BUTTON = 1001,
  SNS_LINK_BUTTON = 1002,
  PARK_OPEN_WINDOW = 1003,
  SETTING_ITEM = 1004,
  SETTING_LEFT = 2000,
  SETTING_RIGHT = 2100,
  SETTING_END = 2200,
  MAX = 2201,  // None.
};

constexpr CUSTOM_KEY_ID operator+(CUSTOM_KEY_ID base, int row) { return CUSTOM_KEY_ID{Ordinal(base) + row}; }

// Every input reaches a screen as a key: a touch on a button, a soft key, the keyboard or the focus cursor.
class Key {
 public:
  enum class ID {
    _0,
    _1,
    _2,
    _3,
    _4,
    _5,
    _6,
    _7,
    _8,
    _9,
    ASTERISK,
    POUND,
    LEFT = 16,
    UP,
    RIGHT,
    DOWN,
    SELECT,
    SOFT1,
    SOFT2,
    SOFT3,
    SOFT4,
    USER1,
    USER2,
    USER3,
    BACK,
    CUSTOM,
    SCROLL_LIST_DRAG,
    SCROLL_LIST,
    MAX,  // None.
  };

  // When a touch region gives its key. The numbers are the game view's touch kinds.
  enum class STATE { KEYCLICK = 5, KEYPRESS, KEYDOWN, KEYUP, KEYENTER, MAX };

  // A touch value has one of these kinds in its high half and an id in its low half.
  static constexpr int VALUE_KEY = 0x10000;
  static constexpr int VALUE_KEY_SCROLL_LIST = 0x20000;
  static constexpr int VALUE_KEY_CUSTOM = 0x30000;
  static constexpr int kValueIdMask = 0xFFFF;

  // How the regions of each state, KEYCLICK to KEYENTER, are registered. None has margins.
  struct TouchParams {
    STATE state;
    bool collision;
    bool clampToScreen;
  };
  static constexpr std::array<TouchParams, 5> TOUCHPARAMS{{{STATE::KEYCLICK, false, true},
                                                           {STATE::KEYPRESS, true, true},
                                                           {STATE::KEYDOWN, true, true},
                                                           {STATE::KEYUP, true, true},
                                                           {STATE::KEYENTER, true, true}}};

  static constexpr int TouchValue(ID key) { return VALUE_KEY | Ordinal(key); }
  static constexpr int TouchValue(CUSTOM_KEY_ID key) { return VALUE_KEY_CUSTOM | Ordinal(key); }

  // The key's bit in the canvas key state, or 0 when it has none.
  static constexpr int CanvasKeyId(ID key) {
    return key <= ID::POUND || (key >= ID::LEFT && key <= ID::BACK) ? Bit(Ordinal(key)) : 0;
  }
  static constexpr bool IsDirection(ID key) { return key >= ID::LEFT && key <= ID::DOWN; }
  static constexpr bool IsSideways(ID key) { return key == ID::LEFT || key == ID::RIGHT; }
  static constexpr bool IsBackward(ID key) { return key == ID::LEFT || key == ID::UP; }
  static constexpr bool IsSoftKey(ID key) { return key >= ID::SOFT1 && key <= ID::SOFT4; }

  // Touch handlers that turn an event on a region into the key named by its value.
  static void OnTouchKeyClick(int value, const TouchEvent& e);
  static void OnTouchKeyDown(int value, const TouchEvent& e);
  static void OnTouchKeyUp(int value, const TouchEvent& e);
  static void OnTouchKeyEnter(int value, const TouchEvent& e);
};

// A choice for each of the four direction keys.
struct Directions {
  bool left = true;
  bool right = true;
  bool up = true;
  bool down = true;

  constexpr bool Has(Key::ID key) const {
    return key == Key::ID::LEFT ? left : key == Key::ID::RIGHT ? right : key == Key::ID::UP ? up : down;
  }
};

inline constexpr Directions kNoDirection{false, false, false, false};
inline constexpr Directions kSideways{.up = false, .down = false};
inline constexpr Directions kUpAndDown{.left = false, .right = false};

// Room on the four sides of a rectangle.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

}  // namespace merrow
