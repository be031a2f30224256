#pragma once

#include <functional>
#include <optional>

#include "framework/data/RectF.h"
#include "ui/widgets/EditorRect.h"
#include "ui/widgets/Key.h"
#include "ui/widgets/MyTextLayout.h"

namespace merrow {

// A speech balloon: a box around a text, with a tail that points at the place where it is drawn.
class MyBalloon {
 public:
  static constexpr int COLOR_BLUE = static_cast<int>(0xFF0C45FB);
  static constexpr int COLOR_SHADOW = static_cast<int>(0xFFACACAC);

  // Draws in the room beside the text.
  using DrawSpace =
      std::function<void(Graphics& g, float textX, float textY, const RectF& left, const RectF& right, int frame)>;
  struct SideSprite {
    Ref<velmo::Seb> seb;
    int frame = 0;
  };

  explicit MyBalloon(const String& text = u"", int color = COLOR_BLUE);

  const String& Text() const { return text_; }
  // Translates the text and starts the typing again, unless it is the current one.
  void SetText(const String& text);
  // From here on the text wraps in a box of this size, without a shadow.
  void Init(int width, int height, int size, int lineSpace);

  void SetTail(bool show) { isTail_ = show; }
  void SetShadow(bool show, int color = COLOR_SHADOW);
  void SetSpace(const Margins& space, DrawSpace draw = nullptr);
  // Room for these frames on either side of the text.
  void SetSpace(SideSprite left, SideSprite right, int top, int bottom, DrawSpace draw = nullptr);
  // The balloon is drawn only inside the clip and outside the masks.
  void SetClip(const editor::Rect& clip) { clip_ = clip; }
  void AddMask(const editor::Rect& mask) { masks_.Add(mask); }

  // Typing shows a character every second update.
  void Update();
  void Flush() { frameCounter_ = 2 * VisibleLength(); }
  void ResetFrameCounter() { frameCounter_ = 0; }
  bool IsFinishedOneByOne() const { return frameCounter_ >= 2 * VisibleLength(); }

  // The anchor is the side of the balloon on which (x, y) lies.
  void Draw(Graphics& g, float x, float y, int anchor, const Margins& margins = {});
  // At most 200 wide, with the text centred, and kept off the screen's left edge.
  void Draw2(Graphics& g, float x, float y, int anchor, const Margins& margins = {});

  // Fills a rectangle with copies of a frame's first layer; -1 is the frame's own size.
  static void DrawRepeat(Graphics& g, float x, float y, int width, int height, velmo::Seb& seb, int frame);

  int TextColor;
  Ref<velmo::Seb> Seb;  // Its corner frames size the box; without it there is none.
  int FontSize = 9;
  int LineSpace = 0;
  bool IsDispOneByOne = false;
  float Scale = 1;
  int WidthMax = 0;  // Above 0, the font shrinks until the text fits.
  int Frame = 0;     // Counts the draws.

 private:
  struct Box;

  void Render(Graphics& g, float x, float y, int anchor, const Margins& margins, bool narrow);
  int TextWidth(Graphics& g, int fontSize) const;
  int FittingFontSize(Graphics& g) const;
  Box Measure(Graphics& g, int fontSize, bool narrow) const;
  void Place(Box& box, float x, float y, int anchor) const;
  void ClipTo(Graphics& g, const Box& box) const;
  void DrawText(Graphics& g, float x, float y, int anchor);
  void DrawSides(Graphics& g, const Box& box, float textX, float textY);
  int VisibleLength() const;
  String ShownText() const;

  String source_;
  String text_;
  int addLineNum_ = 0;
  int frameCounter_ = 0;
  bool isTail_ = true;
  bool isShadow_ = true;
  int shadowColor_ = COLOR_SHADOW;
  Margins space_;
  SideSprite leftSprite_, rightSprite_;
  DrawSpace drawSpace_;
  std::optional<editor::Rect> clip_;
  List<editor::Rect> masks_;
  Ref<MyTextLayout> layout_;
};

}  // namespace merrow
