#pragma once

#include <algorithm>
#include <span>

#include "framework/data/Point.h"
#include "framework/data/Rect.h"
#include "park/util/ConstArray.h"
#include "park/util/Extensions.h"
#include "park/util/Merrow.h"
#include "park/util/Random.h"

namespace velmo {
class Font;
class Graphics;
class Image;
class InputStream;
class OutputStream;
class ResourceManager;
class Seb;
}  // namespace velmo

namespace merrow {

// The game's library of small routines: game time, lotteries, arrays, simple drawing and outside links.
class Lib {
 public:
  Lib() = delete;

  // --- Game time, counted in game seconds. A "month" is one day of the park clock.

  static constexpr int ConvertYearToHour(int year) { return ConvertMonthToHour(year * 12); }
  static constexpr int ConvertMonthToHour(int month) { return month * 24; }
  static constexpr int ConvertMonthToTime(int month) { return ConvertHourToTime(ConvertMonthToHour(month)); }
  static constexpr int ConvertHourToTime(int hour) { return hour * 3600; }
  static constexpr int ConvertHourToMillis(int hour) { return ConvertHourToTime(hour) * 1000; }
  static constexpr int ConvertMinuteToTime(int minute) { return minute * 60; }
  static constexpr int ConvertTimeToHour(int time) { return time / 3600; }
  // Not wrapped at 60.
  static constexpr int ConvertTimeToMinute(int time) { return time / 60; }
  static constexpr int ConvertFrameToTime(int frame) { return frame * 4; }
  static constexpr int SecToFrame(int seconds) { return seconds * 20; }

  // "01:01:01"; the hours do not wrap.
  static String TimeToString(int64_t timeSeconds);
  // A duration in words, leaving out the units that are 0.
  static String SecondsToString(int64_t timeSeconds);
  static String MilliSecondsToString(int64_t timeMs) { return SecondsToString(timeMs / 1000); }
  // Milliseconds since 1970 as local time. The pattern knows yyyy, MM, dd, HH, mm and ss.
  static String FormatDateString(int64_t timeVal, const String& format);

  // --- Draws, from a sequence of the library's own

  static int Random() { return Draws::Rand(); }
  static int Random(int n) { return Draws::Rand(n); }
  static int Random(int min, int max) { return Draws::Rand(min, max); }
  static int Random(const Array<int>& range) { return Random(range[0], range[1]); }
  static bool Hits(int rate) { return Draws::Hits(rate); }
  // True `per` times in `total`.
  static bool Lottery(int total, int per) { return per >= 1 && Remainder(Random(), total * 100) < per * 100; }
  static bool Lottery(int per) { return Lottery(100, per); }

  // One of the rows, by the weights in column `rateKey`; null when none has any.
  template <class Rows>
  static Array<int> GetLottayArray(const Rows& source, int rateKey) {
    int total = 0;
    for (const Array<int>& row : source) total += row[rateKey];
    for (const Array<int>& row : source) {
      if (Lottery(total, row[rateKey])) return row;
      total -= row[rateKey];
    }
    return nullptr;
  }

  template <class T>
  static T Choose(bool yes, T hit, T miss) {
    return yes ? hit : miss;
  }
  template <class T>
  static T Choose(int rate, T hit, T miss) {
    return Choose(Hits(rate), hit, miss);
  }

  // An empty list gives the default value; a null or empty array throws.
  template <class T>
  static T RandomElement(const List<T>& v) {
    return v.IsEmpty() ? T() : Draws::Pick(v);
  }
  template <class T>
  static T RandomElement(const Array<T>& array) {
    return Draws::Pick(array);
  }

  // A shuffled copy.
  template <class T>
  static List<T> Shuffle(List<T> source) {
    for (int n = source.Count(); n > 1; --n) std::swap(source[Random(n)], source[n - 1]);
    return source;
  }

  // --- Numbers

  static constexpr int Min(int a, int b) { return std::min(a, b); }
  static constexpr int Max(int a, int b) { return std::max(a, b); }
  // These two are 0 for null.
  static int Sum(const Array<int>& values);
  static int MaxValueIn(const Array<int>& values);
  static int SumIntDoubleArray(const Array<Array<int>>& rows);

  // `now` of `max` on a scale from 0 to `range`. Whatever lies past the last whole hundred counts as full.
  static int GetRatio(int64_t now, int64_t max, int range = 100);
  template <std::floating_point Real>
  static int GetRatio(Real now, Real max, int range = 100) {
    return GetRatio(ToLong(now), ToLong(max), range);
  }

  // The number of decimal digits; 1 for a negative value.
  static int Digit(int value);
  // A point after the first of at least three digits: 5 is "0.05".
  static String ConvertToPointNumberStr(int64_t value);

  // --- Arrays and lists

  template <class T>
  requires(!std::invocable<T>) static Array<T> CreateArray(int length, const T& defaultValue) {
    return Array<T>(length, defaultValue);
  }
  template <std::invocable Factory>
  static auto CreateArray(int length, Factory factory) {
    Array<decltype(factory())> array(length);
    std::generate(array.begin(), array.end(), factory);
    return array;
  }
  template <class T>
  static Array<Array<T>> CreateDoubleArray(int length1, int length2, const std::function<T()>& init = {}) {
    return CreateArray(length1, [&] { return init ? CreateArray(length2, init) : Array<T>(length2); });
  }
  static Array<int> CreateIntArray(int length, int defaultValue) { return CreateArray(length, defaultValue); }
  static Array<Array<int>> CreateIntDoubleArray(int length1, int length2, int defaultValue);
  static Array<Array<Array<int>>> CreateIntTripleArray(int length1, int length2, int length3, int defaultValue);
  static Array<Array<Array<int64_t>>> CreateLongTripleArray(int length1, int length2, int length3,
                                                            int64_t defaultValue);
  template <class T = Ref<Object>>
  static Array<List<T>> CreateVectorArray(int length) {
    return Array<List<T>>(length);
  }

  template <class T>
  static void ArrayInit(const Array<T>& list, const std::type_identity_t<T>& value) {
    list.Fill(value);
  }
  // Null is ignored.
  template <class T>
  static void InitArray(const Array<T>& ary, const std::type_identity_t<T>& value) {
    if (ary) ary.Fill(value);
  }
  // Null stays null.
  template <class T>
  static Array<T> CopyArray(const Array<T>& ary) {
    return ary ? ary.Clone() : nullptr;
  }
  static Array<int> ArrayCopy(const Array<int>& ary) { return CopyArray(ary); }
  template <class T>
  static List<T> CloneVector(const List<T>& v) {
    return v;
  }
  static void ArrayChange(const Array<int>& list, int index1, int index2) { std::swap(list[index1], list[index2]); }
  // Null equals nothing, not even null.
  static bool CompareIntArrays(const Array<int>& a, const Array<int>& b) { return a && b && a.SequenceEqual(b); }

  // Whether there is an element at the index.
  template <class Items>
  static bool CheckLength(const Items& ary, int index) {
    return index >= 0 && index < IListExtension::CountOf(ary);
  }
  template <class T>
  static bool CheckLength(const Array<Array<T>>& ary, int index1, int index2) {
    return CheckLength(ary, index1) && CheckLength(ary[index1], index2);
  }
  template <class T>
  static bool CheckSize(const List<T>& v, int index) {
    return CheckLength(v, index);
  }
  template <class T>
  static void CheckSizeAssert(const List<T>& /*v*/, int /*index*/) {}

  // How often the value stands from `start` up to `end`, where -1 is the length.
  template <class T>
  static int Count(const Array<T>& ary, const std::type_identity_t<T>& value, int start = 0, int end = -1) {
    if (!ary) return 0;
    int count = 0;
    for (int i = start, stop = end == -1 ? ary.Length() : end; i < stop; ++i) count += ary[i] == value;
    return count;
  }
  // -1 when it is absent.
  template <class T>
  static int Search(const Array<T>& ary, const std::type_identity_t<T>& value) {
    return ary ? ary.IndexOf(value) : -1;
  }
  template <class T, class Predicate>
  static void Where(const Array<Array<T>>& src, List<T>& dst, Predicate predicate) {
    for (const Array<T>& row : src) {
      for (const T& element : row) {
        if (predicate(element)) dst.Add(element);
      }
    }
  }

  // An exchange sort, which is not stable. `upsort` puts the highest first.
  template <class T>
  using SortJudge = std::function<double(const T&)>;
  template <class T>
  static List<T>& Sort(bool upsort, List<T>& list, const std::type_identity_t<SortJudge<T>>& judge) {
    for (int i = 0; i < list.Count() - 1; ++i) {
      for (int j = list.Count() - 1; j > i; --j) {
        const double first = judge(list[i]);
        const double second = judge(list[j]);
        if (upsort ? first < second : first > second) std::swap(list[i], list[j]);
      }
    }
    return list;
  }

  // --- Arrays in streams

  static constexpr int8_t YES = 0;
  static constexpr int8_t NO = 1;

  // These begin with YES, or are a lone NO for null.
  static void WriteIntArray(OutputStream& os, const Array<int>& array);
  static void WriteIntDoubleArray(OutputStream& os, const Array<Array<int>>& array);
  static void WriteLongArray(OutputStream& os, const Array<int64_t>& array);
  static Array<int> ReadIntArray(InputStream& stream);
  static Array<Array<int>> ReadIntDoubleArray(InputStream& stream);
  static Array<int64_t> ReadLongArray(InputStream& stream);

  // These have no mark, and write nothing for null.
  static void SerializeIntArray(OutputStream& os, const Array<int>& array);
  static void SerializeIntDoubleArray(OutputStream& os, const Array<Array<int>>& array);
  static Array<int> DeserializeIntArray(InputStream& stream);
  static Array<Array<int>> DeserializeIntDoubleArray(InputStream& stream);

  static Bytes IntArrayToByteArray(const Array<int>& array);
  static Array<int> ByteArrayToIntArray(const Bytes& bytes);

  // --- Placement

  // Beside the anchors of Graphics, whose ANCHOR_CENTER centres both ways here.
  static constexpr int ANCHOR_WIDTH_CENTER = 256;
  static constexpr int ANCHOR_HEIGHT_CENTER = 512;

  // Where an object lies in an area whose corner is (offX, offY).
  static Point GetAnchorPos(int objW, int objH, int offX, int offY, int areaW, int areaH, int anchor);
  // Centred in the game view, below the top bar.
  static Point GetAnchorPos(int objW, int objH);
  static void SetOffsetPos(Graphics& g, int x, int y);
  // To the corner of a 240 x 240 square in the middle of the game view.
  static void SetCenterOrigin(Graphics& g);
  static void AddOriginY(Graphics& g, int offset);
  // What is left of a rectangle inside the clip, if anything.
  static std::optional<Rect> ClipArea(Graphics& g, int x, int y, int w, int h);
  static std::optional<Rect> ClipArea(int clipX, int clipY, int clipW, int clipH, int x, int y, int w, int h);

  // --- Text

  using Colors = Array<int>;

  // With markup, in the current colour. Bit 1 of `bold` adds a dark border.
  static void DrawString2(Graphics& g, const String& str, int x, int y, int anchor, int lineSpace);
  static void DrawString2(Graphics& g, const String& str, int x, int y, int w, int h, int anchor, int lineSpace = 0,
                          int bold = 0);
  static void DrawStringBold(Graphics& g, const Font& font, const String& text, int x, int y, int color);
  static int StringWidth(Graphics& g, const String& str);
  static void SetFontSize(Graphics* g, Font* font, int size);
  // In half-width cells: ASCII and half-width kana take one, all else two.
  static int GetStringLength(const String& s);
  static constexpr bool IsSimpleChara(char16_t ch) { return (ch >= u' ' && ch <= u'~') || (ch >= u'｡' && ch <= u'ﾟ'); }
  // Markup that shows each digit as the picture "<header>_<digit>".
  static String NumToPic(int64_t value, const String& picHeader);
  // A text in the middle of a box: wrapped, on one line, and as a button that can be touched.
  static void DrawTextBox(Graphics& g, const String& text, int color, int x, int y, int w, int h, const Colors& colors);
  static void DrawTextBox2(Graphics& g, const String& text, int color, int x, int y, int w, int h,
                           const Colors& colors);
  static void DrawButtonBox(Graphics& g, const String& str, int x, int y, int w, int h, int fontColor, int buttonId,
                            const Colors& colors);

  // --- Colours and translucent fills

  static constexpr int BLACK = static_cast<int>(0xFF000000);
  static constexpr int WHITE = static_cast<int>(0xFFFFFFFF);
  static constexpr int kHalfAlpha = 128;

  static int GetColorOfRGB(int r, int g, int b, int a = 255);
  // Of one of Define's colours.
  static int GetColorOfRGB(const ConstArray<int, 3>& rgb) { return GetColorOfRGB(rgb[0], rgb[1], rgb[2]); }
  static int AddColor(int color, int addR, int addG, int addB);

  // The fills restore normal drawing afterwards. FillAlpha ignores the alpha of its colour.
  static void FillRectAlpha(Graphics& g, int x, int y, int w, int h, int color = BLACK, int alpha = kHalfAlpha);
  static void FillAlpha(Graphics& g, int color, int x, int y, int w, int h, int alpha = kHalfAlpha);
  static void DrawScreenFilter(Graphics& g, int color, int alpha);
  // Fades what is drawn next. An alpha of 0 changes nothing.
  static void SetAlpha(Graphics& g, int alpha);
  static void SetHalfDarkAlpha(Graphics& g);
  static void ClearAlpha(Graphics& g);

  // --- Boxes, gradients and gauges. Each border is one pixel wide, the outermost first.

  static constexpr int GAUGE_FLAG_BORDER = 1;

  static void FillBox(Graphics& g, int x, int y, int w, int h, int bgColor);
  static void FillBox2(Graphics& g, int x, int y, int w, int h, int borderColor, int bgColor);
  static void FillBox3(Graphics& g, int x, int y, int w, int h, int border1, int border2, int bgColor);
  // Borders, and the last colour inside them unless it is clear.
  static void FillBox(Graphics& g, int x, int y, int w, int h, const Colors& colors);
  static void RectBox(Graphics& g, int x, int y, int w, int h, const Colors& colors);
  static void DrawShadowRect2(Graphics& g, int x, int y, int w, int h, int borderColor, int shadowColor);
  // In bands of `step` rows. The rows left over repeat the last band, or are black when there is none.
  static void FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor, int step);
  static void DrawGradationBox(Graphics& g, int x, int y, int w, int h, int border1, int border2, int start, int end,
                               int step);
  static void FillGradationRect2(Graphics& g, int x, int y, int w, int h, int color1, int start, int end);
  static void FillGradationRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int start, int end);
  // `ratio` is a percentage; any above 0 shows at least a pixel. The two-tone bar is two rows high.
  static void DrawGauge(Graphics& g, int x, int y, int width, int height, int ratio, int barColor1, int barColor2,
                        int flag = GAUGE_FLAG_BORDER);
  static void DrawGauge(Graphics& g, int x, int y, int width, int height, int ratio, int color);

  // --- Sheets, tiles and number pictures

  static void DrawSebLine(Graphics& g, ResourceManager& res, int x, int y, int seb, int lineNo);
  static void DrawSebLine(Graphics& g, ResourceManager& res, int x, int y, int seb, int frame, int lineNo);
  // Tiles to the right, `space` apart, from row `sy` of the picture.
  static void DrawRepeatImageW(Graphics& g, Image& img, int x, int y, int width, int sy, int space,
                               std::optional<int> maxHeight = std::nullopt);
  // The last row is drawn whole.
  static void DrawRepeatImage(Graphics& g, Image& img, int x, int y, int width, int height);
  // These tile the picture of the sheet's first frame and layer.
  static void DrawRepeatSebW(Graphics& g, Seb& seb, int x, int y, int width, int sy = 0, int anchor = 0, int space = 0);
  static void DrawRepeatSebAnchorW(Graphics& g, Seb& seb, int x, int y, int width, int anchor, int space);
  static void DrawRepeatSeb(Graphics& g, Seb& seb, int x, int y, int width, int height);
  // A bar of any width from a sheet's frames 0, 1 and 2: left cap, middle and right cap.
  static void DrawWide(Graphics& g, ResourceManager& res, int seb, int x, int y, int width, int anchor = 0);
  // The arrows of a paged window are widgets, so there is nothing to draw here.
  static void DrawLRArrow(Graphics& /*g*/, auto... /*placement*/) {}

  // Widths in a number sheet of the common pack: with every digit as wide as 0, of one character, and exactly.
  static int GetNumImageWidth(const String& value, int seb, int gap = 0);
  static int GetNumImageWidth(char16_t ch, int sebId);
  static int MeasureNumImageWidth(const String& value, int sebId);
  static int MeasureNumImageWidth(int64_t value, int sebId) { return MeasureNumImageWidth(Concat(value), sebId); }

  // --- Motion

  // An arch from 0 up to `max` and back.
  static int SinCurve(int max, int length, int frame);
  // There and back again.
  static int Easing2(int from, int to, int length, int frame, int edging);
  static float Easing2(float from, float to, float length, float frame, float edging);

  // --- Housekeeping

  // Only in a debug build.
  static void Log(const String& str);
  static void Frame() { frame_ = (frame_ + 1) % INT32_MAX; }
  // Frees what can be freed, and gives other threads a moment.
  static void Gc();
  // AllUnuseImage releases the decoded pixels of every pack that was added.
  static void AddLifeImage(ResourceManager& res);
  static void AllUnuseImage();

  static inline int frame_ = 0;

  // --- Store links and the game server

  static void OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                                    const String& referrerName);
  static void OpenAmazonStoreBrowser(const String& destPackageName, const String& srcPackageName,
                                     const String& referrerName);
  static String GetStoreLink(const String& destPackageName, const String& srcPackageName, const String& referrerName);

  static void SetHost(const String& host);
  // Throws until a host is set.
  static String GetScriptUrl(const String& cgi);
  // Blocks until the reply is there.
  static Bytes ConnectPHP(const String& cgi);

 private:
  using Draws = RandomSource<RandomStream::Lotteries>;
};

}  // namespace merrow
