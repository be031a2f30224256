/*
 * Writes the shader of each configuration in a tree to a text file. OutputShaders builds the tree,
 * and its recursive overload ORs one flag per level on the way down until a leaf gives a full set
 * of name bits. GetCode then puts a description of the pipeline before the GLSL source, and
 * Reindent tidies the text before it is stored. The tree has to follow what GetNameId can produce,
 * or configurations are left out.
 */
#include <algorithm>

#include "framework/base/List.h"
#include "framework/base/Numeric.h"
#include "framework/data/Storage.h"
#include "framework/graphics/ShaderBuilder.h"

namespace velmo {
namespace {

String DescribeBlend(const GpuBlend& blend) {
  if (!blend.enabled) return u"off";
  // Indexed by the ordinal of GpuFactor, so the order must match that enum. Adding with INDEX1
  // reads "colour (a, 1) alpha (a, 1) add".
  static constexpr const char* kFactors[] = {"0", "1", "a", "1-a"};
  const auto factor = [](GpuFactor f) { return std::string_view(kFactors[Ordinal(f)]); };
  return Concat(u"colour (", factor(blend.srcColor), u", ", factor(blend.dstColor), u") alpha (",
                factor(blend.srcAlpha), u", ", factor(blend.dstAlpha),
                blend.reverseSubtract ? String(u") reverse subtract") : String(u") add"));
}

// One tab for each open brace, and no empty lines.
String Reindent(const String& code) {
  List<String> lines;
  int depth = 0;
  for (const String& rawLine : code.Replace(u"\t", u"    ").Split(u'\n')) {
    const String line = rawLine.Trim();
    if (line.IsEmpty()) continue;
    // A closing brace at the start moves its own line out, and is added back below so that it does
    // not count twice. For "} else {" at depth 2 the line gets one tab and the depth is 2 again.
    const int leadingClose = line[0] == u'}';
    depth -= leadingClose;
    lines.Add(String(u'\t', std::max(depth, 0)) + line);
    depth += static_cast<int>(std::ranges::count(line, u'{') - std::ranges::count(line, u'}')) + leadingClose;
  }
  return String::Join(u"\n", lines);
}

}  // namespace

// No flags become a single 0, because OutputShaders loops over them and would otherwise never
// reach the children.
ShaderBuilder::Node::Node(std::vector<int> flags) : Flags(flags.empty() ? std::vector{0} : std::move(flags)) {}

Ref<ShaderBuilder::Node> ShaderBuilder::Node::New(std::vector<int> flags) { return velmo::New<Node>(std::move(flags)); }

Ref<ShaderBuilder::Node> ShaderBuilder::Node::New(const Node& copy) {
  Ref<Node> node = New(copy.Flags);
  node->Parent = copy.Parent;
  for (const Ref<Node>& child : copy.Nodes) node->Nodes.push_back(child->Clone());
  return node;
}

// Parent is a weak reference, so parent and child do not keep each other alive. The answer refers
// to the node itself rather than to its slot in Nodes, so it stays valid when Nodes grows.
ShaderBuilder::Node& ShaderBuilder::Node::Adopt(Ref<Node> child) {
  child->Parent = this;
  return *Nodes.emplace_back(std::move(child));
}

ShaderBuilder::Node& ShaderBuilder::Node::Add(std::vector<int> flags) { return Adopt(New(std::move(flags))); }

ShaderBuilder::Node& ShaderBuilder::Node::Add(const Node& node) { return Adopt(node.Clone()); }

ShaderBuilder::Node& ShaderBuilder::Node::Add(const std::vector<Ref<Node>>& nodes) {
  const std::vector<Ref<Node>> sources = nodes;  // They may be this node's own children.
  Nodes.clear();
  for (const Ref<Node>& node : sources) Add(*node);
  return *this;
}

ShaderBuilder::Node& ShaderBuilder::Node::Top() { return Parent ? Parent->Top() : *this; }

String ShaderBuilder::GetCode(int nameId) {
  static constexpr const char* kStencilWrites[] = {"none", "0", "1"};
  const GpuPipeline pipeline = GetPipeline(nameId);
  StringBuilder code;
  const auto line = [&](const auto&... parts) { code.Append(Concat(u"// ", parts..., u'\n')); };
  line(GetName(nameId));
  line(u"queue: ", GetRenderQueue(nameId));
  line(u"blend: ", DescribeBlend(pipeline.blend));
  line(u"colour write: ", pipeline.colorWrite);
  line(u"depth test: ", pipeline.depthTest, u", write: ", pipeline.depthWrite);
  line(u"clipped: ", pipeline.clipped, u", stencil write: ", kStencilWrites[Ordinal(pipeline.stencilWrite)]);
  code.Append(GpuVertexSource()).Append(GpuFragmentSource(pipeline.shading, pipeline.alphaTest));
  return code.ToString();
}

void ShaderBuilder::OutputShaders() {
  using Flags = std::vector<int>;
  const Flags clears{NAMEBIT_CLEAR_COLOR, NAMEBIT_CLEAR_DEPTH, NAMEBIT_CLEAR_STENCIL};
  const Flags alphas{0, NAMEBIT_TRANSPARENT, NAMEBIT_ALPHATEST};
  const Flags parts{0, NAMEBIT_OPATRANS1, NAMEBIT_OPATRANS2};

  const Ref<Node> root = Node::New(Flags());
  // Three equal levels reach each combination, as a flag may be picked twice: colour, colour,
  // depth gives colour and depth. The repeats write the same file again.
  root->Add(clears).Add(clears).Add(clears);
  for (const int path : {NAMEBIT_GUI, 0}) {
    Node& source = root->Add(Flags{path}).Add(Flags{0, NAMEBIT_TEXTURE});
    source.Add(Flags{NAMEBIT_SETCLIP}).Add(Flags{0, NAMEBIT_MASKMODE});
    Node& colored = source.Add(Flags{0, NAMEBIT_USECLIP}).Add(Flags{0, NAMEBIT_BLEND, NAMEBIT_UNTICOLOR});
    Node& mixing =
        colored.Add(Flags{NAMEBIT_ADD, NAMEBIT_SUB}).Add(Flags{NAMEBIT_INDEX0, NAMEBIT_INDEX1, NAMEBIT_INDEX2});
    Node& replacing = colored.Add(Flags{NAMEBIT_OPAQUE, 0});
    // GetNameId gives GUI draws no alpha test, transparent or part bits, so their branch ends
    // here.
    if (path == NAMEBIT_GUI) continue;
    mixing.Add(alphas).Add(parts);
    replacing.Add(alphas).Add(alphas).Add(parts);
  }
  OutputShaders(*root, 0);
}

void ShaderBuilder::OutputShaders(const Node& node, int flag) {
  for (const int own : node.Flags) {
    const int bits = flag | own;
    for (const Ref<Node>& child : node.Nodes) OutputShaders(*child, bits);
    // Only a leaf is written: GUI, TEXTURE, SETCLIP and MASKMODE give 1 + 16 + 2 + 8 = 27, stored
    // as "shader/Velmo/GUI/Mask/Texture.shader".
    if (!node.Nodes.empty()) continue;
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, Concat(u"shader/", GetName(bits), u".shader"),
                   Bytes::From(Reindent(GetCode(bits)).ToUtf8()));
  }
}

}  // namespace velmo
