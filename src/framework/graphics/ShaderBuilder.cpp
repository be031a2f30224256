/*
 * Reduces the state of a draw to one int of name bits, and derives the shader's name, pipeline and
 * queue from that int alone. Init copies the state of Graphics and the image into the fields,
 * GetNameId packs the fields, and the static getters decode the bits. Draws with equal bits
 * therefore get equal shaders, so a setting that changes the pipeline must have a bit of its own.
 * Init has to run before ToShader for the fields to describe the draw.
 */
#include "framework/graphics/ShaderBuilder.h"

#include <algorithm>
#include <unordered_map>

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"

namespace velmo {
namespace {

using B = ShaderBuilder;

constexpr int BitIf(bool condition, int bit) { return condition ? bit : 0; }

// The pieces go in a fixed order, so one set of bits gives one name: texture, add, index 0 and
// transparent make "Velmo/Texture-Add0-Trans". A clear leaves out everything else.
String ComposeName(int bits) {
  StringBuilder name;
  const auto append = [&](int bit, const String& piece) {
    if (bits & bit) name.Append(piece);
  };
  name.Append(u"Velmo/");
  if (bits & B::NAMEBIT_CLEAR) {
    name.Append(u"Clear/");
    append(B::NAMEBIT_CLEAR_COLOR, u"Color");
    append(B::NAMEBIT_CLEAR_DEPTH, u"Depth");
    append(B::NAMEBIT_CLEAR_STENCIL, u"Stencil");
    return name.ToString();
  }
  append(B::NAMEBIT_GUI, u"GUI/");
  append(B::NAMEBIT_SETCLIP, bits & B::NAMEBIT_MASKMODE ? u"Mask/" : u"Clip/");
  append(B::NAMEBIT_UNTICOLOR, u"Unc/");
  append(B::NAMEBIT_USECLIP, u"Clipped");
  name.Append(bits & B::NAMEBIT_TEXTURE ? "Texture" : "Shape");
  append(B::NAMEBIT_BLEND, u"Blend");
  append(B::NAMEBIT_ADD, u"-Add");
  append(B::NAMEBIT_SUB, u"-Sub");
  append(B::NAMEBIT_INDEX0, u"0");
  append(B::NAMEBIT_INDEX1, u"1");
  append(B::NAMEBIT_INDEX2, u"2");
  append(B::NAMEBIT_OPAQUE, u"-Opaque");
  append(B::NAMEBIT_TRANSPARENT, u"-Trans");
  append(B::NAMEBIT_ALPHATEST, u"-Alpha");
  append(B::NAMEBIT_OPATRANS1, u"OT1");
  append(B::NAMEBIT_OPATRANS2, u"OT2");
  return name.ToString();
}

GpuPipeline ClearPipeline(int bits) {
  return {.colorWrite = (bits & B::NAMEBIT_CLEAR_COLOR) != 0,
          .depthWrite = (bits & B::NAMEBIT_CLEAR_DEPTH) != 0,
          .stencilWrite = bits & B::NAMEBIT_CLEAR_STENCIL ? GpuStencilWrite::Zero : GpuStencilWrite::None};
}

// Colour writing is off, so the draw leaves its mark only in the stencil: 0 in mask mode, 1
// otherwise.
GpuPipeline StencilPipeline(int bits) {
  return {.shading = bits & B::NAMEBIT_TEXTURE ? GpuShading::Texture : GpuShading::Color,
          .alphaTest = GpuAlphaTest::Visible,
          .colorWrite = false,
          .stencilWrite = bits & B::NAMEBIT_MASKMODE ? GpuStencilWrite::Zero : GpuStencilWrite::One};
}

GpuShading ShadingOf(int bits) {
  if (!(bits & B::NAMEBIT_TEXTURE)) return GpuShading::Color;
  if (bits & B::NAMEBIT_BLEND) return GpuShading::TextureMixColor;
  return bits & B::NAMEBIT_UNTICOLOR ? GpuShading::Texture : GpuShading::TextureColor;
}

GpuAlphaTest AlphaTestOf(int bits) {
  if (bits & B::NAMEBIT_GUI) return GpuAlphaTest::None;
  // The part bits are tested before ALPHATEST, because Init may set that alpha type along with the
  // opaque part.
  if (bits & B::NAMEBIT_OPATRANS1) return GpuAlphaTest::Solid;
  if (bits & B::NAMEBIT_OPATRANS2) return GpuAlphaTest::NotSolid;
  const bool cutOut = (bits & B::NAMEBIT_ALPHATEST) && !(bits & B::NAMEBIT_TRANSPARENT);
  return cutOut ? GpuAlphaTest::Visible : GpuAlphaTest::None;
}

GpuBlend BlendOf(int bits) {
  using enum GpuFactor;
  const bool subtract = bits & B::NAMEBIT_SUB;
  if (!subtract && !(bits & B::NAMEBIT_ADD)) return bits & B::NAMEBIT_OPAQUE ? GpuBlend() : kGpuAlphaBlend;
  if (bits & B::NAMEBIT_INDEX2) return {true, Zero, OneMinusSrcAlpha, One, OneMinusSrcAlpha};
  if (bits & B::NAMEBIT_INDEX1) return {true, SrcAlpha, One, SrcAlpha, One, subtract};
  // With ratios that sum to 255, adding is plain alpha blending: 128 and 127 weigh source and
  // destination as a and 1-a.
  return subtract ? GpuBlend{true, SrcAlpha, One, One, OneMinusSrcAlpha, true} : kGpuAlphaBlend;
}

}  // namespace

void ShaderBuilder::Init(const Graphics& g, Image* img, std::span<const Color> colors, float alpha, bool clipRegion,
                         int order, bool depth, bool color, bool stencil) {
  useTexture = img != nullptr;
  renderOperator = g.renderOperator_;
  renderSrcAlpha = g.renderSrcRatio_;
  renderDstAlpha = g.renderDstRatio_;
  isGUI = g.IsRenderGUIMode();
  // Adding a full source to none of the destination is a plain replacement, which can stay opaque.
  if (renderOperator == Graphics::OP_ADD && renderSrcAlpha >= 255 && renderDstAlpha == 0) {
    renderOperator = Graphics::OP_REPL;
  }
  const bool replaces = renderOperator == Graphics::OP_REPL;

  setClip = clipRegion || g.setFigureClip_;
  useClip = g.clipEnable_;
  useBlendColor = !setClip && g.blendMode_ == Graphics::BLEND_COLOR;
  maskMode = g.setFigureClip_ && g.isFigureClipMask_;
  // Leaves the vertex colours out of the shading where they would change nothing: one component
  // below 1, or an alpha under 0.99, keeps them in. An empty span passes the colour test.
  untiColor = !setClip && useTexture && alpha >= kSolidAlpha && replaces && renderSrcAlpha >= 255 &&
              g.blendMode_ == Graphics::BLEND_NONE &&
              std::ranges::none_of(colors, [](const Color& c) { return c.r < 1 || c.g < 1 || c.b < 1; });
  clearDepth = depth;
  clearColor = color;
  clearStencil = stencil;

  opaTransOrder = order;
  alphaType = img ? img->GetAlphaType() : Image::kAlphaTypeUnknown;
  // Later assignments win. The part overrides the image's own type, and blending overrides both:
  // when replacing, an opaque image at alpha 0.5 ends as transparent, at 1 it stays opaque, and at
  // 0.005 it becomes alpha tested.
  if (order == RenderPass::kOpaquePart) alphaType = Image::ALPHATYPE_ALPHATEST;
  if (order == RenderPass::kTransparentPart) alphaType = Image::ALPHATYPE_TRANSPARENT;
  if (!replaces || (alpha >= kClearAlpha && alpha <= kSolidAlpha)) {
    alphaType = Image::ALPHATYPE_TRANSPARENT;
  } else if (alpha < kClearAlpha && alphaType == Image::ALPHATYPE_OPAQUE) {
    alphaType = Image::ALPHATYPE_ALPHATEST;
  }
}

int ShaderBuilder::GetNameId() const {
  const int clears = BitIf(clearColor, NAMEBIT_CLEAR_COLOR) | BitIf(clearDepth, NAMEBIT_CLEAR_DEPTH) |
                     BitIf(clearStencil, NAMEBIT_CLEAR_STENCIL);
  if (clears != 0) return clears;

  int bits = BitIf(isGUI, NAMEBIT_GUI) | BitIf(useTexture, NAMEBIT_TEXTURE);
  // StencilPipeline reads no other bits, so colours and operators make no further variants here.
  if (setClip) return bits | NAMEBIT_SETCLIP | BitIf(maskMode, NAMEBIT_MASKMODE);

  bits |= BitIf(useClip, NAMEBIT_USECLIP) | BitIf(useBlendColor, NAMEBIT_BLEND) | BitIf(untiColor, NAMEBIT_UNTICOLOR) |
          OperatorBits();
  // GUI draws use neither depth nor an alpha test, so the alpha type and the part are left out.
  if (isGUI) return bits;

  return bits | BitIf(alphaType == Image::ALPHATYPE_ALPHATEST, NAMEBIT_ALPHATEST) |
         BitIf(alphaType == Image::ALPHATYPE_TRANSPARENT, NAMEBIT_TRANSPARENT) |
         BitIf(opaTransOrder == RenderPass::kOpaquePart, NAMEBIT_OPATRANS1) |
         BitIf(opaTransOrder == RenderPass::kTransparentPart, NAMEBIT_OPATRANS2);
}

// Chooses the pass of an add or subtract. Adding with 200 and 100 sums to 300 and gives INDEX2;
// with 255 and 255 it gives INDEX1. Subtracting gives INDEX1 for a source ratio of 1 or more,
// unless the sum is 255.
int ShaderBuilder::OperatorBits() const {
  const auto index = [this](bool drawsSource) {
    if (renderSrcAlpha + renderDstAlpha == 255) return NAMEBIT_INDEX0;
    return drawsSource ? NAMEBIT_INDEX1 : NAMEBIT_INDEX2;
  };
  switch (renderOperator) {
    case Graphics::OP_SUB:
      return NAMEBIT_SUB | index(renderSrcAlpha >= 1);
    case Graphics::OP_ADD:
      return NAMEBIT_ADD | index(renderDstAlpha == 255);
    default:
      return BitIf(alphaType == Image::ALPHATYPE_OPAQUE, NAMEBIT_OPAQUE);
  }
}

String ShaderBuilder::GetName(int nameBits) {
  static std::unordered_map<int, String> nameCache_;
  // A new id gets a null String here, which marks the name as not yet composed.
  String& name = nameCache_[nameBits];
  if (name.IsNull()) name = ComposeName(nameBits);
  return name;
}

GpuPipeline ShaderBuilder::GetPipeline(int nameId) {
  if (nameId & NAMEBIT_CLEAR) return ClearPipeline(nameId);
  if (nameId & NAMEBIT_SETCLIP) return StencilPipeline(nameId);
  // Transparent draws test depth but do not write it, so they hide nothing that is drawn after
  // them.
  const bool batched = !(nameId & NAMEBIT_GUI);
  return {.shading = ShadingOf(nameId),
          .alphaTest = AlphaTestOf(nameId),
          .blend = BlendOf(nameId),
          .depthTest = batched,
          .depthWrite = batched && !(nameId & NAMEBIT_TRANSPARENT),
          .clipped = (nameId & NAMEBIT_USECLIP) != 0};
}

int ShaderBuilder::GetRenderQueue(int nameId) {
  if (nameId & NAMEBIT_SETCLIP) return Shader::kQueueTransparent;
  // GUI draws return before the INDEX2 step, so both of their passes share one queue.
  if (nameId & (NAMEBIT_CLEAR | NAMEBIT_GUI)) return Shader::kQueueGeometry;
  const int queue = nameId & NAMEBIT_TRANSPARENT ? Shader::kQueueTransparent
                    : nameId & NAMEBIT_ALPHATEST ? Shader::kQueueAlphaTest
                                                 : Shader::kQueueGeometry;
  // The destination is darkened before the source is added to it.
  return nameId & NAMEBIT_INDEX2 ? queue - 1 : queue;
}

// Makes a new Shader at each call, without looking for one of the same name.
Ref<Shader> ShaderBuilder::ToShader() const {
  const int id = GetNameId();
  if (Config::PRINT) Log::Info(Concat(u"ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:", GetName(id)));
  return New<Shader>(GetName(id), GetPipeline(id), GetRenderQueue(id));
}

}  // namespace velmo
