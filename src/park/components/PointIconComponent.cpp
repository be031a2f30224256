/*
 * Runs a point icon from its pop to its removal. Update raises it and counts the steps, and
 * OnDynamicRender draws it at the scale that belongs to the step. The static Draw needs no
 * component, and DrawnArea repeats its layout at full size, so a change to one must be made in the
 * other.
 */
#include "park/components/PointIconComponent.h"

#include <algorithm>

#include "R/Icon.h"
#include "R/Num.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/ComponentSupport.h"
#include "park/components/SavedFields.h"
#include "park/components/ScopedTranslucency.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/util/Easing.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/ScopedDrawing.h"

namespace merrow {

namespace {

constexpr int kRise = 25;
// Longer than the rise, which takes FadeInDuration (20 steps): the icon is still settling in size
// when it has reached its height.
constexpr int kPopSteps = 25;
// From the icon's top left corner to the amount's bottom left.
constexpr Point kAmountOffset{20, 16};

template <class Paint>
void DrawScaled(Graphics& g, const Matrix& scale, Paint paint) {
  g.PushMatrix(scale);
  // The guard pops the matrix even if paint throws, so the scale cannot leak into later drawing.
  const ScopeGuard unscale([&] { g.PopMatrix(); });
  paint();
}

}  // namespace

void PointIconComponent::OnAdded() {
  // An icon loaded in mid-rise has a frame above 0 and keeps its saved base; taking the raised
  // height as the base would lift it a second time.
  if (frame_ == 0) initH_ = ToInt(H());
}

void PointIconComponent::Update() {
  // Counted from the fixed base and not from the present height, so the rise does not add up from
  // step to step.
  SetH(initH_ + Graph::Easing(0, kRise, FadeInDuration, frame_, 80));
  // Duration is 80, so the 81st update destroys the entity.
  if (++frame_ > Duration) GetEntity().Destroy();
}

int PointIconComponent::DrawnAlpha() const { return AlphaOverTheMap(Position(), SpriteComponent::kOpaque); }

// Over the whole map, as a guest's balloon is: it rises off a board at a ride's exit, where the guests who walk by in
// front and the faces over their heads were drawn over its amount.
void PointIconComponent::OnDynamicRender(Graphics& g) {
  const ScopedTopLayer overTheMap(g);
  g.SetDepth(GetEntity().GetDepth() + kOverlayDepth);
  const ScopedTranslucency fade(g, DrawnAlpha());
  Draw(g, ToInt(X()), ToInt(Y() - H()), pointType_, value_, Easing::BackOut(0.0f, 1.0f, kPopSteps, frame_));
}

RectangleF PointIconComponent::DrawnArea() const {
  const Rect bounds = Res::GetSeb(R::Icon::SEB_ICO_POINT_GET)->GetBRect();
  const int left = ToInt(X()) - bounds.Width / 2;
  const int top = ToInt(Y() - H()) - bounds.Height / 2;
  // The amount hangs on its bottom left corner, so its top is found by subtracting the height of
  // the digits. With top at 100 and digits 10 high it reaches from 106 to 116.
  const int amountLeft = left + kAmountOffset.X, amountBottom = top + kAmountOffset.Y;
  const int amountWidth = AppData::GetNumImageWidth(value_, R::Res::NUM, R::Num::SEB_NUM_10X10, 100, 0);
  const int amountHeight = R::Num::Num10x10()->GetBRect().Height;
  // The union of both boxes, given as left, top, right and bottom edges. For an icon 24 wide and
  // an amount 30 wide, the right edge is left + 50, since the amount starts 20 in.
  return {static_cast<float>(left), static_cast<float>(std::min(top, amountBottom - amountHeight)),
          static_cast<float>(std::max(left + bounds.Width, amountLeft + amountWidth)),
          static_cast<float>(std::max(top + bounds.Height, amountBottom))};
}

void PointIconComponent::Draw(Graphics& g, int x, int y, PointType pointType, int value, float scale) {
  const Rect bounds = Res::GetSeb(R::Icon::SEB_ICO_POINT_GET)->GetBRect();
  const int left = x - bounds.Width / 2;
  const int top = y - bounds.Height / 2;
  DrawScaled(g, Matrix::Scale(scale, scale, bounds.Width / 2, bounds.Height / 2), [&] {
    // The images are counted from Point1, which takes image 0.
    R::Icon::Res()->DrawSeb(g, left, top, R::Icon::SEB_ICO_POINT_GET, Ordinal(pointType) - Ordinal(PointType::Point1));
  });
  DrawScaled(g, Matrix::Scale(scale, scale), [&] {
    ResourceManagerExtension::DrawNum(*R::Num::Res(), g, value, left + kAmountOffset.X, top + kAmountOffset.Y,
                                      R::Num::SEB_NUM_10X10, R::Num::IMG_NUM_10X10_Y,
                                      Graphics::ANCHOR_LEFT | Graphics::ANCHOR_BOTTOM, 0, 100, 0, false);
  });
}

void PointIconComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, pointType_, value_, frame_, initH_);
}

void PointIconComponent::Deserialize(InputStream& stream) { ReadFields(stream, pointType_, value_, frame_, initH_); }

}  // namespace merrow
