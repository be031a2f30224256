#pragma once

#include <array>
#include <span>

#include "framework/data/Location.h"
#include "framework/data/PointF.h"
#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "park/tables/BaseData.h"
#include "park/tables/BuildCommandData.h"
#include "park/tables/ChipStructureData.h"
#include "park/util/EnumData.h"

namespace velmo {
class Graphics;
class ResourceManager;
}  // namespace velmo

namespace merrow {

class AttractionData;
class ChipGroupData;
class CourseData;
class FacilityData;
class PopularityRatingData;
class PriceRangeData;
class ResearchData;
class ShopData;
class ZoneData;

enum class Brightness;
enum class FacilityBonusFlags;

// A kind of thing that can stand on a map cell: its looks, size and layer. Its economics come from its facility row.
class ChipData : public BaseData {
 public:
  using ChipNode = ChipStructureData::ChipNode;

  struct DrawingOption {
    static const DrawingOption Default;

    int StepsNum = 0;  // The chip's height.
    bool IsLighting = false;
    bool IsPreview = false;                      // Drawn as a picture, outside the map's depth order.
    int ResId = -1;                              // The pack of the image; -1 for the row's.
    std::function<void()> CustomDraw = nullptr;  // The ferris wheel's gondolas.
    int Angle = 0;                               // The ferris wheel's turn, in degrees.
    Rect SrcRect = Rect::Null;                   // The part of the image to draw; empty for all of it.
    PointF OriginPos{};                          // Where the whole chip stands, when it is drawn in slices.
    int SebId = -1;                              // -1 for the row's sheet.
    std::function<void()> CustomDrawLight = nullptr;
    merrow::Brightness Brightness{};
    bool Grayscale = false;
    bool UnderBridge = false;
  };

  using DrawCallback = void (*)(const ChipData& chip, Graphics& g, const PointF& pos, int depth, int frame, int layer,
                                const DrawingOption& option, int imgId);

  static constexpr int FLAG_ANIMATION = 1;
  static constexpr int FLAG_CAN_PLACE = 2;
  static constexpr int FLAG_RANGE_SELECT = 4;
  static constexpr int FLAG_RECT_SELECT = 8;
  static constexpr int FLAG_HEIGHT_CHANGE = 16;
  static constexpr int FLAG_PLACE_FENCE = 32;
  static constexpr int FLAG_FENCE_HEIGHT_CHANGE = 64;
  static constexpr int FLAG_OVERRIDABLE = 128;
  static constexpr int FLAG_CAN_PLACE_IN_LOT_ONLY = 256;
  static constexpr int FLAG_NO_DESTROY = 512;
  static constexpr int FLAG_MASCOT_SPAWN = 1024;
  static constexpr int FLAG_NIGHT_LIGHT = 2048;
  static constexpr int FLAG_AMBIENT_NO_EFFECT = 4096;
  static constexpr int FLAG_CAN_PLACE_OVERPASS = 8192;
  static constexpr int FLAG_SEASON_CHANGE = 16384;
  static constexpr int FLAG_AVAILABLE_FACILITY = 32768;
  static constexpr int FLAG_GET_EMOTION_WHEN_PASSING = 65536;
  static constexpr int FLAG_LIGHT_INTERLOCK = 131072;
  static constexpr int FLAG_CAN_ROTATE = 262144;

  // As an image id: the row's own `imgId`.
  static constexpr int kOwnImage = -99;
  // Building sheets of this id have a second frame, drawn in front of the people inside.
  static constexpr int kFrontedSheet = 16;
  static constexpr std::array<int, 8> DefaultStatusDecreaseValues{};
  // Draws every chip as if its night lights were asked for.
  static inline bool DebugAlwaysLightup = false;

  // Columns
  ChipCategory category = ChipCategory::NONE;
  ChipSubcategory subcategory = ChipSubcategory::NONE;
  ChipType type = ChipType::NONE;
  int thumbnailRes = 0;
  int res = 0;
  int imgId = 0;
  int evolutionImgId = 0;  // Shown once the surrounding area has evolved; -1 for none.
  int sebId = 0;
  int seasonEventRes = 0;
  int seasonEventImgId = 0;
  int sebLayer = 0;
  int movementCost = 0;  // Of walking into the cell; -1 leaves the cost as it is.
  int movementSpeedRate = 0;
  ChipLayer layer = ChipLayer::NONE;
  int sizeWidth = 0;
  int sizeHeight = 0;
  int facilityId = 0;  // -1 for none.
  int chipStructureId = 0;
  int searchRangeBonus = 0;
  RotationWay rotationWay = RotationWay::NONE;

  // The pieces of a chip whose facility names no build commands.
  Array<int> defaultBuildCommandIds{0};

  // The drawing hooks, chosen by NewGame. A null one is skipped.
  DrawCallback OnPreDraw = nullptr;
  DrawCallback OnDraw = nullptr;
  DrawCallback OnPostDraw = nullptr;
  DrawCallback OnDrawLight = nullptr;

  // Kind

  bool IsLowerLayer() const { return layer == ChipLayer::Lower; }
  bool IsUpperLayer() const { return layer == ChipLayer::Upper; }
  bool IsGround() const { return type == ChipType::Ground; }
  bool IsPassage() const { return type == ChipType::Passage; }
  bool IsZonePassage() const { return type == ChipType::ZonePassage; }
  bool IsEntrance() const { return type == ChipType::Entrance; }
  bool IsEntranceExpansion() const { return type == ChipType::EntranceExpansion; }
  bool IsEntranceLight() const { return type == ChipType::EntranceLight; }
  bool IsUndeveloped() const { return type == ChipType::Undeveloped; }
  bool IsParade() const { return type == ChipType::Parade; }
  bool IsParadeGrandstand() const { return type == ChipType::ParadeGrandstand; }
  bool IsOverpass() const { return type == ChipType::Overpass; }
  bool IsCourse() const { return category == ChipCategory::Course; }
  bool IsZone() const { return category == ChipCategory::Zone && ZoneId() != -1; }
  bool IsAttraction() const { return AttractionId() != -1; }
  bool IsTower() const;
  bool CanExtend() const { return IsTower() || IsCourse() || IsZone(); }
  bool CanRotate() const;
  bool IsAnimation() const { return Check(FLAG_ANIMATION); }
  bool IsRectSelect() const { return Check(FLAG_RECT_SELECT); }
  bool IsRangeSelect() const { return Check(FLAG_RANGE_SELECT); }
  bool CanHeightChange() const { return Check(FLAG_HEIGHT_CHANGE); }
  bool CanFenceHeightChange() const { return Check(FLAG_FENCE_HEIGHT_CHANGE); }
  bool CanPlaceInLotOnly() const { return Check(FLAG_CAN_PLACE_IN_LOT_ONLY); }
  bool CanPlaceOverpass() const { return Check(FLAG_CAN_PLACE_OVERPASS); }
  bool IsOverridable() const { return Check(FLAG_OVERRIDABLE); }

  // Through the facility row. Without one, rows are null, ids -1, levels and popularity 1, and other numbers 0.

  FacilityData* GetFacilityData() const;
  AttractionData* GetAttractionData() const;
  ZoneData* GetZoneData() const;
  CourseData* GetCourseData() const;
  ChipData* ChipData2() const;
  ChipGroupData* GetChipGroupData() const;
  ResearchData* GetResearchData() const;
  ShopData* GetShopData() const;
  int AttractionId() const;
  int ZoneId() const;
  int CourseId() const;
  int ChipId() const;
  int ChipGroupId() const;
  int ResearchId() const;
  int ShopId() const;
  int GoodsGroupId() const;
  int thumbnailImgId() const;
  String Name() const;
  Gender GetGender() const;
  int VehicleNum() const;
  int BuildTime() const;
  int HeightRaiseCost() const;
  int RemovalCost() const;
  int Level() const;
  int BuildNum() const;
  int Stock() const;
  int Popularity() const;
  void SetPopularity(int popularity) const;
  int RawPopularity() const;
  void SetRawPopularity(int popularity) const;
  bool HasBonusFlag(FacilityBonusFlags bonus) const;

  // Shape and pieces

  Size GetSize() const { return Size(sizeWidth, sizeHeight); }
  // The least column and row offset of the pieces facing right; never positive.
  const Location& TopLeftOffset() const { return topLeftOffset_; }
  // The height in steps at which a piece on this sprite layer starts.
  int GetInitStepsNum(int sebLayer) const;
  const Array<int>& buildCommandIds() const;
  const List<BuildCommandData::Arg>& GetBuildCommandArgs(Direction direction) const;
  List<BuildCommandData*> EnumerateBuildCommandData() const;
  List<BuildCommandData::Arg> EnumerateBuildCommandArgs(Direction direction = Direction::Right) const;
  // Whether the chip is built as one piece.
  bool IsSimpleBuildCommand() const { return EnumerateBuildCommandArgs().IsEmpty(); }
  bool IsComplexBuildCommand() const { return !IsSimpleBuildCommand(); }

  // Places to stand. A chip without a structure has none.

  ChipStructureData* Structure() const;
  const ChipNode* GetUsageNode(int nodeId) const;
  const ChipNode* GetQueueNode(int nodeId) const;
  int GetUsageNodeNum() const;
  int GetQueueNodeNum() const;
  int GetUsageCapacity() const { return GetUsageNodeNum(); }
  // These turn a node to suit the frame and layer that the chip is drawn with.
  PointF AdjustUsageNodePosition(const PointF& position, int sebFrame, int sebLayer) const;
  PointF AdjustQueueNodePosition(const PointF& position, int sebFrame, int sebLayer) const;
  Direction AdjustUsageNodeDirection(Direction direction, int sebFrame, int sebLayer) const;
  Direction AdjustQueueNodeDirection(Direction direction, int sebFrame, int sebLayer) const;

  // Money. A negative popularity stands for the facility's own.

  PriceRangeData* GetPriceRangeData() const;
  bool HasFee() const;
  int CalcPrice(int popularity = -1) const;
  // An attraction's price under the best price buff at its gate.
  int ApplyPriceUp(int price) const;
  int CalcUpkeep(int popularity = -1) const;
  int CalcBuildCost() const;
  int CalcExtendCost(int buildNum) const;
  int CalcHeightRaiseCost() const;
  // The cost of moving a built chip.
  int CalcReplaceCost() const { return CalcBuildCost() / 10; }
  int CalcBuildTime(int locationsNum) const { return locationsNum * BuildTime() * 4; }
  PopularityRatingData* GetPopularityRating() const;

  // What it does to visitors

  int GetStatusRecoveryValue(int statusType, const List<int>& goodsDataIds = {}) const;
  int GetStatusDecreaseValue(int statusType) const;
  int GetWalkingStatusDecreaseValue(int statusType) const {
    CheckIndex(statusType, static_cast<int>(walkingStatusDecreaseValues_.size()));
    return walkingStatusDecreaseValues_[statusType];
  }

  // Hours and light

  // The chip's own closing hour before research; -1 when it closes with the park.
  int GetInitClosingTime() const;
  int GetClosingTime() const;
  bool IsClosed() const;
  bool CanLightUp() const;
  bool IsLighting() const;
  Brightness GetBrightness() const;

  // Drawing

  // The sprite layer with which screens show the chip as a picture; -1 for all layers.
  int SubFormLayerNo() const;
  int NightResId() const;
  void Draw(Graphics& g, const PointF& position, int frame, int layer, const DrawingOption& option) const;
  void Draw(Graphics& g, const PointF& position, int depth, int frame, int layer, const DrawingOption& option,
            int imgId = kOwnImage) const;
  // One picture, with no hooks and no tint.
  static void DrawSimple(Graphics& g, const ChipData& chipData, const PointF& position, int depth, int frame, int layer,
                         const DrawingOption& option, int imgId = kOwnImage);
  static void DrawSeb(Graphics& g, ResourceManager& resMan, const PointF& position, int depth, int sebId, int frame,
                      int imgId, int layer, int imgResId, const Rect& srcRect);
  // This row's picture from its night pack. A failure is logged under the name of `chipData`, and drawing goes on.
  void DrawLight(Graphics& g, const ChipData& chipData, const PointF& position, int depth, int frame, int layer,
                 const DrawingOption& option, int imgId = kOwnImage) const;

  void NewGame() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  PriceRangeData* FindPriceRange(int popularity) const;
  std::span<const int> ChooseWalkingValues() const;
  void ChooseDrawHooks();
  bool TurnsItsNodes() const { return CanRotate() && !IsAttraction(); }

  std::array<List<BuildCommandData::Arg>, Direction::Count> buildCommandArgs_;
  Location topLeftOffset_;
  std::span<const int> walkingStatusDecreaseValues_ = DefaultStatusDecreaseValues;
};

}  // namespace merrow
