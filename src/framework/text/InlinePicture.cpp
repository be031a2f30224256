/*
 * Measures and draws small pictures that stand within a line of text. Find merges a tag's parts
 * with the picture's registration once, and the measuring and drawing work from the merged values.
 * No count of draws is kept here: FrameAt turns the caller's count into a frame, which
 * VerticalSpan and Draw then take. Lengths are held for the base font size and grown to that of
 * the text.
 */
#include "framework/text/InlinePicture.h"

#include <algorithm>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Pictograph.h"
#include "framework/text/Language.h"
#include "framework/text/Markup.h"
#include "framework/text/ScopedMatrix.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextMetrics.h"

namespace velmo {
namespace {

enum Parameter { kKey, kFrame, kWait, kOffsetX, kOffsetY };

float GrowthFor(int fontSize) { return static_cast<float>(fontSize) / kBaseFontSize; }

// The scale is a percentage and the division cuts off: 15 at 50 gives 7.
int Scaled(int length, const Pictograph& picture) { return length * ToInt(picture.Scale) / 100; }

// Blends as the sprite asks. A plain one may take the text's colour instead.
void ApplyBlending(Graphics& g, const Sprite& sprite, bool takesTextColor) {
  int alpha = Graphics::GetColorElements(sprite.Color()).A;
  // Under a replacing mode, the source ratio fades the sprite too: an alpha of 128 at a ratio of
  // 128 gives 64.
  if (g.GetRenderModeOperator() == Graphics::OP_REPL) alpha = std::min(alpha * g.GetRenderModeSrcRatio() / 255, 255);
  switch (sprite.Blend()) {
    case Sprite::kBlendSubtract:
      g.SetRenderMode(Graphics::OP_SUB, alpha, 255);
      break;
    case Sprite::kBlendAdd:
      g.SetRenderMode(Graphics::OP_ADD, alpha, 255);
      break;
    case Sprite::kBlendAlpha:
      g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
      break;
    default:
      if (takesTextColor) g.SetBlendMode(Graphics::BLEND_LIGHT, g.GetColor());
  }
}

}  // namespace

std::optional<InlinePicture> InlinePicture::Find(const Array<String>& parameters) {
  Ref<Pictograph> picture = TextLayout::GetPictograph(parameters[kKey]);
  if (!picture) return std::nullopt;
  return InlinePicture(std::move(picture), parameters);
}

InlinePicture::InlinePicture(Ref<Pictograph> picture, const Array<String>& parameters) : picture_(std::move(picture)) {
  const auto part = [&](int index) { return index < parameters.Length() ? parameters[index] : String(u""); };
  const auto number = [&](int index, int registered) {
    return markup::TryParseDecimal(part(index)).value_or(registered);
  };
  // kAnimated is -1, so a registered Frame of -1 animates as well.
  frame_ = part(kFrame) == u"∞" ? kAnimated : number(kFrame, picture_->Frame);
  // FrameAt divides by the wait, so it must not be 0.
  wait_ = std::max(number(kWait, picture_->Wait), 1);
  offsetX_ = number(kOffsetX, ToInt(picture_->X));
  offsetY_ = number(kOffsetY, ToInt(picture_->Y));
}

int InlinePicture::Advance(int fontSize) const {
  const Seb& seb = *picture_->Seb;
  // An animated picture is measured without a frame, so its width stays the same while it plays.
  const RectF bounds = frame_ == kAnimated ? seb.GetBRect() : seb.GetBRect(FrameAt(0));
  float right = bounds.Right();
  float bottom = bounds.Bottom();
  picture_->Transform.MapPoints(right, bottom);
  // With margin 2, offset 3, 25 covered pixels and a scale of 50, this is 15, which a font of
  // twice the base size makes 30.
  const int width = Scaled(ToInt(picture_->Margin) + offsetX_ + CoveredPixels(right), *picture_);
  return ToWholeInt(GrowthFor(fontSize) * static_cast<float>(width));
}

int InlinePicture::SpriteWidth() const {
  int width = 0;
  for (const Sprite& sprite : picture_->Seb->GetSprites(FrameAt(0))) {
    // Sprites come in drawing order, so the last one that Draw does not skip is on top. Without
    // one the width is 0.
    if (sprite.Kind() >= 0) width = sprite.W();
  }
  return width;
}

int InlinePicture::FrameAt(int drawCount) const {
  const int frames = picture_->Seb->GetMaxFrame();
  // With a wait of 3 and 4 frames, draws 0 to 2 show frame 0, and draw 12 starts over. A fixed
  // frame beyond the end becomes the last one.
  return frame_ == kAnimated ? Remainder(drawCount / wait_, frames) : std::min(frame_, frames - 1);
}

// Latin letters sit lower in their line than square characters do.
float InlinePicture::Drop() const {
  return static_cast<float>(offsetY_ + (Language::IsJapaneseStyleCalendar() ? 0 : 1));
}

InlinePicture::Span InlinePicture::VerticalSpan(int frame, int fontSize) const {
  const RectF bounds = picture_->Seb->GetBRect(frame);
  const float growth = GrowthFor(fontSize);
  const float top = growth * (Drop() + bounds.Y);
  return {top, top + growth * bounds.Height};
}

void InlinePicture::Draw(Graphics& g, int frame, float x, float y, int fontSize) const {
  const float growth = GrowthFor(fontSize);
  const auto grown = [&](int length) { return growth * static_cast<float>(length); };
  const auto size = [&](int length) { return static_cast<float>(Scaled(ToWholeInt(grown(length)), *picture_)); };
  const Matrix& transform = picture_->Transform;
  x += grown(offsetX_);
  y += growth * Drop();

  for (const Sprite& sprite : picture_->Seb->GetSprites(frame)) {
    if (sprite.Kind() < 0) continue;
    g.PushRenderMode();
    g.PushBlendMode();
    // Pops after each sprite, since ApplyBlending must find the text's own modes and not those set
    // for the sprite before.
    const ScopeGuard restore([&] {
      g.PopBlendMode();
      g.PopRenderMode();
    });
    ApplyBlending(g, sprite, picture_->EnableColor);
    const ScopedMatrix transformed(g, transform.IsIdentity() ? std::nullopt : std::optional(transform));
    g.DrawScaledImage(picture_->Seb->GetImage(sprite.TexId()), x + grown(sprite.X()), y + grown(sprite.Y()),
                      size(sprite.W()), size(sprite.H()), sprite.U(), sprite.V(), sprite.W(), sprite.H());
  }
}

}  // namespace velmo
