/*
 * Paints the small shared pieces of the friend screens onto a Graphics: stepped colour gradations,
 * nested frames and panels, horizontal bands, and numbers built from sheet frames. The shapes
 * depend on their arguments alone, while the number drawing takes its digits from the pack in
 * resFriend_ without checking it, so LoadResource must have succeeded first. Frames and panels
 * work inwards from the outer rectangle, each layer inset by a pixel.
 */
#include <algorithm>

#include "framework/data/Storage.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "screens/online/FriendForm.h"

namespace merrow {
namespace {

constexpr int kPackVersion = 3;
// The frame of a minus sign in a sheet of digits, which older sheets lack.
constexpr int kMinusFrame = 45;
// A gradation changes colour every so many rows.
constexpr int kGradationBand = 4;
constexpr int kDigitsPerGroup = 3;

}  // namespace

// The member is set only after Load returns, so a load that throws leaves it null and the next
// call tries again; after a success, further calls do nothing.
void FriendForm::LoadResource() {
  if (resFriend_) return;
  auto pack = New<ResourceManager>();
  pack->SetRecordNameBits(0);
  pack->Load(Storage::Read(Storage::MEDIA_RESOURCE, false, u"friend.dat"), kPackVersion);
  resFriend_ = pack;
}

// Colour varies by row only, so the source x is unnamed; `sy` moves the starting colour on by one
// step per four rows. With `sy` 0, `h` 10 and a channel going from 0 to 90, there are 10 / 4 + 1 =
// 3 steps of 30: rows 0 to 3 get 0, rows 4 to 7 get 30, and rows 8 and 9 get 60. The end colour
// itself is not reached.
void FriendForm::DrawGradation(Graphics& g, int dx, int dy, int, int sy, int w, int h, int sr, int sg, int sb, int dr,
                               int dg, int db) {
  if (w < 1 || h < 1) return;
  const int steps = h / kGradationBand + 1;
  const double step[3] = {static_cast<double>(dr - sr) / steps, static_cast<double>(dg - sg) / steps,
                          static_cast<double>(db - sb) / steps};
  const int bandsAbove = sy / kGradationBand;
  double color[3] = {sr + step[0] * bandsAbove, sg + step[1] * bandsAbove, sb + step[2] * bandsAbove};
  const auto clamp = [](double v) { return std::clamp(v, 0.0, 255.0); };
  int y = dy;
  int band = sy % kGradationBand != 0 ? sy % kGradationBand : kGradationBand;
  while (y < dy + h) {
    const int height = std::min(band, dy + h - y);
    // A large `sy` can carry the colour past the end one, so each channel is held to 0 to 255
    // before it is packed.
    for (double& channel : color) channel = clamp(channel);
    g.FillRect(dx, y, w, height,
               Rgb(static_cast<int>(color[0]), static_cast<int>(color[1]), static_cast<int>(color[2])));
    for (int i = 0; i < 3; ++i) color[i] += step[i];
    y += height;
    band = kGradationBand;
  }
}

// A dash starts every third pixel and `x2` is exclusive: from 0 to 10 they start at 0, 3, 6 and 9.
// It suits horizontal lines, as each dash runs from `y1` to `y2` by itself.
void FriendForm::DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int c) {
  for (int a = x1; a < x2; a += 3) g.DrawLine(a, y1, a + 1, y2, 1, c);
}

void FriendForm::DrawRect2(Graphics& g, int x, int y, int w, int h, int c1, int c2) {
  g.DrawRect(x, y, w, h, c1);
  g.DrawRect(x + 1, y + 1, w - 2, h - 2, c2);
}

void FriendForm::DrawRect3(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3) {
  g.DrawRect(x, y, w, h, c1);
  g.DrawRect(x + 1, y + 1, w - 2, h - 2, c2);
  g.DrawRect(x + 2, y + 2, w - 4, h - 4, c3);
}

// The sums treat DrawRect's size as the distance to its far edge and FillRect's as a count of
// pixels. For `w` 10 the border lies on columns 0 and 9 and the fill covers 1 to 8. FillRect3 and
// FillRect4 follow the same rule, so keep the two kinds of inset apart.
void FriendForm::FillRect2(Graphics& g, int x, int y, int w, int h, int c1, int c2) {
  g.DrawRect(x, y, w - 1, h - 1, c1);
  g.FillRect(x + 1, y + 1, w - 2, h - 2, c2);
}

void FriendForm::FillRect3(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3) {
  g.DrawRect(x, y, w - 1, h - 1, c1);
  g.DrawRect(x + 1, y + 1, w - 3, h - 3, c2);
  g.FillRect(x + 2, y + 2, w - 4, h - 4, c3);
}

void FriendForm::FillRect4(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3, int c4) {
  g.DrawRect(x, y, w - 1, h - 1, c1);
  g.DrawRect(x + 1, y + 1, w - 3, h - 3, c2);
  g.DrawRect(x + 2, y + 2, w - 5, h - 5, c3);
  g.FillRect(x + 3, y + 3, w - 6, h - 6, c4);
}

// `c2` lines only the bottom and the right, inside the border, so the fill stops a pixel earlier
// there: for `w` 10 it covers columns 1 to 7 and the line takes 8.
void FriendForm::FillRectShadow(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3) {
  g.DrawRect(x, y, w - 1, h - 1, c1);
  g.DrawLine(x + 1, y + h - 2, x + w - 2, y + h - 2, 1, c2);
  g.DrawLine(x + w - 2, y + 1, x + w - 2, y + h - 2, 1, c2);
  g.FillRect(x + 1, y + 1, w - 3, h - 3, c3);
}

void FriendForm::DrawObi(Graphics& g, int x, int y, int w, int h, int c1, int c2) {
  g.DrawLine(x, y, x + w - 1, y, 1, c1);
  g.DrawLine(x, y + h - 1, x + w - 1, y + h - 1, 1, c1);
  if (h > 2) g.FillRect(x, y + 1, w, h - 2, c2);
}

void FriendForm::DrawBonusObi(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3) {
  // The solid rims at the top and the bottom, and each with the line inside it.
  constexpr int kRim = 5, kEdged = kRim + 1;
  if (h <= kRim) return;
  g.FillRect(x, y, w, kRim, c1);
  g.FillRect(x, y + h - kRim, w, kRim, c1);
  if (h > kEdged) {
    g.DrawLine(x, y + kRim, x + w - 1, y + kRim, 1, c2);
    g.DrawLine(x, y + h - kEdged, x + w - 1, y + h - kEdged, 1, c2);
  }
  if (h > 2 * kEdged) g.FillRect(x, y + kEdged, w, h - 2 * kEdged, c3);
}

void FriendForm::DrawNumImage(Graphics& g, int seb, int value, int x, int y, int padding, int anchor) {
  Seb& sheet = *resFriend_->seb[seb];
  const Sprite digit = sheet.GetSprite(0, 0);
  // Widened before negating, since the lowest int has no positive counterpart in 32 bits.
  const String digits = Concat(value < 0 ? -static_cast<int64_t>(value) : value);
  // The minus sign takes a whole digit cell, and no padding follows the last one: -12 with padding
  // 1 and digits 8 wide gives 3 * 9 - 1 = 26, so centring moves `x` left by 13.
  const int width = (digits.Length() + (value < 0 ? 1 : 0)) * (padding + digit.W()) - padding;
  if (anchor & Graphics::ANCHOR_CENTER) x -= width / 2;
  if (anchor & Graphics::ANCHOR_RIGHT) x -= width;
  if (anchor & Graphics::ANCHOR_MIDDLE) y -= digit.H() / 2;
  if (anchor & Graphics::ANCHOR_BOTTOM) y -= digit.H();
  if (value < 0) {
    if (sheet.GetMaxFrame() > kMinusFrame) {
      sheet.Draw(g, x, y, kMinusFrame);
    } else {
      g.DrawString(u"-", x + 1, y + 1, Graphics::kTopLeft, COLOR_WHITE);
      g.DrawString(u"-", x, y, Graphics::kTopLeft, COLOR_BLACK);
    }
    x += padding + digit.W();
  }
  for (const char16_t unit : digits) {
    sheet.Draw(g, x, y, unit - u'0');
    x += padding + digit.W();
  }
}

// A comma goes in wherever the characters left are a multiple of three, except at the start:
// "1234567" becomes "1,234,567" and "123" stays as it is. It counts characters, so pass digits
// alone.
String FriendForm::GroupDigits(const String& digits) {
  try {
    StringBuilder grouped;
    for (int i = 0; i < digits.Length(); ++i) {
      if (i > 0 && (digits.Length() - i) % kDigitsPerGroup == 0) grouped.Append(u',');
      grouped.Append(digits[i]);
    }
    return grouped.ToString();
  } catch (const std::exception&) {
    return u"";
  }
}

std::array<int, 4> FriendForm::DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active,
                                          int margin, bool cursor) {
  return apdat_.DrawCommand(g, str, x, y, anchor, active, margin, this);
}

}  // namespace merrow
