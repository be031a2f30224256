/*
 * Shows a small label that rises while it fades in, holds, fades out and then destroys its own
 * entity. A single frame counter, advanced in Update, decides the height, the state and the
 * opacity. The drawing functions are static and take all they need as arguments, so a label can
 * also be drawn without a component.
 */
#include "park/components/MiniToastComponent.h"

#include "R/Game.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/TextLayout.h"
#include "park/components/SavedFields.h"
#include "park/components/ScopedTranslucency.h"
#include "park/components/SpriteComponent.h"
#include "park/state/Res.h"
#include "park/util/Define.h"
#include "park/util/Format.h"

namespace merrow {

namespace {

constexpr int kRise = 45;
constexpr int kEdging = 80;

}  // namespace

// Update sets the height from this base instead of adding to the current one, so the base must be
// taken before the first Update.
void MiniToastComponent::OnAdded() { initH_ = ToInt(H()); }

void MiniToastComponent::Update() {
  SetH(initH_ + Graph::Easing(0, kRise, FadeInDuration, frame_, kEdging));
  // With a Duration of 80, the 81st Update destroys the entity; frame 80 is still the last step of
  // the fade.
  if (++frame_ > Duration) GetEntity().Destroy();
}

// Frames 0 to 19 fade in, 20 to 59 are idle, and from 60 on the label fades out.
MiniToastComponent::State MiniToastComponent::GetState() const {
  return frame_ < FadeInDuration                  ? State::FadingIn
         : frame_ < FadeInDuration + IdleDuration ? State::Idle
                                                  : State::FadingOut;
}

int MiniToastComponent::GetAlpha() const {
  constexpr int kOpaque = SpriteComponent::kOpaque;
  if (GetState() == State::FadingIn) return Graph::Easing(0, kOpaque, FadeInDuration, frame_, kEdging);
  if (GetState() == State::Idle) return kOpaque;
  // The fade counts from its own start: frame 70 is step 10 of 20.
  return Graph::Easing(kOpaque, 0, FadeOutDuration, frame_ - FadeInDuration - IdleDuration, kEdging);
}

void MiniToastComponent::OnDynamicRender(Graphics& g) {
  g.SetDepth(GetEntity().GetDepth() + kOverlayDepth);
  Draw(g, Position(), type_, value_, GetAlpha(), format_, false);
}

String MiniToastComponent::Label(MiniToastType type, int value, MiniToastValueFormat format) {
  const String number = format == MiniToastValueFormat::Percentage ? Concat(value / 100.0f) : Concat(value);
  // The order of MiniToastType must match that of the texts, as the type is the index.
  return LT(Define::MINI_TOAST_TEXTS[Ordinal(type)], number);
}

void MiniToastComponent::Draw(Graphics& g, const PointF& position, MiniToastType type, int value, int alpha,
                              MiniToastValueFormat format, bool inSubForm) {
  Draw(g, position, Label(type, value, format), alpha, inSubForm);
}

void MiniToastComponent::Draw(Graphics& g, const PointF& position, const String& text, int alpha, bool inSubForm) {
  constexpr int kPaddingX = 4, kPaddingY = 7;
  constexpr int kThaiSubFormFont = 8, kThaiFont = 13, kEuropeanFont = 16;
  // H is height above the ground and screen Y grows downwards, so height is subtracted.
  const float y = position.Y - position.H;
  {
    // The fade ends with this block and covers only the plate; the text carries the alpha in its
    // colour.
    const ScopedTranslucency fade(g, alpha);
    R::Game::Res()->DrawSebAnchor(g, position.X, y, R::Game::SEB_TOAST_00, Graphics::kCentered);
  }
  const Rect bounds = Res::GetSeb(R::Game::SEB_TOAST_00)->GetBRect();
  const int width = bounds.Width - kPaddingX;
  const int height = bounds.Height - kPaddingY;
  const RectF box(position.X - width / 2, y - height / 2 - 1, width, height);
  const int white = Graphics::GetColorOfRGB(255, 255, 255, alpha);

  g.PushFont();
  const ScopeGuard restoreFont([&] { g.PopFont(); });
  // Swaps the pushed font for another, so exactly one is on the stack whenever restoreFont pops
  // it.
  const auto setFontSize = [&](int size) {
    g.PopFont();
    g.PushFont(size);
  };
  // Thai, German and French outside a sub form get a font size of their own and are drawn around
  // the box's centre. All other text is laid out inside the box.
  if (inSubForm || !(TH() || DE() || FR())) {
    if (TH()) setFontSize(kThaiSubFormFont);
    TextLayout::Draw(g, text, box.X, box.Y, box.Width, box.Height, white, 1, Graphics::kCentered, false);
  } else {
    setFontSize(TH() ? kThaiFont : kEuropeanFont);
    g.DrawString(text, box.Center().X, box.Center().Y, Graphics::kCentered, white);
  }
}

// Matches the plate that Draw centres on the point. The last two values are the right and bottom
// edges, not a width and a height.
RectangleF MiniToastComponent::Area(const PointF& position) {
  const Rect bounds = Res::GetSeb(R::Game::SEB_TOAST_00)->GetBRect();
  const float left = position.X - static_cast<float>(bounds.Width) / 2;
  const float top = position.Y - position.H - static_cast<float>(bounds.Height) / 2;
  return {left, top, left + static_cast<float>(bounds.Width), top + static_cast<float>(bounds.Height)};
}

void MiniToastComponent::Serialize(OutputStream& stream) const { WriteFields(stream, type_, value_, format_); }

void MiniToastComponent::Deserialize(InputStream& stream) { ReadFields(stream, type_, value_, format_); }

}  // namespace merrow
