#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/graphics/RectangleF.h"

#include "framework/base/Numeric.h"
#include "framework/data/Location.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/ChipData.h"
#include "park/world/Brightness.h"
#include "park/world/Component.h"

namespace velmo {
class Seb;
}

namespace merrow {

// Ties a map chip or a building to its row, its cell and its height, and draws it. Most chips are drawn once into the
// cached static layer; those that animate, and the overlays, are drawn every frame.
class ChipComponent : public Component {
 public:
  static constexpr int kMaxSteps = 99;

  // While the heat map is shown.
  static inline bool Grayscale = false;

  ChipComponent() = default;
  ChipComponent(const ChipData& chipData, const Location& location);

  int ChipDataId() const { return chipDataId_; }
  ChipData& GetChipData() const { return Require(chipData_); }
  // The anchor: the covered cell with the largest coordinates. A course's piece has its steps as its height.
  const Location& GetLocation() const { return location_; }
  // Every covered cell, the anchor first.
  List<Location> EnumerateLocations() const { return Footprint(GetChipData(), location_); }
  static List<Location> Footprint(const ChipData& chipData, const Location& anchor);
  // Swaps the row alone.
  void ChangeChipData(const ChipData& chipData);
  // Turns the chip into another, with that row's sheet and starting height.
  void ChangeChipData(const ChipData& chipData, int resId, int sebFrame, int sebLayer);

  // --- Height. Each change sends HeightChangedEvent, even at a limit.

  int StepsNum() const { return stepsNum_; }
  void ChangeStepsNum(int newStepsNum, bool skipConstruction);
  void Raise(bool skipConstruction) { ChangeStepsNum(stepsNum_ + 1, skipConstruction); }
  void Lower(bool skipConstruction) { ChangeStepsNum(stepsNum_ - 1, skipConstruction); }

  // --- State

  bool IsUnderConstruction() const { return isUnderConstruction_; }
  void SetIsUnderConstruction(bool value) { isUnderConstruction_ = value; }
  // Set through Map::AddTempDynamicChip.
  bool IsTempDynamic() const { return isTempDynamic_; }
  void SetIsTempDynamic(bool value) { isTempDynamic_ = value; }
  // Asks the map to end that at its next static redraw.
  bool ShouldReturnToStatic() const { return shouldReturnToStatic_; }
  void SetShouldReturnToStatic(bool value) { shouldReturnToStatic_ = value; }
  // ChipData::kOwnImage for none.
  int AlternativeImgId() const { return alternativeImgId_; }
  void SetAlternativeImgId(int imgId) { alternativeImgId_ = imgId; }
  // Drawing renews these two, unless the row has FLAG_LIGHT_INTERLOCK.
  bool IsLighting() const { return isLighting_; }
  void SetIsLighting(bool value) { isLighting_ = value; }
  Brightness GetBrightness() const { return brightness_; }
  void SetBrightness(Brightness brightness) { brightness_ = brightness; }
  void SetLight(Brightness brightness, bool isLighting) {
    brightness_ = brightness;
    isLighting_ = isLighting;
  }

  // --- Drawing

  bool IsDynamicRender() const { return isTempDynamic_ || GetChipData().IsAnimation() || GetChipData().IsEntrance(); }
  int GetDepth() const;
  void Draw(Graphics& g, bool isStatic);
  void DrawPointBoard(Graphics& g) const;
  // Where the board of points over a point board's base or a staff house, or the mark over a stall that has sold out,
  // stands on the map, in map pixels, both in one: none while neither is drawn.
  std::optional<RectangleF> BadgeArea() const;
  // Where the mark of a stall that has sold out hangs, in map pixels, whether the view shows it at present or not: none
  // while the stall has stock.
  std::optional<RectangleF> OutOfStockMarkArea() const;
  // The mark hangs at the counter, in front of the guests who stand in the stall's lines or are served at it.
  float OutOfStockMarkDepth() const;
  // Whether a building can show either at all: only one with points or with goods for sale can. Cheaper than asking
  // for the area, for walking every building of the park.
  static bool MayShowBadge(const Entity& building) {
    return building.HasComponent<PointComponent>() || building.HasComponent<GoodsSlotComponent>();
  }
  void DrawFeverSearchLight(Graphics& g) const;
  // The depth at which an opaque pixel of the chip's own picture is drawn at a point of the map view, or none where its
  // picture leaves that point clear.
  std::optional<int> DepthOfPictureAt(const PointF& position) const;
  // The opaque pixels of the chip's own picture (with an entrance's roof) where it stands now, for testing many points
  // of the map against it at little cost: the picture is looked up once, and the opacity of each cut's pixels is kept
  // for every chip that shows the same cut.
  class PictureShape {
   public:
    // Whether it shows an opaque pixel at a point of the map, as DepthOfPictureAt finds one.
    bool IsOpaqueAt(const PointF& position) const {
      for (const Cut& cut : cuts_) {
        const int x = velmo::ToInt(position.X - cut.origin.X) - cut.left;
        const int y = velmo::ToInt(position.Y - cut.origin.Y) - cut.top;
        if (0 <= x && x < cut.width && 0 <= y && y < cut.height &&
            (*cut.opaque)[static_cast<size_t>(y) * cut.width + x])
          return true;
      }
      return false;
    }
    // Whether it shows an opaque pixel at any of these points of one row of the map, as IsOpaqueAt finds one at each:
    // each cut's row is found once for them all.
    bool IsOpaqueAlong(float y, std::span<const float> xs) const {
      for (const Cut& cut : cuts_) {
        const int row = velmo::ToInt(y - cut.origin.Y) - cut.top;
        if (row < 0 || row >= cut.height) continue;
        const size_t start = static_cast<size_t>(row) * cut.width;
        for (const float x : xs) {
          const int column = velmo::ToInt(x - cut.origin.X) - cut.left;
          if (0 <= column && column < cut.width && (*cut.opaque)[start + column]) return true;
        }
      }
      return false;
    }

    // One picture of it: a cut of a sheet's frame, placed on the map.
    struct Cut {
      PointF origin;
      // The cut's rectangle from the origin, in whole map pixels.
      int left, top, width, height;
      // Row by row from its top left, whether each pixel is opaque.
      std::shared_ptr<const std::vector<bool>> opaque;
    };

   private:
    friend class ChipComponent;
    std::vector<Cut> cuts_;
  };
  PictureShape ShapeOfPicture() const;
  // The rectangle of the map view that the chip's own picture (with an entrance's roof) is drawn in, in map pixels:
  // none while it is not drawn.
  std::optional<RectangleF> PictureArea() const;
  // The part of that rectangle that its opaque pixels reach, in map pixels: none while nothing of it shows.
  std::optional<RectangleF> ShownPictureArea() const;

  void OnAdded() override;
  bool DisabledDynamicRender() const override;
  void OnDynamicRender(Graphics& g) override;
  void OnStaticRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  class ScopedFade;
  SpriteComponent& Sprite() const { return Require<SpriteComponent>(); }
  int GetLowerDepth(int depth) const;
  int GetUpperDepth(int depth) const;
  bool IsOnCamera() const;
  void RefreshLight();
  ChipData::DrawingOption MakeDrawingOption() const;
  void AddFerrisWheel(Graphics& g, ChipData::DrawingOption& option) const;
  // The layer of the floor under a gate that people walk through, or -1.
  int FloorLayerUnderGate() const;
  void DrawGateOverFloor(Graphics& g, const ChipData::DrawingOption& option) const;
  void DrawStrips(Graphics& g, ChipData::DrawingOption& option) const;
  // A multi-cell building's picture is cut into strips one cell's step wide, from its left: the depth of each.
  int StripCount() const { return GetChipData().sizeWidth + GetChipData().sizeHeight; }
  int StripDepth(int strip) const;
  void DrawOverlay(Graphics& g) const;
  void DrawStageCanopy(Graphics& g) const;
  void DrawOutOfStockMark(Graphics& g) const;
  bool HangsOutOfStockMark() const;
  bool ShowsOutOfStockMark() const;
  PointF OutOfStockMarkAt() const;
  int OutOfStockMarkFacing() const;
  // The picture of the board of points that it shows, if any, and where the board is drawn from.
  std::optional<int> PointBoardImage() const;
  PointF PointBoardAt() const;

  ChipData* chipData_ = nullptr;
  int chipDataId_ = 0;
  Location location_;
  int stepsNum_ = 0;
  bool isUnderConstruction_ = false;
  bool isTempDynamic_ = false;
  bool shouldReturnToStatic_ = false;
  bool isLighting_ = false;
  int alternativeImgId_ = ChipData::kOwnImage;
  Brightness brightness_ = Brightness::Normal;
  // The cut of its sheet that the picture last showed, kept with the sheet, frame and layer that it was found for: a
  // building shows one frame for many drawings, and the labels over the map ask where every building's picture stands
  // in each of them. The sheet is held, so that one let go and another made at its address is not taken for it.
  struct KeptCut {
    Ref<velmo::Seb> sheet;
    int frame = 0;
    int layer = 0;
    // Its rectangle from the origin, in whole map pixels: none where the frame shows nothing of that layer.
    std::optional<std::array<int, 4>> cut;
  };
  mutable KeptCut keptCut_;
};

}  // namespace merrow
