#include "platform/GpuTypes.h"

namespace velmo {
namespace {

const char* ShadingCode(GpuShading shading) {
  switch (shading) {
    case GpuShading::Color:
      return "  vec4 color = tint;\n";
    case GpuShading::Texture:
      return "  vec4 color = Sample(uv);\n";
    case GpuShading::TextureColor:
      return "  vec4 color = Sample(uv) * tint;\n";
    case GpuShading::TextureMixColor:
      return "  vec4 texel = Sample(uv);\n"
             "  vec4 color = mix(texel, vec4(mixColor.rgb, 1.0) * texel.a, mixColor.a) * tint;\n";
    case GpuShading::FourTap:
      return "  vec2 across = vec2(tap.x, -tap.y);\n"
             "  vec4 color = 0.25 * (Sample(uv - tap) + Sample(uv - across) +\n"
             "                       Sample(uv + tap) + Sample(uv + across));\n";
  }
  return "";
}

const char* AlphaTestCode(GpuAlphaTest test) {
  switch (test) {
    case GpuAlphaTest::None:
      break;
    case GpuAlphaTest::Visible:
      return "  if (color.a < 0.01) discard;\n";
    case GpuAlphaTest::Solid:
      return "  if (color.a <= 0.99) discard;\n";
    case GpuAlphaTest::NotSolid:
      return "  if (color.a > 0.99) discard;\n";
  }
  return "";
}

// The picture and its texel at `at`, or for an indexed texture the palette's colour that it names. The indices are
// integers, read at the nearest texel: the red channel holds an index's low byte and the green channel its high one,
// which reads as 0 from a texture of a byte a texel. The palette lies in rows of 256 colours at eight bits a channel,
// so the two bytes are its column and row, fetched as they stand.
const char* SampleCode(bool indexed) {
  if (!indexed) {
    return "uniform sampler2D picture;\n"
           "vec4 Sample(vec2 at) { return texture(picture, at); }\n";
  }
  return "uniform highp usampler2D picture;\n"
         "uniform sampler2D palette;\n"
         "vec4 Sample(vec2 at) { return texelFetch(palette, ivec2(texture(picture, at).rg), 0); }\n";
}

}  // namespace

std::string GpuVertexSource() {
  return R"(#version 300 es
uniform mat4 transform;
uniform vec3 extent;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 tint;
void main() {
  vec3 unit = (transform * vec4(position, 1.0)).xyz / extent;
  unit.z = clamp(unit.z, 0.0, 1.0);
  gl_Position = vec4(unit * 2.0 - 1.0, 1.0);
  uv = texCoord;
  tint = vertexColor;
}
)";
}

std::string GpuFragmentSource(GpuShading shading, GpuAlphaTest alphaTest, bool indexed) {
  const std::string head = R"(#version 300 es
precision highp float;
uniform vec4 mixColor;
uniform vec2 tap;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
)";
  return head + SampleCode(indexed) + "void main() {\n" + ShadingCode(shading) + AlphaTestCode(alphaTest) +
         "  pixel = color;\n}\n";
}

}  // namespace velmo
