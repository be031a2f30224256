#pragma once

#include <span>
#include <vector>

#include "framework/base/Ref.h"
#include "framework/base/String.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Shader.h"

namespace velmo {

class Graphics;
class Image;

// Encodes the configuration of a draw as name bits, and makes the shader that those bits stand for.
class ShaderBuilder {
 public:
  static constexpr int NAMEBIT_GUI = 1 << 0;
  static constexpr int NAMEBIT_SETCLIP = 1 << 1;
  static constexpr int NAMEBIT_USECLIP = 1 << 2;
  static constexpr int NAMEBIT_MASKMODE = 1 << 3;
  static constexpr int NAMEBIT_TEXTURE = 1 << 4;
  static constexpr int NAMEBIT_BLEND = 1 << 5;
  static constexpr int NAMEBIT_ADD = 1 << 6;
  static constexpr int NAMEBIT_SUB = 1 << 7;
  static constexpr int NAMEBIT_OPAQUE = 1 << 8;
  static constexpr int NAMEBIT_TRANSPARENT = 1 << 9;
  static constexpr int NAMEBIT_ALPHATEST = 1 << 10;
  static constexpr int NAMEBIT_OPATRANS1 = 1 << 11;
  static constexpr int NAMEBIT_OPATRANS2 = 1 << 12;
  static constexpr int NAMEBIT_INDEX0 = 1 << 13;  // The ratios sum to 255: one pass does it all.
  static constexpr int NAMEBIT_INDEX1 = 1 << 14;  // The pass that adds or subtracts the source.
  static constexpr int NAMEBIT_INDEX2 = 1 << 15;  // The pass that darkens the destination.
  static constexpr int NAMEBIT_UNTICOLOR = 1 << 16;
  static constexpr int NAMEBIT_CLEAR_COLOR = 1 << 17;
  static constexpr int NAMEBIT_CLEAR_DEPTH = 1 << 18;
  static constexpr int NAMEBIT_CLEAR_STENCIL = 1 << 19;
  static constexpr int NAMEBIT_CLEAR = NAMEBIT_CLEAR_COLOR | NAMEBIT_CLEAR_DEPTH | NAMEBIT_CLEAR_STENCIL;

  // Below the first a pixel counts as clear, above the second as solid.
  static constexpr float kClearAlpha = 0.01f;
  static constexpr float kSolidAlpha = 0.99f;

  // A tree of alternatives: each path from the root to a leaf, with one flag of every node, is one set of name bits.
  class Node : public Object {
   public:
    explicit Node(std::vector<int> flags);
    static Ref<Node> New(std::vector<int> flags);
    static Ref<Node> New(const Node& copy);
    Ref<Node> Clone() const { return New(*this); }

    // These two answer the new child.
    Node& Add(std::vector<int> flags);
    Node& Add(const Node& node);
    // Replaces the children by copies of these, and answers this node.
    Node& Add(const std::vector<Ref<Node>>& nodes);
    Node& Top();

    WeakRef<Node> Parent;
    std::vector<int> Flags;
    std::vector<Ref<Node>> Nodes;

   private:
    Node& Adopt(Ref<Node> child);
  };

  // `colors` are the vertex colours about to be used, if known. With `clipRegion` the draw writes the stencil.
  void Init(const Graphics& g, Image* img, std::span<const Color> colors, float alpha, bool clipRegion,
            int opaTransOrder, bool clearDepth, bool clearColor, bool clearStencil);

  int GetNameId() const;
  String GetName() const { return GetName(GetNameId()); }
  static String GetName(int nameBits);
  static GpuPipeline GetPipeline(int nameId);
  static int GetRenderQueue(int nameId);
  // The pipeline in words, followed by its GLSL program.
  String GetCode() const { return GetCode(GetNameId()); }
  static String GetCode(int nameId);
  Ref<Shader> ToShader() const;

  bool Equals(const String& name) const { return name == GetName(); }
  bool Equals(const Shader& shader) const { return Equals(shader.Name()); }

  // For developers: writes the code of every configuration to "shader/" in the data folder.
  static void OutputShaders();
  static void OutputShaders(const Node& node, int flag);

  bool setClip = false;
  bool useClip = false;
  bool maskMode = false;
  bool useTexture = false;
  bool useBlendColor = false;
  int renderOperator = 0;
  int renderSrcAlpha = 0;
  int renderDstAlpha = 0;
  bool isGUI = false;
  int alphaType = -1;
  int opaTransOrder = -1;
  bool untiColor = false;
  bool clearDepth = false;
  bool clearColor = false;
  bool clearStencil = false;

 private:
  int OperatorBits() const;
};

}  // namespace velmo
