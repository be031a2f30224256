#include "screens/build/WorksWindow.h"

#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

Element WorksWindow(Bound<String> title) {
  constexpr int kHeight = 217;
  return layout::Window({.title = std::move(title)}).Size(240, kHeight).OffsetY([] {
    return FormUtil::WindowOffsetY(kHeight);
  });
}

}  // namespace merrow
