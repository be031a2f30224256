/*
 * Wraps the shared screen window, moving the bound title into its options.
 */
#include "screens/build/WorksWindow.h"

#include "ui/layout/Elements.h"

namespace merrow {

Element WorksWindow(Bound<String> title) { return layout::ScreenWindow({.title = std::move(title)}); }

}  // namespace merrow
