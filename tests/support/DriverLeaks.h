#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace velmo {

// The desktop's libraries and the graphics driver leak a little as a real window opens, and are unloaded before the
// leak check could name them. What the thread allocates while this lives is not checked.
#ifdef __SANITIZE_ADDRESS__
using IgnoreDriverLeaks = __lsan::ScopedDisabler;
#else
struct IgnoreDriverLeaks {};
#endif

}  // namespace velmo
