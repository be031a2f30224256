#pragma once

#include <cstdint>

#include "park/tables/BaseData.h"

namespace merrow {

// A script is lines of ints: a code, then its values. A script that is run holds commands, and one that is tested holds
// conditions; the two share one range of numbers.
using ScriptLine = Array<int>;

// What a condition last compared, for "3 of 5" displays. Both stay 0 for a yes-or-no test.
struct TermProgress {
  int64_t value = 0;
  int64_t target = 0;  // For a completion ratio: the count in the high 16 bits, the total in the low 16.
  bool operator==(const TermProgress&) const = default;
};

// The comments give the values that follow the code.
enum class ScriptCommand {
  Talk = 8,                // talk
  Dialog = 9,              // talk
  Wait = 10,               // steps
  Event = 11,              // event
  EventMessage = 12,       // message
  SetVariable = 13,        // tag number, value
  SetString = 14,          // tag number, string row
  RandomPickupBegin = 15,  // count
  RandomPickupEnd = 16,
  GiveMoney = 27,         // thousands, message
  GiveEmotion = 29,       // emotion, amount, message
  GivePoints = 31,        // point type or 0 for all, amount
  FindResearch = 46,      // research
  UnlockArea = 47,        // area
  FindAreaCategory = 49,  // area
  CameraToFacility = 53,  // facility or -1 for the latest, frames
  CameraToFlag = 54,      // flag bit, frames
  CameraToMark = 55,      // camera point, frames
  OpenScreen = 58,        // form row
  UnlockMenu = 59,        // menu
  FindFacility = 60,      // facility
  AnnounceFacility = 61,  // facility
  News = 62,              // news
  ReleaseWish = 64,       // wish
  NewCustomer = 70,       // character
  StartClock = 73,
  StopClock = 74,
  Fever = 75,  // area or -1 for all, hours
  SecondVisit = 76,
  SetFlag = 78,            // flag bit
  ClearFlag = 79,          // flag bit
  GiveFacilityStock = 80,  // facility, amount
  FindPower = 84,          // power
  MoneyReward = 85,        // thousands, event character
  GiveSkipTimers = 86,     // count
  Custom = 87,             // 0: speak as the first mascot
  OpenStaffHouse = 88,     // serial number
  CameraToPoint = 89,      // x, y, frames
  StartBuilding = 90,      // chip
  NoticeReview = 91,       // feed row
  EditName = 92,           // facility
  DeliverMail = 94,        // mail
  PostWishText = 96,       // wish text
  FindParadeFloat = 97,    // vehicle
  FindCast = 98,           // character
  FindReviewer = 99,       // character
  ShowTempChara = 100,     // camera point, character, frames, balloon
  ShowHighScore = 101,
  GivePromotionTickets = 104,   // count
  GiveConstructionCards = 107,  // count
  Toast = 109,                  // talk
  GiveVipTickets = 110,         // count
  GiveRecommendTickets = 111,   // count
  PresentRank = 112,            // rank or -1 for the next
  FindSeasonEvent = 115,        // season event
  GoodsReward = 117,            // goods, count
  Ending = 125,
  UpdateGeneralWish = 126,
  TalkWithoutBlur = 127,  // talk
  NameArea = 128,         // area, whose name becomes <s0>
  DeliverPresent = 129,   // mail
};

// Unless noted, the values are: target, comparison. Those marked "of" start with a row id, mostly -1 for all rows.
enum class ScriptCondition {
  RealYear = 0,
  RealMonth = 1,
  RealDay = 2,
  RealDayOfWeek = 3,  // day only, 0 for every day
  Hour = 4,
  PlayHours = 5,
  EventExecuted = 6,     // event only
  EventNotExecuted = 7,  // event only
  Year = 17,             // from 1
  Season = 18,
  Rank = 19,
  Popularity = 21,
  BestPopularity = 22,
  CurrentCustomers = 23,
  TotalCustomers = 24,
  YearlyCustomers = 25,
  BestDailyVisitors = 26,
  Money = 27,               // in thousands
  BestDailySales = 28,      // in thousands
  EmotionStock = 29,        // of an emotion
  EmotionBestDaily = 30,    // of an emotion
  PointStock = 31,          // of a point type, 0 for all
  PointsToday = 32,         // of a point type, 0 for all
  ReturnsToday = 33,        // of a return reason
  MascotFound = 34,         // mascot only
  MascotStock = 35,         // of a mascot
  FacilityBuilt = 36,       // of a facility
  FacilityUses = 37,        // of a facility
  PopularityRange = 38,     // of a facility
  MaxHeight = 39,           // of a facility
  FoundFacilityLevel = 40,  // of a facility
  FacilitySpecial = 41,     // of a facility
  CourseRange = 42,         // of a facility
  FacilityPopularity = 43,  // of a facility
  ZoneBuilt = 44,           // of a zone
  FacilityLevel = 45,       // of a facility
  ResearchCount = 46,       // of a research
  AreaUnlocked = 47,        // area only
  UnlockedAreas = 48,
  DevelopedCells = 50,
  SeasonEventHeld = 51,   // of a season event
  SeasonEventsHeld = 52,  // of an annual event's season
  Zero = 56,
  Lap = 57,
  FacilityFound = 60,  // facility only
  NewsFound = 62,      // news only
  Review = 63,
  WishesStarted = 64,
  WishCompleted = 65,  // wish only
  WishesCompleted = 66,
  AttractionsBuilt = 67,
  SubcategoryBuilt = 68,  // of a chip subcategory
  SubcategoryUses = 69,   // of a chip subcategory
  CharasFound = 71,       // of a character category
  CharasEmployed = 72,    // of a character category
  ParkClosed = 77,
  FlagSet = 78,    // flag bit only
  FlagClear = 79,  // flag bit only
  BestEventResult = 81,
  ReviewsCompleted = 82,
  Fans = 83,
  SpecialPower = 84,  // facility, power, target, comparison
  RankUpTermsMet = 93,
  GroupBuilt = 95,  // facility group only
  LatestRanking = 102,
  BestRanking = 103,
  MascotLevel = 105,  // of a mascot
  BestEntranceFee = 106,
  VipSuccesses = 108,  // of a VIP
  RankPresented = 112,
  ReviewerPhotos = 113,  // of a reviewer's character
  TreasuresDug = 116,
  Passages = 118,
  Trees = 119,
  // Completion, in percent.
  FanRatio = 120,
  MaxLevelRatio = 121,
  AreaRatio = 122,
  GoodsRatio = 123,
  MascotRatio = 124,
};

}  // namespace merrow
