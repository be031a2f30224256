#pragma once

#include "park/util/Merrow.h"

namespace merrow {

class ParadeElementData;

// One season's parade while the player arranges it within the course's capacity. Every change is stored at once.
class ParadeLineUp {
 public:
  enum class Change { Refused, Added, Removed };

  // What the park can send out, in table order; the same in every season.
  static List<ParadeElementData*> Available();

  // Opens the current season.
  explicit ParadeLineUp(int capacity);

  // Drops from the season's setting whatever is no longer available or no longer fits.
  void OpenSeason(int season);

  // An index is a place in this list.
  const List<ParadeElementData*>& Elements() const { return elements_; }
  bool IsChosen(int index) const { return chosen_.Contains(elements_[index]); }
  bool IsEmpty() const { return chosen_.IsEmpty(); }
  int CapacityLeft() const;
  // It is chosen, or there is room for it.
  bool CanToggle(int index) const;

  Change Toggle(int index);
  void Clear();
  // Tells the park that the arranging is over.
  void Apply() const;

 private:
  void Store() const;

  List<ParadeElementData*> elements_ = Available();
  List<ParadeElementData*> chosen_;
  int capacity_;
  int season_ = 0;
};

}  // namespace merrow
