/*
 * Gathers constants for other code to read by name, so that a number, row id or text is tuned in
 * one place. Nothing here runs or changes, since the struct has only constant static members.
 * Single values and number tables are constexpr and can serve in constant expressions; the text
 * tables are inline const objects, and both forms can be included by many source files without
 * duplicate definitions. Lists are read by position, so several of them have to keep the same
 * order as each other, and an index outside a list throws.
 */
#pragma once

#include <cstdint>

#include "park/util/ConstArray.h"
#include "park/util/Merrow.h"

namespace merrow {

// The game's tuning values, fixed row ids, colours and screen texts. Texts are translated when they are shown.
struct Define {
  // Title and fixed texts
  static constexpr String APPLI_TITLE = u"メロウヒル譚";
  static constexpr String VERSION_UP_APP_DIALOG_TEXT = u"未使用";
  static constexpr String NEWSPAPER_NAME = u"ニュース";
  static constexpr String DEFAULT_PARK_NAME = u"わくわくランド";
  static constexpr String EVENT_VENUE_ENTRANCE = u"出入口";
  static constexpr String UNFOUND_NAME = u"？？？";

  // Map and screen geometry
  static constexpr int AREA_SIZE = 10;  // Cells along one side of an area.
  static constexpr int AREA_WIDTH_NUM = 11;
  static constexpr int AREA_HEIGHT_NUM = 11;
  // Equals AREA_SIZE times AREA_WIDTH_NUM, 10 * 11 = 110. The product is written out, so a change
  // to the size or number of areas has to be repeated here by hand. The height relates to
  // AREA_HEIGHT_NUM in the same way.
  static constexpr int MAP_WIDTH = 110;  // Cells.
  static constexpr int MAP_HEIGHT = 110;
  static constexpr int CHIP_SIZE_WIDTH = 48;
  static constexpr int CHIP_SIZE_HEIGHT = 24;
  static constexpr int VIEWPORT_HEIGHT = 265;
  static constexpr int MAX_ZONE_WALL_HEIGHT_LEVEL = 3;
  static constexpr int SAFEAREA_PIXEL_PER_POINT = 55;
  // The two minimums go with the first two entries of SETTING_BUTTON_NAMES, 描画優先 and 速度優先.
  // ZOOM_OUT_PINCH_SCALE, at 20, lies below both, so clamping it to either minimum would undo it.
  static constexpr int MIN_PINCH_SCALE_PRIORITY_DRAWING = 50;
  static constexpr int MIN_PINCH_SCALE_PRIORITY_PERFORMANCE = 85;
  static constexpr int ZOOM_OUT_PINCH_SCALE = 20;

  // Emotions (ids of the Emotion table)
  static constexpr int EMOTION_HAPPY = 0;
  // The ids run from 0 to 20 without a gap and name rows by number, so moving a row in the table
  // changes what a constant means without any compile error.
  static constexpr int EMOTION_IMPRESS = 1;
  static constexpr int EMOTION_FUN = 2;
  static constexpr int EMOTION_NICE_VIEW = 3;
  static constexpr int EMOTION_SATIETY = 4;
  static constexpr int EMOTION_QUENCHED = 5;
  static constexpr int EMOTION_HEALED = 6;
  static constexpr int EMOTION_REFRESHED = 7;
  static constexpr int EMOTION_SHOPPED = 8;
  static constexpr int EMOTION_EXCITED = 9;
  static constexpr int EMOTION_SCREAM = 10;
  static constexpr int EMOTION_TIMEOUT = 11;
  static constexpr int EMOTION_TAKE_THE_PHOTO = 12;
  static constexpr int EMOTION_NATURE = 13;
  static constexpr int EMOTION_SPRING = 14;
  // The seasons take 14 to 17 in the order of SEASON_NAMES, so EMOTION_SPRING plus a season's
  // index gives its emotion: for autumn, 14 + 2 = 16. An id inserted among them would break that
  // sum.
  static constexpr int EMOTION_SUMMER = 15;
  static constexpr int EMOTION_AUTUMN = 16;
  static constexpr int EMOTION_WINTER = 17;
  static constexpr int EMOTION_CUTE = 18;
  static constexpr int EMOTION_HANDSOME = 19;
  static constexpr int EMOTION_COOL = 20;
  // From here to the end of the group the values are settings and no longer row ids, so a new
  // emotion id belongs above this line.
  static constexpr int FAVORITE_EMOTION_ADD_RATE = 150;
  static constexpr int FAVORITE_EMOTION_SATISFACTION_RATIO = 5;
  static constexpr int FAVORITE_EMOTION_SATISFACTION_ADD_RATE = 500;
  static constexpr int EXCITE_INTERVAL = 3;
  static constexpr int EMOTION_EFFECT_RATE = 50;

  // Reasons for going home (ids of the ReturnReason table)
  static constexpr int RETURN_REASON_CLOSING_TIME = 0;
  // Closing time already uses 0, so 0 cannot double as "no reason yet"; that state needs a value
  // outside 0 to 12.
  static constexpr int RETURN_REASON_TIRED = 1;
  static constexpr int RETURN_REASON_HUNGRY = 2;
  static constexpr int RETURN_REASON_THIRSTY = 3;
  static constexpr int RETURN_REASON_SICKNESS = 4;
  static constexpr int RETURN_REASON_NO_TOILET = 5;
  static constexpr int RETURN_REASON_NO_TRASHCAN = 6;
  static constexpr int RETURN_REASON_NO_PLACE_TO_EAT_OR_DRINK = 7;
  static constexpr int RETURN_REASON_NO_ATTRACTION = 8;
  static constexpr int RETURN_REASON_NOT_GOOD = 9;
  static constexpr int RETURN_REASON_SATISFIED = 10;
  static constexpr int RETURN_REASON_NO_MONEY = 11;
  static constexpr int RETURN_REASON_NO_GOODS = 12;

  // Park day
  static constexpr int DAY_START_HOUR = 7;
  // Together with DAY_START_HOUR this starts the day at 7:55, five minutes before OPENING_TIME. At
  // FRAMES_PER_HOUR that lead is 900 * 5 / 60 = 75 frames.
  static constexpr int DAY_START_MINUTE = 55;
  static constexpr int OPENING_TIME = 8;
  static constexpr int CLOSING_TIME = 18;
  // Four hours after CLOSING_TIME, which makes 4 * 900 = 3600 more frames.
  static constexpr int CLOSING_TIME_NIGHT = 22;
  // Has the same value as CLOSING_TIME but is not tied to it, so moving the closing hour leaves
  // this one at 18.
  static constexpr int INIT_PARADE_CLOSING_TIME = 18;
  static constexpr int CUSTOMER_START_RETURN_HOUR = 1;
  static constexpr int REVIEWER_RETURN_HOUR = 16;
  static constexpr int MIN_CUSTOMER_SPAWN_END_TIME = 21;  // Later than the "maximum" below.
  static constexpr int MAX_CUSTOMER_SPAWN_END_TIME = 20;
  static constexpr int MIN_DEVELOPMENT_CELLS_NUM_FOR_END_TIME = 0;
  static constexpr int MAX_DEVELOPMENT_CELLS_NUM_FOR_END_TIME = 6000;
  // One minute is 900 / 60 = 15 frames, and the ten hours from 8 to 18 are 9000. A value that 60
  // does not divide would make whole-number sums over minutes lose frames.
  static constexpr int FRAMES_PER_HOUR = 900;
  static constexpr int UPKEEP_PAYMENT_TIME = 10;
  static constexpr int PROMOTIONAL_FEVER_TIME = 4;
  static constexpr int RECOMMENDED_EFFECT_TIME = 8;

  // Initial values and limits
  static constexpr int INIT_MONEY = 500000;
  static constexpr int INIT_TIME_SKIP_NUM = 3;
  static constexpr int MAX_TIME_SKIP_NUM = 99;
  static constexpr int INIT_WORKERS_NUM = 2;
  static constexpr int INIT_PARK_POPULARITY = 0;
  static constexpr int MAX_PARK_POPULARITY = 99999;
  static constexpr int MAX_CUSTOMERS_NUM = 1200;
  static constexpr int MAX_RANK = 5;
  static constexpr int MAX_CHARA_STATUS_VALUE = 1000;
  static constexpr int MAX_CHARA_MONEY_VALUE = 1000000;
  static constexpr int INIT_RECOMMEND_TICKET_NUM = 0;
  static constexpr int INIT_PROMOTION_TICKET_NUM = 0;
  static constexpr int MAX_PROMOTION_TICKET_NUM = 99;
  static constexpr int MAX_PROMOTION_GAUGE = 80;
  static constexpr int INIT_CONSTRUCTION_CARD_NUM = 0;
  static constexpr int MAX_CONSTRUCTION_CARD_NUM = 99;
  static constexpr int INIT_VIP_TICKET = 2;
  static constexpr int INIT_RESEARCH_TICKET_NUM = 0;
  static constexpr int MAX_RESEARCH_TICKET_NUM = 99;
  static constexpr int MAX_RESEARCH_TICKET_GAUGE = 150;
  static constexpr int MAX_PARK_NAME_LENGTH = 14;
  static constexpr int MAX_FACILITY_NAME_LENGTH = 18;
  // The digit in the name is not the value: a comparison with this constant is a comparison with
  // 5.
  static constexpr int BUILT_IN_WISH_4 = 5;

  // Visitors and movement
  static constexpr int BASIC_SPAWN_NUM_PER_TRAIN = 4;
  static constexpr int BASIC_SPAWN_NUM_PER_BUS = 9;
  static constexpr int BASIC_SPAWN_NUM_PER_CAR = 2;
  static constexpr int BASIC_SPAWN_NUM_PER_MONORAIL = 4;
  static constexpr float DEFAULT_MOVE_SPEED = 2.23f;
  static constexpr int GO_EAT_IMMEDIATELY_RATE = 5;
  static constexpr int GO_TO_THROW_AWAY_IMMEDIATELY_RATE = 10;
  static constexpr int BALLOON_RATE_WHEN_WALK_ON_GROUND = 10;
  static constexpr int RATE_OF_NOT_USE_SHOP_OUT_OF_STOCK = 70;
  static constexpr int FANS_MONEY_RATE = 50;
  static constexpr int INIT_FANS_PHOTO_STATUS_VALUE = 50;

  // Drafting of mascots and rivals
  static constexpr int DRAFT_2CHOICE_RATIO = 80;
  static constexpr int DRAFT_3CHOICE_RATIO = 75;
  static constexpr int DRAFT_2RIVALS_RATIO = 30;
  static constexpr int DRAFT_APPEAL_POINT_RATE = 45;

  // Effect texts (kinds of floating text)
  static constexpr int EFFECT_TEXT_EXPENSIVE = 0;
  static constexpr int EFFECT_TEXT_BEST = 1;
  static constexpr int EFFECT_TEXT_SPEED_UP = 2;
  static constexpr int EFFECT_TEXT_FIRST_TIME = 3;
  static constexpr int EFFECT_TEXT_DELICIOUS = 4;
  static constexpr int EFFECT_TEXT_LARGE_BUYING = 5;
  static constexpr int EFFECT_TEXT_RETURN = 6;

  // Mascots
  static constexpr int MAX_MASCOT_LEVEL = 10;
  static constexpr int MAX_MASCOT_NAME_LENGTH = 18;
  static constexpr int MASCOT_PLUS_POINTS = 1;
  // MASCOT_PARAMETER_POPULARITY_RATES has just as many entries, five. If a parameter's value picks
  // its rate, raising this limit needs more rates too, because a ConstArray throws for an index
  // past its end.
  static constexpr int MAX_MASCOT_PARAMETER_VALUE = 5;

  // Facilities, goods, shops and staff
  static constexpr int MAX_FACILITY_STOCK = 999;
  static constexpr int MAX_SPECIAL_STARS = 3;
  static constexpr int GOODS_BASIC_STOCK = 20;
  static constexpr int MAX_GOODS_SLOT_NUM = 9;
  static constexpr int MAX_GOODS_LEVEL = 99;
  static constexpr int NEEDED_GOODS_SALES_COUNT_FOR_LEVEL_UP = 750;
  static constexpr int FACILITY_BONUS_INIT_STOCK_ADDITION_NUM = 50;
  static constexpr int MAX_SHOP_POPULARITY_PLUS = 1000;
  static constexpr int MAX_SHOP_MAXSTOCK_PLUS = 1000;
  static constexpr int MIN_SHOP_UPKEEP_RATE = 1;
  static constexpr int RECOMMENDED_ATTRACTION_POPULARITY_RATE = 150;
  static constexpr int MAX_STAFF_HOUSE_POINT_CAPACITY = 200;
  static constexpr int STAFF_EFFECT_DISPLAY_FRAMES = 60;

  // Social feed
  static constexpr int SNS_POPULARITY_BONUS = 5;
  static constexpr int SNS_EVALUATION_GOODS_MAX = 2000;

  // Construction
  static constexpr int CONSTRUCTION_RAMMER_SPEED = 270;
  // At 900 frames to the park hour this comes to 5400 / 900 = 6 hours, and it does not follow when
  // FRAMES_PER_HOUR is changed.
  static constexpr int CONSTRUCTION_SPEED_UP_FRAME = 5400;
  static constexpr int CONSTRUCTION_RAMMER_RANGE_WIDTH = 4;
  static constexpr int CONSTRUCTION_RAMMER_RANGE_HEIGHT = 4;
  // Twice CONSTRUCTION_RAMMER_SPEED, 2 * 270 = 540, but entered as a number of its own, so the
  // ratio lasts only while both are edited together.
  static constexpr int CONSTRUCTION_ROCK_SPEED = 540;
  static constexpr int DEVELOP_DISABLE_FRAMES = 20;

  // Research and events
  static constexpr int RESEARCH_COST_RATE = 350;
  static constexpr int MAX_RESEARCH_COST = 999;
  static constexpr int EVENT_HAPPINESS_BONUS_RATE = 200;

  // Fixed row ids of tables
  static constexpr int EVENT_CHARA_ID_ASSISTANT = 0;  // EventChara
  static constexpr int EVENT_CHARA_ID_SHOPKEEPER = 1;
  // A table named at the end of a line also covers the rows below it, up to the next name: 13 is a
  // row of Area, and 111, 39 and 112 are rows of Balloon. The same number under two tables means
  // two unrelated rows.
  static constexpr int SURROUNDING_AREA_BASIS_AREA_ID = 20;  // Area
  static constexpr int MONORAIL_AREA_DATA_ID = 13;
  static constexpr int OUT_OF_RANGE_BALLOON_DATA_ID = 103;  // Balloon
  static constexpr int NO_PERFORMER_SETTING_BALLOON_DATA_ID = 111;
  static constexpr int NO_STAGE_BALLOON_DATA_ID = 39;
  static constexpr int HEAVY_MACHINE_REQUIRED_BALLOON_DATA_ID = 112;
  static constexpr int UNDEVELOPED_LAND_DATA_ID = 176;  // Chip
  static constexpr int UNDEVELOPED_ROCK_DATA_ID = 389;
  static constexpr int PARADE_COURSE_CHIP_DATA_ID = 91;
  static constexpr int PARADE_GRANDSTAND_CHIP_DATA_ID = 92;
  static constexpr int PARADE_COURSE_GATE_CHIP_DATA_ID = 301;
  static constexpr int SOUVENIR_ZONE_DATA_ID = 11;               // Zone
  static constexpr int ENTRANCE_EXPANSION_FACILITY_DATA_ID = 4;  // Facility

  // Completion denominators
  static constexpr int COMPLETE_DENOM_VALUE_FAN = 0;
  // All five denominators are 0, and dividing an integer by 0 is undefined in C++, so code that
  // computes a ratio has to test for 0 first.
  static constexpr int COMPLETE_DENOM_VALUE_RESEARCH = 0;
  static constexpr int COMPLETE_DENOM_VALUE_AREA = 0;
  static constexpr int COMPLETE_DENOM_VALUE_GOODS = 0;
  static constexpr int COMPLETE_DENOM_VALUE_MASCOT = 0;

  // One sample of each kind of value
  static constexpr int TEST0 = 123;
  // Needs 64 bits, since 9999999999 is beyond the largest 32-bit int, 2147483647.
  static constexpr int64_t TEST2 = 9999999999;
  static constexpr float TEST3 = 1.2345f;
  static constexpr double TEST4 = 1.2345;
  static constexpr String TEST5 = u"aiueo";
  static constexpr ConstArray<int, 3> TEST1 = {1, 2, 3};
  // Every text but the first begins with a space, which counts as a character in a comparison or a
  // length.
  static inline const ConstArray<String, 5> TEST6 = {u"a", u" i", u" u", u" e", u" o"};

  // Colours: red, green, blue
  static constexpr ConstArray<int, 3> TEXT_COLOR_RED = {234, 52, 52};
  // The three channels are told apart only by position and range from 0 to 255; swapping the first
  // and last here would turn this blue into a warm orange.
  static constexpr ConstArray<int, 3> TEXT_COLOR_BLUE = {0, 60, 255};
  static constexpr ConstArray<int, 3> TEXT_COLOR_BLACK = {30, 30, 30};
  static constexpr ConstArray<int, 3> TEXT_COLOR_WHITE = {255, 255, 255};
  static constexpr ConstArray<int, 3> TEXT_COLOR_YELLOW = {255, 255, 0};
  static constexpr ConstArray<int, 3> TEXT_COLOR_GRAY = {128, 128, 128};
  // The seasonal colours are separate constants, not a table, so code that picks one by season has
  // to name each case. FEVER stands beside the four seasons and has no place in SEASON_NAMES.
  static constexpr ConstArray<int, 3> SEARCHLIGHT_COLOR_SPRING = {245, 143, 152};
  static constexpr ConstArray<int, 3> SEARCHLIGHT_COLOR_SUMMER = {91, 212, 253};
  static constexpr ConstArray<int, 3> SEARCHLIGHT_COLOR_AUTUMN = {207, 102, 231};
  static constexpr ConstArray<int, 3> SEARCHLIGHT_COLOR_WINTER = {190, 255, 251};
  static constexpr ConstArray<int, 3> SEARCHLIGHT_COLOR_FEVER = {90, 180, 110};
  // The three staff colours follow the order of STAFF_TYPE_NAMES: speed, sales, collecting. A
  // further type needs an entry in both places.
  static constexpr ConstArray<int, 3> STAFF_TYPE_COLOR_SPEEDUP = {0, 77, 251};
  static constexpr ConstArray<int, 3> STAFF_TYPE_COLOR_PRICEUP = {40, 153, 58};
  static constexpr ConstArray<int, 3> STAFF_TYPE_COLOR_POINT_COLLECT = {251, 106, 0};

  // What walking takes from each of a visitor's eight status values
  static constexpr ConstArray<int, 8> GROUND_STATUS_DECREASE_VALUES = {30, 25, 0, 40, 20, 0, 0, 0};
  // Holds the same numbers as GROUND_STATUS_DECREASE_VALUES, but as a separate table, so tuning
  // one leaves the other as it was.
  static constexpr ConstArray<int, 8> WALKING_STATUS_DECREASE_VALUES_0 = {30, 25, 0, 40, 20, 0, 0, 0};
  // Takes from the same four statuses as table 0, only less: 30 becomes 7, 25 becomes 4, 40
  // becomes 10 and 20 becomes 6.
  static constexpr ConstArray<int, 8> WALKING_STATUS_DECREASE_VALUES_1 = {7, 4, 0, 10, 6, 0, 0, 0};
  // Works on other statuses than the two tables before it: the first four lose nothing, while
  // index 4 loses 1, index 5 loses 5 and index 7 loses 1.
  static constexpr ConstArray<int, 8> WALKING_STATUS_DECREASE_VALUES_2 = {0, 0, 0, 0, 1, 5, 0, 1};

  // Tables of numbers
  static constexpr ConstArray<int, 4> INIT_POINTS = {10, 10, 10, 10};
  // Rises from the first entry to the last, as the offers in MASCOT_HAGGLE_Q1 go from saving to
  // paying more. DRAFT_MONEY_POINTS has three rising steps too, so reordering one list calls for a
  // look at the others.
  static constexpr ConstArray<int, 3> DRAFT_MONEY_RATIO = {50, 100, 250};
  static constexpr ConstArray<int, 5> MASCOT_PARAMETER_POPULARITY_RATES = {20, 40, 60, 80, 100};
  static constexpr ConstArray<int, 3> SNS_REVIEW_HIT_RATES = {50, 100, 110};
  // The minimum comes first and the maximum second, here and in SNS_REVIEW_RATE_MINMAX.
  static constexpr ConstArray<int, 2> SNS_REVIEW_USECOUNT_MINMAX = {5, 15};
  static constexpr ConstArray<int, 2> SNS_REVIEW_RATE_MINMAX = {100, 150};
  // Runs downwards, so index 0 is the highest rate, unlike the rising DRAFT_MONEY_RATIO;
  // GOODS_PRICE_RATE runs downwards as well.
  static constexpr ConstArray<int, 3> GOODS_AFFINITY_RATE = {150, 100, 50};
  static constexpr ConstArray<int, 3> GOODS_PRICE_RATE = {100, 30, 10};
  // The entries match CONSTRUCTION_EQUIPMENT_NAMES: light gear is the base of 100, the excavator
  // is the fastest at 170, and the bulldozer has the widest range, 180 in
  // CONSTRUCTION_RANGE_RATES.
  static constexpr ConstArray<int, 3> CONSTRUCTION_SPEED_RATES = {100, 170, 135};
  // Each entry is double its partner in CONSTRUCTION_SPEED_RATES: 100 to 200, 170 to 340, 135 to
  // 270. The doubling is not computed, so a new base speed has to be carried over by hand.
  static constexpr ConstArray<int, 3> CONSTRUCTION_SPEEDING_UP_SPEED_RATES = {200, 340, 270};
  static constexpr ConstArray<int, 3> CONSTRUCTION_RANGE_RATES = {100, 120, 180};
  static constexpr ConstArray<int, 5> PROMOTION_PLUS_POINTS = {28, 7, 1, 1, 1};
  static constexpr ConstArray<int, 4> RESEARCH_COUNTS_FOR_LEVEL_UP = {1, 2, 4, 6};
  static constexpr ConstArray<int, 3> DRAFT_MONEY_POINTS = {20, 40, 60};

  // Lists of texts
  static inline const ConstArray<String, 4> SEASON_NAMES = {u"春", u"夏", u"秋", u"冬"};
  // The third text begins with a space, so a search for the bare word at position 0 would fail.
  static inline const ConstArray<String, 4> BUILD_RESEARCH_TAB_NAMES = {u"設備", u"ｱﾄﾗｸｼｮﾝ", u" 大型ｱﾄﾗｸｼｮﾝ", u"ｿﾞｰﾝ"};
  static inline const ConstArray<String, 3> MASCOT_PARAMETER_NAMES = {u"ｸﾞﾘｰﾃｨﾝｸﾞ", u"ﾊﾟﾚｰﾄﾞ", u"ｼｮｰ出演"};
  static inline const ConstArray<String, 3> SNS_REVIEW_ITEM_NAMES = {u"研究", u"ｱｸｾｽ", u"魅力"};
  static inline const ConstArray<String, 3> SNS_WISH_TAB_NAMES = {u"ﾀｲﾑﾗｲﾝ", u"要望", u"ﾁｬﾝﾈﾙ"};
  // Half-width and full-width katakana are mixed, and the two are different characters: ｱﾄﾗｸｼｮﾝ
  // here does not compare equal to a full-width アトラクション.
  static inline const ConstArray<String, 7> SNS_REVIEW_TYPE_NAMES = {u"ｱﾄﾗｸｼｮﾝ", u"ﾌｫﾄｽﾎﾟｯﾄ", u"マスコット", u"フード",
                                                                     u"グッズ",  u"ショー",   u"パレード"};
  // A button is known only by its position, 0 for 決定 up to 16 for 移動. Adding a text at the end,
  // with the size raised to match, keeps the existing indices; inserting one shifts all that
  // follow.
  static inline const ConstArray<String, 17> BUILD_BUTTON_TEXTS = {
      u"決定",   u"詳細",     u"戻る",     u"回転",     u"拡張",     u"撤去",     u"上げ", u"下げ", u"設置",
      u"出入口", u"通路撤去", u"通路設置", u"すぐ完了", u"次の人へ", u"オススメ", u"入口", u"移動"};
  static inline const ConstArray<String, 7> COMPANYINFO_BALANCE_TEXTS = {
      u"入園料", u"ｱﾄﾗｸｼｮﾝ利用料", u"グッズ", u"建築", u"人件費", u"維持費", u"その他"};
  // The size is stated by hand. One text too many fails to compile, but one too few compiles and
  // leaves a default String in the last place.
  static inline const ConstArray<String, 13> COMPANYINFO_ITEM_NAMES = {
      u"開発面積(％)", u"年間ﾗﾝｷﾝｸﾞ（BEST）", u"年間売上（BEST）", u"アトラクション数", u"ショップ数",
      u"ゾーン数",     u"マスコット契約数",   u"要望達成数",       u"イベント開催数",   u"ファンの数",
      u"キャストの数", u"ショーの種類",       u"パレードの規模"};
  static inline const ConstArray<String, 3> COMPANYINFO_MAJORITEM_NAMES = {u"入場者数", u"全体人気", u"施設数"};
  static inline const ConstArray<String, 4> STAFF_PARAMETER_NAMES = {u"気配り", u"察知力", u"給料", u"契約金"};
  // The <0> is a marker inside the text, so a translation has to carry it over unchanged.
  static inline const ConstArray<String, 3> STAFF_TYPE_NAMES = {u"範囲内 ｽﾋﾟｰﾄﾞUP", u"範囲内 売上UP",
                                                                u"範囲内 <0>回収"};
  // Each item owns two entries of SETTING_BUTTON_NAMES, so the two lists have to grow and be
  // reordered together.
  static inline const ConstArray<String, 8> SETTING_ITEM_NAMES = {u"画面",     u"ｽﾋﾟｰﾄﾞ",   u"BGM",     u"効果音",
                                                                  u"画面回転", u"自動ｾｰﾌﾞ", u"ｽﾞｰﾑｱｳﾄ", u"画面ｻｲｽﾞ"};
  // Item i has its buttons at 2 * i and 2 * i + 1: 画面回転 is item 4, so it gets entries 8 and 9, 自動
  // and 固定. The four empty texts hold the places of BGM and 効果音, items 2 and 3; removing them
  // would give every later item the wrong buttons.
  static inline const ConstArray<String, 16> SETTING_BUTTON_NAMES = {
      u"描画優先", u"速度優先", u"高速", u"普通", u"",   u"",    u"",     u"",
      u"自動",     u"固定",     u"ON",   u"OFF",  u"ON", u"OFF", u"通常", u"フル"};
  static inline const ConstArray<String, 3> BUILD_RESEARCH_STATUS_NAMES = {u"建築中", u"ﾒﾝﾃﾅﾝｽ中", u"稼働中"};
  static inline const ConstArray<String, 5> FACILITYLIST_ITEM_NAMES = {u"建築数", u"1日の維持費", u"人気", u"利用回数",
                                                                       u"季節ごとの<br>人気ｱｯﾌﾟ（％）"};
  static inline const ConstArray<String, 2> FACILITYLIST_UPKEEP_TAB_NAMES = {u"施設のみ", u"商品含む"};
  static inline const ConstArray<String, 2> FACILITYLIST_USECOUNT_TAB_NAMES = {u"年間", u"本日"};
  // Goes from the coolest answer to the warmest.
  static inline const ConstArray<String, 3> MASCOT_HAGGLE_A1 = {u"・・・", u"なるほど", u"うれしい！"};
  // Runs the other way from MASCOT_HAGGLE_A1, with the warmest answer first, so one index must not
  // be used for both lists as if they agreed.
  static inline const ConstArray<String, 3> MASCOT_HAGGLE_A2 = {u"すごい！", u"フムフム", u"えーと…"};
  static inline const ConstArray<String, 2> MASCOT_HAGGLE_RESULT = {u"よろしく！", u"ゴメンナサイ"};
  static inline const ConstArray<String, 3> MASCOT_HAGGLE_Q1 = {u"節約", u"標準", u"増額"};
  static inline const ConstArray<String, 3> TODAYSINFO_ITEM_NAMES = {u"本日のｹﾞｽﾄ数", u"滞在数", u"本日のショー"};
  static inline const ConstArray<String, 4> CONSTRUCTION_CATEGORY_NAMES = {u"敷地の拡張", u"駐車場の増設",
                                                                           u"鉄道の開発", u"バス路線の配備"};
  // The order is left, right, centre and not the order on a line, so index 1 is the right-hand lot
  // and index 2 the middle one.
  static inline const ConstArray<String, 3> MASCOT_RAFFLE_NAMES = {u"左のくじ", u"右のくじ", u"中央のくじ"};
  static inline const ConstArray<String, 4> NEWGUEST_FUKI_TEXTS = {u"こんにちは", u"楽しみ！", u"ドキドキ",
                                                                   u"やっと来れた"};
  static inline const ConstArray<String, 2> CUSTOMERINFO_ITEM_NAMES = {u"感情", u"所持金"};
  static inline const ConstArray<String, 2> OBJINFO_PRICE_NAMES = {u"客単価", u"料金"};
  static inline const ConstArray<String, 2> MAILBOX_CATEGORY_NAMES = {u"お便り", u"ﾆｭｰｽ"};
  static inline const ConstArray<String, 3> CONSTRUCTION_EQUIPMENT_NAMES = {u"軽装", u"ショベルカー", u"ブルドーザー"};
  // Entry i describes entry i of CONSTRUCTION_EQUIPMENT_NAMES: ordinary work, faster digging, a
  // wider digging range.
  static inline const ConstArray<String, 3> CONSTRUCTION_EQUIPMENT_EXPLAINS = {u"普通にやります", u"掘るのが早いです",
                                                                               u"掘る範囲が広いです"};
  // Entry 0 is empty, so the wordings start at 1. The <0> marks where a value goes, and entries 2
  // to 4 differ only in the sign or unit around it.
  static inline const ConstArray<String, 5> MINI_TOAST_TEXTS = {u"", u"ﾘﾋﾟｰﾄ +<0>", u"人気 <0>倍", u"人気 +<0>",
                                                                u"人気 <0>"};
  static inline const ConstArray<String, 2> COMPANYINFO_TAB1_NAMES = {u"年間", u"本日"};
  static inline const ConstArray<String, 2> COMPANYINFO_TAB2_NAMES = {u"通常", u"ﾎﾞｰﾅｽ"};
};

}  // namespace merrow
