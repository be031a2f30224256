#pragma once

#include "ui/widgets/Colors.h"
#include "ui/widgets/Key.h"

namespace velmo {
class Graphics;
}

namespace merrow {

class KeyFocus;

// One series of a chart.
struct MyGraphData {
  enum class SCALE_TEXT_PLACE { None, Left, Right };
  enum class DISP_TYPE { Bars, Line };

  // A MaxValue of -1 becomes the largest of these.
  void SetValues(Array<int> values);
  void SetValues(Array<float> values) { fValues = std::move(values); }
  float GetValue(int index) const;

  SCALE_TEXT_PLACE ScaleTextPlace = SCALE_TEXT_PLACE::None;
  DISP_TYPE DispType = DISP_TYPE::Bars;
  int MinValue = 0;
  int MaxValue = -1;
  bool IsMaxValueTopY = true;
  int ScaleValue = 1;  // The step between scale marks.
  bool IsDispScaleLine = false;
  int ColorLine = Rgb(255, 0, 0);
  int ColorFill = Rgb(0, 128, 0);
  int Width = 6;  // Of a bar.
  bool IsVisible = true;
  Array<int> Values;
  Array<float> fValues;
};

// A chart of bar and line series, with a column that the keys can select while it holds the key focus.
class GraphManager : public Object {
 public:
  void Clear() { ListGraphData.Clear(); }
  void AddData(MyGraphData series) { ListGraphData.Add(std::move(series)); }

  void SetKeyFocus(KeyFocus* keyFocus);
  // True when the chart has just got the keys and selected its first column.
  bool Update();
  // The newly selected column, or -1. Up and down give the keys back.
  int OnClick(Key::ID key);
  void Draw(Graphics& g, float x, float y, int frameCounter, KeyFocus* keyFocus);

  List<MyGraphData> ListGraphData;
  int Uid = -1;
  int Width = 100;
  int Height = 100;
  int GraphHorizontalNum = 5;
  int ColorBg = 0;
  int ColorScaleLine = Rgb(255, 0, 0);
  int ColorScaleText = 0;
  int FontSizeScale = 10;
  bool IsVisibleFrameLine = false;
  int ColorFrameLine = 0;
  bool IsVisibleSplitLine = false;
  int SplitLineNum = 0;
  int SplitLineNumYoko = 0;
  int ColorSplitLine = 0;
  bool IsEnableSelect = false;
  int ColorSelect = 0;
  int FirstSelectId = 0;
  int SelectingId = -1;
  bool IsKeyFocus = false;

 private:
  void DrawGrid(Graphics& g, float x, float y) const;
  void DrawScale(Graphics& g, const MyGraphData& series, float x, float y) const;
  void DrawGraphComponentScale(Graphics& g, const MyGraphData& series, int value, float leftX, float lineY) const;
  void DrawSeries(Graphics& g, const MyGraphData& series, float x, float y) const;
  void DrawSelection(Graphics& g, float x, float y, int frameCounter) const;
  float ColumnWidth() const { return static_cast<float>(Width) / GraphHorizontalNum; }

  WeakRef<KeyFocus> keyFocus_;
};

}  // namespace merrow
