#pragma once

#include "ui/layout/Elements.h"

// What the screens of the feed have in common.
namespace merrow::feed {

inline constexpr int kNameBlue = Rgb(0, 112, 160);
inline constexpr int kGrey = Rgb(127, 127, 127);
inline constexpr ScrollList::BarColors kBar{Rgb(253, 238, 74), Rgb(202, 202, 202), Rgb(89, 97, 99)};

// A field of the row that is being drawn.
template <class Row, class Field>
auto FieldOf(const List<Row>& rows, Field Row::*field) {
  return [&rows, field](int row) { return rows[row].*field; };
}

// The name of what a post is about, in the colour of a link.
inline String Highlighted(const String& name) { return Concat(u"<co=00b0f0>", name, u"</co>"); }

// Clears the top bar in landscape.
int WindowOffsetY();

Element NewBadge(Bound<bool> isNew);
// The round frame behind a face, and a character who stands facing right.
Element FaceCircle();
Element Figure(Bound<int> imgId);
// A year, counted from 1 and with its sign, and the icon of a season.
Element YearNumber(std::function<int(int row)> year);
Element SeasonIcon(Bound<int> season);
// The red tag of a reviewer who is visiting.
Element InParkTag(int textHeight);
Element ExperienceGauge(Bound<float> value, Bound<float> gained);
// The sparkle over something new, from `start` on, with four timeline frames to each of the sheet's `frames`.
Element Sparkle(int start, std::initializer_list<int> frames);
// One of the two figures in a pop-up's corners, which stands still until the timeline reaches `cheersAt`.
Element Cheerer(SebId sheet, int stillFrame, int cheersAt);

}  // namespace merrow::feed
