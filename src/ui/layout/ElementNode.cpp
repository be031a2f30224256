/*
 * Turns the declared properties of an element into what one frame shows, then registers its touch
 * and goes down into its children. Draw finds the key frame at the timeline, tests visibility,
 * fills a Look from the bindings, lays the key over it, applies an alpha handed down and places
 * the result; DrawTree then paints, adds touch and draws the children with a new DrawContext. Each
 * step reads what the one before left in the Look, so their order matters. Timeline, counters and
 * key focus come from the form, so Attach must run first. Draw also leaves `bounds` behind, which
 * siblings read when they fit their touch margins.
 */
#include "ui/layout/ElementNode.h"

#include "framework/app/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Language.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

constexpr int kFullTurn = 360;
constexpr int kFocusBlue = Rgb(127, 127, 255);

// How far into `room` something sits that the anchor bits put at the start, the middle or the end.
int AlignedOffset(int room, bool middle, bool end) { return middle ? room / 2 : end ? room : 0; }

// The float division keeps percentages below 100 from becoming 0: 80 at 50 percent gives 40.
int Scaled(int size, int percent) { return ToInt(percent / 100.0f * size); }

// The values of a key, where it has them, over those of the element.
Look WithKey(Look look, const KeyFrame& key) {
  // A position is cut to whole pixels here even where the key has none of its own.
  look.x = key.x_.value_or(ToInt(look.x));
  look.y = key.y_.value_or(ToInt(look.y));
  look.width = key.width_.value_or(look.width);
  look.height = key.height_.value_or(look.height);
  look.scale = key.scale_.value_or(look.scale);
  look.alpha = key.alpha_.value_or(look.alpha);
  // Rotation marks its absence with kNoRotation, so a key may well turn the element to 0 degrees.
  if (key.rotateRate_ != KeyFrame::kNoRotation) look.rotation = key.rotateRate_;
  look.frame = std::max(0, key.sebFrame_.value_or(look.frame));
  look.image = key.imageId_.value_or(look.image);
  look.source.x = key.imageU_.value_or(look.source.x);
  look.source.y = key.imageV_.value_or(look.source.y);
  look.flip = key.flipMode_.value_or(look.flip);
  look.color = key.color_.value_or(look.color);
  // Kept for IsTouchable, which asks the key whether it switches touch on or off.
  look.key = &key;
  return look;
}

}  // namespace

namespace layout {

Element Group() { return Element(New<ElementNode>()); }
Element Clip() { return Group().Clips(); }

}  // namespace layout

void ElementNode::Attach(LayoutForm& form, int spareUid) {
  form_ = &form;
  // An id from the declaration wins. The spare one lets the key focus tell apart elements that
  // were given none.
  if (uid == -1) uid = spareUid;
}

void ElementNode::HighlightIfFocused(Graphics& g, const editor::Rect& rect) const {
  const KeyFocus& focus = *Form().keyFocus_;
  if (focus.isVisible_ && !focus.isEnterOnly_ && focus.GetFocusUId() == uid)
    g.FillRect(rect.x, rect.y, rect.width, rect.height, kFocusBlue);
}

int ElementNode::WholeNineSliceRightOutline(const Image& picture, int width) {
  // One pixel, halfway down the last column, stands for the whole column. With a width of 100 and
  // a clear column the answer is 98, one inside the last column, 99.
  const bool clearLastColumn = AlphaOf(picture.GetARGBPixel(picture.GetWidth() - 1, picture.GetHeight() / 2)) == 0;
  return clearLastColumn ? width - 2 : -1;
}

bool ElementNode::WasUpdated() const { return Form().isUpdated_; }
void ElementNode::HoldInputBack() { Form().isTouchEnableEx_ = false; }

void ElementNode::MarkTyping() { Form().isTyping_ = true; }

DrawResult ElementNode::Draw(const DrawContext& parent) {
  const KeyFrame* key = FindKeyFrame(keys, Form().currentTimeLineFrameId_);
  if (!IsShown(key, parent.row)) {
    // Siblings take an element without bounds for hidden, so old bounds would go on cutting their
    // margins. Done lets the parent carry on with its other children.
    bounds.reset();
    OnHidden(parent.row);
    return DrawResult::Done;
  }
  Look look = OwnLook(parent.row);
  if (key) ApplyKey(look, *key);
  // Comes after the key, so an alpha handed down also replaces a keyed one.
  look.alpha = parent.alpha.value_or(look.alpha);
  Place(look, parent);
  // Set before the pop-in, so it holds the full size even while the element is drawn smaller.
  bounds = editor::Rect{ToInt(look.x), ToInt(look.y), look.width, look.height};
  if (keepsFocusFrameOff) {
    Form().keyFocus_->KeepClear({bounds->x + parent.g.GetOriginX(), bounds->y + parent.g.GetOriginY(),
                                 bounds->width, bounds->height});
  }
  if (!drawObserver_) return DrawTree(parent, look);

  static int depth = 0;
  DrawResult result;
  {
    // The count is back to its old value before the observer is called, so an element with no
    // holder reports 0 and its children 1.
    const ScopedValue inside(depth, depth + 1);
    result = DrawTree(parent, look);
  }
  drawObserver_(*this, Form(), depth);
  return result;
}

bool ElementNode::IsShown(const KeyFrame* key, int row) const {
  const int counter = Form().loopCounterEx_;
  const int timeLineFrame = Form().currentTimeLineFrameId_;
  // With a period of 40, counters 0 to 19 show the element and 20 to 39 hide it. A negative
  // counter leaves a negative remainder, so blinking does not hide it then.
  if ((afterStart && counter < 0) || (blinkPeriod > 0 && counter % blinkPeriod >= blinkPeriod / 2)) return false;
  if ((!onFrames.IsEmpty() && !onFrames.Contains(timeLineFrame)) || notOnFrames.Contains(timeLineFrame)) return false;
  // A key decides alone by isVisible_ and the conditions are not asked, unless it has
  // isEnableVariable_; then they decide and isVisible_ is ignored. Without a key, onlyInKeys hides
  // the element.
  if (key ? !key->isEnableVariable_ : onlyInKeys) return key && key->isVisible_;
  return !conditions.Any([row](const Bound<bool>& condition) { return !condition.At(row); });
}

Look ElementNode::OwnLook(int row) const {
  Look look;
  look.row = row;
  look.x = dx.At(row);
  look.y = dy.At(row);
  look.scale = scale.At(row);
  look.alpha = alpha.At(row);
  look.rotation = rotation.At(row);
  look.image = image.At(row);
  look.source = source;
  // Once a key has set a sheet, the binding is no longer read.
  look.sheet = keyedSheet_ != -1 ? keyedSheet_ : sheet.At(row);
  look.frame = frame.At(row) + runningFrame;
  look.flip = flip.At(row);
  look.color = color.At(row);
  look.width = fullScreen ? View::Width() + 1 : width.At(row);
  look.height = fullScreen ? View::Height() + 1 : height.At(row);
  if (look.width != 0 && look.height != 0) return look;

  const editor::Rect natural = NaturalSize(look);
  // A constant 0 means undeclared and takes the natural size. A variable that happens to be 0
  // stays 0, so a bound width can shrink to nothing.
  if (look.width == 0 && !width.IsVariable()) look.width = natural.width;
  if (look.height == 0 && !height.IsVariable()) look.height = natural.height;
  return look;
}

void ElementNode::ApplyKey(Look& look, const KeyFrame& key) {
  if (key.sebId_) look.sheet = keyedSheet_ = *key.sebId_;
  // `own` keeps the values from before the key, except the sheet, which is already the key's.
  // Tween starts from them when no earlier key adjoins.
  const Look own = std::exchange(look, WithKey(look, key));
  if (key.isTween_) Tween(look, own, key);
}

void ElementNode::Tween(Look& look, const Look& own, const KeyFrame& key) const {
  // Only a key that covers the frame just before this one counts. After a gap the move starts from
  // the element's own values, as do properties that the previous key leaves out.
  const KeyFrame* previous = FindKeyFrame(keys, key.startFrameId_ - 1);
  const Look from = previous ? WithKey(own, *previous) : own;
  // The fractional timeline gives steps between frames: a key starting at 10 has a counter of 2.5
  // at 12.5.
  const float counter = Form().fCurrentTimeLineFrameId_ - key.startFrameId_;
  const auto ease = [&](int start, int end) { return MyMath::GetPosByCos(key.frameNum_, counter, start, end); };
  const auto move = [&](int start, int end) {
    return key.isConstSpeed_ ? MyMath::GetPosConstant(key.frameNum_, counter, start, end) : ease(start, end);
  };

  look.x = move(ToInt(from.x), ToInt(look.x));
  look.y = move(ToInt(from.y), ToInt(look.y));
  look.width = ease(from.width, look.width);
  look.height = ease(from.height, look.height);
  look.scale = ease(from.scale, look.scale);
  look.alpha = ease(from.alpha, look.alpha);
  if (tweensFrames && key.sebFrame_) look.frame = move(from.frame, look.frame);
  if (key.rotateRate_ == KeyFrame::kNoRotation) return;
  // Sends the turn the other way round. From 0 to 90 the target becomes -270; from 90 to 0 it
  // becomes 360. Equal angles give one full turn.
  if (key.isRotReverse_) look.rotation += from.rotation < look.rotation ? -kFullTurn : kFullTurn;
  look.rotation = move(from.rotation, look.rotation);
}

// Turns the offset into a position, and the size into the scaled size.
void ElementNode::Place(Look& look, const DrawContext& parent) const {
  // Scaling comes before the room is measured, so a scaled element stays aligned. An element 50
  // wide, centred in a parent 200 wide, has 150 of room and starts 75 in; one wider than its
  // parent has negative room and sticks out on both sides.
  look.width = Scaled(look.width, look.scale);
  look.height = Scaled(look.height, look.scale);
  const int roomX = parent.width - (IsPoint() ? 0 : look.width);
  const int roomY = parent.height - (IsPoint() ? 0 : look.height);
  look.x += parent.x + AlignedOffset(roomX, align & Graphics::ANCHOR_CENTER, align & Graphics::ANCHOR_RIGHT);
  look.y += parent.y + AlignedOffset(roomY, align & Graphics::ANCHOR_MIDDLE, align & Graphics::ANCHOR_BOTTOM);
  if (thaiOffsetY != 0 && Language::GetLanguageCode() == u"th") look.y += thaiOffsetY;
}

DrawResult ElementNode::DrawTree(const DrawContext& parent, const Look& look) {
  // Only the painted copy pops. Touch and children use the full look, so the place to press does
  // not grow with the picture.
  Look painted = look;
  PopIn(painted);
  PaintWithInk(parent.g, painted);
  AddTouch(parent, look);
  return DrawChildren(ContextForChildren(parent, look));
}

void ElementNode::PopIn(Look& look) const {
  const std::optional<int> percent = touch.popsIn ? Form().ButtonScale() : std::nullopt;
  if (!percent) return;
  // Shrinks about the middle: 80 by 40 at 50 percent becomes 40 by 20, moved by 20 and 10.
  const int popWidth = look.width * *percent / 100, popHeight = look.height * *percent / 100;
  look.x += (look.width - popWidth) / 2;
  look.y += (look.height - popHeight) / 2;
  look.width = popWidth;
  look.height = popHeight;
  look.scale = look.scale * *percent / 100;
}

void ElementNode::PaintWithInk(Graphics& g, const Look& look) {
  const bool rotated = look.rotation % kFullTurn != 0;
  if (rotated) {
    const Pos pivot = RotatesAboutCorner() ? Pos{} : Pos{look.width / 2, look.height / 2};
    g.PushMatrix(Matrix::Rotate(look.rotation, pivot.x, pivot.y));
  }
  // Undoes the render mode and the matrix on leaving, so that neither reaches the children or
  // siblings drawn next.
  ScopeGuard restore([&] {
    g.SetRenderMode();
    if (rotated) g.PopMatrix();
  });
  // InColor matches neither branch and leaves the render mode alone, since the kind puts the alpha
  // into its colours itself.
  if (ink == Ink::Additive) {
    g.SetRenderMode(Graphics::OP_ADD, look.alpha, kOpaque);
  } else if (ink != Ink::InColor) {
    g.SetRenderMode(ink == Ink::Darken ? Graphics::OP_REPL : Graphics::OP_ADD, look.alpha);
  }
  Paint(g, look);
}

void ElementNode::DrawAsParticle(Graphics& g, float x, float y, const Particle& particle, int particleFrame,
                                 int particleImage, const std::function<bool(const editor::Rect&)>& hides) {
  // A particle ignores key frames and alignment, registers no touch, draws no children and leaves
  // `bounds` as it was.
  if (!IsShown(nullptr, kNoRow)) return;
  Look look = OwnLook(kNoRow);
  look.x += x;
  look.y += y;
  look.scale = look.scale * particle.Scale() / 100;
  look.width = Scaled(look.width, look.scale);
  look.height = Scaled(look.height, look.scale);
  if (hides && hides({ToInt(look.x), ToInt(look.y), look.width, look.height})) return;
  // The particle works on an alpha from 0 to 1, so the element's is divided by 255 and the answer
  // scaled back.
  look.alpha = ToInt(particle.GetAlpha(look.alpha / 255.0f) * kOpaque);
  look.rotation += particle.Rotate();
  look.frame = particleFrame;
  if (particleImage != -1) look.image = particleImage;
  // Toggles the bit, so an element that is already mirrored turns back to its plain side.
  if (particle.IsMoveReverse) look.flip ^= Graphics::FLIP_HORIZONTAL;
  PaintWithInk(g, look);
}

DrawContext ElementNode::ContextForChildren(const DrawContext& parent, const Look& look) const {
  // A passed alpha goes on down through elements that do not pass their own, until one below does.
  // `siblings` points into this node, so it holds only while the node lives and its list is
  // unchanged.
  return {.g = parent.g,
          .x = look.x,
          .y = look.y,
          .width = look.width,
          .height = look.height,
          .row = parent.row,
          .alpha = passesAlpha ? look.alpha : parent.alpha,
          .list = parent.list,
          .siblings = &children};
}

DrawResult ElementNode::DrawChildren(const DrawContext& context) {
  if (clips) context.g.ClipRect(context.x, context.y, context.width, context.height, /*push=*/true);
  // Pops the clip on the early return below as well.
  ScopeGuard unclip([&] {
    if (clips) context.g.PopClip();
  });
  for (const Element& child : children) {
    // The first result other than Done skips the remaining children and travels up, ending the
    // draw of each element above too.
    if (const DrawResult result = child.Node().Draw(context); result != DrawResult::Done) return result;
  }
  return DrawResult::Done;
}

editor::Rect ElementNode::TouchRect(Graphics&, const Look& look) const {
  return {ToInt(look.x), ToInt(look.y), look.width, look.height};
}

bool ElementNode::HoldsWordsOrTouch() const {
  // Reads the declaration, not what is shown: a hidden text inside still counts. FreeMargins
  // checks only that the sibling itself has bounds.
  const bool touchable = touch.key != Key::ID::MAX || touch.customKey != CUSTOM_KEY_ID::MAX;
  return IsWords() || touchable || children.Any([](const Element& child) { return child.Node().HoldsWordsOrTouch(); });
}

namespace {

// Cuts the margins around a rectangle so that they reach no further than the edge of the obstacle that they would
// cover. An obstacle to one side cuts that side's margin; one off a corner, the margin that loses less by it.
void KeepClearOf(const editor::Rect& rect, Margins& margins, const editor::Rect& obstacle) {
  // Nothing to do if the margins do not reach the obstacle. If it already overlaps the rectangle
  // itself, no cut could part them.
  if (!Grown(rect, margins).Overlaps(obstacle) || rect.Overlaps(obstacle)) return;
  const std::array<std::pair<int*, int>, 4> gaps{{
      {&margins.left, rect.x - (obstacle.x + obstacle.width)},
      {&margins.top, rect.y - (obstacle.y + obstacle.height)},
      {&margins.right, obstacle.x - (rect.x + rect.width)},
      {&margins.bottom, obstacle.y - (rect.y + rect.height)},
  }};
  std::pair<int*, int> cut{nullptr, 0};
  for (const auto& [margin, gap] : gaps) {
    // A negative gap means that the obstacle is not wholly on that side; a gap as large as the
    // margin means that the margin already stops short of it.
    if (gap < 0 || gap >= *margin) continue;
    // Takes the smaller loss. With right and bottom margins of 20 and gaps of 5 and 15, the right
    // would lose 15 and the bottom 5, so the bottom is cut to 15. On a tie the earlier side in the
    // table is cut.
    if (!cut.first || *margin - gap < *cut.first - cut.second) cut = {margin, gap};
  }
  if (cut.first) *cut.first = cut.second;
}

}  // namespace

bool ElementNode::ShowsAButton() const {
  if (!bounds) return false;  // Hidden, and all that it holds with it.
  return touch.flashes || children.Any([](const Element& child) { return child.Node().ShowsAButton(); });
}

// A button's margins forgive a near miss. Where it is one of a choice, they take only free room: they stop short of the
// words and the other places to touch that stand beside it, so that a press on a question's message answers nothing.
// A lone button, which only goes on, keeps the reach its screen gives it over the card; a button declared beside it
// but hidden makes no choice.
Margins ElementNode::FreeMargins(const editor::Rect& rect, const DrawContext& parent) const {
  Margins margins = touch.margins.At(parent.row);
  if (!touch.flashes || parent.row != kNoRow || !parent.siblings) return margins;
  // Siblings declared later still have the bounds of their previous draw. In the very first draw
  // they have none, so they make no choice until the next one.
  const bool oneOfAChoice = parent.siblings->Any([this](const Element& sibling) {
    return &sibling.Node() != this && sibling.Node().ShowsAButton();
  });
  if (!oneOfAChoice) return margins;
  for (const Element& sibling : *parent.siblings) {
    const ElementNode& other = sibling.Node();
    if (&other == this || !other.bounds || !other.HoldsWordsOrTouch()) continue;
    // The cuts add up over the siblings: each call can only shorten the margins that the last one
    // left.
    KeepClearOf(rect, margins, *other.bounds);
  }
  return margins;
}

bool ElementNode::IsTouchable(const Look& look) const {
  if (touch.key == Key::ID::MAX && touch.customKey == CUSTOM_KEY_ID::MAX) return false;
  const bool byDefault = !touch.onlyInKeys;
  // A key's word replaces the default, but `enabled` must hold as well, so a key cannot open what
  // TouchIf refuses.
  return (look.key ? look.key->isTouchEnable_.value_or(byDefault) : byDefault) && touch.enabled.At(look.row);
}

void ElementNode::AddTouch(const DrawContext& parent, const Look& look) {
  if (!IsTouchable(look)) return;
  Graphics& g = parent.g;
  LayoutForm& form = Form();
  const bool custom = touch.customKey != CUSTOM_KEY_ID::MAX;
  // In row 3 the key becomes the declared one plus 3; a negative row adds nothing.
  const CUSTOM_KEY_ID customKey = custom ? touch.customKey + std::max(0, look.row) : CUSTOM_KEY_ID::MAX;
  const int value = custom ? Key::TouchValue(customKey) : Key::TouchValue(touch.key);
  const editor::Rect rect = TouchRect(g, look);
  // The flash and the key focus work in screen coordinates, while View::AddTouch is given the
  // graphics along with the unshifted rectangle.
  const editor::Rect onScreen{rect.x + g.GetOriginX(), rect.y + g.GetOriginY(), rect.width, rect.height};

  // A disabled key is only listed with the form; its region is still registered below, so presses
  // on it keep arriving.
  if (touch.disabled.At(look.row))
    custom ? form.listDisableTouchCustomKeyIds_.Add(customKey) : form.listDisableTouchKeyIds_.Add(touch.key);
  if (WasUpdated() && !form.IsOnScrollDraging && View::IsPointerHeld() && View::IsTouched(touch.state, value)) {
    custom ? form.OnPress(customKey) : form.OnPress(touch.key);
  }
  if (touch.flashes) RegisterFlash(look, onScreen, value);
  // The margins widen only the touch region. The flash and the focus frame keep to the element's
  // own rectangle.
  View::AddTouch(g, touch.state, Grown(rect, FreeMargins(rect, parent)), value,
                 touch.flags != 0 ? TouchOption::Create(touch.flags) : nullptr);

  if (!touch.focusable.At(look.row) || !form.keyFocus_->IsCollecting()) return;
  // The focus gets the custom key as declared, without the row added; the row travels apart in
  // scrollListElementId_, and only when there is a list.
  form.keyFocus_->Collect({.bounds = onScreen,
                           .uId_ = uid,
                           .keyId_ = touch.key,
                           .customKeyId_ = touch.customKey,
                           .scrollList_ = parent.list,
                           .scrollListElementId_ = parent.list ? look.row : KeyFocusRect::kNone,
                           .rules = touch.focus});
}

}  // namespace merrow
