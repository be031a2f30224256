#pragma once

#include <optional>

#include "framework/data/Location.h"
#include "framework/data/Point.h"
#include "framework/graphics/RectangleF.h"
#include "screens/park/GameForm.h"

namespace merrow {

class AppData;
class Camera;
class ChipData;
class Map;

// One way in which the player deals with the park screen: playing, building, demolishing and so on. A state is made
// by GameForm::ChangeState and lives until the next one.
class GameState : public Object {
 public:
  // Frames of the sheet that outlines a cell.
  static constexpr int kFramePlain = 0, kFrameCursor = 2, kFrameCursorHeld = 3, kFrameWork = 5, kFrameAllowed = 9,
                       kFrameRefused = 10;
  static constexpr int kOpaqueChip = 255, kFadedChip = 128;

  explicit GameState(GameForm& form);
  ~GameState() override;

  // The argument of ChangeState.
  virtual void OnCreated(std::optional<int> arg) {}
  // OnInitializing, then the chips' alphas and a fresh static layer.
  void Init();
  virtual void Update() = 0;
  // Over the park, in screen coordinates.
  virtual void Draw(Graphics& g) {}
  // What Draw covers of the map in this frame, in screen coordinates, for the labels over the map to keep out of.
  virtual List<Rect> CoveredAreas() const { return {}; }
  // The buttons, prices and tags that Draw and DynamicRender stand on the map in this frame, in screen coordinates, for
  // the weather falling over the map to keep off.
  virtual List<Rect> InterfaceOnMap() const { return {}; }
  // Into the map image, in world coordinates.
  virtual void DynamicRender(Graphics& g) {}
  // The outline that DynamicRender lays over the map's ground in this frame, in map pixels, for the money and words
  // rising over the map to keep clear of: none where it lays none there.
  virtual std::optional<RectangleF> MarkOnMap() const { return std::nullopt; }
  // The event's position is in world coordinates.
  virtual void OnTouchCamera(int type, int v, TouchEvent& e) {}
  virtual void Finish() {}

  // Where the outline of the cursor's cell, moved by the offset, stands on the map; nothing while it would lie over a
  // works' board, a sign that the player reads, which it then leaves alone.
  std::optional<RectangleF> CursorFrameArea(const Point& offset) const;

  virtual void ChangeChipsAlpha();
  virtual int GetChipAlpha(const ChipData& chipData, const Location& location) { return kOpaqueChip; }

 protected:
  virtual void OnInitializing() {}

  Camera& GetCamera() const;
  Map& GetMap() const;

  // For DynamicRender: the outline of the cursor's cell, the pointing finger (not while the mouse is used), and the
  // outline of any cell in view.
  void DrawCursorFrame(Graphics& g, const Point& offset, int frame) const;
  // The same, unmoved, where the cursor's cell holds a building: laid among the map's pictures just in front of the
  // building, so that the guests and the pieces who stand before it cover the outline as they cover the building,
  // rather than it crossing their heads. Over a cell with no building it lies over the map as before.
  void DrawCursorFrameInBuildingsDepth(Graphics& g, int frame) const;
  void DrawCursor(Graphics& g, const Point& offset) const;
  void DrawCellFrame(Graphics& g, const Location& cell, int frame) const;

  GameForm& form_;
  AppData& apdat_;
  Canvas& canvas_;
  FormManager& formMan_;
  World& world_;

 private:
  // The middle of the cursor's cell, moved by the offset, on the map.
  PointF CursorCellCenter(const Point& offset) const;
};

}  // namespace merrow
