/*
 * Draws a sprite sheet's frame layer by layer, resolving for a layer its picture, cut, mirroring
 * and anchor before it reaches Graphics. Most sheet calls end in the long DrawSebImg, which sends
 * a layer at full size to DrawUnscaled and other sizes to DrawScaled; DrawScaledSeb is a separate
 * path with its own rules for offsets, anchors and picture numbers. Buttons draw through DrawSebEx
 * and take their press state and touch regions from the current ParkHost. Picture animations come
 * from AppData by pack and picture, and are turned into a transform at the moment of drawing.
 */
#include "park/util/ResourceManagerExtension.h"

#include "framework/graphics/SebData.h"

#include "framework/app/TouchOption.h"
#include "framework/base/JInteger.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/ResourcePackage.h"
#include "park/util/Easing.h"
#include "park/world/Camera.h"
#include "park/world/World.h"

namespace merrow {

namespace {

using Extension = ResourceManagerExtension;

constexpr int kFullScale = 100;

// A sheet that reports 0 frames keeps the number as given, since the remainder would divide by
// zero. A negative frame stays negative, so kCurrentFrame has to be resolved by OrCurrentFrame
// first.
int WrapFrame(const Seb& sheet, int frame) { return sheet.GetMaxFrame() == 0 ? frame : frame % sheet.GetMaxFrame(); }

int OrCurrentFrame(const Seb& sheet, int frame) {
  return frame == Extension::kCurrentFrame ? sheet.GetCurFrame() : frame;
}

// From the top left corner of a box to its anchor point.
Point AnchorShift(int width, int height, int anchor) {
  // Centre is tested before right and middle before bottom, so the first of a pair wins when both
  // bits are set. With neither bit the shift is 0, which is left or top. Halves round down: a
  // width of 15 gives 7.
  return Point(anchor & Graphics::ANCHOR_CENTER  ? width / 2
               : anchor & Graphics::ANCHOR_RIGHT ? width
                                                 : 0,
               anchor & Graphics::ANCHOR_MIDDLE   ? height / 2
               : anchor & Graphics::ANCHOR_BOTTOM ? height
                                                  : 0);
}

// Mirrors what is drawn until the scope ends. FLIP_NONE leaves the mode in force alone.
class FlipScope {
 public:
  // The mode is set here and cleared in the destructor, so an exception from a draw call can't
  // leave later pictures mirrored. The end of the scope sets FLIP_NONE and not the mode that was
  // in force before, so scopes that flip must not be nested.
  FlipScope(Graphics& g, int mode) : g_(g), flipped_(mode != Graphics::FLIP_NONE) {
    if (flipped_) g_.SetFlipMode(mode);
  }
  // A copy would clear the mode a second time, perhaps in the middle of another flip.
  FlipScope(const FlipScope&) = delete;
  FlipScope& operator=(const FlipScope&) = delete;
  ~FlipScope() {
    if (flipped_) g_.SetFlipMode(Graphics::FLIP_NONE);
  }

 private:
  Graphics& g_;
  bool flipped_;
};

int HorizontalFlipOf(const Sprite& sprite) {
  return sprite.ReverseU() ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE;
}

// Where a layer's picture drawn at its own size at (x, y) lands its top left corner.
Point UnscaledCorner(const Sprite& sprite, int x, int y, int anchor) {
  // The anchored height is H less Y, and Y is then added back as an offset. With H 20, Y 4 and a
  // bottom anchor at y = 100, the shift is 16 and the top is 100 - 16 + 4 = 88. SebDrawnArea uses
  // the same sum, so its box and the drawing agree.
  const Point shift = AnchorShift(sprite.W(), sprite.H() - sprite.Y(), anchor);
  return {x - shift.X + sprite.X(), y - shift.Y + sprite.Y()};
}

// The anchor works on the layer's own size even if the cut is another one, so a caller's srcRect
// doesn't move the corner. An overflow drops this layer alone, and the caller goes on with the
// next.
void DrawUnscaled(Graphics& g, Image* image, const Sprite& sprite, const Rect& cut, int x, int y, int anchor) {
  const Point corner = UnscaledCorner(sprite, x, y, anchor);
  try {
    g.DrawImage(image, corner.X, corner.Y, cut.X, cut.Y, cut.Width, cut.Height);
  } catch (const OverflowException&) {
    // It lies far off the screen.
  }
}

void DrawScaled(Graphics& g, Image* image, const Sprite& sprite, const Rect& cut, int x, int y, int anchor, int scale,
                const Extension::AnimationTransform& transform) {
  // The caller's scale comes first and the animation's second, each cut down to a whole number. A
  // cut 50 wide at scale 150 gives 75, and scaleX 110 makes that 82. The anchor shift uses this
  // final size, so the picture grows about its anchor, while the layer's offsets stay unscaled.
  const int width = transform.scaleX * (scale * cut.Width / 100) / 100;
  const int height = transform.scaleY * (scale * cut.Height / 100) / 100;
  const Point shift = AnchorShift(width, height, anchor);
  g.DrawScaledImage(image, x + sprite.X() - shift.X + transform.x, y + sprite.Y() - shift.Y + transform.y, width,
                    height, cut.X, cut.Y, cut.Width, cut.Height);
}

// One side of a layer under DrawScaledSeb.
struct ScaledSide {
  ScaledSide(int size, int offset, int scale) {
    // The offset follows the percentage that the rounded length really has, not the one asked for.
    // Size 15 at scale 50 gives length 7, which is 46 percent, so an offset of 10 becomes 4 and
    // not 5. A scaled length of exactly -1 means the original size.
    const int scaled = size * scale / 100;
    length = scaled == -1 ? size : scaled;
    start = offset * DivideOrZero(scaled * 100, size) / 100;
  }

  int length;
  int start;
};

// Where a point of the park lies on the screen.
Point ParkToScreen(int x, int y) {
  // The camera's position is made whole before the subtraction, and the same factor serves both
  // axes.
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const Point corner(camera.Position());
  const auto project = [&, ratio = ParkHost::Current().ViewScaleRatio()](int distance) {
    return ToInt(ratio * static_cast<float>(camera.Scale() * distance) / 10000);
  };
  return Point(project(x - corner.X), project(y - corner.Y));
}

// The first field is passed over even if it starts with an "a". Of the others, the first that
// starts with "a" or "A" decides, and the number after the letter is the kind: "x,b,A2" gives 2.
// With no such field the kind is 0, no animation.
int AnimationKindOf(const String& entry) {
  if (entry.IsNullOrEmpty()) return 0;
  const Array<String> fields = entry.Split(u',');
  for (const String& field : fields.Span().subspan(1)) {
    if (field.ToLowerAscii().StartsWith(u"a")) return JInteger::ParseInt(field.Substring(1));
  }
  return 0;
}

}  // namespace

// --- Sheets

int ResourceManagerExtension::DrawSebImg(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                                         int imgId, int layer, int scale, int anchor, int imgResId,
                                         const Rect& srcRect) {
  Seb& sheet = *source.seb[sebId];
  // kCurrentFrame isn't understood here; DrawSebEx replaces it before calling.
  frame = WrapFrame(sheet, frame);
  const int lastLayer = sheet.GetLayersNum() - 1;
  // A layer past the end is clamped to the last one: on a sheet of 3 layers, layer 5 draws layer 2
  // alone. A sheet with no layers makes last -1, and the loop doesn't run.
  const int last = layer == kAllLayers ? lastLayer : std::min(layer, lastLayer);
  // A cut without both a width and a height counts as none, which is how the default empty Rect
  // selects the layers' own cuts.
  const bool hasCut = srcRect.Width >= 1 && srcRect.Height >= 1;

  for (int index = layer == kAllLayers ? 0 : std::max(last, 0); index <= last; ++index) {
    const Sprite sprite = sheet.GetSprite(frame, index);
    if (sprite.Kind() == Sprite::TEXID_NONE) continue;
    // Negative numbers other than the two that mean the layer's own picture end in the skip below,
    // as does a layer with a negative picture of its own.
    const int id = imgId == -1 || imgId == kOwnImage ? sprite.TexId() : imgId;
    if (id < 0) continue;

    // With another package given, the layers' own picture numbers are looked up in that package
    // too, and so are the animations.
    const ResourceManager& pictures = imgResId == kSamePack ? source : *R::PackageAt(imgResId);
    Image* image = pictures.img[id].Get();
    const AnimationTransform transform = UpdateImageAnimation(pictures, id).value_or(AnimationTransform());
    const Rect cut = hasCut ? srcRect : Rect(sprite.U(), sprite.V(), sprite.W(), sprite.H());
    // One scope a layer, so that mirroring ends before the next layer. A layer reversed both ways
    // gets the vertical flip.
    const FlipScope flip(g, sprite.ReverseV() ? Graphics::FLIP_VERTICAL : HorizontalFlipOf(sprite));
    if (scale == kFullScale && transform.scaleX == kFullScale && transform.scaleY == kFullScale) {
      DrawUnscaled(g, image, sprite, cut, x, y, anchor);
    } else {
      DrawScaled(g, image, sprite, cut, x, y, anchor, scale, transform);
    }
  }
  return scale;
}

void ResourceManagerExtension::DrawSebImg(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                                          const Array<int>& imgIds, int scale) {
  // The position in the array is the layer number. Since DrawSebImg clamps layers, an array longer
  // than the sheet draws its surplus pictures on the last layer. The test here also means that -1
  // leaves a layer out instead of choosing its own picture.
  for (int layer = 0; layer < imgIds.Length(); ++layer) {
    if (imgIds[layer] >= 0) DrawSebImg(source, g, x, y, sebId, frame, imgIds[layer], layer, scale);
  }
}

// The sheet's current frame has to be fetched before DrawSebImg wraps the number, because -1 would
// pass through the wrapping unchanged.
void ResourceManagerExtension::DrawSebEx(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                                         int scale, int anchor, int layer) {
  DrawSebImg(source, g, x, y, sebId, OrCurrentFrame(*source.seb[sebId], frame), kOwnImage, layer, scale, anchor);
}

std::optional<Rect> ResourceManagerExtension::SebDrawnArea(const ResourceManager& source, int x, int y, int sebId,
                                                          int frame, int anchor) {
  Seb& sheet = *source.seb[sebId];
  frame = WrapFrame(sheet, frame);
  std::optional<Rect> area;
  for (int index = 0; index < sheet.GetLayersNum(); ++index) {
    const Sprite sprite = sheet.GetSprite(frame, index);
    if (sprite.Kind() == Sprite::TEXID_NONE) continue;
    const Point corner = UnscaledCorner(sprite, x, y, anchor);
    const Rect drawn(corner.X, corner.Y, sprite.W(), sprite.H());
    // The first layer starts the box. Enclosing it with an empty Rect instead would stretch the
    // area to the origin.
    area = area ? Enclose(*area, drawn) : drawn;
  }
  return area;
}

int ResourceManagerExtension::RenderSeb(ResourceManager& source, Graphics& g, const PointF& position, int sebId,
                                        int frame, int imgId, int layer, int scale, int anchor, int imgResId,
                                        const Rect& srcRect) {
  // The height is taken off before the conversion to int, so the fractions of both values count
  // together.
  return DrawSebImg(source, g, ToInt(position.X), ToInt(position.Y - position.H), sebId, frame, imgId, layer, scale,
                    anchor, imgResId, srcRect);
}

// The other Render overloads end here, where the depth is dropped.
int ResourceManagerExtension::Render(ResourceManager& source, Graphics& g, const PointF& position, float /*depth*/,
                                     int sebId, int frame, int imgId, int layer, int scale, int anchor, int imgResId,
                                     const Rect& srcRect) {
  return RenderSeb(source, g, position, sebId, frame, imgId, layer, scale, anchor, imgResId, srcRect);
}

int ResourceManagerExtension::Render(ResourceManager& source, Graphics& g, const PointF& position, float depth,
                                     int sebId, int frame, int anchor) {
  return Render(source, g, position, depth, sebId, frame, kOwnImage, kAllLayers, kFullScale, anchor);
}

// The last number is the anchor, not the frame; the overload with one more int takes the frame
// before it.
int ResourceManagerExtension::Render(ResourceManager& source, Graphics& g, const PointF& position, float depth,
                                     int sebId, int anchor) {
  return Render(source, g, position, depth, sebId, 0, anchor);
}

// Unlike DrawSebImg, this draws nothing for a layer past the end, applies no picture animation and
// mirrors only horizontally. Pictures come from the sheet's own pack, and kOwnImage isn't
// translated here: pass -1 for the layer's own.
void ResourceManagerExtension::DrawScaledSeb(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                                             int layer, int scale, int imgId, int anchor) {
  Seb& sheet = *source.seb[sebId];
  frame = WrapFrame(sheet, frame);
  for (int index = 0; index < sheet.GetLayersNum(); ++index) {
    if (layer != kAllLayers && layer != index) continue;
    const Sprite sprite = sheet.GetSprite(frame, index);
    if (sprite.Kind() < 0) continue;

    const ScaledSide across(sprite.W(), sprite.X(), scale);
    const ScaledSide down(sprite.H(), sprite.Y(), scale);
    // The mask drops the right and bottom bits, so those anchors act as left and top.
    const Point shift = AnchorShift(across.length, down.length, anchor & Graphics::kCentered);
    const FlipScope flip(g, HorizontalFlipOf(sprite));
    g.DrawScaledImage(source.img[imgId == -1 ? sprite.TexId() : imgId], x - shift.X + across.start,
                      y - shift.Y + down.start, across.length, down.length, sprite.U(), sprite.V(), sprite.W(),
                      sprite.H());
  }
}

void ResourceManagerExtension::DrawScaledSeb(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                                             int scale) {
  DrawScaledSeb(source, g, x, y, sebId, frame, kAllLayers, scale, -1, kTopLeft);
}

// The one number after the sheet is the scale; the frame is 0.
void ResourceManagerExtension::DrawScaledSeb(ResourceManager& source, Graphics& g, int x, int y, int sebId, int scale) {
  DrawScaledSeb(source, g, x, y, sebId, 0, scale);
}

void ResourceManagerExtension::DrawSebRepeatHorizontal(ResourceManager& source, Graphics& g, int x, int y, int sebId,
                                                       int frame, int right, int anchor, int space) {
  Seb& sheet = *source.seb[sebId];
  // The first layer's width sets the pace. A spacing that brings the step to 0 or less draws
  // nothing, where the loop would otherwise never end. The last copy may reach past `right`: with
  // a step of 20 from 0 to 50, copies start at 0, 20 and 40.
  const int step = sheet.GetSprite(WrapFrame(sheet, frame), 0).W() + space;
  for (; step > 0 && x < right; x += step) source.DrawSebAnchor(g, x, y, sebId, frame, anchor);
}

int ResourceManagerExtension::GetMaxFrame(const ResourceManager& source, int sebId) {
  return source.seb[sebId]->GetMaxFrame();
}

Image* ResourceManagerExtension::GetImage(const ResourceManager& source, int sebId, int frame, int layer) {
  // The frame isn't wrapped and the picture number goes straight in as an index, so the caller
  // must name a frame and layer that have a picture.
  return source.img[source.seb[sebId]->GetSprite(frame, layer).TexId()].Get();
}

// --- Numbers

int ResourceManagerExtension::DrawNum(ResourceManager& source, Graphics& g, const String& value, int x, int y,
                                      int sebId, int imgId, int anchor, int spacing, int scale, int layer, bool sign) {
  // The flag is turned round on the way: 0 keeps the minus and 1 leaves it out.
  return AppData::DrawNumImage(g, source, value, sebId, imgId, x, y, spacing, anchor, layer, /*addWidth=*/0,
                               sign ? 0 : 1, scale);
}

int ResourceManagerExtension::DrawNum(ResourceManager& source, Graphics& g, int64_t value, int x, int y, int sebId,
                                      int imgId, int anchor, int spacing, int scale, int layer, bool sign) {
  return DrawNum(source, g, Concat(value), x, y, sebId, imgId, anchor, spacing, scale, layer, sign);
}

// --- Buttons

Rect ResourceManagerExtension::DrawButton(ResourceManager& source, Graphics& g, int id, int x, int y, int sebId,
                                          int value, const ButtonLook& look, int optionKey) {
  constexpr float kSwell = 1.3f;
  constexpr int kHalf = 128;
  const Seb& sheet = *source.seb[sebId];
  // The current frame is resolved before wrapping, and both draws below use the same result, so
  // the glow lies exactly on the button.
  const int frame = WrapFrame(sheet, OrCurrentFrame(sheet, look.frame));
  const Rect bounds = sheet.GetBRect(frame);
  const bool pressed = ParkHost::Current().IsTouchPressed(id, value, optionKey);
  const auto draw = [&] { DrawSebEx(source, g, x, y, sebId, frame, look.scale, look.anchor, look.layer); };

  // The swelling matrix and the glow's two modes have no pop of their own. They are left to
  // EndState, which the guard calls on every way out, exceptions included.
  g.BeginState();
  ScopeGuard restore([&] { g.EndState(); });
  if (pressed && look.resize) {
    const Point pivot = AnchorShift(look.scale * bounds.Width / 100, look.scale * bounds.Height / 100, look.alignment);
    g.PushMatrix(Matrix::ScaleTemporary(kSwell, kSwell, pivot.X, pivot.Y));
  }
  if (look.dark) g.PushRenderMode(Graphics::OP_REPL, kHalf, kHalf);
  draw();
  // The dark mode has to go before the glow, or it would still be in force for the second draw.
  if (look.dark) g.PopRenderMode();
  if (pressed) {
    g.PushRenderMode(Graphics::OP_ADD, kHalf, 255 - kHalf);
    g.PushBlendMode(Graphics::BLEND_COLOR, Graphics::WHITE);
    draw();
  }
  return bounds;
}

void ResourceManagerExtension::DrawTouchButton(ResourceManager& source, Graphics& g, int id, int x, int y, int sebId,
                                               int value, const ButtonLook& look, bool dynamic,
                                               const Ref<TouchOption>& option) {
  // Only the first key of the option takes part in the press test, though the whole option is
  // registered with the region.
  const int optionKey = option && !option->keys.IsNullOrEmpty() ? option->keys[0] : kAnyKey;
  const Rect bounds = DrawButton(source, g, id, x, y, sebId, value, look, optionKey);
  // The region has the button's scaled size without the swelling, so it stays the same while
  // pressed. Bounds of 40 by 20 at scale 150 give 60 by 30, and centred on (100, 100) the corner
  // is (70, 85).
  const int width = look.scale * bounds.Width / 100;
  const int height = look.scale * bounds.Height / 100;
  const Point corner = Point(x, y) - AnchorShift(width, height, look.anchor);
  if (dynamic) {
    // A button in the park is drawn in park coordinates, but its region needs screen ones. The
    // corner alone is projected; width and height are passed on as they are.
    const Point onScreen = ParkToScreen(corner.X, corner.Y);
    ParkHost::Current().AddTouchDelay(g, id, Rect(onScreen.X, onScreen.Y, width, height), value, option);
  } else {
    ParkHost::Current().AddTouch(g, id, Rect(corner.X, corner.Y, width, height), value, option);
  }
}

// --- Picture animations

Array<Array<int>> ResourceManagerExtension::LoadImageAnimationInfos(const ResourceManager& source) {
  const Array<String>& entries = source.list_[ResourceManager::RES_IMAGE];
  const Array<Array<int>> infos(source.img.Length());
  // The picture list may be shorter than the pictures; those beyond its end get kind 0.
  for (int id = 0; id < infos.Length(); ++id) infos[id] = {id < entries.Length() ? AnimationKindOf(entries[id]) : 0, 0};
  return infos;
}

// Without an AppData instance, or for a kind not listed here, there is no transform, and
// DrawSebImg falls back to the default one of 100 percent and no shift.
std::optional<Extension::AnimationTransform> ResourceManagerExtension::UpdateImageAnimation(
    const ResourceManager& source, int imgId) {
  const AppData* app = AppData::Instance();
  if (!app) return std::nullopt;
  const AppData::ImageAnimation animation = app->GetImageAnimation(source, imgId);
  if (animation.kind == kAnimationPopOut) return PopOut(animation.frame);
  if (animation.kind == kAnimationSwing) return SwingUpDown(animation.frame);
  return std::nullopt;
}

Extension::AnimationTransform ResourceManagerExtension::PopOut(int frame) {
  // It swells past its size, dips, overshoots a little and settles.
  struct Phase {
    int start, length, from, to, edging;
  };
  // Each phase starts where the one before ends, in time and in size: 2 + 5 = 7, and 110 is both
  // the first `to` and the second `from`. The starts must stay in ascending order because the
  // search keeps the last one reached. Frame 8 picks the second phase, one frame into its two.
  static constexpr Phase kPhases[] = {
      {2, 5, 60, 110, 80}, {7, 2, 110, 95, 80}, {9, 2, 95, 106, 80}, {11, 7, 106, 100, 0}};
  Phase phase = kPhases[0];
  for (const Phase& next : kPhases) {
    if (frame >= next.start) phase = next;
  }
  const int scale = Graph::Easing(phase.from, phase.to, phase.length, frame - phase.start, phase.edging);
  return {.scaleX = scale, .scaleY = scale};
}

Extension::AnimationTransform ResourceManagerExtension::SwingUpDown(int frame) {
  constexpr int kDelay = 5, kCycle = 9, kWayDown = 5;
  constexpr float kDepth = 3;
  const int inCycle = (frame - kDelay) % kCycle;
  // Steps 0 to 5 of a cycle count up, and 6, 7 and 8 give 5, 4 and 3; the next cycle begins at 0
  // again.
  const int progress = inCycle <= kWayDown ? inCycle : 2 * kWayDown + 1 - inCycle;
  return {.y = ToInt(Easing::CubicInOut(0, kDepth, kWayDown, progress))};
}

}  // namespace merrow
