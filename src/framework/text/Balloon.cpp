/*
 * Paints speech balloons: a frame of nine slices with a tail, a text inside it, and pictures or
 * callback drawings at its sides. Balloon::Draw either runs a Painter at once, when the Graphics
 * is a GUI one, or queues a task with its scale and clip already worked out. The Painter picks a
 * font size, measures, places the frame above the tip, finds what clip and masks leave of it, and
 * then draws frame, text and sides in that order. Balloons share one set of borders and one sheet
 * of ready-made frames, which stands in for the slices where size and look agree.
 */
#include "framework/text/Balloon.h"

#include <algorithm>
#include <cmath>

#include "framework/base/ScopeGuard.h"
#include "framework/data/VelmoMath.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Offscreen.h"
#include "framework/graphics/Seb.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/ScopedMatrix.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

// The frames of a balloon's sheet.
enum Piece { kTopLeft, kTop, kTopRight, kLeft, kMiddle, kRight, kBottomLeft, kBottom, kBottomRight, kTail };

// Tells DrawRepeat to use the tile's own width or height. Computed sizes must therefore be kept
// from falling below zero.
constexpr int kOwnSize = -1;
constexpr int kStandardFontSize = 9;  // the corners alone make room for it
constexpr int kSmallestFontSize = 5;
constexpr int kTailLength = 2;  // below the frame
constexpr int kTailHalfWidth = 5;
constexpr int kInset = 4;  // of the text and the tail from the frame's edge
constexpr float kClipMargin = 200;
constexpr int kWidestUnstretched = 24;  // stretching would distort the corners of narrower ones

struct Corners {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  // A balloon without a sheet gets corners of zero size, so its measurements come from the text
  // and the spaces alone.
  static Corners Of(const Seb* seb) {
    if (!seb) return {};
    const Rect topLeft = seb->GetBRect(kTopLeft);
    return {topLeft.Width, seb->GetBRect(kTopRight).Width, topLeft.Height, seb->GetBRect(kBottomLeft).Height};
  }
};

struct Templates {
  List<Rect> balloonTemplateList_;  // narrowest first
  Ref<Image> balloonTemplateImage_;
  int balloonTemplateHeight_ = 0;
  WeakRef<Seb> balloonTemplateSeb_;
};

// Made on first use and never deleted, so the image and list it holds are not torn down among the
// other statics when the program exits.
Templates& TheTemplates() {
  static Templates& templates = *new Templates;
  return templates;
}

// Shared by all balloons, in the order left, top, right, bottom. NaN leaves a side open, and a
// single side that is set keeps FindTemplate from using the sheet.
RectangleF borders{kNaN, kNaN, kNaN, kNaN};

float ToFloat(int value) { return static_cast<float>(value); }

void DrawSlices(Graphics& g, Seb& seb, float x, float y, int width, int height) {
  const Corners corners = Corners::Of(&seb);
  const float xs[] = {x, x + ToFloat(corners.left), x + ToFloat(width - corners.right)};
  const float ys[] = {y, y + ToFloat(corners.top), y + ToFloat(height - corners.bottom)};
  // In a frame narrower than its two corners the middle comes out negative. Without the floor of
  // 0, a result of -1 would pass for kOwnSize and draw a whole tile instead of nothing.
  const int widths[] = {kOwnSize, std::max(width - corners.left - corners.right, 0), kOwnSize};
  const int heights[] = {kOwnSize, std::max(height - corners.top - corners.bottom, 0), kOwnSize};
  for (int piece = kTopLeft; piece <= kBottomRight; ++piece) {
    // Relies on the order of Piece, row by row from the top left: kRight is 5, so column 2 and row
    // 1, which keeps its own width and repeats downwards.
    const int column = piece % 3;
    const int row = piece / 3;
    if (column != 1 && row != 1) {
      seb.Draw(g, xs[column], ys[row], piece);
    } else {
      Balloon::DrawRepeat(g, xs[column], ys[row], widths[column], heights[row], seb, piece);
    }
  }
}

// Left out when it would run into a corner, as it does when the frame has moved off the tip.
void DrawTail(Graphics& g, Seb& seb, float tipX, float x, float y, int width, int height) {
  // The tail's left edge must keep kInset away from both ends of the frame. At a width of 10 with
  // the tip in the middle, it would start at x + 0, short of x + 4, and is dropped.
  const float first = x + kInset, last = x + ToFloat(width - kInset - seb.GetBRect(kTail).Width);
  const float left = tipX - kTailHalfWidth;
  if (left < first || left > last) return;
  seb.Draw(g, left, y + ToFloat(height - kInset), kTail);
}

// The balloon's own rectangle and the larger region that its drawing may reach, both cut down by masks.
struct Visibility {
  // Masks are tested against this rectangle, while Paint clips to the region alone.
  RectangleF balloon;
  RectangleF region;
  bool hidden = false;

  // The right and bottom edges go first, and left and top are then held to them, so a clip that
  // misses the rectangle leaves it empty, not inside out: 10 to 50 cut to 60 to 80 becomes 50 to
  // 50.
  void CutTo(const RectangleF& clip) {
    for (RectangleF* rect : {&region, &balloon}) {
      rect->right = std::min(rect->right, clip.right);
      rect->bottom = std::min(rect->bottom, clip.bottom);
      rect->left = std::min(std::max(rect->left, clip.left), rect->right);
      rect->top = std::min(std::max(rect->top, clip.top), rect->bottom);
    }
  }

  // Masks work one after another, and each sees the balloon as the earlier ones left it, so their
  // order can change the outcome.
  void Mask(const RectangleF& mask) {
    if (VelmoMath::CheckHitRect(balloon.left, balloon.top, balloon.Width(), balloon.Height(), mask.left, mask.top,
                                mask.Width(), mask.Height())) {
      CutCoveredSide(mask);
    } else {
      StopShortOf(mask);
    }
  }

 private:
  // Counts the balloon's edges that lie within the mask's span. Three mean that the mask covers
  // one side from end to end, and the rest is still a rectangle: a balloon 0 to 40 wide and 0 to
  // 20 high, under a mask from 30 to 60 and -5 to 25, keeps 0 to 30. With any other count, as when
  // only a corner is covered, the whole balloon is hidden.
  void CutCoveredSide(const RectangleF& mask) {
    const bool left = mask.left <= balloon.left && balloon.left <= mask.right;
    const bool right = mask.left <= balloon.right && balloon.right <= mask.right;
    const bool top = mask.top <= balloon.top && balloon.top <= mask.bottom;
    const bool bottom = mask.top <= balloon.bottom && balloon.bottom <= mask.bottom;
    if (left + right + top + bottom != 3) {
      hidden = true;
    } else if (!top) {
      balloon.bottom = region.bottom = mask.top;
    } else if (!left) {
      balloon.right = region.right = mask.left;
    } else if (!right) {
      balloon.left = region.left = mask.right;
    } else {
      balloon.top = region.top = mask.bottom;
    }
  }

  // The mask lies clear of the balloon, so only the surrounding region gives way, up to the mask's
  // near edge. A mask that stands off diagonally counts two sides and changes nothing, nor does
  // one that is clear on no side.
  void StopShortOf(const RectangleF& mask) {
    const bool left = mask.right < balloon.left;
    const bool right = mask.left > balloon.right;
    const bool above = mask.bottom < balloon.top;
    const bool below = mask.top > balloon.bottom;
    if (left + right + above + below != 1) return;
    if (left) region.left = std::max(region.left, mask.right);
    if (right) region.right = std::min(region.right, mask.left);
    if (above) region.top = std::max(region.top, mask.bottom);
    if (below) region.bottom = std::min(region.bottom, mask.top);
  }
};

}  // namespace

// One drawing of a balloon on the screen.
class Balloon::Painter {
 public:
  // Keeps references to the balloon, the graphics and the matrix, so it must not outlive the call
  // that made it.
  Painter(const Balloon& balloon, Graphics& g, float x, float y, const Matrix4x4& matrix)
      : balloon_(balloon), look_(balloon.look_), space_(balloon.space_), g_(g), matrix_(matrix), x_(x), y_(y) {}

  void Paint() {
    const float scale = look_.scale * balloon_.scale2_;
    const ScopedMatrix scaled(g_, Matrix::Scale(scale, scale));
    const ScopedLocalCoordination local(g_, tipX_, tipY_);
    // The fitted font has to be pushed before Measure, since g_.StringWidth goes by the current
    // font. Place then needs the measured size, and FindVisibility the place.
    fontSize_ = FittingFontSize(ToFloat(balloon_.widthMax_) * scale);
    g_.PushFont(fontSize_);
    const ScopeGuard popFont([this] { g_.PopFont(); });

    Measure();
    Place();
    const Visibility visibility = FindVisibility();
    // The guards above still pop the font and restore the matrix on this way out.
    if (visibility.hidden) return;
    // Texts wait for the end of their bracket. Those waiting go first, so that this balloon covers them as it covers
    // what was drawn before it: a balloon over another hides the other's words.
    if (g_.HasQueuedTexts()) g_.FlushGLRender();
    const RectangleF& region = visibility.region;
    const float unit = look_.scale;
    // FindVisibility divided by this unit, so the region is multiplied back before it becomes the
    // clip.
    g_.ClipRect(region.left * unit, region.top * unit, region.Width() * unit, region.Height() * unit, true);
    const ScopeGuard popClip([this] { g_.PopClip(); });

    if (look_.seb) DrawFrame(*look_.seb);
    DrawText();
    DrawSides();
  }

 private:
  // Steps down one size at a time until the text fits. A widthMax_ of 0 or less means no limit,
  // and kSmallestFontSize is returned untested, so a long text may still be wider than the limit.
  int FittingFontSize(float widthMax) const {
    int size = look_.fontSize;
    if (balloon_.widthMax_ <= 0) return size;
    for (Font font = *g_.font_; size > kSmallestFontSize; --size) {
      font.SetSize(size);
      if (ToFloat(font.StringWidth(text_)) <= widthMax) break;
    }
    return size;
  }

  // The text reaches a little way into the corners, and the frame's width stays even.
  void Measure() {
    // A text 20 wide gives an inner width of 16 and an overhang of 2 on each side; one of 21 gives
    // 18 and 1.5. Fonts above the standard size add their excess to the height, so size 12 adds 3.
    const int textWidth = g_.StringWidth(text_);
    const int inner = textWidth > 1 ? (textWidth - 3) / 2 * 2 : 0;
    overhang_ = ToFloat(textWidth - inner) / 2;
    width_ = inner + corners_.left + corners_.right + space_.left + space_.right;
    height_ = corners_.top + corners_.bottom + space_.top + space_.bottom + std::max(0, fontSize_ - kStandardFontSize);
  }

  // A border that is NaN fails every comparison, so it changes nothing.
  void Place() {
    left_ = tipX_ + balloon_.frameOffset_ - ToFloat(width_ / 2 + 1);
    top_ = tipY_ - ToFloat(height_ + kTailLength);
    // Each border is mapped with 0 as its other coordinate. NaN times anything is NaN, so an open
    // side passed along with a set one would spoil the set one in the matrix product.
    left_ = Clamp(left_, Local(borders.left, 0).x, Local(borders.right, 0).x - ToFloat(width_));
    top_ = Clamp(top_, Local(0, borders.top).y, Local(0, borders.bottom).y - ToFloat(height_));
  }

  // Takes a point through the matrix and makes it relative to x_ and y_, the position as it was
  // given to Draw, not to the tip.
  Vector3 Local(float x, float y) const {
    const Vector3 point = matrix_.MultiplyPoint({x, y, 0});
    const float scale = look_.scale;
    const auto relative = [&](float value, float origin) {
      return value / scale / scale - origin / scale / scale / balloon_.scale2_;
    };
    return {relative(point.x, x_), relative(point.y, y_), 0};
  }

  RectangleF Local(const RectangleF& rect) const {
    const Vector3 topLeft = Local(rect.left, rect.top);
    const Vector3 bottomRight = Local(rect.right, rect.bottom);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }

  // The region starts kClipMargin beyond the balloon on all sides, which leaves room for side
  // drawings that stick out. The clip comes before the masks, so that they are tested against what
  // is still visible.
  Visibility FindVisibility() const {
    const float unit = look_.scale;
    const float bottom = top_ + ToFloat(height_ + (look_.isTail ? kTailLength : 0));
    const RectangleF own{left_ / unit, top_ / unit, (left_ + ToFloat(width_)) / unit, bottom / unit};
    Visibility visibility{
        own, {own.left - kClipMargin, own.top - kClipMargin, own.right + kClipMargin, own.bottom + kClipMargin}};
    if (balloon_.clip_) visibility.CutTo(Local(*balloon_.clip_));
    for (const Rectangle& mask : balloon_.maskList_) {
      visibility.Mask(Local({ToFloat(mask.left), ToFloat(mask.top), ToFloat(mask.right), ToFloat(mask.bottom)}));
    }
    return visibility;
  }

  // A template has its tail in the middle, which a border might move.
  const Rect* FindTemplate() const {
    const Templates& templates = TheTemplates();
    const bool unbounded =
        std::isnan(borders.left) && std::isnan(borders.right) && std::isnan(borders.top) && std::isnan(borders.bottom);
    // height_ includes the spaces above and below and the extra for large fonts, while the sheet
    // was made for the bare corners. A balloon with such additions therefore falls back to slices.
    if (!HasTemplate() || !unbounded || !look_.isTail || balloon_.frameOffset_ != 0 ||
        templates.balloonTemplateSeb_ != look_.seb || templates.balloonTemplateHeight_ != height_) {
      return nullptr;
    }
    for (const Rect& rect : templates.balloonTemplateList_) {
      // The list runs from narrow to wide, so the first that is wide enough is the closest. A
      // width of 56 takes the frame of 60 and squeezes it; 24 would need the one of 30 and is
      // refused, while 20 matches exactly and is taken.
      if (rect.Width >= width_) return width_ > kWidestUnstretched || rect.Width == width_ ? &rect : nullptr;
    }
    return nullptr;
  }

  void DrawFrame(velmo::Seb& seb) const {
    if (const Rect* rect = FindTemplate()) {
      g_.DrawScaledImage(TheTemplates().balloonTemplateImage_, left_, top_, ToFloat(width_), ToFloat(rect->Height),
                         rect->X, rect->Y, rect->Width, rect->Height);
      return;
    }
    DrawSlices(g_, seb, left_, top_, width_, height_);
    if (look_.isTail) {
      DrawTail(g_, seb, tipX_, left_, top_, width_, height_);
    }
  }

  // Where the left space begins. The overhang moves it back into the corner, and the text follows
  // after space_.left.
  float ContentLeft() const { return left_ + ToFloat(corners_.left) - overhang_; }
  float ContentTop() const { return top_ + ToFloat(kInset + space_.top); }

  void DrawText() const {
    const float x = ContentLeft() + ToFloat(space_.left);
    // Fonts below the standard size are moved down by half the difference to stay centred: size 5
    // by 2 units.
    const float y = ContentTop() + ToFloat(std::max(0, kStandardFontSize - fontSize_)) / 2;
    if (look_.isShadow) {
      // The guard notes the old setting before it is switched off, and ends with this block, so
      // the text proper is drawn with pictographs as they were and only the shadow lacks them.
      const ScopeGuard showPictures(
          [were = TextLayout::IsPictographVisible()] { TextLayout::SetPictographVisible(were); });
      TextLayout::SetPictographVisible(false);
      const String uncolored = TextLayout::RemoveColorTag(text_);
      DrawLine(uncolored, x, y + 0.5f, look_.shadowColor);
      if (!VelmoPlugin::IsWeakDrawDevice()) DrawLine(uncolored, x, y + 0.25f, look_.shadowColor);
    }
    DrawLine(text_, x, y, look_.textColor);
  }

  void DrawLine(const String& text, float x, float y, int color) const {
    g_.SetColor(color);
    // Tested on the string at hand: a shadow that has lost its colour tags may take the plain path
    // while the text above it takes the other.
    if (text.Contains(u'<')) {
      g_.DrawString2(text, x, y);
    } else {
      g_.DrawString(text, x, y);
    }
  }

  void DrawSides() const {
    const float leftX = ContentLeft();
    // Exactly where the text ends. With a text of 20 and an inner width of 16, both lie 18 past
    // the left corner and the left space.
    const float rightX = left_ + ToFloat(width_ - corners_.right - space_.right) + overhang_;
    DrawPicture(space_.leftPicture, leftX);
    DrawPicture(space_.rightPicture, rightX + 1);

    const float top = top_ + ToFloat(corners_.top - kInset);
    const float bottom = top_ + ToFloat(height_ - corners_.bottom + kInset + 1);
    const RectangleF left{leftX, top, leftX + ToFloat(space_.left), bottom};
    const RectangleF right{rightX, top, rightX + ToFloat(space_.right), bottom};
    // render2 takes precedence, and render is called only without it. render2 also receives the
    // count of earlier draws, by which it can animate.
    if (const BalloonRender2 render2 = space_.render2) {
      render2(g_, ContentTop(), left, right, balloon_.frame_);
    } else if (const BalloonRender render = space_.render) {
      render(g_, ContentTop(), left, right);
    }
  }

  void DrawPicture(const Picture& picture, float x) const {
    if (!picture.seb) return;
    const RectF bounds = picture.seb->GetBRect(picture.frame);
    // The bounds' own offset is taken out so that the visible part lands at x, and the picture is
    // centred on the font's height: one 13 high beside size 9 starts 2 higher than the text area.
    picture.seb->Draw(g_, x - bounds.X, ContentTop() - bounds.Y + (ToFloat(fontSize_) - bounds.Height) / 2,
                      picture.frame);
  }

  const Balloon& balloon_;
  const Look& look_;
  const Space& space_;
  Graphics& g_;
  const Matrix4x4& matrix_;
  const float x_;
  const float y_;
  // Members are initialised in the order of declaration, so this and the corners must stay below
  // balloon_ and look_, and the tip below x_ and y_.
  const String text_ = Language::LT(balloon_.text_);
  const Corners corners_ = Corners::Of(look_.seb.Get());

  // In the local coordinates of the drawing.
  float tipX_ = x_;
  // The tip is handed to ScopedLocalCoordination before anything is measured, while x_ and y_ keep
  // the original position for Local.
  float tipY_ = y_;
  float left_ = 0;
  float top_ = 0;
  int width_ = 0;
  int height_ = 0;
  int fontSize_ = 0;
  float overhang_ = 0;
};

// While Velmolib::resource is not set, the balloon has no sheet and is drawn as text without a
// frame.
Balloon::Balloon(const String& text, int color) {
  SetText(text);
  look_.textColor = color;
  if (Velmolib::resource) look_.seb = Velmolib::seb()[Velmolib::BALLOON];
}

Balloon::Balloon(const Balloon& balloon)
    : Object(),
      scale2_(balloon.scale2_),
      text_(Language::LT(balloon.text_)),
      look_(balloon.look_),
      space_(balloon.space_),
      frameOffset_(balloon.frameOffset_),
      frame_(balloon.frame_),
      clip_(balloon.clip_),
      maskList_(balloon.maskList_) {}

void Balloon::SetText(const String& text) { text_ = Language::LT(text); }

void Balloon::SetShadow(bool show, int color) {
  look_.isShadow = show;
  look_.shadowColor = color;
}

// Stored as edges, not as a size: 10, 5, 30, 20 becomes 10, 5, 40, 25. A second call replaces the
// clip, whereas AddMask adds to its list.
void Balloon::SetClip(int x, int y, int width, int height) {
  clip_ = RectangleF{ToFloat(x), ToFloat(y), ToFloat(x + width), ToFloat(y + height)};
}

void Balloon::AddMask(int x, int y, int width, int height) { maskList_.Add({x, y, x + width, y + height}); }

// The extra unit keeps the picture off the text, and DrawSides moves the right picture by the same
// amount. A picture 12 wide asks for 13.
int Balloon::RoomFor(const Ref<velmo::Seb>& seb, int frame) { return seb ? seb->GetBRect(frame).Width + 1 : 0; }

// The arguments pair the sides by axis, but the rectangle wants left, top, right, bottom, hence
// the changed order.
void Balloon::SetBorder(float left, float right, float top, float bottom) { borders = {left, top, right, bottom}; }

// The matrix serves only direct painting. Without a GUI or a render to queue in, nothing is drawn
// and frame_ stands still.
void Balloon::Draw(Graphics& g, float x, float y, const Matrix4x4& matrix) {
  if (g.IsGUI()) {
    Painter(*this, g, x, y, matrix).Paint();
  } else if (g.render_) {
    Queue(g, x, y);
  } else {
    return;
  }
  ++frame_;
}

void Balloon::Queue(Graphics& g, float x, float y) const {
  constexpr float kProbeWidth = 60;
  constexpr float kProbeHeight = 20;
  // Sends a sample rectangle through the current transform to learn its scale, and takes the
  // smaller of the two ratios: 120 by 30 gives 2 and 1.5, so 1.5 times the balloon's own scale.
  const RectangleF probe = g.GetTransRect(0, 0, kProbeWidth, kProbeHeight);
  const float density = g.offscreen_ ? ToFloat(g.offscreen_->Density()) : 1;

  Image::BalloonRenderTask task(*this, density * x, density * y, g.offscreen_.Get());
  Balloon& copy = *task.Balloon;
  copy.SetScale(std::min(probe.Width() / kProbeWidth, probe.Height() / kProbeHeight) * Scale());
  // The clip is recorded now, because the task is painted later, when the graphics may have
  // another. An enabled clip goes before the image's.
  if (g.IsClipEnable()) {
    const auto [left, top, width, height] = g.GetClip();
    copy.SetClip(left, top, width, height);
  } else if (const auto clip = g.GetImageClip()) {
    const auto [left, top, width, height] = *clip;
    copy.SetClip(ToInt(left), ToInt(top), ToInt(width), ToInt(height));
  }
  g.render_->AddBalloonRenderTask(std::move(task));
}

void Balloon::DrawRepeat(Graphics& g, float x, float y, int width, int height, velmo::Seb& seb, int frame) {
  const Sprite tile = seb.GetSprite(frame, 0);
  // A tile without extent would never move the loops below forward.
  if (tile.W() <= 0 || tile.H() <= 0) return;
  if (width == kOwnSize) width = tile.W();
  if (height == kOwnSize) height = tile.H();
  Image* image = seb.GetImage(tile.TexId());
  for (int top = 0; top < height; top += tile.H()) {
    for (int left = 0; left < width; left += tile.W()) {
      // The last tile of a row or column is cut to what is left: a width of 20 with tiles of 8
      // takes 8, 8 and 4.
      g.DrawImage(image, x + ToFloat(left), y + ToFloat(top), tile.U(), tile.V(), std::min(tile.W(), width - left),
                  std::min(tile.H(), height - top));
    }
  }
}

void Balloon::DrawTemplate(Graphics& g, int x, int y, int width, int height) {
  velmo::Seb& seb = Velmolib::Balloon();
  DrawSlices(g, seb, ToFloat(x), ToFloat(y), width, height);
  DrawTail(g, seb, ToFloat(x + width / 2), ToFloat(x), ToFloat(y), width, height);
}

void Balloon::MakeTemplate() {
  constexpr int kWidthStep = 10;
  constexpr int kWidest = 110;
  constexpr int kRows = 6;
  DisposeTemplate();

  velmo::Seb& seb = Velmolib::Balloon();
  const Corners corners = Corners::Of(&seb);
  const int height = corners.top + corners.bottom;
  const int rowPitch = height + kTailLength + 1;

  // Each row pairs a narrow frame with a wide one, a pixel apart.
  List<Rect> rects;
  // Gives each width from 10 to 110 in steps of 10 once. Row 0 holds the 110 alone; row 2 holds 20
  // and, from x = 21, 90. A pair with its gap fills 111, hence the kWidest + 1 below.
  for (int row = 0; row < kRows; ++row) {
    const int narrow = row * kWidthStep;
    if (narrow > 0) rects.Add(Rect(0, row * rowPitch, narrow, height + kTailLength));
    rects.Add(Rect(narrow > 0 ? narrow + 1 : 0, row * rowPitch, kWidest - narrow, height + kTailLength));
  }
  const Ref<Image> image =
      Image::CreateImage(Image::GetPowerOf2Value(kWidest + 1), Image::GetPowerOf2Value(rowPitch * kRows),
                         Image::Format::ARGB32, Image::Filter::Point);
  Offscreen::Render(*image, [&](Graphics& g, Offscreen&) {
    // Passes the height without the tail, which DrawTail adds below the frame; the rectangles
    // include it so that FindTemplate's caller copies both.
    for (const Rect& rect : rects) DrawTemplate(g, rect.X, rect.Y, rect.Width, height);
    return true;
  });
  image->SetName(u"Balloon");
  rects.SortBy([](const Rect& rect) { return rect.Width; });
  TheTemplates() = {std::move(rects), image, height, &seb};
}

bool Balloon::HasTemplate() { return TheTemplates().balloonTemplateImage_ != nullptr; }

// Disposes of the image itself before the record is cleared, after which HasTemplate is false and
// balloons are drawn from slices.
void Balloon::DisposeTemplate() {
  if (HasTemplate()) TheTemplates().balloonTemplateImage_->Dispose();
  TheTemplates() = {};
}

}  // namespace velmo
