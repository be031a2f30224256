/*
 * Turns a depth-marker record into line segments and keeps the bounds of a run of layers packed in
 * one 64-bit number. SetBoundingRect and GetBoundingRect must agree on the shifts. Reading the
 * bounds asks the sheet for its flips, so the sheet must still be alive then.
 */
#include "framework/graphics/DepthInfo.h"

#include "framework/graphics/Seb.h"

namespace velmo {
namespace {

// Where a depth marker's values lie in its layer record; each x is followed by its y.
constexpr int kFirstVector = 2;
constexpr int kSecondVector = 4;
constexpr int kBasePoint = 6;

// The bounding rectangle is packed into 16 bits a value, left in the highest.
constexpr int kLeftShift = 48;
constexpr int kTopShift = 32;
constexpr int kWidthShift = 16;
constexpr int kHeightShift = 0;
constexpr int kBitsPerValue = 16;

}  // namespace

DepthInfo::DepthInfo(Seb& seb) : seb_(&seb) {}

void DepthInfo::CreateDepthLines(std::span<const int> sp, int yScale) {
  CheckIndex(kBasePoint + 1, static_cast<int>(sp.size()));
  const auto isSet = [&](int vector) { return sp[vector] != 0 || sp[vector + 1] != 0; };
  const int size = isSet(kFirstVector) && isSet(kSecondVector) ? 2 * DLINE_SIZE : DLINE_SIZE;
  if (!depthLines || depthLines.Length() != size) depthLines = Array<int>(size);

  int line = 0;
  for (const int vector : {kFirstVector, kSecondVector}) {
    if (!isSet(vector)) continue;
    depthLines[line + DLINE_X1] = sp[kBasePoint];
    depthLines[line + DLINE_Y1] = sp[kBasePoint + 1] * yScale;
    depthLines[line + DLINE_X2] = sp[kBasePoint] + sp[vector];
    depthLines[line + DLINE_Y2] = (sp[kBasePoint + 1] + sp[vector + 1]) * yScale;
    // Moves on only past a vector that is set, so a lone second one fills the first place: base
    // (100, 40), vector (10, 5) and yScale 2 give (100, 80) to (110, 90).
    line += DLINE_SIZE;
  }
}

void DepthInfo::SetBoundingRect(int left, int top, int width, int height) {
  uint64_t packed = 0;
  // The cast drops the sign bits of a negative value, which would otherwise spoil the values
  // packed before it. -5 is held as 0xFFFB, and the int16_t cast in GetBoundingRect restores it.
  for (const int value : {left, top, width, height}) packed = packed << kBitsPerValue | static_cast<uint16_t>(value);
  bound = static_cast<int64_t>(packed);
}

std::array<int, 4> DepthInfo::GetBoundingRect(int offsetX, int offsetY) const {
  const auto field = [this](int shift) -> int { return static_cast<int16_t>(bound >> shift); };
  const int width = field(kWidthShift);
  const int height = field(kHeightShift);
  // Mirrors about 0 with the width cut to an even number: at width 21, left -10 stays -10 and left
  // 3 becomes -23.
  const int left = seb_->IsFlipHorizontal() ? -(width / 2 * 2) - field(kLeftShift) : field(kLeftShift);
  const int top = seb_->IsFlipVertical() ? -(height / 2 * 2) - field(kTopShift) : field(kTopShift);
  return {left + offsetX, top + offsetY, width, height};
}

}  // namespace velmo
