/*
 * Parses the bytes of a sprite sheet into layers of key frames and works out the sprite of a layer
 * at a given frame. The constructor tells two layouts apart by the first byte, reads the layers,
 * measures the frames and then walks the tagged chunks that may follow. Measuring calls Lookup, so
 * it has to come after the layers are read. Lookup finds the keys around a frame and moves the
 * position between them. Malformed counts, key order or chunk lengths throw a FormatException.
 */
#include "framework/graphics/SebData.h"

#include <algorithm>
#include <optional>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/DataInputStream.h"
#include "framework/base/Exception.h"
#include "framework/graphics/Seb.h"

namespace velmo {
namespace {

using Key = SebData::Key;

constexpr int kRectTag = 'R' << 24 | 'E' << 16 | 'C' << 8 | 'T';
constexpr int kTagSize = 4;
// Shape kinds from TEXID_FRECT down to this one carry a colour.
constexpr int kLastColoredKind = -6;
constexpr int kInterpolationScale = 4096;

[[noreturn]] void Reject(const String& reason) { throw FormatException(Concat(u"Damaged sprite sheet: ", reason)); }

int ReadCount(DataInputStream& in) {
  const int count = in.ReadShort();
  if (count < 0) Reject(u"negative count");
  return count;
}

// The shift copies the sign bit downwards when alpha is 0x80 or more; the mask brings the result
// back to 0 to 255.
int Alpha(int argb) { return argb >> 24 & 0xFF; }

// In version 0 a shape keeps its blend and colour where a picture has its mirror flags.
void UnpackShapeColor(Key& key, int first, int second) {
  // The high byte of first picks the blend, its low byte is red, and second holds green and blue:
  // 0x20FF and 0x8000 give an alpha blend with colour 0x80FF8000.
  switch (first >> 8) {
    case 0x20:
      key.blend = Sprite::kBlendAlpha;
      break;
    case 0x40:
      key.blend = Sprite::kBlendAdd;
      break;
    case 0x80:
      key.blend = Sprite::kBlendSubtract;
      break;
  }
  const int alpha = key.blend == Sprite::kBlendNone ? 0xFF : 0x80;
  key.color = alpha << 24 | (first & 0xFF) << 16 | second;
}

Key ReadKeyVersion0(DataInputStream& in) {
  Key key;
  for (int16_t* value : {&key.frame, &key.tex, &key.u, &key.v, &key.w, &key.h, &key.x, &key.y}) *value = in.ReadShort();
  const int first = in.ReadUnsignedShort();
  const int second = in.ReadUnsignedShort();
  if (key.tex < 0) {
    UnpackShapeColor(key, first, second);
  } else {
    key.color = ~0;
    key.reverseU = first != 0;
    key.reverseV = second != 0;
  }
  return key;
}

Key ReadKeyVersion1(DataInputStream& in) {
  Key key;
  for (int16_t* value : {&key.frame, &key.tex, &key.x, &key.y}) *value = in.ReadShort();
  const bool picture = key.tex >= 0;
  const int blend = in.ReadUnsignedByte();
  // The length of a key depends on what was read before, so the reads must keep this order. A
  // picture has a colour when its blend byte is not 0, a shape when its kind is in the coloured
  // range.
  const bool colored = picture ? blend != 0 : key.tex <= Sprite::TEXID_FRECT && key.tex >= kLastColoredKind;
  if (colored) key.color = in.ReadInt();
  // An alpha blend with an opaque colour is kept as no blend.
  key.blend = blend == Sprite::kBlendAlpha && Alpha(key.color) == 0xFF ? Sprite::kBlendNone : blend & 0x0F;
  if (picture || key.tex == Sprite::TEXID_HIDELINE) {
    key.u = in.ReadShort();
    key.v = in.ReadShort();
  }
  key.w = in.ReadShort();
  key.h = in.ReadShort();
  if (picture) {
    const int flags = in.ReadUnsignedByte();
    key.reverseU = flags & 1;
    key.reverseV = flags & 2;
  }
  return key;
}

List<Key> ReadLayer(DataInputStream& in, int version) {
  const int count = ReadCount(in);
  // Version 0 has one more short after the count, read here to step over it.
  if (version == 0) in.ReadShort();
  List<Key> keys;
  for (int i = 0; i < count; ++i) keys.Add(version == 0 ? ReadKeyVersion0(in) : ReadKeyVersion1(in));
  // The binary search in Lookup needs this order. Keys with equal frames pass.
  if (!std::ranges::is_sorted(keys.Span(), {}, &Key::frame)) Reject(u"keys out of order");
  return keys;
}

List<Rect> ReadRects(DataInputStream& in) {
  List<Rect> rects;
  for (int count = ReadCount(in); count > 0; --count) {
    Rect rect;
    for (int* value : {&rect.X, &rect.Y, &rect.Width, &rect.Height}) *value = in.ReadShort();
    rects.Add(rect);
  }
  return rects;
}

// A depth line has two vectors to turn round; everything else is a span.
void Mirror(int kind, int& reverse, int& position, int& source, int& length) {
  reverse ^= 1;
  if (kind == Sprite::TEXID_HIDELINE) {
    position = -position;
    source = -source;
    length = -length;
  } else {
    position = MirrorSpan(position, length);
  }
}

Sprite::Record ConvBufferToSprite(const Key& key, bool mirrorX, bool mirrorY) {
  Sprite::Record r{key.frame, key.tex, key.u,        key.v,        key.w,     key.h,
                   key.x,     key.y,   key.reverseU, key.reverseV, key.blend, key.color};
  if (mirrorX) Mirror(key.tex, r[Sprite::SP_REVERS_U], r[Sprite::SP_TRANS_X], r[Sprite::SP_U], r[Sprite::SP_W]);
  if (mirrorY) Mirror(key.tex, r[Sprite::SP_REVERS_V], r[Sprite::SP_TRANS_Y], r[Sprite::SP_V], r[Sprite::SP_H]);
  return r;
}

}  // namespace

Rect Enclose(const Rect& a, const Rect& b) {
  const int left = std::min(a.X, b.X);
  const int top = std::min(a.Y, b.Y);
  // Joining (0, 0, 10, 10) with (-5, 4, 5, 20) gives (-5, 0, 15, 24).
  return Rect(left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top);
}

SebData::SebData(const Bytes& file) {
  ByteArrayInputStream bytes(file);
  DataInputStream in(bytes);
  const int first = in.ReadByte();
  // A negative first byte is the version negated, so -1 means version 1. Otherwise it is the high
  // byte of version 0's layer count: 0 followed by 12 means 12 layers.
  const int version = first < 0 ? -first : 0;
  if (version > 1) Reject(Concat(u"version ", version));
  const int layerCount = version == 0 ? first << 8 | in.ReadUnsignedByte() : ReadCount(in);
  frameCount = ReadCount(in);
  // Frame numbers from kFlipCode up mean mirrored frames, so plain ones must stay below it.
  if (frameCount > Seb::kFlipCode) Reject(u"too many frames");
  for (int i = 0; i < layerCount; ++i) layers.Add(ReadLayer(in, version));
  MeasureFrames();

  while (bytes.Available() > 0) {
    const int length = in.ReadInt();
    // The length counts the tag but not itself. One rectangle takes 14 bytes: 4 of tag, 2 of count
    // and 8 of numbers.
    if (length < kTagSize || length > bytes.Available()) Reject(u"bad chunk");
    ByteArrayInputStream chunkBytes(file, file.Length() - bytes.Available(), length);
    DataInputStream chunk(chunkBytes);
    if (chunk.ReadInt() == kRectTag) {
      pixelBounds = ReadRects(chunk);
    }
    // Skips the whole chunk, however much of it was read, so chunks with other tags are passed
    // over.
    bytes.Skip(length);
  }
}

void SebData::MeasureFrames() {
  for (int frame = 0; frame < frameCount; ++frame) {
    std::optional<Rect> shown;
    for (int layer = 0; layer < layers.Count(); ++layer) {
      const Sprite sprite = Lookup(frame, layer, false, false);
      const int kind = sprite.Kind();
      if (kind == Sprite::TEXID_NONE || kind == Sprite::TEXID_HIDELINE || kind == Sprite::TEXID_HIDERECT) continue;
      const Rect rect(sprite.X(), sprite.Y(), sprite.W(), sprite.H());
      shown = shown ? Enclose(*shown, rect) : rect;
    }
    // A blank frame lies at the origin, and pulls the whole sheet's bounds there.
    frameBounds.Add(shown.value_or(Rect(0, 0, 0, 0)));
    bounds = frame == 0 ? frameBounds.Last() : Enclose(bounds, frameBounds.Last());
  }
}

Sprite SebData::Lookup(int frame, int layer, bool mirrorX, bool mirrorY) const {
  const std::span<const Key> keys = layers[layer].Span();
  if (keys.empty() || frame < keys.front().frame || frame > keys.back().frame) return nullptr;
  // The first key at or after the frame. If it lies after, the range test above ensures a key
  // before it, with a smaller frame number, so the division below is never by zero.
  const auto next = std::ranges::lower_bound(keys, frame, {}, &Key::frame);
  const Sprite::Record to = ConvBufferToSprite(*next, mirrorX, mirrorY);
  if (next->frame == frame) return to;

  const Key& previous = next[-1];
  // Both keys are mirrored before the position is interpolated, since their sizes may differ.
  // Apart from position and frame number, the sprite keeps the earlier key's values.
  Sprite::Record between = ConvBufferToSprite(previous, mirrorX, mirrorY);
  between[Sprite::SP_FRAME_NO] = frame;
  for (const int axis : {Sprite::SP_TRANS_X, Sprite::SP_TRANS_Y}) {
    // Fixed point with 12 fraction bits, cut towards zero. From 10 at frame 0 to 20 at frame 4,
    // step is 10240; frame 1 adds 10240 / 4096, cut to 2, and gives 12.
    const int step = (to[axis] - between[axis]) * kInterpolationScale / (next->frame - previous.frame);
    between[axis] += step * (frame - previous.frame) / kInterpolationScale;
  }
  return between;
}

}  // namespace velmo
