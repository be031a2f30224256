/*
 * Builds up the description of a screen element through chained setters. Each setter writes to the
 * ElementNode behind the Element and returns the same Element, and nothing is drawn or checked
 * here. Copies of an Element refer to the same node, so a setter called on one copy shows in the
 * others, including a copy already handed to Children. Most setters replace the earlier value,
 * whereas Children and ShownIf add to what is there.
 */
#include "ui/layout/Element.h"

#include "ui/layout/ElementNode.h"

namespace merrow {

Element::Element(Ref<ElementNode> node) : node_(std::move(node)) {}
// The copies and the destructor are defaulted here, where ElementNode.h is included, so the code
// that shares and releases the node sees the full type.
Element::Element(const Element&) = default;
Element& Element::operator=(const Element&) = default;
Element::~Element() = default;

ElementNode& Element::Node() const { return *node_; }

Element& Element::Id(int uid) {
  node_->uid = uid;
  return *this;
}

Element& Element::Children(std::initializer_list<Element> children) {
  // Appends, so a second call puts its elements after those of the first.
  node_->children.AddRange(children);
  return *this;
}

Element& Element::Children(const List<Element>& children) {
  node_->children.AddRange(children);
  return *this;
}

Element& Element::Clips() {
  node_->clips = true;
  return *this;
}

Element& Element::Align(Anchor anchor) {
  node_->align = anchor;
  return *this;
}

// Replaces both axes with constants. A later OffsetX or OffsetY replaces just its own axis, so one
// can stay fixed while the other follows a variable.
Element& Element::Offset(int dx, int dy) { return OffsetX(dx).OffsetY(dy); }

// A Bound made from a pointer reads through it at each draw, so the variable or list must outlive
// the node. This holds for the other setters that take a Bound too.
Element& Element::OffsetX(Bound<int> dx) {
  node_->dx = std::move(dx);
  return *this;
}

Element& Element::OffsetY(Bound<int> dy) {
  node_->dy = std::move(dy);
  return *this;
}

Element& Element::Size(int width, int height) { return Width(width).Height(height); }

Element& Element::Width(Bound<int> width) {
  node_->width = std::move(width);
  return *this;
}

Element& Element::Height(Bound<int> height) {
  node_->height = std::move(height);
  return *this;
}

Element& Element::FullScreen() {
  node_->fullScreen = true;
  return *this;
}

Element& Element::Scale(Bound<int> percent) {
  node_->scale = std::move(percent);
  return *this;
}

Element& Element::Rotation(Bound<int> degrees) {
  node_->rotation = std::move(degrees);
  return *this;
}

Element& Element::ShownIf(Bound<bool> condition) {
  // Collected in a list, so a further condition does not displace an earlier one.
  node_->conditions.Add(std::move(condition));
  return *this;
}

Element& Element::HiddenIf(Bound<bool> condition) {
  // The row is passed on, so a list still answers for each row by itself. With a list of {true,
  // false}, row 0 is hidden and row 1 is shown; row 2, which the list lacks, reads as false and is
  // shown as well.
  return ShownIf([condition](int row) { return !condition.At(row); });
}

Element& Element::OnlyInKeys() {
  node_->onlyInKeys = true;
  return *this;
}

Element& Element::OnFrames(std::initializer_list<int> frames) {
  // Replaces the whole set, so all the frames have to be given in one call.
  node_->onFrames = frames;
  return *this;
}

Element& Element::NotOnFrames(std::initializer_list<int> frames) {
  node_->notOnFrames = frames;
  return *this;
}

Element& Element::Blink(int period) {
  node_->blinkPeriod = period;
  return *this;
}

Element& Element::AfterStart() {
  node_->afterStart = true;
  return *this;
}

Element& Element::Keys(std::initializer_list<KeyFrame> keys) {
  node_->keys = keys;
  return *this;
}

Element& Element::Keys(const List<KeyFrame>& keys) {
  node_->keys = keys;
  return *this;
}

Element& Element::Alpha(Bound<int> alpha) {
  node_->alpha = std::move(alpha);
  return *this;
}

Element& Element::PassAlpha() {
  node_->passesAlpha = true;
  return *this;
}

Element& Element::Blend() {
  // Blend, Darken and Additive write the same field, so the last one called wins.
  node_->ink = ElementNode::Ink::Blend;
  return *this;
}

Element& Element::Darken() {
  node_->ink = ElementNode::Ink::Darken;
  return *this;
}

Element& Element::Additive() {
  node_->ink = ElementNode::Ink::Additive;
  return *this;
}

Element& Element::Flip(Bound<int> flipMode) {
  node_->flip = std::move(flipMode);
  return *this;
}

Element& Element::Image(Bound<int> imageId) {
  node_->image = std::move(imageId);
  return *this;
}

Element& Element::Source(int u, int v, int width, int height) {
  node_->source = {u, v, width, height};
  return *this;
}

Element& Element::Unscaled() {
  node_->unscaled = true;
  return *this;
}

Element& Element::Frame(Bound<int> frame) {
  node_->frame = std::move(frame);
  return *this;
}

Element& Element::StepEvery(int updates, int loops) {
  // Both values are written together, so a second call also replaces the loop limit.
  node_->stepEvery = updates;
  node_->loopLimit = loops;
  return *this;
}

Element& Element::TweenFrames() {
  node_->tweensFrames = true;
  return *this;
}

Element& Element::Layer(Bound<int> layer) {
  node_->layer = std::move(layer);
  return *this;
}

Element& Element::SwapLayer(int layer) {
  node_->swapLayer = layer;
  return *this;
}

Element& Element::Font(Bound<int> size) {
  node_->font = std::move(size);
  return *this;
}

Element& Element::Color(int red, int green, int blue) { return Color(Rgb(red, green, blue)); }

Element& Element::Color(Bound<int> color) {
  node_->color = std::move(color);
  return *this;
}

Element& Element::TextAlign(Anchor anchor) {
  node_->textAlign = anchor;
  return *this;
}

Element& Element::LineSpace(int space) {
  node_->lineSpace = space;
  return *this;
}

Element& Element::Outline(int red, int green, int blue) {
  node_->outline = Rgb(red, green, blue);
  return *this;
}

Element& Element::Shadow(int red, int green, int blue) {
  node_->shadow = Rgb(red, green, blue);
  return *this;
}

Element& Element::FitWidth() {
  node_->fitsWidth = true;
  return *this;
}

Element& Element::OneSizeWith(const Ref<OneSize>& size, int margin) {
  // Fitting is switched on here as well, so FitWidth need not be called. Elements given the same
  // OneSize share that one object.
  node_->fitsWidth = true;
  node_->oneSize = size;
  node_->oneSizeMargin = margin;
  return *this;
}

Element& Element::ThaiOffsetY(int dy) {
  node_->thaiOffsetY = dy;
  return *this;
}

Element& Element::Button(Key::ID key) {
  // A button is a touch area with the flash switched on. A later Touch changes the key but leaves
  // the flash on.
  node_->touch.flashes = true;
  return Touch(key);
}

Element& Element::Button(CUSTOM_KEY_ID key) {
  node_->touch.flashes = true;
  return Touch(key);
}

Element& Element::Touch(Key::ID key) {
  node_->touch.key = key;
  return *this;
}

Element& Element::Touch(CUSTOM_KEY_ID key) {
  // The plain key and the custom key are separate fields, and setting one does not clear the
  // other.
  node_->touch.customKey = key;
  return *this;
}

Element& Element::TouchOn(Key::STATE state) {
  node_->touch.state = state;
  return *this;
}

Element& Element::TouchIf(Bound<bool> condition) {
  node_->touch.enabled = std::move(condition);
  return *this;
}

Element& Element::TouchOnlyInKeys() {
  node_->touch.onlyInKeys = true;
  return *this;
}

// Each value serves two opposite sides: (4, 2) becomes left 4, top 2, right 4, bottom 2.
Element& Element::TouchMargin(int x, int y) { return TouchMargin(x, y, x, y); }

Element& Element::TouchMargin(int left, int top, int right, int bottom) {
  return TouchMargin(Margins{left, top, right, bottom});
}

Element& Element::TouchMargin(Bound<Margins> margins) {
  node_->touch.margins = std::move(margins);
  return *this;
}

Element& Element::TouchFlags(int flags) {
  node_->touch.flags = flags;
  return *this;
}

Element& Element::DisabledIf(Bound<bool> condition) {
  node_->touch.disabled = std::move(condition);
  return *this;
}

Element& Element::PopIn() {
  node_->touch.popsIn = true;
  return *this;
}

Element& Element::KeepsFocusFrameOff() {
  node_->keepsFocusFrameOff = true;
  return *this;
}

Element& Element::FocusIf(Bound<bool> condition) {
  // Kept apart from the rules that Focus sets, so the two can be called in either order.
  node_->touch.focusable = std::move(condition);
  return *this;
}

Element& Element::Focus(const FocusRules& rules) {
  node_->touch.focus = rules;
  return *this;
}

}  // namespace merrow
