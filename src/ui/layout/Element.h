#pragma once

#include <initializer_list>

#include "ui/layout/Bound.h"
#include "ui/layout/KeyFrame.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/Key.h"
#include "ui/widgets/KeyFocusRect.h"

namespace merrow {

class ElementNode;
class OneSize;

// A place in a rectangle: where an element sits in its parent, and how a text sits on its point. The numbers are the
// anchor bits of Graphics.
enum Anchor {
  TopLeft = 17,
  TopCenter = 18,
  TopRight = 20,
  MiddleLeft = 33,
  Center = 34,
  MiddleRight = 36,
  BottomLeft = 65,
  BottomCenter = 66,
  BottomRight = 68,
};

// One element of a screen's tree. It is a handle: make it with a function of Elements.h, chain what differs from the
// defaults, and nest it in its parent. Anything typed Bound can be a constant, a variable or a function of the row.
//
// By default an element is shown, opaque, unscaled and at the top left of its parent.
class Element {
 public:
  explicit Element(Ref<ElementNode> node);
  Element(const Element&);
  Element& operator=(const Element&);
  ~Element();

  // Only where behaviour or the key focus needs to find the element.
  Element& Id(int uid);
  // Drawn after their parent, in order, and only while it is shown.
  Element& Children(std::initializer_list<Element> children);
  Element& Children(const List<Element>& children);
  // Children are cut off at the element's rectangle.
  Element& Clips();

  // Place. A label or a number has no rectangle: it is drawn on the parent's aligned point.
  Element& Align(Anchor anchor);
  Element& Centered() { return Align(Center); }
  Element& Offset(int dx, int dy);
  Element& OffsetX(Bound<int> dx);
  Element& OffsetY(Bound<int> dy);
  Element& Size(int width, int height);
  Element& Width(Bound<int> width);
  Element& Height(Bound<int> height);
  // As large as the game screen, with a pixel to spare.
  Element& FullScreen();
  Element& Scale(Bound<int> percent);
  Element& Rotation(Bound<int> degrees);

  // Visibility. Several conditions must all hold.
  Element& ShownIf(Bound<bool> condition);
  Element& HiddenIf(Bound<bool> condition);
  // Shown only where a key frame covers the timeline.
  Element& OnlyInKeys();
  // Shown only, or never, while the timeline stands on one of these frames.
  Element& OnFrames(std::initializer_list<int> frames);
  Element& NotOnFrames(std::initializer_list<int> frames);
  // Shown for the first half of every period of updates.
  Element& Blink(int period = 40);
  // Not shown in the two updates before the screen's opening begins. Windows always wait.
  Element& AfterStart();
  Element& Keys(std::initializer_list<KeyFrame> keys);
  Element& Keys(const List<KeyFrame>& keys);

  // Ink. Alpha fades sprites, numbers, shapes and texts, but darkens pictures, nine-slices and gauges; Blend and Darken
  // choose the other way, and Additive adds light.
  Element& Alpha(Bound<int> alpha);
  // Everything below takes this element's alpha in place of its own.
  Element& PassAlpha();
  Element& Blend();
  Element& Darken();
  Element& Additive();
  Element& Flip(Bound<int> flipMode);
  Element& Mirrored() { return Flip(1); }

  // Pictures and sprites.
  // The picture to draw; for a sprite, the picture to swap into the sheet (-1 for its own).
  Element& Image(Bound<int> imageId);
  // The part of the picture to draw; -1 is the picture's whole width or height.
  Element& Source(int u, int v, int width = -1, int height = -1);
  // Drawn at the picture's own size, not stretched to the element's.
  Element& Unscaled();
  Element& Frame(Bound<int> frame);
  // Runs through the sheet, a frame every so many updates, for ever or for a number of loops.
  Element& StepEvery(int updates = 1, int loops = -1);
  // Key frames move through the sheet frames between them instead of jumping.
  Element& TweenFrames();
  // Draws only this layer of the sheet.
  Element& Layer(Bound<int> layer);
  // Swaps Image into this layer only; the others keep their own pictures.
  Element& SwapLayer(int layer);

  // Texts, labels, balloons and numbers. Text is black, in font 12, from its top left.
  Element& Font(Bound<int> size);
  Element& Color(int red, int green, int blue);
  Element& Color(Bound<int> color);
  Element& White() { return Color(255, 255, 255); }
  Element& TextAlign(Anchor anchor);
  Element& LineSpace(int space);
  // A rim around the letters.
  Element& Outline(int red, int green, int blue);
  // A label's copy one pixel down and right.
  Element& Shadow(int red, int green, int blue);
  // A label is squeezed into the element's width.
  Element& FitWidth();
  // A text or a label drawn at the one size of its list of captions (OneSize), `margin` clear of its box's ends. A
  // label is squeezed into its width as well.
  Element& OneSizeWith(const Ref<OneSize>& size, int margin = 0);
  // Lower in Thai, whose marks need the room, by this many pixels (negative for higher).
  Element& ThaiOffsetY(int dy);

  // Touch. Either registers a region and a key-focus rectangle; a Button also flashes, and acts six updates later.
  // A custom key in a list row becomes that key plus the row.
  Element& Button(Key::ID key);
  Element& Button(CUSTOM_KEY_ID key);
  Element& Touch(Key::ID key);
  Element& Touch(CUSTOM_KEY_ID key);
  // KEYCLICK, on release, unless said here.
  Element& TouchOn(Key::STATE state);
  Element& TouchIf(Bound<bool> condition);
  // Touchable only under a key frame that says so. Otherwise key frames can only switch touch off.
  Element& TouchOnlyInKeys();
  Element& TouchMargin(int x, int y);
  Element& TouchMargin(int left, int top, int right, int bottom);
  Element& TouchMargin(Bound<Margins> margins);
  // Flags of TouchOption, such as a priority.
  Element& TouchFlags(int flags);
  // The key goes to OnClickForDisable first.
  Element& DisabledIf(Bound<bool> condition);
  // Pops in with the screen's opening.
  Element& PopIn();
  Element& NoFocus() { return FocusIf(false); }
  // A window takes the focus only if this says so.
  Element& FocusIf(Bound<bool> condition);
  Element& Focus(const FocusRules& rules);
  // The key focus's frame, of this element's parent or of anything near, stays off it, so that it shows whole, as a
  // badge that hangs over its element's edge must.
  Element& KeepsFocusFrameOff();

  ElementNode& Node() const;

 private:
  Ref<ElementNode> node_;
};

}  // namespace merrow
