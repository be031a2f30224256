#pragma once

#include "park/util/Merrow.h"

// What the park puts on: its seasonal events and its stage shows.
namespace merrow {

class AnnualEventData;
class SeasonEventData;
class ShowData;

// A venue stands in the park, and the money covers the fee.
bool CanHoldSeasonEvent(const SeasonEventData& event);
// Pays for the event, starts it and ticks the calendar's entry off. False, with nothing paid, when it cannot be held.
bool HoldSeasonEvent(SeasonEventData& event, AnnualEventData& occasion);

bool FitsStage(const ShowData& show);

enum class ShowChange { Refused, Staged, TakenOff };
// Takes the show off if it is that season's, and otherwise stages it, provided that it fits.
ShowChange ToggleShow(const ShowData& show, int season);
void UpdateStagePopularity();

}  // namespace merrow
