#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// The captions that a screen can put on the two soft keys.
class SoftLabel {
 public:
  enum class SOFT {
    NONE,
    KETTEI,
    SYURYOU,
    MODORU,
    HAI,
    IIE,
    KAKUNIN,
    SAVE,
    MENU,
    PASSWORD,
    RENAME,
    SETTING,
    SITE,
    GO,
    NEXT,
    OK,
    EQUIPMENT,
    OPEN,
    EDIT,
    BONUS,
    AFTER,
    SUPPORT,
    RESTORE,
    OMAKASE,
    ALL,
    REMOVAL,
    DISMISSAL,
    RIYOU_KIYAKU,
    KIRIKAE,
    SKIP,
    BUILDING,
    DATA,
    ROTATE,
    MAX,  // Not set.
  };

  // The source text; empty for NONE and MAX.
  static String Text(SOFT label);
};

using SOFT = SoftLabel::SOFT;

class SoftLabelControll {
 public:
  // Whether a soft key that shows this label, or the canvas key `key`, went down in this frame.
  static bool IsPushSoftLabel(SOFT label, int key = 0);
};

}  // namespace merrow
