#pragma once

#include "framework/base/Dictionary.h"
#include "framework/base/List.h"
#include "framework/base/String.h"
#include "framework/graphics/AtlasPageTimes.h"

namespace velmo {

class ImageAtlas;
class Image;

// How often each picture of an atlas page was drawn while counting is on, and how many of those draws fell at a time
// that the page does not say it serves: which pictures keep which page in a season and hour. It is for measuring
// (playtest's `pages`); off, as the game always runs, a draw costs only the test of IsOn. Main thread only.
class AtlasDrawCounts {
 public:
  // The draws of one picture from one page.
  struct Tally {
    int page = 0;
    String picture;
    AtlasPageTimes pageTimes;
    int draws = 0;
    int outsideTimes = 0;  // draws at a time that pageTimes does not meet

    bool operator==(const Tally&) const = default;
  };

  static bool IsOn() { return on_; }
  // Turning it on or off forgets what was counted.
  static void SetOn(bool on);

  // A draw of `picture` from page `page`, whose times it reads, at `now`, the time that the clock allows.
  static void Count(int page, const AtlasPageTimes& pageTimes, const String& picture, const AtlasPageTimes& now);
  // The same for a picture that lies in `atlas`, at the time that the atlases' clock allows.
  static void Count(const ImageAtlas& atlas, const Image& picture);

  // What was counted since the last Take, by page and then by picture, and forgets it.
  static List<Tally> Take();

 private:
  static inline bool on_ = false;
  static Dictionary<String, Tally>& Tallies();
};

}  // namespace velmo
