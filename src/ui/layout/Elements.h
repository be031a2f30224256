#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>

#include "framework/data/PointF.h"
#include "park/state/NumberFont.h"
#include "park/util/ResourceId.h"
#include "ui/forms/OnDrawData.h"
#include "ui/layout/Element.h"
#include "ui/layout/ListOptions.h"
#include "ui/widgets/Particle.h"

namespace merrow {
class SubFormEx;
}

// The kinds of element. A screen's layout file says `using namespace layout;` and declares its tree with these.
// Option records take designated initialisers, in the order of their fields.
namespace merrow::layout {

// Draws nothing; places its children. A Clip also cuts them off at its edges.
Element Group();
Element Clip();

// The screen's window, centred on the game screen and moved by its Offset. It opens with a short effect, during which
// its children wait, and it steps aside once another screen has opened above it.
struct WindowOptions {
  Bound<String> title = u"";
  // Size must be that of the picture, which is drawn as it is. With `stretch` it is a nine-slice.
  ImgId picture{Pack::FORMEDITOR, 9};
  bool stretch = false;
  int corner = -1;  // The nine-slice's corner size; -1 for a third of the picture.
  int titleX = -1;  // The left of the title's box; -1 centres it.
  int titleWidth = 150;
  int titleY = 14;
  Bound<bool> pageNumber = false;  // " 1 / 4" after the title.
  Bound<bool> pageArrows = true;   // Only on a screen with several pages.
  int arrowsX = 70;                // Their distance from the middle.
  // Moves the title and the page arrows on either side of it together, off the middle of the window.
  int titleBarShiftX = 0;
  int arrowsY = 14;
  Margins arrowMargins{30, 30, 30, 0};
  Key::STATE arrowState = Key::STATE::KEYPRESS;
  bool cancelButton = false;
  Bound<int> cancelShiftX = 0, cancelShiftY = 0;  // The cancel button's move from its place in the top right corner.
  Bound<int> cancelMarginBottom = -1;             // How far below it a touch takes it; -1 for the usual margin.
  bool hidesWhenCovered = true;
  bool autoScale = true;  // Shrinks with a view that is smaller than the logical viewport.
  // The frame shows without its content as it grows open and as it closes; false keeps it back then.
  bool showsEmpty = true;
};
Element Window(WindowOptions options = {});
// The window that most screens open, lowered to clear the top bar in landscape.
inline constexpr int kScreenWindowWidth = 240, kScreenWindowHeight = 217;
Element ScreenWindow(WindowOptions options = {});

// A picture stretched to the element, a nine-slice, and a picture repeated over it.
Element Picture(ImgId picture);
Element Picture(Pack pack, Bound<int> imageId);
Element NineSlice(ImgId picture);
Element NineSlice(Pack pack, Bound<int> imageId);
struct TileOptions {
  PointF start{0, 0};
  PointF drift{0, 0};  // The pattern moves back by this much at every draw.
  std::function<bool(int chipX, int chipY, int maxChipX, int maxChipY)> isTileShown;
};
Element Tiles(ImgId picture, TileOptions options = {});
Element Tiles(Pack pack, Bound<int> imageId, TileOptions options = {});

// A frame of a sheet, its origin on the element's top left. A sheet of -1 draws nothing.
Element Sprite(SebId sheet);
Element Sprite(Bound<Pack> pack, Bound<int> sebId);
// The same with a picture for each layer, and optionally a choice of layers.
struct LayerOptions {
  std::function<Array<int>(int row)> images;
  std::function<Array<bool>(int row)> shown;
};
Element LayeredSprite(Bound<Pack> pack, Bound<int> sebId, LayerOptions options);

// Each colour but the last is a one-pixel ring, from the outside in; the last fills. All take the element's alpha.
Element Box(std::initializer_list<Bound<int>> colors);
// A one-pixel ring with nothing inside.
Element Ring(Bound<int> color);
Element Gradient(int topColor, int bottomColor, int step = 1);
// From the element's corner by its width and height.
Element Line(int color);
Element Circle(int color);

// The shown text is `format`, translated, with "<0>" (and "<1>"..., split at tabs) filled from `argument`.
// A Text wraps in its rectangle and reads markup; a Label is one string on a point.
Element Text(Bound<String> text);
Element Text(Bound<String> format, Bound<String> argument);
Element Label(Bound<String> text);
Element Label(Bound<String> format, Bound<String> argument);
// A Text that is typed out. LayoutForm::TextOf gives its layout.
struct TypingOptions {
  int speed = -1;           // -1 keeps the text layout's own.
  bool blocksInput = true;  // The screen takes no key until it is complete.
  bool skippable = true;    // A release or a key completes it.
};
Element TypedText(Bound<String> text, TypingOptions options = {});

// A speech balloon whose tail is on the element's corner; TextAlign says on which side. Empty text draws nothing.
struct SpeechOptions {
  Margins margins;
  bool narrow = false;  // At most 200 wide, with the text centred, and kept off the left edge.
  int thaiBottomMargin = 0;
};
Element Speech(Bound<String> text, SpeechOptions options = {});

// Digits from a sheet of the number pack, right-aligned on their point by default. Letters choose further frames.
struct NumberOptions {
  int padding = 0;
  int line = 0;
  int decimalFrame = NumberFont::kPoint;  // The sheet's own point, or the comma where it has none.
  int commaFrame = 14;
  int minusFrame = 11;
  bool fixedPitch = false;  // For a plain integer: every digit takes the first frame's width.
};
Element Number(SebId sheet, Bound<String> text, NumberOptions options = {});
// The same from one picture of equal cells.
Element Number(ImgId strip, int cells, Bound<String> text, NumberOptions options = {});

// A bar filled to a fraction, with an optional second segment up to `difference`.
struct GaugeOptions {
  int kinds = 1;  // Fill looks in the picture, after the empty one.
  Bound<int> kind = 1;
  Bound<float> difference = kNaN;
  Bound<int> differenceKind = 2;
  int margin = 0;
  bool vertical = false;
  bool alignLeft = true;
  bool loops = false;
};
Element GaugeBar(ImgId picture, Bound<float> value, GaugeOptions options = {});

// A scrolling grid. Its children are one cell, drawn for each row in view; its size follows from the options.
Element Rows(const ListOptions& options);

// A spray of particles, each drawn as one of the emitter's children.
struct EmitterOptions {
  enum class Scatter { None, Width, Area };

  int life = 20;  // Updates.
  int interval = 2;
  int delay = 0;
  int limit = 70;  // Nothing is born while more than this many live.
  Scatter scatter = Scatter::Area;
  int sheetStep = 5;  // Updates to a frame of a sprite child.
  // Makes particle number `id`. By default it takes a random child and keeps its scale and alpha.
  std::function<Particle(int id)> spawn;
  // Where the particle is now, from where it was born. By default it stays there.
  std::function<PointF(const Particle& particle, int width, int height)> motion;
  // Pictures of which a particle swaps one into its child.
  List<int> randomImages;
  // Whether a particle that would fill this rectangle of the screen is left out of this draw.
  std::function<bool(const editor::Rect& drawn)> hides;
  // While it is on, particles age at every draw as well, and more are born there.
  struct Flurry {
    Bound<bool> on = false;
    int interval = 1;  // Of the screen's loop counter.
    int limit = 0;
  } flurry;
};
Element Emitter(EmitterOptions options);
// A motion: down (or up) through the emitter's height over the particle's life, swaying on the way.
std::function<PointF(const Particle&, int, int)> Drift(bool rises, int swayPeriod, int swayX, int swayY);

// Whatever the screen draws itself. `data.id` is the row.
Element Custom(std::function<void(const OnDrawData& data)> draw);

// Another layout drawn in this place, which shares the host's updates and input. The screen keeps it in `slot`, or one
// for each row in `slots`. It is made with the host, dropped while its element is hidden and made again when shown.
struct PartOptions {
  std::function<Ref<SubFormEx>(int row)> make;  // By default, New<T>().
  std::function<void(int row)> onInit;
  std::function<void(int eventId)> onEvent;
  bool madeAtFirstDraw = false;
  bool keptWhenHidden = false;
  bool playsTimeLine = false;  // Otherwise it is held at the element's Frame; -1 leaves it alone.
};

namespace detail {
struct PartSlots {
  bool perRow;
  std::function<int()> count;
  std::function<Ref<SubFormEx>(int index)> get;
  std::function<void(int index, const Ref<SubFormEx>& part)> set;
};
Element Part(PartSlots slots, PartOptions options);

template <class T>
PartOptions WithDefaultMaker(PartOptions options) {
  if constexpr (std::is_default_constructible_v<T>) {
    if (!options.make) options.make = [](int) -> Ref<SubFormEx> { return New<T>(); };
  }
  return options;
}
}  // namespace detail

template <class T>
Element Part(Ref<T>* slot, PartOptions options = {}) {
  return detail::Part({false, [] { return 1; }, [slot](int) -> Ref<SubFormEx> { return *slot; },
                       [slot](int, const Ref<SubFormEx>& part) { *slot = Cast<T>(part); }},
                      detail::WithDefaultMaker<T>(std::move(options)));
}

template <class T>
Element Part(List<Ref<T>>* slots, PartOptions options = {}) {
  return detail::Part({true, [slots] { return slots->Count(); },
                       [slots](int row) -> Ref<SubFormEx> { return row < slots->Count() ? (*slots)[row] : nullptr; },
                       [slots](int row, const Ref<SubFormEx>& part) {
                         if (row >= slots->Count()) slots->Resize(row + 1);
                         (*slots)[row] = Cast<T>(part);
                       }},
                      detail::WithDefaultMaker<T>(std::move(options)));
}

}  // namespace merrow::layout
