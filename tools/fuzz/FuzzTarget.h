#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/base/Array.h"

// What each fuzz target supplies: its reader, and sound inputs to start from. The reader may refuse what it is given by
// throwing an Exception; anything else that escapes, and every crash, hang or runaway allocation, is a finding.
namespace fuzz {

struct Target {
  // Once, before the first input.
  std::function<void()> setUp = [] {};
  std::function<void(const velmo::Bytes&)> read;
  // Written into an empty corpus folder, so that the fuzzer starts from real files.
  std::function<std::vector<velmo::Bytes>()> seeds = [] { return std::vector<velmo::Bytes>(); };
  // The longest input to make, unless the command line says otherwise; 0 leaves it to the fuzzer, which makes none
  // over 1 MiB and cuts longer seeds short.
  size_t longestInput = 0;
};

// Each target's file defines it.
Target MakeTarget();

// The game's own tables, packs and a new park, as the game has them after start-up. Needs build/<preset>/Data.
void OpenPark();

}  // namespace fuzz
