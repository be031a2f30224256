// Splitting a frame into depth runs, and drawing it run by run.

#include <cmath>

#include "framework/base/Numeric.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "framework/graphics/SebData.h"

namespace velmo {
namespace {

// Splits a frame's layers into runs that share a depth, and sets that depth on Graphics before a
// run's layers are drawn. Marker layers inside the frame end one run and place the next.
// GetDepthInfo has BuildRuns make the runs on first use, keeps them per frame in depthInfoList_
// and adjusts them in place on later calls. Drawing goes through RenderRuns, except in the Render
// overload that is handed a run. The default depth below is one value shared by the sheets of the
// whole program.
int defaultDepth_ = 0;

void MeasureRun(DepthInfo& run, const List<Sprite>& sprites) {
  std::optional<Rect> bounds;
  for (int layer = run.start; layer <= run.GetLast(); ++layer) {
    const Sprite& sprite = sprites[layer];
    if (!sprite.IsDrawable()) continue;
    const Rect rect(sprite.X(), sprite.Y(), sprite.W(), sprite.H());
    bounds = bounds ? Enclose(*bounds, rect) : rect;
  }
  // A run with nothing drawable keeps the rectangle it came with. Otherwise the stored size is one
  // more each way, so an enclosing 30 by 20 becomes 31 by 21.
  if (bounds) run.SetBoundingRect(bounds->X, bounds->Y, bounds->Width + 1, bounds->Height + 1);
}

// The run's scale has to be set beforehand, because the lines are created with it. The depth is
// the smallest among the DLINE_X1 entry and those at even indices.
void StartAtLine(DepthInfo& run, const Sprite& marker) {
  run.CreateDepthLines(marker.Values(), run.scale);
  run.depth = run.depthLines[DepthInfo::DLINE_X1];
  for (int i = 0; i < run.depthLines.Length(); i += 2) run.depth = std::min(run.depth, run.depthLines[i]);
}

void StartAtPoint(DepthInfo& run, const Sprite& marker, int ignoreDepth) {
  // With scale 2, a marker with H() 1 and Y() 30 gives depth 60, while one with H() 8 gives 16
  // wherever it lies.
  const int value = marker.H() == 1 ? marker.Y() : marker.H();
  // A value equal to ignoreDepth leaves the default depth in place, and the flag tells
  // GetDepthInfo to renew it on later calls.
  run.isDefaultDepth = value == ignoreDepth;
  if (!run.isDefaultDepth) run.depth = run.scale * value;
  // The point is the middle of the marker's bottom row: X() 10, W() 5, Y() 20 and H() 8 give 12
  // and 27.
  run.x = marker.X() + marker.W() / 2;
  run.y = marker.Y() + marker.H() - 1;
}

// NaN means that the caller gave no depth.
float OrGround(float depth, const PointF& pos) { return std::isnan(depth) ? pos.Y : depth; }

}  // namespace

void Seb::SetDefaultDepth(int depth) { defaultDepth_ = depth; }

// The result points into the cache, so a later call for the same frame with another scale or
// default changes the runs an earlier caller still holds. Null means the frame is out of range.
const List<DepthInfo>* Seb::GetDepthInfo(int frame, int scale, int defaultDepth, int ignoreDepth) {
  // Without the flip code, mirrored variants of a frame share one cache entry.
  frame = GetRemoveFlipFrame(frame);
  if (frame < 0 || frame >= maxFrame_) return nullptr;
  const int depth = (defaultDepth == kNoDepth ? defaultDepth_ : defaultDepth) * scale;

  depthInfoList_.Resize(maxFrame_);
  std::optional<List<DepthInfo>>& runs = depthInfoList_[frame];
  if (!runs) return &runs.emplace(BuildRuns(frame, scale, depth, ignoreDepth));
  for (DepthInfo& run : *runs) {
    if (run.isDefaultDepth) {
      run.depth = depth;
    } else if (run.scale != scale) {
      // The old scale is divided out first, so depth 60 at scale 2 becomes 90 at scale 3. That is
      // why run.scale is overwritten after this step.
      run.depth = DivideOrZero(run.depth, run.scale) * scale;
    }
    run.scale = scale;
  }
  return &*runs;
}

List<DepthInfo> Seb::BuildRuns(int frame, int scale, int defaultDepth, int ignoreDepth) {
  const List<Sprite> sprites = GetSprites(frame);
  const auto defaultRunFrom = [&](int layer) {
    DepthInfo run(*this);
    run.start = layer;
    run.scale = scale;
    run.depth = defaultDepth;
    run.isDefaultDepth = true;
    return run;
  };
  List<DepthInfo> runs;
  DepthInfo run = defaultRunFrom(0);
  const auto finishBefore = [&](int layer) {
    run.length = layer - run.start;
    // Nothing lies between two adjacent markers, or before a marker at layer 0, so no run is
    // added.
    if (run.length < 1) return;
    MeasureRun(run, sprites);
    runs.Add(run);
  };

  // If layer 0 is undrawable, 1 and 2 are pictures, 3 is a marker and 4 is a picture, the runs are
  // layers 1 to 2 and layer 4. The marker belongs to neither.
  for (int layer = 0; layer < sprites.Count(); ++layer) {
    const Sprite& sprite = sprites[layer];
    if (sprite.Kind() == TEXID_HIDELINE || sprite.Kind() == TEXID_HIDERECT) {
      finishBefore(layer);
      run = defaultRunFrom(layer + 1);
      if (sprite.Kind() == TEXID_HIDELINE) {
        StartAtLine(run, sprite);
      } else {
        StartAtPoint(run, sprite, ignoreDepth);
      }
    } else if (!sprite.IsDrawable() && layer == run.start) {
      // Only leading undrawable layers are cut off. Later ones stay in the run and are skipped
      // when it is measured or drawn.
      ++run.start;
    }
  }
  finishBefore(sprites.Count());
  return runs;
}

template <class DrawLayer>
void Seb::RenderRuns(Graphics& g, const PointF& pos, float depth, int frame, int layer, DrawLayer drawLayer) {
  if (layer != kAllLayers) {
    g.SetDepth(OrGround(depth, pos));
    return drawLayer(layer);
  }
  const List<DepthInfo>* runs = GetDepthInfo(frame, 1);
  if (!runs) return;
  // A given depth acts as a shift against the DepthMethod value at pos. If that value is 100 and
  // the depth is 150, each run's own value is raised by 50.
  const float base = DepthMethod && !std::isnan(depth) ? depth - DepthMethod(pos.X, pos.Y) : 0;
  for (const DepthInfo& run : *runs) {
    g.SetDepth(DepthMethod ? base + DepthMethod(pos.X + run.x, pos.Y + run.y) : OrGround(depth, pos) + run.depth);
    for (int each = run.start; each <= run.GetLast(); ++each) drawLayer(each);
  }
}

// pos.H moves the picture but has no part in the depth, which is worked out from pos.X and pos.Y.
void Seb::RenderLayer(Graphics& g, const PointF& pos, float depth, int frame, int layer) {
  RenderRuns(g, pos, depth, frame, layer, [&](int each) { Draw(g, pos.X, pos.Y - pos.H, frame, each); });
}

// With DepthMethod set, the depth argument is not used here. The run should come from GetDepthInfo
// for the same frame, since its layer range is applied as it stands.
void Seb::Render(Graphics& g, const PointF& pos, float depth, int frame, const DepthInfo& run) {
  g.SetDepth(DepthMethod ? DepthMethod(pos.X + run.x, pos.Y + run.y) : run.depth + OrGround(depth, pos));
  for (int layer = run.start; layer <= run.GetLast(); ++layer) Draw(g, pos.X, pos.Y - pos.H, frame, layer);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int layer, int anchor) {
  RenderRuns(g, pos, depth, frame, layer, [&](int each) { DrawAnchor(g, pos.X, pos.Y - pos.H, frame, each, anchor); });
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int anchor) {
  PushThisFrameRender();
  RenderAnchor(g, pos, depth, currentFrame_, anchor);
}

// The last number is the anchor in each overload, so leaving out an argument still compiles but
// turns a frame into an anchor.
void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int anchor) {
  RenderAnchor(g, pos, depth, frame, kAllLayers, anchor);
}

void Seb::RenderAnchor(Graphics& g, float x, float y, float depth, int anchor) {
  RenderAnchor(g, PointF(x, y), depth, anchor);
}

void Seb::RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int anchor) {
  RenderAnchor(g, PointF(x, y), depth, frame, anchor);
}

void Seb::RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int layer, int anchor) {
  RenderAnchor(g, PointF(x, y), depth, frame, layer, anchor);
}

void Seb::Render(Graphics& g, float x, float y, int frame) { Render(g, PointF(x, y), frame); }

void Seb::Render(Graphics& g, float x, float y, float depth, int frame) { Render(g, PointF(x, y), depth, frame); }

void Seb::Render(Graphics& g, const PointF& pos, int frame) { Render(g, pos, kNaN, frame); }

void Seb::Render(Graphics& g, const PointF& pos, float depth, int frame) {
  RenderLayer(g, pos, depth, frame, kAllLayers);
}

void Seb::RenderLayer(Graphics& g, float x, float y, int frame, int layer) {
  RenderLayer(g, PointF(x, y), frame, layer);
}

void Seb::RenderLayer(Graphics& g, float x, float y, float depth, int frame, int layer) {
  RenderLayer(g, PointF(x, y), depth, frame, layer);
}

void Seb::RenderLayer(Graphics& g, const PointF& pos, int frame, int layer) { RenderLayer(g, pos, kNaN, frame, layer); }

}  // namespace velmo
