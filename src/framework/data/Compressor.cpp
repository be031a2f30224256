/*
 * Turns a byte array into a Huffman block and back. Compress counts the byte values and joins the
 * lightest trees until one root is left, then writes that tree and a path for each input byte into
 * a single bit stream. Expand rebuilds the tree from the front of the stream and walks it from the
 * root for each output byte until the counted bits are used up. Encoder and Decoder must agree on
 * bit order and tree layout, so a change to one needs its mirror in the other.
 */
#include "framework/data/Compressor.h"

#include <array>
#include <vector>

#include "framework/base/Log.h"
#include "framework/base/Stopwatch.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"

namespace velmo {
namespace {

constexpr int kByteValues = 256;
constexpr int kHeaderSize = 4;
// The root has depth 0, so 256 leaves joined in one long chain put the deepest at 255.
constexpr int kMaxDepth = 255;
// A tree of 256 leaves has no more.
constexpr size_t kMaxNodes = 2 * kByteValues - 1;
constexpr int kNone = -1;

// Nodes refer to each other by their index in the tree.
struct Node {
  int parent_ = kNone;
  int left_ = kNone;
  int right_ = kNone;
  int weight_ = 0;
  int value_ = 0;

  // Testing the left child is enough: an inner node has one, while a tree read from a block may
  // lack the right.
  bool IsLeaf() const { return left_ == kNone; }
};
using Tree = std::vector<Node>;

// Logs how long each stage took, when that is asked for.
class StageTimer {
 public:
  StageTimer() { watch_.Start(); }

  void EndStage(const String& label) {
    if (Config::PRINT && Config::LOG_COMPRESS) Log::Info(Concat(label, watch_.ElapsedMilliseconds()));
    watch_.Reset();
    watch_.Start();
  }

 private:
  Stopwatch watch_;
};

class Encoder {
 public:
  explicit Encoder(const Bytes& data) {
    std::array<int, kByteValues> weights{};
    for (const uint8_t byte : data) ++weights[byte];

    List<int> unjoined;
    for (int value = 0; value < kByteValues; ++value) {
      if (weights[value] == 0) continue;
      leaves_[value] = static_cast<int>(tree_.size());
      unjoined.Add(leaves_[value]);
      tree_.push_back({.weight_ = weights[value], .value_ = value});
    }
    // A code needs at least one bit, so a lone leaf is both children of the root.
    if (unjoined.Count() == 1) Join(unjoined[0], unjoined[0]);
    // For "aab" the leaf of b (weight 1) is taken first and a (weight 2) second, so a becomes the
    // left child with code 0 and b the right with code 1.
    while (unjoined.Count() >= 2) {
      const int lightest = TakeLightest(unjoined);
      const int second = TakeLightest(unjoined);
      unjoined.Add(Join(second, lightest));
    }
  }

  // Must run once before any WriteCode, since the decoder expects the tree first.
  void WriteTree() { WriteNode(tree_.back()); }
  void WriteCode(uint8_t value) { WritePath(leaves_[value]); }

  Bytes ToBlock() const {
    // The count covers tree and codes but not the header, and has to fit the header's signed int.
    // "aab" gives 20 tree bits and 3 code bits, so 23.
    if (bitCount_ > INT32_MAX) throw OverflowException(u"Compressor.Compress : too much data");
    ByteArrayOutputStream block;
    StreamUtil::WriteInt(block, static_cast<int>(bitCount_));
    block.Write(std::span<const uint8_t>(bits_));
    return block.ToByteArray();
  }

 private:
  // Among equals the latest wins. Peers depend on the tree that this gives.
  int TakeLightest(List<int>& nodes) const {
    int lightest = 0;
    for (int i = 1; i < nodes.Count(); ++i) {
      if (tree_[nodes[i]].weight_ <= tree_[nodes[lightest]].weight_) lightest = i;
    }
    return nodes.TakeAt(lightest);
  }

  int Join(int left, int right) {
    const int parent = static_cast<int>(tree_.size());
    tree_[left].parent_ = tree_[right].parent_ = parent;
    tree_.push_back({.left_ = left, .right_ = right, .weight_ = tree_[left].weight_ + tree_[right].weight_});
    return parent;
  }

  void WriteBit(bool bit) {
    if (bitCount_ % 8 == 0) bits_.push_back(0);
    bits_.back() |= bit << bitCount_ % 8;
    ++bitCount_;
  }

  void WriteNode(const Node& node) {
    WriteBit(node.IsLeaf());
    if (node.IsLeaf()) {
      for (int bit = 0; bit < 8; ++bit) WriteBit(node.value_ >> bit & 1);
      return;
    }
    WriteNode(tree_[node.left_]);
    // Announces a right child. The decoder takes a 1 here to mean that there is none.
    WriteBit(false);
    WriteNode(tree_[node.right_]);
  }

  // The steps from the root down to the node.
  void WritePath(int node) {
    const int parent = tree_[node].parent_;
    if (parent == kNone) return;
    // Recursing before writing puts the bit of the root's step first, although the links lead
    // upwards.
    WritePath(parent);
    WriteBit(tree_[parent].left_ != node);
  }

  Tree tree_;  // The root is the last.
  std::array<int, kByteValues> leaves_{};
  std::vector<uint8_t> bits_;
  int64_t bitCount_ = 0;
};

class Decoder {
 public:
  explicit Decoder(const Bytes& block) : block_(block) {
    ByteArrayInputStream header(block.Slice(0, kHeaderSize));
    end_ = cursor_ + StreamUtil::ReadInt(header);
    ReadNode(0);
    // Walking a lone leaf reads no bit, so the cursor would never reach the end and Expand would
    // not finish.
    if (tree_.front().IsLeaf()) Refuse(u"the tree is a lone leaf");
    if (end_ < cursor_) Refuse(u"the tree is longer than the block");
  }

  bool AtEnd() const { return cursor_ >= end_; }

  uint8_t ReadCode() {
    int node = 0;
    while (!tree_[node].IsLeaf()) {
      node = ReadBit() ? tree_[node].right_ : tree_[node].left_;
      if (node == kNone) Refuse(u"a code leads to a missing node");
    }
    return static_cast<uint8_t>(tree_[node].value_);
  }

 private:
  [[noreturn]] static void Refuse(const String& reason) {
    throw FormatException(Concat(u"Compressor.Expand : ", reason));
  }

  bool ReadBit() {
    const int64_t position = cursor_++;
    return block_[static_cast<int>(position / 8)] >> position % 8 & 1;
  }

  int ReadNode(int depth) {
    if (depth > kMaxDepth || tree_.size() >= kMaxNodes) Refuse(u"the tree is too large");
    const int index = static_cast<int>(tree_.size());
    tree_.emplace_back();
    // Filled locally and stored by index at the end, because the recursive calls grow the vector
    // and would invalidate a reference into it. The slot is reserved beforehand so that the root
    // gets index 0.
    Node node;
    if (ReadBit()) {
      for (int bit = 0; bit < 8; ++bit) node.value_ |= ReadBit() << bit;
    } else {
      node.left_ = ReadNode(depth + 1);
      if (!ReadBit()) node.right_ = ReadNode(depth + 1);
    }
    tree_[index] = node;
    return index;
  }

  Bytes block_;
  Tree tree_;  // The root is the first.
  int64_t cursor_ = 8 * kHeaderSize;
  int64_t end_ = 0;
};

}  // namespace

Bytes Compressor::Compress(const Bytes& data) {
  if (data.IsNullOrEmpty()) return data;
  StageTimer timer;
  Encoder encoder(data);
  timer.EndStage(u"符号化時間=");
  encoder.WriteTree();
  for (const uint8_t byte : data) encoder.WriteCode(byte);
  timer.EndStage(u"圧縮時間=");
  return encoder.ToBlock();
}

Bytes Compressor::Expand(const Bytes& data) {
  if (data.IsNullOrEmpty()) return data;
  StageTimer timer;
  Decoder decoder(data);
  List<uint8_t> bytes;
  while (!decoder.AtEnd()) bytes.Add(decoder.ReadCode());
  timer.EndStage(u"解凍時間=");
  return bytes.ToArray();
}

}  // namespace velmo
