/*
 * Defines the integer codes by which screens ask for keys, and the separate index numbers of the
 * pad's inputs. Keypad keys have a bit each, so several can be joined in one mask and tested with
 * a single AND. Pad codes reuse the low bits and are told apart by a group bit, so they have to be
 * recognised before a code is treated as a keypad mask. Keys repeats the codes as a scoped enum,
 * and KeyMask lets a function accept either form as one argument.
 */
#pragma once

#include "framework/base/Numeric.h"

namespace velmo {

// The keys that screens ask for, whatever the device really has: those of a phone keypad, and the pad's. They are
// reached as `Canvas::KEY_SELECT`. A KEY_ value is the mask of its KEYID_, and masks can be combined.
struct KeyConstants {
  // clang-format off
  static constexpr int KEYID_0 = 0, KEYID_1 = 1, KEYID_2 = 2, KEYID_3 = 3, KEYID_4 = 4,
                       KEYID_5 = 5, KEYID_6 = 6, KEYID_7 = 7, KEYID_8 = 8, KEYID_9 = 9;
  // GAMEPAD1 and GAMEPAD2 are no keys of their own: their bits mark a code as belonging to the
  // pad. Numbers 14 and 15 have no KEYID.
  static constexpr int KEYID_ASTERISK = 10, KEYID_POUND = 11, KEYID_GAMEPAD1 = 12, KEYID_GAMEPAD2 = 13;
  // The directions run left, up, right, down, while the stick codes below run left, right, up,
  // down, so an offset from one group does not carry over to the other.
  static constexpr int KEYID_LEFT = 16, KEYID_UP = 17, KEYID_RIGHT = 18, KEYID_DOWN = 19, KEYID_SELECT = 20;
  static constexpr int KEYID_SOFT1 = 21, KEYID_SOFT2 = 22, KEYID_SOFT3 = 23, KEYID_SOFT4 = 24;
  static constexpr int KEYID_USER1 = 25, KEYID_USER2 = 26, KEYID_USER3 = 27,
                       KEYID_USER4 = 28, KEYID_USER5 = 29, KEYID_USER6 = 30;
  // This takes the top bit of a 32-bit int, which leaves no room for another KEYID.
  static constexpr int KEYID_B_BACK = 31;

  // For example, KEY_1 | KEY_2 is 2 | 4 = 6, and a state of 4 matches it because any shared bit
  // will do.
  static constexpr int KEY_0 = Bit(KEYID_0), KEY_1 = Bit(KEYID_1), KEY_2 = Bit(KEYID_2), KEY_3 = Bit(KEYID_3),
                       KEY_4 = Bit(KEYID_4), KEY_5 = Bit(KEYID_5), KEY_6 = Bit(KEYID_6), KEY_7 = Bit(KEYID_7),
                       KEY_8 = Bit(KEYID_8), KEY_9 = Bit(KEYID_9);
  static constexpr int KEY_ASTERISK = Bit(KEYID_ASTERISK), KEY_POUND = Bit(KEYID_POUND);
  static constexpr int KEY_LEFT = Bit(KEYID_LEFT), KEY_UP = Bit(KEYID_UP), KEY_RIGHT = Bit(KEYID_RIGHT),
                       KEY_DOWN = Bit(KEYID_DOWN), KEY_SELECT = Bit(KEYID_SELECT);
  // Keypad::DecideKeyState drops SOFT1 and SOFT2 from the work state after each decision; SOFT3
  // and SOFT4 stay until something releases them.
  static constexpr int KEY_SOFT1 = Bit(KEYID_SOFT1), KEY_SOFT2 = Bit(KEYID_SOFT2),
                       KEY_SOFT3 = Bit(KEYID_SOFT3), KEY_SOFT4 = Bit(KEYID_SOFT4);
  static constexpr int KEY_USER1 = Bit(KEYID_USER1), KEY_USER2 = Bit(KEYID_USER2), KEY_USER3 = Bit(KEYID_USER3),
                       KEY_USER4 = Bit(KEYID_USER4), KEY_USER5 = Bit(KEYID_USER5), KEY_USER6 = Bit(KEYID_USER6);
  // As an int this value is negative, so a test of a masked state has to compare with != 0 and not
  // with > 0.
  static constexpr int KEY_B_BACK = Bit(KEYID_B_BACK);
  // Not a mask: a keypad answers it from its back-key flag.
  static constexpr int KEY_BACK = 0x8001;

  // A code with one of these bits is answered from the pad, and cannot be combined.
  static constexpr int KEY_GAMEPAD1 = Bit(KEYID_GAMEPAD1), KEY_GAMEPAD2 = Bit(KEYID_GAMEPAD2),
                       KEY_GAMEPAD = KEY_GAMEPAD1 | KEY_GAMEPAD2;
  // KEY_A is 4096 | 1 = 4097, which contains the bit of KEY_0 as well. The bit numbers are not the
  // JOYSTICK_INDEX values either: L is bit 4 here but index 6, and Plus is bit 8 but index 10.
  static constexpr int KEY_A = KEY_GAMEPAD1 | Bit(0), KEY_B = KEY_GAMEPAD1 | Bit(1),
                       KEY_X = KEY_GAMEPAD1 | Bit(2), KEY_Y = KEY_GAMEPAD1 | Bit(3),
                       KEY_L = KEY_GAMEPAD1 | Bit(4), KEY_R = KEY_GAMEPAD1 | Bit(5),
                       KEY_ZL = KEY_GAMEPAD1 | Bit(6), KEY_ZR = KEY_GAMEPAD1 | Bit(7),
                       KEY_PLUS = KEY_GAMEPAD1 | Bit(8), KEY_MINUS = KEY_GAMEPAD1 | Bit(9);
  // The same low bits serve again under the second group bit: KEY_LSTICK_LEFT is 8192 | 1 = 8193,
  // and only the group tells it from KEY_A. Right is bit 1 here, although its index lies two after
  // that of left.
  static constexpr int KEY_LSTICK_LEFT = KEY_GAMEPAD2 | Bit(0), KEY_LSTICK_RIGHT = KEY_GAMEPAD2 | Bit(1),
                       KEY_LSTICK_UP = KEY_GAMEPAD2 | Bit(2), KEY_LSTICK_DOWN = KEY_GAMEPAD2 | Bit(3),
                       KEY_RSTICK_LEFT = KEY_GAMEPAD2 | Bit(4), KEY_RSTICK_RIGHT = KEY_GAMEPAD2 | Bit(5),
                       KEY_RSTICK_UP = KEY_GAMEPAD2 | Bit(6), KEY_RSTICK_DOWN = KEY_GAMEPAD2 | Bit(7);

  // Indexes of the soft-key labels.
  static constexpr int SOFT_KEY_1 = 0, SOFT_KEY_2 = 1, SOFT_KEY_3 = 2, SOFT_KEY_4 = 3;

  // The pad's inputs.
  static constexpr int JOYSTICK_INDEX_A = 0, JOYSTICK_INDEX_B = 1, JOYSTICK_INDEX_X = 2, JOYSTICK_INDEX_Y = 3,
                       JOYSTICK_INDEX_StickL = 4, JOYSTICK_INDEX_StickR = 5, JOYSTICK_INDEX_L = 6, JOYSTICK_INDEX_R = 7,
                       JOYSTICK_INDEX_ZL = 8, JOYSTICK_INDEX_ZR = 9, JOYSTICK_INDEX_Plus = 10, JOYSTICK_INDEX_Minus = 11,
                       JOYSTICK_INDEX_Left = 12, JOYSTICK_INDEX_Up = 13,
                       JOYSTICK_INDEX_Right = 14, JOYSTICK_INDEX_Down = 15,
                       JOYSTICK_INDEX_StickLLeft = 16, JOYSTICK_INDEX_StickLUp = 17,
                       JOYSTICK_INDEX_StickLRight = 18, JOYSTICK_INDEX_StickLDown = 19,
                       JOYSTICK_INDEX_StickRLeft = 20, JOYSTICK_INDEX_StickRUp = 21,
                       JOYSTICK_INDEX_StickRRight = 22, JOYSTICK_INDEX_StickRDown = 23,
                       JOYSTICK_INDEX_MAX = 24;
  // These only name pictures for button hints.
  static constexpr int JOYSTICK_INDEX_LeftSL = 24, JOYSTICK_INDEX_LeftSR = 25,
                       JOYSTICK_INDEX_RightSL = 26, JOYSTICK_INDEX_RightSR = 27,
                       JOYSTICK_INDEX_Dpad = 28, JOYSTICK_INDEX_Lanalog = 29, JOYSTICK_INDEX_Ranalog = 30,
                       JOYSTICK_INDEX_Home = 31,
                       JOYSTICK_INDEX_DpadN = 32, JOYSTICK_INDEX_DpadALL = 33,
                       JOYSTICK_INDEX_DpadUD = 34, JOYSTICK_INDEX_DpadLR = 35,
                       JOYSTICK_INDEX_LanalogN = 36, JOYSTICK_INDEX_LanalogALL = 37,
                       JOYSTICK_INDEX_LanalogUD = 38, JOYSTICK_INDEX_LanalogLR = 39,
                       JOYSTICK_INDEX_RanalogN = 40, JOYSTICK_INDEX_RanalogALL = 41,
                       JOYSTICK_INDEX_RanalogUD = 42, JOYSTICK_INDEX_RanalogLR = 43;
  // clang-format on
};

// The same keys under shorter names.
enum class Keys : int {
  // As a mask, -1 has every bit set and would match whatever key is down, so None has to be
  // compared for equality before it is used as one.
  None = -1,
  Num0 = KeyConstants::KEY_0,
  Num1 = KeyConstants::KEY_1,
  Num2 = KeyConstants::KEY_2,
  Num3 = KeyConstants::KEY_3,
  Num4 = KeyConstants::KEY_4,
  Num5 = KeyConstants::KEY_5,
  Num6 = KeyConstants::KEY_6,
  Num7 = KeyConstants::KEY_7,
  Num8 = KeyConstants::KEY_8,
  Num9 = KeyConstants::KEY_9,
  Asterisk = KeyConstants::KEY_ASTERISK,
  Pound = KeyConstants::KEY_POUND,
  Left = KeyConstants::KEY_LEFT,
  Up = KeyConstants::KEY_UP,
  Right = KeyConstants::KEY_RIGHT,
  Down = KeyConstants::KEY_DOWN,
  Select = KeyConstants::KEY_SELECT,
  Soft1 = KeyConstants::KEY_SOFT1,
  Soft2 = KeyConstants::KEY_SOFT2,
  Soft3 = KeyConstants::KEY_SOFT3,
  Soft4 = KeyConstants::KEY_SOFT4,
  User1 = KeyConstants::KEY_USER1,
  User2 = KeyConstants::KEY_USER2,
  User3 = KeyConstants::KEY_USER3,
  User4 = KeyConstants::KEY_USER4,
  User5 = KeyConstants::KEY_USER5,
  User6 = KeyConstants::KEY_USER6,
  BBack = KeyConstants::KEY_B_BACK,
  // 0x8001 is bit 15 with bit 0, and bit 0 is also KEY_0. Keypad::GetKeyPulse therefore compares
  // the whole value before it tries the bits.
  Back = KeyConstants::KEY_BACK,
  // From here to RStickDown the values carry a group bit; joining two of them with OR gives a code
  // that no longer names either.
  A = KeyConstants::KEY_A,
  B = KeyConstants::KEY_B,
  X = KeyConstants::KEY_X,
  Y = KeyConstants::KEY_Y,
  L = KeyConstants::KEY_L,
  R = KeyConstants::KEY_R,
  ZL = KeyConstants::KEY_ZL,
  ZR = KeyConstants::KEY_ZR,
  Plus = KeyConstants::KEY_PLUS,
  Minus = KeyConstants::KEY_MINUS,
  LStickLeft = KeyConstants::KEY_LSTICK_LEFT,
  LStickRight = KeyConstants::KEY_LSTICK_RIGHT,
  LStickUp = KeyConstants::KEY_LSTICK_UP,
  LStickDown = KeyConstants::KEY_LSTICK_DOWN,
  RStickLeft = KeyConstants::KEY_RSTICK_LEFT,
  RStickRight = KeyConstants::KEY_RSTICK_RIGHT,
  RStickUp = KeyConstants::KEY_RSTICK_UP,
  RStickDown = KeyConstants::KEY_RSTICK_DOWN,
};

// A key argument, given either as a KEY_ value or as a member of Keys.
struct KeyMask {
  // Neither constructor is explicit, so callers can pass a plain int or a Keys member where a
  // KeyMask is expected.
  constexpr KeyMask(int mask) : bits(mask) {}
  constexpr KeyMask(Keys key) : bits(Ordinal(key)) {}
  // Converts back without a cast, so a KeyMask can go straight to the functions that take an int
  // key, and two can be joined with the int operators.
  constexpr operator int() const { return bits; }

  int bits;
};

}  // namespace velmo
