#pragma once

#include "framework/graphics/Argb.h"
#include "park/util/Merrow.h"

namespace merrow {

// The constants of AppData, which everybody reads as `AppData::FORMID_SUB`.
struct AppConstants {
  static constexpr int APPLI_VERSION = 147;
  // The game's one version as players read it, on the title and from --version: "1.47".
  static constexpr char kVersionName[] = {'0' + APPLI_VERSION / 100, '.', '0' + APPLI_VERSION / 10 % 10,
                                          '0' + APPLI_VERSION % 10, '\0'};
  static constexpr int SAVEDATA_VERSION = 1;
  static constexpr int SaveSlotsNum = 3;

  // Answers, and the stored form of some switches: mind that YES is 0.
  static constexpr int8_t YES = 0, NO = 1, CANCEL = 2;

  // Settings.
  static constexpr int RESOLUTION_HIGH = 0, RESOLUTION_MIDDLE = 1, RESOLUTION_LOW = 2;
  static constexpr int PRIORITY_DRAW = 0, PRIORITY_PERFORMANCE = 1;
  static constexpr int DRAW_HIGH = 0, DRAW_LOW = 1;
  static constexpr int AUTO_SAVE_HIGH = 0, AUTO_SAVE_LOW = 1;
  static constexpr int EVENT_CUT_OFF = 0, EVENT_CUT_ON = 1;

  static constexpr int DATA_CHIP = 0, DATA_EVENT = 1;
  static inline const String MEDAL_NAME = u"ダイヤ";
  // Scripts and the rank goals give money in thousands; the high scores and the rankings count sales in ten thousands.
  static constexpr int kMoneyUnit = 1000, kSalesUnit = 10000;

  // The clock.
  static constexpr int FRAME_TIME = 4;  // Game seconds in a daytime step.
  static constexpr int kSecondsPerMinute = 60, kMinutesPerHour = 60;
  static constexpr int kSecondsPerHour = 3600, kSecondsPerDay = 24 * kSecondsPerHour;
  static constexpr int SEASON_SPRING = 0, SEASON_SUMMER = 1, SEASON_AUTUMN = 2, SEASON_WINTER = 3, SEASON_END = 4;
  static constexpr int TIME_ZONE_EARLY_MORNING = 0, HOUR_EARLY_MORNING = 6;
  static constexpr int TIME_ZONE_MORNING = 1, HOUR_MORNING = 7;
  static constexpr int TIME_ZONE_DAYTIME = 2, HOUR_DAYTIME = 8;
  static constexpr int TIME_ZONE_EVENING = 3, HOUR_EVENING = 16;
  static constexpr int TIME_ZONE_NIGHT = 4, HOUR_NIGHT = 18;
  static constexpr int TIME_ZONE_MIDNIGHT = 5, HOUR_MIDNIGHT = 22;

  // The real calendar.
  static constexpr int EVERYDAY = 0, SUNDAY = 1, MONDAY = 2, TUESDAY = 3, WEDNESDAY = 4, THURSDAY = 5, FRIDAY = 6,
                       SATURDAY = 7;
  static const Array<String> WEEK_NAME;

  // Forms. Every sub-form has the id FORMID_SUB.
  static constexpr int FORMID_BOOT = 0, FORMID_GAME = 1, FORMID_RANK = 2, FORMID_SUB = 3, FORMID_TALK = 4,
                       FORMID_HELP = 5, FORMID_PRINT = 6, FORMID_DIALOG = 7, FORMID_DEBUG = 8;

  // Windows, and their sizes by type.
  struct WindowSize {
    int width, height;
  };
  static constexpr int WINDOW_NONE = 0, WINDOW_BASE = 1, WINDOW_DIALOG = 2, WINDOW_TALK = 3, WINDOW_FULL = 4;
  static const Array<WindowSize> WINDOW_SIZES;
  static constexpr int FILL_MARGIN_W = 4, FILL_MARGIN_H = 1;

  // Soft keys: the numbers index softLabels, whose texts are translated when shown.
  enum {
    SOFT_NONE,
    SOFT_KETTEI,
    SOFT_SYURYOU,
    SOFT_MODORU,
    SOFT_HAI,
    SOFT_IIE,
    SOFT_KAKUNIN,
    SOFT_SAVE,
    SOFT_MENU,
    SOFT_MY,
    SOFT_HIGH_RANK,
    SOFT_SITE,
    SOFT_REKIDAI,
    SOFT_WEEK,
    SOFT_FLOOR,
    SOFT_PASSWORD,
    SOFT_RENAME,
    SOFT_ROTATE,
    SOFT_REMOVE,
    SOFT_SWITCH,
    SOFT_CANCEL,
    SOFT_NEXT,
    SOFT_CLOSE,
    SOFT_SUPPORT,
    SOFT_OMAKASE,
    SOFT_ZENBU,
    SOFT_NAKAMI,
    SOFT_RIREKI,
    SOFT_YOSOU,
    SOFT_FOCUS,
    SOFT_ALL_RETURN,
    SOFT_ORDER,
    SOFT_RESTORE,
    SOFT_RESET,
    SOFT_X1,
    SOFT_X10,
    SOFT_X50,
    SOFT_NEXT_WORKER,
    SOFT_ENTRANCE
  };
  static const Array<String> softLabels;

  // Colours.
  static constexpr int DEF_COLOR_BLACK = Rgb(30, 30, 30);
  static constexpr int DEF_COLOR_WHITE = Rgb(255, 255, 255);
  static constexpr int DEF_CURSOR_COLOR = Rgb(163, 255, 63);
  static constexpr int DEF_SCROLL_BAR_BORDER_COLOR = Rgb(225, 225, 225);
  static constexpr int DEF_SCROLL_BAR_BG_COLOR = Rgb(0, 0, 0);
  static constexpr int DEF_SCROLL_BAR_KNOB_BORDER_COLOR = Rgb(0, 159, 33);
  static constexpr int DEF_SCROLL_BAR_KNOB_BG_COLOR = Rgb(0, 235, 48);
  static constexpr int COLOR_COMMAND_BG = Rgb(241, 255, 119);
  static constexpr int COLOR_COMMAND_TEXT = Rgb(0, 0, 0);
  static constexpr int ColorBlack = Rgb(50, 50, 50);
  static constexpr int ColorWhite = Rgb(255, 255, 255);
  static constexpr int ColorDarkGray = Rgb(96, 96, 96);
  static constexpr int ColorGray = Rgb(128, 128, 128);
  static constexpr int ColorLightGray = Rgb(154, 154, 154);
  static constexpr int ColorBlue = Rgb(0, 60, 255);
  static constexpr int ColorLightBlue = Rgb(98, 205, 255);
  static constexpr int ColorRed = Rgb(255, 0, 60);
  static constexpr int ColorYellow = Rgb(255, 255, 0);
  static constexpr int ColorBrown = Rgb(67, 27, 8);
  static constexpr int ColorLightBrown = Rgb(211, 202, 134);
  static constexpr int ColorGold = Rgb(210, 170, 30);
  static constexpr int ColorSilver = Rgb(140, 140, 140);
  static constexpr int ColorLightSilver = Rgb(168, 175, 182);
  static constexpr int ColorOrange = Rgb(255, 128, 60);
  static constexpr int ColorAqua = Rgb(0, 255, 255);
  static constexpr int ColorGreen = Rgb(0, 255, 0);
};

}  // namespace merrow
