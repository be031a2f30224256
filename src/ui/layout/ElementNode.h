#pragma once

#include <functional>
#include <optional>

#include "park/util/ResourceId.h"
#include "ui/layout/Element.h"
#include "ui/widgets/EditorRect.h"

namespace velmo {
class Graphics;
class Image;
class TouchEvent;
}  // namespace velmo

namespace merrow {

class LayoutForm;
class MyTextLayout;
class OneSize;
class Particle;
class ScrollList;

// What a parent hands to the children that it draws.
struct DrawContext {
  Graphics& g;
  float x, y;
  int width, height;
  int row = kNoRow;
  std::optional<int> alpha;    // Replaces the children's own.
  ScrollList* list = nullptr;  // The list that `row` is in.
  const List<Element>* siblings = nullptr;  // The elements being drawn, this one among them.
};

// An element's values in this frame, once bindings, key frames and its parent have had their say.
struct Look {
  int row = kNoRow;
  float x = 0, y = 0;
  int width = 0, height = 0;
  int scale = 100;
  int alpha = kOpaque;
  int rotation = 0;
  int image = -1;
  editor::Rect source;
  int sheet = -1;
  int frame = 0;
  int flip = 0;
  int color = kBlack;
  const KeyFrame* key = nullptr;
};

// Anything but Done ends the draw of the tree: the window is still opening, or another screen covers it.
enum class DrawResult { Done, Opening, Covered };

// The inside of an Element: its declared properties, and the steps of drawing that all kinds share. A kind derives from
// it and overrides Paint.
class ElementNode : public Object {
 public:
  enum class Ink { Darken, Blend, Additive, InColor };  // InColor: the kind puts the alpha into its colours.

  struct TouchSettings {
    Key::ID key = Key::ID::MAX;
    CUSTOM_KEY_ID customKey = CUSTOM_KEY_ID::MAX;
    bool flashes = false;
    Key::STATE state = Key::STATE::KEYCLICK;
    Bound<bool> enabled = true;
    bool onlyInKeys = false;
    Bound<Margins> margins;
    int flags = 0;
    Bound<bool> disabled = false;
    bool popsIn = false;
    Bound<bool> focusable = true;
    FocusRules focus;
  };

  // The life of an element, driven by its form.
  virtual void Attach(LayoutForm& form, int spareUid);
  virtual void Rebuild() {}
  virtual void BeginFrame() {}
  virtual void OnPageChanged() {}
  virtual void Update() {}
  DrawResult Draw(const DrawContext& parent);
  // Draws the element for an emitter; an `image` of -1 is its own. Not at all where `hides` says so of the rectangle
  // that it would fill.
  void DrawAsParticle(Graphics& g, float x, float y, const Particle& particle, int frame, int image,
                      const std::function<bool(const editor::Rect&)>& hides = nullptr);

  // The widgets inside, for the kinds that have one.
  virtual ScrollList* GetScrollList() const { return nullptr; }
  virtual MyTextLayout* GetTextLayout() { return nullptr; }

  // For checks over a drawn screen. The column, from the element's left, of the single right outline that it drew last
  // as a nine-slice of a whole picture, or -1; and whether it covers its whole rectangle, as a box or a gradient does.
  virtual int RightOutline() const { return -1; }
  // For a window, the picture that its frame was drawn from last; null for any other kind.
  virtual const Image* FramePicture() const { return nullptr; }
  virtual bool FillsRectangle() const { return false; }
  // The height of each band of colour of a gradient, or 0 for any other kind.
  virtual int GradientBandHeight() const { return 0; }
  // Told of each element as soon as it and all that it holds are drawn, once a row in a list, with the form that owns
  // it and how many elements being drawn hold it. So an element's contents come just before it, each deeper than it.
  static inline std::function<void(const ElementNode& node, const LayoutForm& form, int depth)> drawObserver_;

  // Input, for the kinds that take any. OnClick answers true when it closed the screen.
  virtual void OnTouchEvent(TouchEvent& e) {}
  virtual bool OnClick(Key::ID key) { return false; }
  virtual void OnTouch(Key::ID key) {}
  virtual void OnTouch(CUSTOM_KEY_ID key) {}

  // What Element's setters write.
  int uid = -1;
  List<Element> children;
  bool clips = false;
  Anchor align = TopLeft;
  Bound<int> dx, dy, width, height;
  bool fullScreen = false;
  Bound<int> scale = 100;
  Bound<int> rotation;
  List<Bound<bool>> conditions;
  bool onlyInKeys = false;
  List<int> onFrames, notOnFrames;
  int blinkPeriod = 0;
  bool afterStart = false;
  List<KeyFrame> keys;
  Bound<int> alpha = kOpaque;
  bool passesAlpha = false;
  Ink ink = Ink::InColor;
  Bound<int> flip;
  Bound<Pack> pack = Pack::WINDOW;
  Bound<int> image = -1;
  editor::Rect source{0, 0, -1, -1};
  bool unscaled = false;
  Bound<int> sheet = -1;
  Bound<int> frame;
  int stepEvery = 0;
  int loopLimit = -1;
  bool tweensFrames = false;
  Bound<int> layer = -1;
  int swapLayer = -1;
  Bound<int> font = 12;
  Bound<int> color = kBlack;
  Anchor textAlign = TopLeft;
  int lineSpace = 0;
  std::optional<int> outline, shadow;
  bool fitsWidth = false;
  Ref<OneSize> oneSize;
  int oneSizeMargin = 0;
  int thaiOffsetY = 0;
  TouchSettings touch;
  bool keepsFocusFrameOff = false;

  // What changes as the screen runs.
  int runningFrame = 0;
  int loopNum = 0;
  std::optional<editor::Rect> bounds;  // Where it was drawn last; none while it is hidden.

 protected:
  // Draws the element itself.
  virtual void Paint(Graphics& g, const Look& look) {}
  // Draws the element, registers its touch and draws its children. Windows and lists do that their own way.
  virtual DrawResult DrawTree(const DrawContext& parent, const Look& look);
  // Called instead when the element's parent is drawn and it is not.
  virtual void OnHidden(int row) {}

  // Labels and numbers hang on a point of their parent.
  virtual bool IsPoint() const { return false; }
  // Texts and labels: words that the player reads.
  virtual bool IsWords() const { return false; }
  // Otherwise about its middle.
  virtual bool RotatesAboutCorner() const { return false; }
  // The size for an axis that the declaration leaves at 0.
  virtual editor::Rect NaturalSize(const Look& look) const { return {}; }
  virtual editor::Rect TouchRect(Graphics& g, const Look& look) const;
  // Tells the form what to flash when the element's button is chosen.
  virtual void RegisterFlash(const Look& look, const editor::Rect& onScreen, int touchValue) {}

  void AddTouch(const DrawContext& parent, const Look& look);
  DrawResult DrawChildren(const DrawContext& context);
  DrawContext ContextForChildren(const DrawContext& parent, const Look& look) const;

  // Lays the blue of the key focus under a text.
  void HighlightIfFocused(Graphics& g, const editor::Rect& rect) const;
  // The single right outline of a whole picture drawn as a nine-slice this wide, or -1. Its right column is drawn a
  // pixel past the picture, so a picture with a clear last column has its outline a pixel inside the element's edge;
  // one without draws its outline twice.
  static int WholeNineSliceRightOutline(const Image& picture, int width);

  LayoutForm& Form() const { return Require(form_); }
  bool WasUpdated() const;
  void HoldInputBack();
  // Tells the screen that a page of it is still typing, for the presses that meet it so.
  void MarkTyping();

 private:
  bool IsShown(const KeyFrame* key, int row) const;
  Look OwnLook(int row) const;
  void ApplyKey(Look& look, const KeyFrame& key);
  void Tween(Look& look, const Look& own, const KeyFrame& key) const;
  void Place(Look& look, const DrawContext& parent) const;
  void PopIn(Look& look) const;
  void PaintWithInk(Graphics& g, const Look& look);
  bool IsTouchable(const Look& look) const;
  // Whether it, or anything that it holds, is words to read or a place to touch.
  bool HoldsWordsOrTouch() const;
  // Whether it, or anything that it holds, is a button drawn in the last frame.
  bool ShowsAButton() const;
  Margins FreeMargins(const editor::Rect& rect, const DrawContext& parent) const;

  LayoutForm* form_ = nullptr;  // Owns the tree.
  int keyedSheet_ = -1;         // A key frame's sheet stays after the key ends.
};

}  // namespace merrow
