#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/Element.h"

// What the screens of the company's standing have in common.
namespace merrow {

class CharaData;

// The curtain behind a ceremony, over the whole screen.
Element StageCurtain();
// Paper that falls through a picture 206 wide.
Element RankUpConfetti();
// The park's five stars, each so far from the parent's corner; the first `*rank` are lit.
List<Element> RankStars(const int* rank, std::initializer_list<int> lefts);
Element NewRecordMark(Bound<bool> shown, int blinkPeriod = 40);

inline constexpr int kCrownedPlaces = 3;
// The picture, in the UISOZAI pack, of a place that has a crown.
int CrownImage(int place);

// The keys that leave a screen with nothing to choose: a tap, the right soft key, back and select.
constexpr bool IsGoOnKey(Key::ID key) {
  return key == Key::ID::_0 || key == Key::ID::SOFT2 || key == Key::ID::BACK || key == Key::ID::SELECT;
}

// In a debug build, while the developer's pad is out.
bool AreDebugFiguresShown();

// A figure in the unit of a table row, where "<0>" stands for it. A unit may supply the last four digits itself.
String InUnit(const String& unit, int value);

// A random choice of the park's mascots, cheering in step.
class MascotCrowd {
 public:
  struct Spot {
    int x, y;
    bool mirrored = false;
  };

  // At most one for each spot.
  void Gather(List<Spot> spots, bool mainOnly);
  void Draw(const OnDrawData& at, int frame) const;

 private:
  List<Spot> spots_;
  List<const CharaData*> mascotCharas_;
};

}  // namespace merrow
