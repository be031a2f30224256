#pragma once

namespace merrow {

// The place of an offer wall. The game shows none, so it holds nothing.
struct TJPlacement {};

}  // namespace merrow
