/*
 * Draws a picture or a sheet frame at a position and turns matching touch events into a pushed
 * state and a click result. Draw registers the touch region under an id and value, and Update
 * later picks out the events that carry the same pair, so a sprite has to be drawn before it can
 * be clicked. The pushed state set in Update then selects the frame and the caption offset of the
 * next Draw. An image takes precedence over a sheet when both are present.
 */
#include "ui/widgets/MySprite.h"

#include "framework/app/TouchComponent.h"
#include "framework/app/TouchEvent.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "framework/text/Font.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {

MySprite::MySprite() = default;

// The qualified call makes plain that a subclass's override does not run here, since the subclass
// part does not exist yet.
MySprite::MySprite(Ref<Image> image) { MySprite::SetImage(std::move(image)); }

MySprite::MySprite(Ref<Seb> seb, Array<Ref<Image>> images, bool bButton)
    : seb_(std::move(seb)), images_(std::move(images)), bButton_(bButton) {
  width_ = GetOriginalWidth();
  height_ = GetOriginalHeight();
  UpdateUv();
}

void MySprite::SetImage(Ref<Image> image) {
  image_ = std::move(image);
  // A null image keeps the previous size and region.
  if (image_) SetUV(u_, v_, image_->GetWidth(), image_->GetHeight());
}

void MySprite::SetUV(int u, int v, int uW, int vH) {
  u_ = u;
  v_ = v;
  width_ = uW_ = uW;
  height_ = vH_ = vH;
}

void MySprite::UpdateUv() {
  if (!seb_) return;
  // Region and offset come from frame 0 whichever frame is shown, so the touch area does not
  // change while a button is pushed.
  const Sprite first = seb_->GetSprite(0, 0);
  uW_ = first.W();
  vH_ = first.H();
  offsetX_ = first.X();
  offsetY_ = first.Y();
}

void MySprite::SetSebFrame(int frame) {
  sebFrame_ = frame;
  UpdateUv();
}

void MySprite::SetSebFrameForButton(int buttonFrame, int buttonFramePushing) {
  buttonFrame_ = buttonFrame;
  buttonFramePushing_ = buttonFramePushing;
}

void MySprite::UpdatePosCenter() { SetPos(MyMath::GetAnchorPos(width_, height_)); }
int MySprite::GetOriginalWidth() const { return image_ ? image_->GetWidth() : seb_->GetBoundingRect()[2]; }
int MySprite::GetOriginalHeight() const { return image_ ? image_->GetHeight() : seb_->GetBoundingRect()[3]; }

void MySprite::SetText(String text, int fontColor, Pos plus, int textLimitWidth, Pos plusPushing) {
  strText_ = std::move(text);
  fontColor_ = fontColor;
  textLimitWidth_ = textLimitWidth;
  plusTextPos_ = plus;
  // Each axis falls back on its own: plus {3, 4} with plusPushing {-1, 6} gives {3, 6}.
  plusTextPosPushing_ = {plusPushing.x == -1 ? plus.x : plusPushing.x, plusPushing.y == -1 ? plus.y : plusPushing.y};
}

void MySprite::SetTextBold(bool bold, int color) {
  bTextBold_ = bold;
  textBoldColor_ = color;
}

void MySprite::SetTouch(Key::STATE id, int value) {
  touchId_ = id;
  touchValue_ = value;
}

bool MySprite::Update(const List<TouchEvent*>& touchEvents) {
  // The sheet's animation advances even for a sprite without touch, so this stands before the
  // early return.
  if (seb_) seb_->Frame();
  if (touchId_ == Key::STATE::MAX) return false;
  bool clicked = false;
  for (const TouchEvent* e : touchEvents) {
    if (!e->component || e->component->id != Ordinal(touchId_) || e->component->value != touchValue_) continue;
    if (bButton_ && e->type == TouchEvent::TYPE_DOWN) bPushing_ = true;
    if (bButton_ && e->type == TouchEvent::TYPE_LOST) bPushing_ = false;
    // The loop runs on after a click, so that bPushing_ ends up as the last event left it.
    clicked |= e->type == TouchEvent::TYPE_CLICK;
  }
  return clicked;
}

void MySprite::Draw(Graphics& g) {
  if (!bVisible_) return;
  // An invisible sprite has already returned, so it registers no region and cannot be touched.
  if (touchId_ != Key::STATE::MAX)
    View::AddTouch(g, touchId_, {pos_.x + offsetX_, pos_.y + offsetY_, uW_, vH_}, touchValue_);
  g.PushRenderMode(Graphics::OP_ADD, alpha_, kOpaque - alpha_);
  ScopeGuard restore([&] { g.PopRenderMode(); });

  if (image_) {
    g.DrawScaledImage(image_, pos_.x, pos_.y, width_, height_, u_, v_, uW_, vH_);
  } else if (seb_) {
    const int frame = !bButton_ ? sebFrame_ : bPushing_ ? buttonFramePushing_ : buttonFrame_;
    if (frame != -1) seb_->SetCurFrame(frame);
    seb_->Draw(g, pos_.x, pos_.y, images_);
  }
  if (!strText_.IsNull()) DrawCaption(g);
}

void MySprite::DrawCaption(Graphics& g) const {
  const int boxWidth = textLimitWidth_ == -1 ? width_ : textLimitWidth_;
  const Pos plus = bPushing_ ? plusTextPosPushing_ : plusTextPos_;
  // Centres the text box on the region: with uW_ 100 and a box of 80 the text starts 10 further
  // right.
  const int x = pos_.x + plus.x + (uW_ - boxWidth) / 2;
  const int y = pos_.y + plus.y + (vH_ - g.font_->GetHeight()) / 2;
  const int anchor = bTextCenter_ ? Graphics::ANCHOR_CENTER : Graphics::ANCHOR_LEFT;
  g.SetColor(fontColor_);
  bTextBold_ ? g.DrawTextBold(strText_, x, y, boxWidth, textBoldColor_, anchor)
             : g.DrawText(strText_, x, y, boxWidth, anchor);
}

void MySprite::SaveOrLoad(merrow::SaveOrLoad& stream) {
  // The fold runs from left to right, so the order of the arguments is the order of the stream,
  // for saving and loading alike.
  const auto set = [&](auto&... fields) { (stream.Set(fields), ...); };
  set(offsetX_, offsetY_, u_, v_, uW_, vH_, textLimitWidth_);
  pos_.SaveOrLoad(stream);
  plusTextPosPushing_.SaveOrLoad(stream);
  set(touchId_, touchValue_, strText_, fontColor_, bButton_, sebFrame_, bPushing_, buttonFrame_, buttonFramePushing_);
  set(bTextBold_, bTextCenter_, textBoldColor_, alpha_, bVisible_, width_, height_);
}

}  // namespace merrow
