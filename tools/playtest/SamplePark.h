#pragma once

#include <climits>

#include "park/rules/BuildPlan.h"
#include "park/util/Merrow.h"

namespace merrow {

// Starts a new park named `name` in save slot `slot`, with no screens, on the real tables and site, and seeds every
// random sequence with `seed`. The player's folder is set first.
void StartBarePark(int slot, const String& name, int seed);

// Fills the open park, free of charge, with one of every ride and zone up to `mostRides`, the paths between them and
// one of everything that stands on a path or in a zone. Every kind of guest is found. For screenshots, tests and
// benchmarks. Answers the chips that found no place.
List<int> GrowSamplePark(int mostRides = INT_MAX);
// Gives every facility that can have them its night lights in full, as a developed park has, so that the park stays
// open and lit into the night.
void LightUpSamplePark();
// Raises every course whose pieces each have a height of their own through the player's raise button, paid for: a
// hill over the longest straight and one raised turn, so that slopes, pillars and raised corners stand in the park.
void RaiseSampleCourses();
// Moves the park's calendar to that year and season without passing the days between, and changes the park into that
// season as midnight does.
void MoveSampleCalendar(int year, int season);
// Tops the park's money up, outside its accounts, to a few days of what it now pays each morning for its upkeep and
// wages, so that a park grown larger than its takings can yet carry still shows a healthy balance.
void FundSamplePark();

// The smallest rectangle that holds every cell of a plan's selections, which must not be empty: the shape that a
// structure takes, wherever its cursor is.
Rect SelectionBounds(const List<BuildPlan::Selection>& selections);
// Where a structure's plan is first laid out, to learn its shape.
constexpr Location kShapeProbe{50, 50};
// The cells that a structure would cover with its cursor at `cursor`, given the `shape` that it takes at `kShapeProbe`.
Rect PlotAt(const Rect& shape, const Location& cursor);

}  // namespace merrow
