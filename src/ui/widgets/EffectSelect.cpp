/*
 * Animates and draws a pulsing frame around bounds, leaving out the rectangles that must stay
 * clear. Update turns counter_ into plusSize_ and alpha_, and Draw only reads those two, so the
 * pace depends on how often Update is called. To spare the clear rectangles, Draw splits the
 * frame's area into the parts outside them and draws the whole frame once per part under a clip.
 * The key focus replaces the motion and its widest reach, and shares the drawing.
 */
#include "ui/widgets/EffectSelect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/EditorShape.h"
#include "ui/widgets/MyMath.h"

namespace merrow {
namespace {

// Draw and WidestAround both add this gap, and must go on doing so for the reported area to cover
// the frame.
constexpr int kStandOff = 4;

// A frame picture of this size has 8-pixel corners at 0 and 11, and its edges in the pixel at 9.
constexpr int kCornerPictureSize = 20;
constexpr int kCorner = 8;
constexpr int kFarCorner = 11;
constexpr int kEdge = 9;

void DrawCornersAndEdges(Graphics& g, Image& image, float x, float y, float width, float height) {
  // At a width of 50 the right corners start at x + 42, and the edge pixel is stretched over the
  // 34 between. The inside of the frame is not drawn.
  const std::pair<float, int> columns[] = {{x, 0}, {x + width - kCorner, kFarCorner}};
  const std::pair<float, int> rows[] = {{y, 0}, {y + height - kCorner, kFarCorner}};
  for (const auto& [top, v] : rows) {
    for (const auto& [left, u] : columns) g.DrawImage(image, left, top, u, v, kCorner, kCorner);
    g.DrawScaledImage(image, x + kCorner, top, width - 2 * kCorner, kCorner, kEdge, v, 1, kCorner);
  }
  for (const auto& [left, u] : columns) {
    g.DrawScaledImage(image, left, y + kCorner, kCorner, height - 2 * kCorner, u, kEdge, kCorner, 1);
  }
}

struct Area {
  float left, top, right, bottom;
};

// What is left of `area` without `hole`: up to four bands, above, below, left and right of it.
void Subtract(const Area& area, const Area& hole, std::vector<Area>& left) {
  if (hole.left >= area.right || hole.right <= area.left || hole.top >= area.bottom || hole.bottom <= area.top) {
    left.push_back(area);
    return;
  }
  // The bands above and below take the full width, so those at the sides keep to the hole's height
  // and do not overlap them. A hole from 10 to 20 both ways in an area from 0 to 30 leaves bands
  // of 30 x 10 above and below, and 10 x 10 left and right.
  const float top = std::max(area.top, hole.top), bottom = std::min(area.bottom, hole.bottom);
  if (area.top < hole.top) left.push_back({area.left, area.top, area.right, hole.top});
  if (hole.bottom < area.bottom) left.push_back({area.left, hole.bottom, area.right, area.bottom});
  if (area.left < hole.left) left.push_back({area.left, top, hole.left, bottom});
  if (hole.right < area.right) left.push_back({hole.right, top, area.right, bottom});
}

// The parts of `area` that none of the holes cover, as rectangles that do not overlap.
std::vector<Area> Uncovered(const Area& area, std::span<const editor::Rect> holes) {
  std::vector<Area> parts{area};
  for (const editor::Rect& rect : holes) {
    const Area hole{static_cast<float>(rect.GetX()), static_cast<float>(rect.GetY()),
                    static_cast<float>(rect.GetX() + rect.GetWidth()), static_cast<float>(rect.GetY() + rect.GetHeight())};
    std::vector<Area> left;
    // Each hole is cut from what the earlier ones left, so overlapping holes do no harm. A hole
    // over a whole part leaves nothing of it.
    for (const Area& part : parts) Subtract(part, hole, left);
    parts = std::move(left);
  }
  return parts;
}

}  // namespace

void EffectSelect::Update(bool isTopForm) {
  // 16 of the 20 frames grow and fade; the rest hold the faded end.
  constexpr int kFadeFrames = MaxFrame * 80 / 100;
  if (isUseAnim_) plusSize_ = MyMath::GetPosConstant(kFadeFrames, counter_, 0.0f, static_cast<float>(maxSize_));
  alpha_ = MyMath::GetPosConstant(kFadeFrames, counter_, 0, kOpaque);
  // Under another form the counter goes round from 16 to 20 and stays in the faded stretch. On the
  // top form it starts again from 0.
  if (++counter_ > MaxFrame) counter_ = isTopForm ? 0 : kFadeFrames;
}

Rect EffectSelect::WidestAround(const Rect& area) const {
  // With the default size the frame reaches 6 + 4 = 10 pixels out, so an area of 100 x 40 answers
  // 120 x 60. Rounding up keeps a fractional reach covered.
  const int out = static_cast<int>(std::ceil(WidestOut())) + kStandOff;
  return Rect(area.X - out, area.Y - out, area.Width + 2 * out, area.Height + 2 * out);
}

void EffectSelect::Draw(Graphics& g, std::span<const editor::Rect> keptClear) const {
  if (!isVisible) return;
  const Ref<Image> image = Res::GetImage(ImgId{Pack::FORMEDITOR, imgId_});
  g.PushRenderQueue(1);
  // As alpha_ rises to kOpaque the first weight falls to 0. The key focus leaves alpha_ at 0 and
  // so keeps full strength.
  g.PushRenderMode(Graphics::OP_ADD, kOpaque - alpha_, alpha_);
  ScopeGuard restore([&] {
    g.PopRenderMode();
    g.PopRenderQueue();
  });

  const float out = plusSize_ + kStandOff;
  const float x = bounds.x - out, y = bounds.y - out, width = bounds.width + 2 * out, height = bounds.height + 2 * out;
  const auto drawFrame = [&] {
    if (image->GetWidth() == kCornerPictureSize && image->GetHeight() == kCornerPictureSize) {
      DrawCornersAndEdges(g, *image, x, y, width, height);
    } else {
      editor::Shape::DrawNineSlice(g, image, x, y, width, height);
    }
  };
  const Area whole{x, y, x + width, y + height};
  const std::vector<Area> parts = Uncovered(whole, keptClear);
  // Holes that miss the frame hand its area on unchanged, so exact float comparison works here and
  // the clipping can be skipped.
  if (parts.size() == 1 && parts.front().left == whole.left && parts.front().top == whole.top &&
      parts.front().right == whole.right && parts.front().bottom == whole.bottom) {
    drawFrame();
    return;
  }
  // The frame is drawn once in each part that it may show in, cut to that part.
  const bool wasClipping = g.IsClipEnable();
  // The parts do not overlap, so no pixel gets the added light twice. If the holes cover
  // everything, there are no parts and nothing is drawn.
  for (const Area& part : parts) {
    if (wasClipping) {
      g.ClipRect(part.left, part.top, part.right - part.left, part.bottom - part.top, /*push=*/true);
    } else {
      g.PushClipEnable(true);
      g.PushClip(part.left, part.top, part.right - part.left, part.bottom - part.top);
    }
    drawFrame();
    // Undone before the next part, so that its clip does not pile up on this one and the caller's
    // clip state returns.
    g.PopClip();
    if (!wasClipping) g.PopClipEnable();
  }
}

void EffectSelectKeyFocus::Update(bool) {
  constexpr int kPeriod = 30;
  counter_ = (counter_ + 1) % (kPeriod + 1);
  // Swings from 2 at counter 0 to -2 at 15 and back to 2 at 30. With the gap added, the frame
  // stands 6 to 2 pixels out.
  plusSize_ = static_cast<float>(kBreath * std::cos(counter_ * 2 * std::numbers::pi / kPeriod));
}

}  // namespace merrow
