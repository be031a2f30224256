/*
 * Holds the drawing state of one target, which is the display, an image or an offscreen: colour,
 * font, origin, scale, clip and blending. Setup and Init prepare a new instance, and ResetRender
 * brings a used one back to its defaults. Most state is saved by a push and restored by the
 * matching pop, while BeginState and EndState bracket a stretch of drawing and undo the pushes
 * left open in it. Changes of origin or scale go through UpdateWorldMatrix, so they affect what is
 * drawn afterwards.
 */
#include "framework/graphics/Graphics.h"

#include "framework/base/DisplayMetrics.h"
#include "framework/data/Config.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/Offscreen.h"
#include "framework/text/Font.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

constexpr float kEditorImageExpand = 0.2f;
constexpr int kScreenExtent = 1024;

// One stack for each thread, shared by the instances used on it; ResetStacks clears only the
// calling thread's.
thread_local StateStack<bool> autoTextLayoutStack;

}  // namespace

Ref<Graphics> Graphics::current_;
std::optional<Graphics::StretchArea> Graphics::stretchArea_;

Graphics::Graphics() : isGUI_(true) { Setup(nullptr, true, nullptr); }

Graphics::Graphics(Image& image) { Setup(nullptr, true, &image); }

Graphics::Graphics(Offscreen& offscreen, bool dynamic) {
  if (dynamic) offscreen_ = &offscreen;
  Setup(&offscreen, dynamic, offscreen.Image());
}

Graphics::~Graphics() = default;

void Graphics::Setup(Offscreen* offscreen, bool dynamic, Image* image) {
  // Init uses font_, so the fonts are made first. The mesh manager comes last and is handed an
  // instance whose target and size are set.
  font_ = New<Font>();
  fontBuf_ = New<Font>();
  ClearCulling();
  Init(image);
  meshManList_.Add(New<MeshManager>(*this, offscreen, dynamic));
}

void Graphics::Init(Borrowed<Image> image) {
  SetImageExpand(DefaultImageExpand);
  render_ = image.Get();
  width_ = image ? image->Width() : DisplayMetrics::WidthPixels();
  height_ = image ? image->Height() : DisplayMetrics::HeightPixels();
  renderRect_ = {0, 0, width_, height_};

  font_->Init();
  SetFont(font_);
  font_->useFontTexture_ = DefaultUseFontTexture;
  useFontTextureStack_.Clear();

  linearFilter_ = true;
  scale_ = 100;
  SetRenderMode();
  ResetMatrices();
  gravityPoints_.clear();
}

void Graphics::Dispose(bool keep) {
  if (keep) return;
  renderCache_ = {};
  for (int id = meshManList_.Count() - 1; id >= 0; --id) {
    // Slots can be null, as the one left below is.
    if (meshManList_[id]) meshManList_[id]->Clear();
  }
  meshManList_ = {Ref<MeshManager>()};
}

void Graphics::ResetRender() {
  guiGroupRect_.reset();
  guiStyle_ = {.alignment = defaultAlignment_};
  fontKeep_ = false;
  font_->Init();
  fontScaleOffsetEnable_ = true;
  Font::UnlockLocalizeSetting();
  Font::ClearLocalizeSettings();
  TextLayout::SetPictographVisible(true);

  ResetStacks();
  SetImageExpand(DefaultImageExpand);
  SetRenderMode();
  SetBlendMode(BLEND_NONE, 0);
  // Must follow the reset of guiStyle_ above, since it also writes that style's text colour.
  SetColor(BLACK);
  flipmode_ = FLIP_NONE;
  renderQueue_ = 0;
  depthOffset_ = 0;
  cameraDepth_ = 0;
  meshId_ = 0;

  scale_ = 100;
  ResetMatrices();
  // stretchArea_ is shared by all instances, so resetting one that draws to an image leaves an
  // area open on the screen alone.
  if (isGUI_) stretchArea_.reset();
  ClearImageClip();
  ClearCulling();
  setFigureClip_ = useFigureClip_ = false;
  SetClipEnable(true);
  ClearRenderRect();
  if (!isGUI_) SetClipEnable(false);
}

// Drops the saved values without restoring them; ResetRender sets the current ones itself.
void Graphics::ResetStacks() {
  renderModeStack_.Clear();
  blendModeStack_.Clear();
  originStack_.Clear();
  fontCount_ = 0;
  clipStack_.Clear();
  clipEnableStack_.Clear();
  renderQueueStack_.Clear();
  imageClipStack_.Clear();
  cullingStack_.Clear();
  stackState_.Clear();
  imageExpandStack_.Clear();
  depthOffsetStack_.Clear();
  autoTextLayoutStack.Clear();
}

void Graphics::SetColor(int argb) {
  color_ = argb;
  guiStyle_.textColor = ArgbToColor(argb);
}

Color Graphics::ArgbToColor(int argb) {
  const ARGB c = GetColorElements(argb);
  return {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f};
}

int Graphics::ColorToArgb(const Color& color) {
  // Going to a float and back can land just under a whole number, such as 127.99999. The small
  // addition lifts it over before the fraction is lost.
  const auto channel = [](float value) { return ToInt(value * 255 + 0.001f); };
  return GetColorOfRGB(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

// With no flag set for an axis, that coordinate stays. For x = 100 and width 31, ANCHOR_CENTER
// gives 85 and ANCHOR_RIGHT 69; the centre flag wins if both are set.
std::array<int, 2> Graphics::GetAnchorPosition(int x, int y, int width, int height, int anchor) {
  return {x - (anchor & ANCHOR_CENTER  ? width / 2
               : anchor & ANCHOR_RIGHT ? width
                                       : 0),
          y - (anchor & ANCHOR_MIDDLE   ? height / 2
               : anchor & ANCHOR_BOTTOM ? height
                                        : 0)};
}

Graphics::Point Graphics::GetAnchorPositionF(float x, float y, float width, float height, int anchor) {
  // Only the centring distance is made whole: for x = 100 and width 30.5, the centre gives 85 but
  // the right edge 69.5.
  return {x - (anchor & ANCHOR_CENTER  ? ToInt(width * 0.5f)
               : anchor & ANCHOR_RIGHT ? width
                                       : 0),
          y - (anchor & ANCHOR_MIDDLE   ? ToInt(height * 0.5f)
               : anchor & ANCHOR_BOTTOM ? height
                                        : 0)};
}

void Graphics::SetOrigin(float x, float y) {
  originX_ = x;
  originY_ = y;
  UpdateWorldMatrix();
}

void Graphics::PushOrigin() { originStack_.Push({originX_, originY_}); }

void Graphics::PushOrigin(float x, float y, bool concat) {
  PushOrigin();
  // From origin (10, 20), pushing (5, 5) gives (15, 25) with `concat` and (5, 5) without.
  concat ? SetOrigin(originX_ + x, originY_ + y) : SetOrigin(x, y);
}

void Graphics::PopOrigin() {
  if (Point saved; originStack_.Pop(saved)) SetOrigin(saved[0], saved[1]);
}

// A percentage that replaces the former scale. It leaves renderRect_ as it is, since SetRenderRect
// applies the scale in effect when it is called.
void Graphics::Scale(float scaleRatio) {
  scale_ = scaleRatio;
  UpdateWorldMatrix();
}

void Graphics::SetRenderRect(int x, int y, int w, int h) {
  renderRectOrigin_ = {x, y, w, h};
  // renderRectOrigin_ keeps the rectangle as asked for, and renderRect_ the scaled one: at scale
  // 50 a width of 300 becomes 150.
  for (size_t i = 0; i < renderRect_.size(); ++i) renderRect_[i] = ToInt(renderRectOrigin_[i] * scale_ / 100 + 0.01f);
  SetOrigin(0, 0);
  ClearClip();
}

void Graphics::ClearRenderRect() {
  renderRect_ = {0, 0, width_, height_};
  SetOrigin(0, 0);
  ClearClip();
}

void Graphics::Screen(int w, int h) {
  const int targetWidth = render_ ? render_->Width() : kScreenExtent;
  const int targetHeight = render_ ? render_->Height() : kScreenExtent;
  // The world matrix is set aside so that the fill covers the whole target, whatever origin or
  // scale is in effect.
  const Matrix world = std::exchange(worldMatrix_, Matrix());
  UpdateScreenMatrix();
  // Black at about half strength dims what is already drawn. The render mode is then left at its
  // default, not at what it was before.
  SetRenderMode(OP_ADD, 128, 127);
  FillRect(0, 0, targetWidth, targetHeight, BLACK);
  SetRenderMode();
  worldMatrix_ = world;
  SetMatrix(world);
  // Centres the area: 640 by 480 in a target of 800 by 600 starts at (80, 60).
  SetRenderRect((targetWidth - w) / 2, (targetHeight - h) / 2, w, h);
}

// Lets content that needs `widthMin` be laid out at that width and squeezed into less: width 150
// with a minimum of 200 gives scale 0.75, and `width` returns as 200. Where there is room enough
// nothing is changed. There is one record, so an area must end before the next begins.
void Graphics::BeginStretchArea(int& x, int& width, int widthMin) {
  if (width >= widthMin) return;
  const float scale = static_cast<float>(width) / static_cast<float>(widthMin);
  stretchArea_ = StretchArea{x, width, widthMin, scale};
  PushMatrix(Matrix::ScaleTemporary(scale, 1));
  BeginLocalCoordination(x);
  width = widthMin;
}

void Graphics::EndStretchArea() {
  // With no area open this does nothing, so it may be called whether or not BeginStretchArea had
  // to squeeze.
  if (!stretchArea_) return;
  EndLocalCoordination();
  PopMatrix();
  stretchArea_.reset();
}

void Graphics::BeginState() {
  // Records how deep each stack is, not the values. The depth offset and auto text layout stacks
  // are not among them, so their pushes need their own pops.
  stackState_.Push({.Clip = clipStack_.Depth(),
                    .Font = fontCount_,
                    .RenderMode = renderModeStack_.Depth(),
                    .Matrix = MatrixDepth(),
                    .BlendMode = blendModeStack_.Depth(),
                    .ClipEnable = clipEnableStack_.Depth(),
                    .Origin = originStack_.Depth(),
                    .RenderQueue = renderQueueStack_.Depth(),
                    .ImageClip = imageClipStack_.Depth(),
                    .Culling = cullingStack_.Depth(),
                    .ImageExpand = imageExpandStack_.Depth()});
}

void Graphics::EndState() {
  StackState state;
  // Without a matching BeginState nothing is popped. Otherwise the pop methods run down to the
  // recorded depths, so that each also puts its saved value back into effect.
  if (!stackState_.Pop(state)) return;
  while (clipStack_.Depth() > state.Clip) PopClip();
  while (fontCount_ > state.Font) PopFont();
  while (renderModeStack_.Depth() > state.RenderMode) PopRenderMode();
  while (MatrixDepth() > state.Matrix) PopMatrix();
  while (blendModeStack_.Depth() > state.BlendMode) PopBlendMode();
  while (clipEnableStack_.Depth() > state.ClipEnable) PopClipEnable();
  while (originStack_.Depth() > state.Origin) PopOrigin();
  while (renderQueueStack_.Depth() > state.RenderQueue) PopRenderQueue();
  while (imageClipStack_.Depth() > state.ImageClip) PopImageClip();
  while (cullingStack_.Depth() > state.Culling) PopCulling();
  while (imageExpandStack_.Depth() > state.ImageExpand) PopImageExpand();
}

void Graphics::SetImageExpand(float expand) {
  // In the editor only the default is replaced; any other value is used as given.
  imageExpand_ = Config::ENGINE_EDITOR && expand == DefaultImageExpand ? kEditorImageExpand : expand;
}

void Graphics::PushImageExpand(float expand) {
  PushImageExpand();
  imageExpand_ = expand;
}

void Graphics::PushAutoTextLayout(bool enable) { autoTextLayoutStack.Push(enable); }

bool Graphics::PopAutoTextLayout() {
  // Starts as the default, the same value that PeekAutoTextLayout gives for an empty stack.
  bool popped = autoTextLayout_;
  autoTextLayoutStack.Pop(popped);
  return popped;
}

bool Graphics::PeekAutoTextLayout() {
  return autoTextLayoutStack.IsEmpty() ? autoTextLayout_ : autoTextLayoutStack.Top();
}

}  // namespace velmo
