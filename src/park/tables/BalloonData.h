#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// The text of a speech balloon, and the situations that it suits.
class BalloonData : public BaseData {
 public:
  // One bit a situation. Emotion rows name further bits by number. Bit 31 can never match.
  enum class BalloonFlags : int64_t {
    NONE = 0,
    NO_WAY = int64_t{1} << 0,
    NO_GOAL = int64_t{1} << 1,
    WALK_ON_GROUND = int64_t{1} << 2,
    EAT = int64_t{1} << 3,
    BURST = int64_t{1} << 4,
    VENDING_MACHINE = int64_t{1} << 5,
    NO_PERFORMER_SETTING = int64_t{1} << 6,
    ENTER_THE_HOUSE = int64_t{1} << 7,
    TIRED = int64_t{1} << 8,
    IN_THE_HOUSE = int64_t{1} << 9,
    THROW_OUT_TRASH = int64_t{1} << 10,
    DRINKING_FOUNTAIN = int64_t{1} << 11,
    CLOCK = int64_t{1} << 12,
    PARK_MAP = int64_t{1} << 13,
    DRINK = int64_t{1} << 14,
    SHOPPING = int64_t{1} << 15,
    COSPLAY = int64_t{1} << 16,
    STAFF_HOUSE_EMPTY = int64_t{1} << 17,
    STAGE = int64_t{1} << 18,
    SHOOT = int64_t{1} << 19,
    QUOITS = int64_t{1} << 20,
    SLIDER = int64_t{1} << 21,
    TRAP_NET = int64_t{1} << 22,
    JUMP = int64_t{1} << 23,
    TAKE_PHOTO = int64_t{1} << 35,
    RAMMER = int64_t{1} << 46,
  };

  // Columns
  String text;
  int flag2 = 0;  // Situations 32 to 63; `flag` has the lower ones.

  // Whether the balloon suits any of the situations. When upper ones are given, the lower ones are not tested.
  bool CheckFlag(int64_t bits) const;
  bool CheckFlag(BalloonFlags situation) const { return CheckFlag(static_cast<int64_t>(situation)); }

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
