#pragma once

#include "park/util/EnumData.h"
#include "park/world/Direction.h"

// Paying for what the player builds, and building it: a proposal laid out on the map, one object on a chosen cell, and
// the development of an area. The screens and the playtest's bot come through here alike. Each rule checks in the
// order in which the player is told, and answers why it refused; a refusal leaves the park as it was.
namespace merrow {

class AppData;
class AreaData;
class BuildPlan;
class ChipData;
class Map;

enum class BuildAnswer {
  Built,
  Obstacle,       // Something stands in the way of the proposal.
  Unplaceable,    // The proposal, or the object, does not fit there.
  NoCells,        // The proposal builds on no cell.
  NoStock,        // The pieces in hand do not cover it.
  NoMoney,
  CourseToLevel,  // The course must be levelled first: ask the player, then `PayAndBuild`.
  Undevelopable,  // The area has no cells left to develop.
};

// --- A proposal, at the plan's cursor

// Paths and plants are laid from one cell to another and cut in with their own sound; anything else is extended, and
// set down.
bool IsPathOrTree(const ChipData& chip);

// With `tellPlayer`, a refusal is told as the build state tells it: a toast for an obstacle, the talk that the pieces
// have run out, or the no-money talk. Then it pays, plays the build sound when the player is there and builds.
BuildAnswer BuildProposal(AppData& park, BuildPlan& plan, bool tellPlayer);
// The payment and the building alone, for a proposal already checked: after the player has agreed to level a course,
// at the cost that was checked. The cells are read again.
void PayAndBuild(AppData& park, BuildPlan& plan, int cost);
// Raises what stands at the cursor, if the park can pay for it; with `tellPlayer` it hears why not.
bool RaiseAtCursor(AppData& park, BuildPlan& plan, bool tellPlayer);

// --- One object on a chosen cell, its anchor

// Whether the object may be chosen for the cell: in that order the pieces in hand, the cell and the money. Nothing is
// told: the chooser tells each in its own way.
BuildAnswer CheckObject(AppData& park, const Map& map, ChipGroupCategory category, const ChipData& chip,
                        const Location& anchor);
// Pays for the object and builds it facing `facing`; with `tellPlayer` the player hears the no-money talk.
BuildAnswer PlaceObject(AppData& park, Map& map, ChipData& chip, const Location& anchor, Direction facing,
                        bool tellPlayer);

// --- An area for the workers to develop

// Whether the park can pay for the order; with `tellPlayer` a refusal plays the refusal sound and the no-money talk.
BuildAnswer CheckAreaOrder(AppData& park, int cost, bool tellPlayer);
// Starts the area's works and pays for them. An area that has nothing left to develop is refused, and costs nothing.
BuildAnswer OrderArea(AppData& park, const AreaData& area, bool tellPlayer);

}  // namespace merrow
