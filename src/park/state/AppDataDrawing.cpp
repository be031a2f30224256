/*
 * Draws the widgets that the park's screens share: meters cut from sprite sheets, scroll bars,
 * framed windows and boxes, command labels and scaled sprites. A meter treats the sprites of one
 * frame as layers and shows part of its bar layer according to a percentage. Both scroll bars get
 * their knob from PlaceKnob and paint inside DrawTrack, which handles fading. Colours set on the
 * way stay set on the graphics object, so text drawn afterwards depends on the order of calls.
 */
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/ResourcePackage.h"
#include "park/util/Lib.h"

namespace merrow {
namespace {

// The layers of a meter's sheet.
constexpr int kMeterFrame = 0;
constexpr int kMeterBar = 1;
constexpr int kMeterBacking = 2;

// Serves both axes: DrawWindow centres on it across and, less one pixel, down.
constexpr int kScreenCenter = 120;
constexpr int kWindowShadow = Rgb(77, 62, 56);
constexpr int kWindowPaper = Rgb(236, 224, 203);
constexpr int kWindowEdge = Rgb(174, 158, 137);
constexpr int kWindowInnerEdge = Rgb(224, 206, 166);
constexpr int kWindowShine = Rgb(240, 232, 210);
constexpr int kBoxPaper = Rgb(254, 242, 222);
// Outermost first; DrawBox moves one pixel inwards for each.
constexpr int kBoxEdges[] = {Rgb(180, 160, 134), Rgb(252, 231, 200), Rgb(206, 187, 153)};

void Fill(Graphics& g, int color, int x, int y, int w, int h) {
  g.SetColor(color);
  g.FillRect(x, y, w, h);
}

void Outline(Graphics& g, int color, int x, int y, int w, int h) {
  g.SetColor(color);
  g.DrawRect(x, y, w, h);
}

// Without a resource manager the sheet comes from the Pack::COM package, so callers may pass null
// for res.
Seb& SheetOf(const ResourceManager* res, int sebId) {
  return res ? *res->seb[sebId] : *R::PackageSheet(Ordinal(Pack::COM), sebId);
}

bool HasPicture(const Sprite& layer) { return layer && layer.TexId() >= 0; }

// A layer of a frame that has a picture, or else an empty one.
Sprite PictureLayer(const List<Sprite>& layers, int index) {
  // An index outside the frame also gives the empty sprite, so callers can test the result instead
  // of checking the layer count.
  return index >= 0 && index < layers.Count() && HasPicture(layers[index]) ? layers[index] : Sprite();
}

void DrawWhole(Graphics& g, const Seb& seb, const Sprite& layer, int x, int y) {
  if (layer)
    g.DrawImage(seb.GetImage(layer.TexId()), x + layer.X(), y + layer.Y(), layer.U(), layer.V(), layer.W(), layer.H());
}

// Any ratio above 0 shows.
int BarLength(int ratio, int full) { return std::max(1, ratio * full / 100); }

// The start is a screen coordinate along the bar's axis, not a distance from the bar's beginning.
struct Knob {
  int start;
  int length;
};

// Along a scroll bar that begins at `start`; none while everything is in view.
std::optional<Knob> PlaceKnob(int start, int length, int max, int numView, int pos) {
  // Past this test max is above numView, which is above 0, so the division below cannot be by
  // zero.
  if (numView >= max || numView <= 0) return std::nullopt;
  // Working in hundredths of a pixel keeps long lists from rounding down too early. With start 10,
  // length 102, max 20, numView 5 and pos 10, an item takes 500 hundredths, so the knob starts at
  // 61 and is 27 long.
  const int hundredthsPerItem = (length - 2) * 100 / max;
  Knob knob{start + 1 + hundredthsPerItem * pos / 100, hundredthsPerItem * numView / 100 + 2};
  // The 2 extra pixels could push the knob past the end of the bar. At pos 15 in the example above
  // it starts at 86 and is cut from 27 to 25.
  knob.length = std::min(knob.length, start + length - 1 - knob.start);
  return knob;
}

// Fills a scroll bar's track and lets `drawRest` finish it, all faded by `alpha`.
void DrawTrack(Graphics& g, int x, int y, int width, int height, int alpha, const auto& drawRest) {
  if (alpha <= 0) return;
  const bool faded = alpha < 255;
  // The two weights add up to 255; an alpha of 64 goes with 191.
  if (faded) g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  // Runs after drawRest, so the knob and the border fade along with the track. It goes back to the
  // default mode, not to whichever mode was set before the call.
  const ScopeGuard restore([&] {
    if (faded) g.SetRenderMode();
  });
  Fill(g, AppData::DEF_SCROLL_BAR_BG_COLOR, x + 1, y + 1, width - 2, height - 2);
  drawRest();
}

// A title may end in a blank and a page number, which stays as it is.
String TranslateTitle(const String& source) {
  const String title = Language::TranslateSoftLabel(source);
  const int blank = title.LastIndexOf(u' ');
  // The blank stays with the tail: "Staff 2" has "Staff" translated and " 2" put back behind it. A
  // title without a blank has had its translation above already.
  return blank < 0 ? title : Language::TranslateText(title.Substring(0, blank), true) + title.Substring(blank);
}

// Draws a command's highlight and sets the colour for its text; a greyed command stays grey.
void Highlight(Graphics& g, const AppData::Area& area, int textColor) {
  // Has to be read before Fill, which changes the current colour.
  const int before = g.GetColor();
  Fill(g, AppData::COLOR_COMMAND_BG, area[0], area[1], area[2], area[3]);
  g.SetColor(before == AppData::ColorGray ? before : textColor);
}

}  // namespace

// --- Meters and scroll bars

void AppData::DrawHorizontalMeter(Graphics& g, const ResourceManager* res, int sebId, int x, int y, int ratio,
                                  int frame, int gaugeAnchor) {
  Seb& seb = SheetOf(res, sebId);
  const List<Sprite> layers = seb.GetSprites(frame);
  DrawWhole(g, seb, PictureLayer(layers, kMeterFrame), x, y);
  const Sprite bar = PictureLayer(layers, kMeterBar);
  // A frame without a bar picture gets no backing either, just its frame layer.
  if (!bar) return;
  DrawWhole(g, seb, PictureLayer(layers, kMeterBacking), x, y);
  // At 0 the empty backing stays visible.
  if (ratio <= 0) return;
  const int length = BarLength(ratio, bar.W());
  // With ANCHOR_RIGHT the bar grows from the right edge. For a bar 60 wide at ratio 25 the length
  // is 15, so it begins 45 pixels further right.
  const int left = x + bar.X() + (gaugeAnchor & Graphics::ANCHOR_RIGHT ? bar.W() - length : 0);
  g.DrawImage(seb.GetImage(bar.TexId()), left, y + bar.Y(), bar.U(), bar.V(), length, bar.H());
}

void AppData::DrawHorizontalRedZoneMeter(Graphics& g, const ResourceManager* res, int sebId, int x, int y, int ratio,
                                         int redZoneRatio) {
  // The limit itself counts as red: with redZoneRatio 20, a ratio of 20 picks frame 1 and 21 picks
  // frame 0.
  DrawHorizontalMeter(g, res, sebId, x, y, ratio, ratio <= redZoneRatio ? 1 : 0);
}

void AppData::DrawVerticalMeter(Graphics& g, const ResourceManager* res, int sebId, int x, int y, int ratio, int frame,
                                int layer, int heightPadding) {
  Seb& seb = SheetOf(res, sebId);
  const List<Sprite> layers = seb.GetSprites(frame);
  DrawWhole(g, seb, PictureLayer(layers, kMeterFrame), x, y);
  const Sprite bar = PictureLayer(layers, layer);
  if (!bar || ratio <= 0) return;
  // A negative heightPadding lowers the height that 100 percent reaches; a positive one has no
  // effect. A bar 40 high with -4 fills 36 pixels at most for ratios up to 100.
  const int length = BarLength(ratio, bar.H() + std::min(0, heightPadding));
  const int empty = bar.H() - length;
  // The bar fills upwards, so the target and the source both skip the empty part at the top. At
  // height 40 and ratio 25 the lowest 10 rows are drawn, from 30 rows down.
  g.DrawImage(seb.GetImage(bar.TexId()), x + bar.X(), y + bar.Y() + empty, bar.U(), bar.V() + empty, bar.W(), length);
}

void AppData::DrawScrollBar(Graphics& g, int x, int y, int width, int height, int max, int numView, int pos, int alpha,
                            bool alwaysShow) {
  const std::optional<Knob> knob = PlaceKnob(y, height, max, numView, pos);
  // With alwaysShow a list that fits still gets its track and border, without a knob.
  if (!knob && !alwaysShow) return;
  DrawTrack(g, x, y, width, height, alpha, [&] {
    if (knob) {
      // Cutting the knob at the end of the bar can leave it no length, and it should still be
      // visible.
      const int length = std::max(1, knob->length);
      Outline(g, DEF_SCROLL_BAR_KNOB_BORDER_COLOR, x + 1, knob->start, width - 2, length);
      Fill(g, DEF_SCROLL_BAR_KNOB_BG_COLOR, x + 2, knob->start + 1, width - 4, length - 2);
    }
    Outline(g, DEF_SCROLL_BAR_BORDER_COLOR, x, y, width - 1, height - 1);
  });
}

void AppData::DrawHorizontalScrollBar(Graphics& g, int x, int y, int width, int height, int max, int numView, int pos,
                                      int alpha, bool alwaysShow) {
  const std::optional<Knob> knob = PlaceKnob(x, width, max, numView, pos);
  if (!knob && !alwaysShow) return;
  DrawTrack(g, x, y, width, height, alpha, [&] {
    if (knob) {
      Fill(g, DEF_SCROLL_BAR_KNOB_BORDER_COLOR, knob->start, y + 1, knob->length, height - 2);
      Fill(g, DEF_SCROLL_BAR_KNOB_BG_COLOR, knob->start + 1, y + 2, knob->length - 2, height - 4);
    }
    Outline(g, DEF_SCROLL_BAR_BORDER_COLOR, x, y, width, height);
  });
}

// --- Layout

Point AppData::SetOffsetPosCenter(Graphics& g, int width, int height, int offsetY, std::optional<int> areaHeight) {
  const ParkHost& host = ParkHost::Current();
  const Size view = host.ParkViewSize();
  // Without areaHeight the window is centred in the view's height less the top bar.
  const Point origin =
      Lib::GetAnchorPos(width, height, 0, offsetY, view.Width, areaHeight.value_or(view.Height - host.TopBarHeight()),
                        Graphics::ANCHOR_CENTER);
  // The origin is applied to g and also returned, so a caller can convert screen positions such as
  // touches.
  Lib::SetOffsetPos(g, origin.X, origin.Y);
  return origin;
}

Point AppData::WindowOffsetPos(Graphics& g, int windowType, int offsetY) {
  return SetOffsetPosCenter(g, WINDOW_SIZES[windowType].width, WINDOW_SIZES[windowType].height, offsetY);
}

std::array<int, 2> AppData::GetEvenlyDivisionArea(int left, int right, int padding, int index, int max) {
  if (max == 1) return {left, right};
  // The gaps come off before the split. From 0 to 98 with padding 4 and max 3 each part is 30
  // wide, and index 1 gives 34 to 64.
  const int width = Divide(right - left - (max - 1) * padding, max);
  const int start = left + index * (padding + width);
  return {start, start + width};
}

// --- Windows, boxes and commands

void AppData::DrawWindow(Graphics& g, int width, int height, int top, const String& title, int center) {
  constexpr int kTitleBandHeight = 17;
  // A window 200 by 100 with top 0 has its corner at 20, 69.
  const int x = kScreenCenter - width / 2;
  const int y = kScreenCenter - 1 + top - height / 2;
  TellDrawnFrame(g, static_cast<float>(x - 1), static_cast<float>(y - 1), static_cast<float>(width + 1),
                 static_cast<float>(height + 2));
  // The order matters from here on, since the paper covers the inside of the shadow and the inner
  // edge is laid over the outer one.
  Outline(g, kWindowShadow, x - 1, y - 1, width + 1, height + 2);
  Fill(g, kWindowPaper, x, y, width, height - 1);
  Outline(g, kWindowEdge, x, y, width - 1, height);
  Outline(g, kWindowInnerEdge, x, y, width - 2, height - 1);
  Fill(g, kWindowEdge, x, y + kTitleBandHeight, width - 2, 1);
  Fill(g, kWindowShine, x, y + kTitleBandHeight + 1, width - 2, 1);

  const String shown = TranslateTitle(title);
  g.SetColor(DEF_COLOR_BLACK);
  // The title is centred on `center`, which the caller gives as an x position of its own and which
  // need not be the middle of the window.
  g.DrawString(shown, static_cast<float>(center) - g.GetFont()->StringWidthF(shown) / 2, y + 3);
}

void AppData::DrawBox(Graphics& g, int x1, int y1, int x2, int y2) {
  // x2 and y2 are a corner, not a size. From 10, 10 to 50, 30 the paper is 40 by 20 and the edges
  // are 39 by 19, 37 by 17 and 35 by 15.
  Fill(g, kBoxPaper, x1, y1, x2 - x1, y2 - y1);
  int inset = 0;
  for (const int color : kBoxEdges) {
    Outline(g, color, x1 + inset, y1 + inset, x2 - x1 - 2 * inset - 1, y2 - y1 - 2 * inset - 1);
    ++inset;
  }
}

AppData::Area AppData::DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active, int margin,
                                   const FormBase* form, int selectTextColor) const {
  const Ref<Font> font = g.GetFont();
  const int width = font->StringWidth(str);
  const auto [left, top] = Graphics::GetAnchorPosition(x, y, width, font->GetHeight(), anchor);
  const Area area{left - margin, top - 1, width + 2 * margin, font->GetHeight() + 2};
  // A null form never counts as the top one, so a command drawn without a form gets no highlight
  // even when active. The highlight comes before the text because it fills the area and sets the
  // text colour.
  if (active && IsTopForm(form)) Highlight(g, area, selectTextColor);
  g.DrawString(str, left, top);
  // The area is returned whether or not it was highlighted, and reaches one pixel above and below
  // the text.
  return area;
}

AppData::Area AppData::DrawCommand(Graphics& g, const String& str, int x, int y, int w, int anchor, bool active) {
  const int h = g.GetFont()->GetHeight();
  if (active) Highlight(g, {x, y - 1, w, h + 2}, COLOR_COMMAND_TEXT);
  // The anchor works inside the given width: with x 10 and w 60, centred text is placed at 40 and
  // right-aligned text at 70.
  const int textX = x + (anchor & Graphics::ANCHOR_CENTER ? w / 2 : anchor & Graphics::ANCHOR_RIGHT ? w : 0);
  const int textY = y + (anchor & Graphics::ANCHOR_MIDDLE ? h / 2 : anchor & Graphics::ANCHOR_BOTTOM ? h : 0);
  g.DrawString(str, textX, textY, anchor);
  return {x, textY - 1, w, h + 2};
}

void AppData::DrawScreenFilter(Graphics& g, int color, int alpha) { Lib::DrawScreenFilter(g, color, alpha); }

// --- Sheets

Ref<Image> AppData::GetImage(Seb& seb, int frame) {
  const Sprite layer = seb.GetSprite(frame, 0);
  // Looks at layer 0 alone; null means that it has no picture.
  return HasPicture(layer) ? seb.GetImage(layer.TexId()) : nullptr;
}

void AppData::DrawSebScaleLine(Graphics& g, int x, int y, Seb& seb, int frame, int layer, int scale) {
  const List<Sprite> layers = seb.GetSprites(frame);
  for (int index = 0; index < layers.Count(); ++index) {
    const Sprite& cut = layers[index];
    if (!HasPicture(cut) || (layer != Seb::kAllLayers && layer != index)) continue;
    // Rounding down can make the real scale smaller than the one asked for. A width of 15 at scale
    // 50 becomes 7, which is 46 percent, so an offset of 10 becomes 4 and not 5.
    const int width = cut.W() * scale / 100;
    const int height = cut.H() * scale / 100;
    // The offsets follow the scale that the whole pixels came to.
    const int left = x + cut.X() * DivideOrZero(width * 100, cut.W()) / 100;
    const int top = y + cut.Y() * DivideOrZero(height * 100, cut.H()) / 100;
    g.DrawScaledImage(seb.GetImage(cut.TexId()), left, top, width, height, cut.U(), cut.V(), cut.W(), cut.H());
  }
}

}  // namespace merrow
