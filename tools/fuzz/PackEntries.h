#pragma once

#include <functional>
#include <vector>

#include "framework/base/Array.h"

namespace fuzz {

// A pack of the game's Data folder as its reader sees it, unscrambled. Needs OpenPark.
velmo::Bytes PackBytes(const char* pack);

// The entries of the game's packs that `accept` does not refuse, as seeds.
std::vector<velmo::Bytes> PackEntries(std::initializer_list<const char*> packs,
                                      const std::function<void(const velmo::Bytes&)>& accept);

}  // namespace fuzz
