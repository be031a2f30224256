/*
 * Draws the selection of a BaseScrollBar in two ways, as a knob in a bar or as a column of
 * numbered segments. Both let the base draw first and then paint over it. The segmented bar also
 * turns a missing selection into the first segment before the base's own update runs.
 */
#include "ui/widgets/ScrollBar.h"

#include "framework/graphics/Graphics.h"
#include "ui/widgets/EditorShape.h"

namespace merrow {

void ScrollBar::Draw(Graphics& g, float x, float y, const Margins& margins) {
  BaseScrollBar::Draw(g, x, y, margins);
  const int knobAt = std::max(0, SelectingNum()) * KnobSize();
  // The length is cut to what is left below the knob's start, less one; a single entry gets no
  // knob.
  const int knobLength =
      MaxNum() > 1 ? std::min(ScrollList::GetScrollBarSize(Height, MaxNum(), 1), Height - knobAt - 1) : 0;
  ScrollList::DrawBar(g, {ToInt(x), ToInt(y), Width, Height}, /*vertical=*/true, knobAt, knobLength, kOpaque, Colors);
}

bool TabScrollBar::Update() {
  if (SelectingNum() != -1) return BaseScrollBar::Update();
  SetSelectingNum(0);
  return true;
}

void TabScrollBar::Draw(Graphics& g, float x, float y, const Margins& margins) {
  BaseScrollBar::Draw(g, x, y, margins);
  g.PushFont(8);
  const ScopeGuard popFont([&] { g.PopFont(); });
  for (int segment = 0; segment < MaxNum(); ++segment) {
    const bool selected = segment == SelectingNum();
    const SegmentColors& colors = selected ? Selected : Plain;
    const int width = selected ? Width + 2 : Width;
    const float top = y + segment * KnobSize();
    editor::Shape::DrawBox(g, x, top, width, KnobSize(), {colors.frame, colors.background});
    g.SetColor(kWhite);
    g.DrawStringBold(Concat(segment + 1), x + width / 2, top + KnobSize() / 2, Rgb(128, 128, 128), Graphics::kCentered);
  }
}

}  // namespace merrow
