#pragma once

namespace merrow {

// How cells are being chosen: all at once at the cursor, or as an area between two corners.
enum class BuildMode { Normal, SelectStartPoint, SelectEndPoint };

}  // namespace merrow
