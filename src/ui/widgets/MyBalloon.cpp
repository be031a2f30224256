/*
 * Sizes, places and draws a text balloon around a target point, in one pass through Render. The
 * text takes one of two routes: drawn directly with the current font, or, once Init has been
 * called, through a wrapping layout. SetText translates the text and restarts the typing counter,
 * which Update advances and ShownText turns into a prefix of the text. Render pushes the fitted
 * font before it measures, since Measure reads the line height from the current font, and sets the
 * clip before it paints.
 */
#include "ui/widgets/MyBalloon.h"

#include "R/FormEditor.h"
#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "framework/text/Language.h"
#include "park/state/Res.h"
#include "ui/widgets/EditorShape.h"

namespace merrow {
namespace {

constexpr int kBalloonSheet = 3;  // Of the framework's pack.
// The two corner frames are only measured here; the visible box is a separate nine-slice image.
constexpr int kLeftCornerFrame = 0;
constexpr int kRightCornerFrame = 2;
constexpr int kTailCell = 8;
constexpr int kTailGap = 4;
constexpr int kTextInset = 4;
constexpr int kClipRoom = 200;
constexpr int kNarrowWidth = 200;
constexpr int kNarrowLeastX = 15;
constexpr int kLeastFontSize = 5;

// The order is that of the cells in the image: PointsDown is 3, so its cell starts at x = 3 * 8 =
// 24.
enum TailCell { PointsLeft, PointsRight, PointsUp, PointsDown };

int FrameWidth(const Ref<Seb>& seb, int frame) { return seb ? seb->GetBoundingRect(frame)[2] : 0; }
int FrameHeight(const Ref<Seb>& seb, int frame) { return seb ? seb->GetBoundingRect(frame)[3] : 0; }

void DrawTail(Graphics& g, float x, float y, int anchor, const Margins& margins) {
  const bool left = anchor & Graphics::ANCHOR_LEFT, top = anchor & Graphics::ANCHOR_TOP;
  const bool sideways = anchor & Graphics::ANCHOR_MIDDLE;
  const TailCell cell = sideways ? (left ? PointsLeft : PointsRight) : (top ? PointsUp : PointsDown);
  int dx = !sideways ? -4 : left ? 1 : -6;
  int dy = sideways ? -4 : top ? 0 : -7;
  // The tail follows the edge that the margins push outwards. When centred it moves by half their
  // difference: left 4 and right 10 shift it 3 to the right, to the middle of the widened box.
  dx += left ? -margins.left : anchor & Graphics::ANCHOR_RIGHT ? margins.right : (margins.right - margins.left) / 2;
  dy += anchor & Graphics::ANCHOR_BOTTOM ? margins.bottom : top ? -margins.top : (margins.bottom - margins.top) / 2;
  g.DrawImage(Res::GetImage(R::FormEditor::IMG_NINE_SLICE), x + dx, y + dy, kTailCell * cell, 0, kTailCell, kTailCell);
}

}  // namespace

struct MyBalloon::Box {
  float left = 0, top = 0;
  int width = 0, height = 0;
  int leftCorner = 0, rightCorner = 0;
  int lineHeight = 0;
  float overhang = 0;  // How far the text reaches into each corner.
};

MyBalloon::MyBalloon(const String& text, int color) : TextColor(color) {
  // Without the pack Seb stays null, and Render then draws the text with neither box nor tail.
  if (const Ref<ResourceManager> pack = IApplication::GetResource()) Seb = pack->seb[kBalloonSheet];
  SetText(text);
}

void MyBalloon::SetText(const String& text) {
  // The untranslated text is compared, so passing the same text again neither translates it anew
  // nor restarts the typing.
  if (text == source_) return;
  source_ = text;
  text_ = Language::LT(text);
  // Counts the breaks, not the lines: a text with one br tag and one line feed gives 2.
  addLineNum_ = text_.Replace(u"<br>", u"\n").Split(u'\n').Length() - 1;
  if (layout_) layout_->SetText(text_);
  ResetFrameCounter();
}

void MyBalloon::Init(int width, int height, int size, int lineSpace) {
  isShadow_ = false;
  layout_ = New<MyTextLayout>();
  layout_->SetFontSize(FontSize = size);
  layout_->SetLineSpace(LineSpace = lineSpace);
  layout_->SetSize(width - FrameWidth(Seb, kLeftCornerFrame) - FrameWidth(Seb, kRightCornerFrame),
                   std::max(height - 2 * kTextInset, 9));
  layout_->SetAnchor(Graphics::kTopLeft);
  layout_->SetText(text_);
  layout_->Flush();
}

void MyBalloon::SetShadow(bool show, int color) {
  isShadow_ = show;
  shadowColor_ = color;
}

void MyBalloon::SetSpace(const Margins& space, DrawSpace draw) {
  space_ = space;
  drawSpace_ = std::move(draw);
}

void MyBalloon::SetSpace(SideSprite left, SideSprite right, int top, int bottom, DrawSpace draw) {
  const auto room = [](const SideSprite& side) { return side.seb ? FrameWidth(side.seb, side.frame) + 1 : 0; };
  // The rooms are worked out before the sprites are moved into the members; after the moves, left
  // and right could no longer be measured.
  SetSpace({room(left), top, room(right), bottom}, std::move(draw));
  leftSprite_ = std::move(left);
  rightSprite_ = std::move(right);
}

void MyBalloon::Update() {
  if (IsDispOneByOne && !IsFinishedOneByOne()) ++frameCounter_;
}

int MyBalloon::VisibleLength() const { return TextLayout::RemoveTag(text_).Length(); }

// While typing, tags take no time and are never cut.
String MyBalloon::ShownText() const {
  if (!IsDispOneByOne) return text_;
  // One character takes two updates: a counter of 7 shows 3 characters. A whole tag is skipped
  // without using any of them, while a '<' that is never closed counts as a character.
  int left = frameCounter_ / 2, end = 0;
  for (; end < text_.Length() && left > 0; ++end) {
    const int close = text_[end] == u'<' ? text_.IndexOf(u'>', end) : -1;
    close >= 0 ? end = close : --left;
  }
  return text_.Substring(0, end);
}

void MyBalloon::Draw(Graphics& g, float x, float y, int anchor, const Margins& margins) {
  Render(g, x, y, anchor, margins, /*narrow=*/false);
}

void MyBalloon::Draw2(Graphics& g, float x, float y, int anchor, const Margins& margins) {
  Render(g, x, y, anchor, margins, /*narrow=*/true);
}

// Measures the whole text even during typing, so the box keeps its size while the characters
// appear. A layout answers for itself and ignores fontSize.
int MyBalloon::TextWidth(Graphics& g, int fontSize) const {
  if (layout_) return layout_->GetTextWidth();
  g.PushFont(fontSize);
  ScopeGuard popFont([&] { g.PopFont(); });
  return text_.Contains(u'<') ? g.font_->StringWidth2(text_) : g.font_->StringWidth(text_);
}

int MyBalloon::FittingFontSize(Graphics& g) const {
  // WidthMax is scaled first: 100 at Scale 2 allows a width of 200. The search stops at
  // kLeastFontSize even if the text is still too wide.
  int size = FontSize;
  while (WidthMax > 0 && size > kLeastFontSize && TextWidth(g, size) > Scale * WidthMax) --size;
  return size;
}

MyBalloon::Box MyBalloon::Measure(Graphics& g, int fontSize, bool narrow) const {
  Box box;
  box.leftCorner = FrameWidth(Seb, kLeftCornerFrame);
  box.rightCorner = FrameWidth(Seb, kRightCornerFrame);
  box.lineHeight = g.font_->GetHeight();
  const int textWidth = narrow ? std::min(TextWidth(g, fontSize), kNarrowWidth) : TextWidth(g, fontSize);
  // The middle is kept even and a little narrower than the text, which reaches into both corners
  // equally. A text 50 wide gives 47 / 2 * 2 = 46 and an overhang of 2; one 51 wide gives 48 and
  // 1.5.
  const int middleWidth = textWidth >= 2 ? (textWidth - 3) / 2 * 2 : 0;
  box.overhang = (textWidth - middleWidth) / 2.0f;
  box.width = box.leftCorner + box.rightCorner + middleWidth + space_.left + space_.right;
  box.height = layout_ ? layout_->GetRenderingHeight() + 2 * kTextInset
                       : FrameHeight(Seb, kLeftCornerFrame) + space_.top + space_.bottom + box.lineHeight +
                             addLineNum_ * (box.lineHeight + LineSpace) - 1;
  return box;
}

void MyBalloon::Place(Box& box, float x, float y, int anchor) const {
  const bool sideways = anchor & Graphics::ANCHOR_MIDDLE;
  if (anchor & Graphics::ANCHOR_CENTER) {
    box.left = x - box.width / 2;
  } else if (anchor & Graphics::ANCHOR_LEFT) {
    box.left = sideways ? x + box.leftCorner - 1 : x - space_.left - box.leftCorner;
  } else {
    box.left = x - box.width + (sideways ? 3 - box.rightCorner : space_.right + box.rightCorner + 2);
  }
  // The gap leaves room for the tail: a box 30 high above y = 100 has its top at 66 and its bottom
  // at 96.
  box.top = sideways ? y - box.height / 2 : anchor & Graphics::ANCHOR_TOP ? y + kTailGap : y - box.height - kTailGap;
}

void MyBalloon::ClipTo(Graphics& g, const Box& box) const {
  // Only this first clip is pushed, so the single PopClip in Render ends it and the narrower one.
  // The clip and the masks are scaled, but the box is already in drawing coordinates.
  g.ClipRect(box.left - kClipRoom, box.top - kClipRoom, box.width + 2 * kClipRoom, box.height + 2 * kClipRoom,
             /*push=*/true);
  if (clip_) g.ClipRect(clip_->x * Scale, clip_->y * Scale, clip_->width * Scale, clip_->height * Scale);
  if (masks_.IsEmpty()) return;
  g.SetFigureClipBegin(/*clear=*/false);
  g.SetFigureClipMode(false);
  for (const editor::Rect& mask : masks_)
    g.FillRect(mask.x * Scale, mask.y * Scale, mask.width * Scale, mask.height * Scale);
  g.SetFigureClipEnd();
}

void MyBalloon::Render(Graphics& g, float x, float y, int anchor, const Margins& margins, bool narrow) {
  ++Frame;
  const int fontSize = FittingFontSize(g);
  g.PushFont(fontSize);
  ScopeGuard popFont([&] { g.PopFont(); });
  Box box = Measure(g, fontSize, narrow);
  Place(box, x, y, anchor);
  ClipTo(g, box);
  ScopeGuard popClip([&] {
    if (!masks_.IsEmpty()) g.ClearFigureClip();
    g.PopClip();
  });

  // Puts the text one inset inside the drawn box: left 100, corner 6 and overhang 2 give 100 + 6 -
  // 2 - 4 = 100, so the text starts at 104 plus the left space.
  float boxLeft = box.left + box.leftCorner - box.overhang - kTextInset;
  if (narrow) boxLeft = std::max<float>(boxLeft, kNarrowLeastX);
  const int outerWidth = box.width + margins.left + margins.right;
  if (Seb) {
    editor::Shape::DrawNineSlice(g, Res::GetImage(R::FormEditor::IMG_NINE_SLICE_00), boxLeft - margins.left,
                                 box.top - margins.top, outerWidth, box.height + margins.top + margins.bottom);
    if (isTail_) DrawTail(g, x, y, anchor, margins);
  }

  const float textX = narrow ? boxLeft - margins.left + outerWidth / 2 : boxLeft + kTextInset + space_.left;
  const float textY = box.top + space_.top + kTextInset;
  DrawText(g, textX, textY, narrow ? Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP : Graphics::kTopLeft);
  DrawSides(g, box, textX, textY);
}

void MyBalloon::DrawText(Graphics& g, float x, float y, int anchor) {
  // The layout draws its full text, so neither typing nor the shadow applies on this route.
  if (layout_) {
    layout_->SetColor(TextColor);
    return layout_->Draw(g, x, y);
  }
  ScopedValue spacing(Graphics::lineSpacing_, LineSpace);
  const auto draw = [&](const String& text, float top, int color) {
    text.Contains(u'<') ? g.DrawString2(text, x, top, anchor, color) : g.DrawString(text, x, top, anchor, color);
  };
  const String text = ShownText();
  if (isShadow_) {
    ScopeGuard restore([was = TextLayout::IsPictographVisible()] { TextLayout::SetPictographVisible(was); });
    // Pictographs are left out of the shadow passes and colour tags are removed, or they would
    // show in their own colours under the text. The guard restores the setting before the text
    // itself is drawn.
    TextLayout::SetPictographVisible(false);
    for (float drop : {0.5f, 0.25f}) draw(TextLayout::RemoveColorTag(text), y + drop, shadowColor_);
  }
  draw(text, y, TextColor);
}

void MyBalloon::DrawSides(Graphics& g, const Box& box, float textX, float textY) {
  const RectF left(textX - space_.left, textY, space_.left, box.lineHeight);
  const RectF right(box.left + box.width - box.rightCorner - space_.right, textY, space_.right, box.lineHeight);
  // Each side has one unit more than its sprite. On the left it falls after the sprite, and the +
  // 1 on the right puts it before, so both gaps lie next to the text.
  for (const auto& [side, x] : {std::pair(&leftSprite_, left.X), std::pair(&rightSprite_, right.X + 1)}) {
    if (side->seb)
      side->seb->DrawAnchor(g, x, textY + box.lineHeight / 2, side->frame,
                            Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
  }
  // Called through a copy, so the callback may itself replace drawSpace_ by calling SetSpace.
  if (const DrawSpace draw = drawSpace_) draw(g, textX, textY, left, right, Frame);
}

void MyBalloon::DrawRepeat(Graphics& g, float x, float y, int width, int height, velmo::Seb& seb, int frame) {
  seb.DrawRepeatLayer(g, x, y, width, height, frame, 0);
}

}  // namespace merrow
