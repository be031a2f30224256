#pragma once

namespace merrow {

class Map;

// Brings a park that an earlier version saved up to date. The map must have refilled its cells.
void ApplyOldSaveFixes(Map& map, int savedAppliVersion);

}  // namespace merrow
