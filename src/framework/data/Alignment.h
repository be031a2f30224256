#pragma once

namespace velmo {

/// A side of the screen.
enum class Alignment { None, Left, Top, Right, Bottom };

}  // namespace velmo
