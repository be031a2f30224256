#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// Helpers that rows, systems and screens share, and that need no screen.
class ParkUtil {
 public:
  static constexpr int SERIALNUMBER_SHIFT_YEAR = 14;
  static constexpr int SERIALNUMBER_SHIFT_SEASON = 12;

  ParkUtil() = delete;

  // The park clock as one number that sorts by time, to the minute. Mails, wishes and posts are stamped with it.
  static int GetSerialNumber();
  static constexpr int MakeSerialNumber(int year, int season, int secondOfDay) {
    return (year << SERIALNUMBER_SHIFT_YEAR) + (season << SERIALNUMBER_SHIFT_SEASON) + secondOfDay / 60;
  }
  static constexpr int YearOfSerial(int serial) { return serial >> SERIALNUMBER_SHIFT_YEAR; }
  static constexpr int SeasonOfSerial(int serial) { return (serial >> SERIALNUMBER_SHIFT_SEASON) % 4; }
  static constexpr int MinuteOfSerial(int serial) { return serial % (1 << SERIALNUMBER_SHIFT_SEASON); }

  // Fills "<name>" with the park's name, and "<0>", "<1>", ... from the tab-separated arguments.
  static String Replace(const String& text, const String& args = nullptr);

  // A screen's result code and its parameter in one int.
  static constexpr int JoinResults(int result, int param = -1) { return result << 16 | (param & 0xFFFF); }

  // A percentage from 100 - width to 100 + width - 2, most often near the middle.
  static int GetRandomRate(int width);

  // Each index as many times as its element says: {2, 0, 1} gives 0, 0, 2.
  static List<int> EnumerateFrequencyArray(const Array<int>& freqArray);

  // The visitors now inside the park, by their character rows.
  static int GetCustomerInParkNum(int charaId);
  static Array<bool> GetCustomerInParkFlags(const Array<int>& charaIds);
  // That of the last one in the world's order; -1 for none.
  static int GetCustomerId();
};

}  // namespace merrow
