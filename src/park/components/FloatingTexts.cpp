#include "park/components/FloatingTexts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <numeric>
#include <ranges>
#include <span>
#include <type_traits>
#include <unordered_map>

#include "framework/app/IApplication.h"
#include "park/components/BalloonComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/EffectComponent.h"
#include "park/components/EmotionPointComponent.h"
#include "park/components/FacilityComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/MultilayerSpriteRendererComponent.h"
#include "park/components/PointIconComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/state/HudBands.h"
#include "park/world/Camera.h"
#include "park/world/Entity.h"
#include "park/world/EntityManager.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {

namespace {

using Shift = FloatingTexts::Shift;
constexpr float kGap = FloatingTexts::kGap;
// How far a character's figure reaches from its point over the ground, in map pixels, at most: to either side, and up.
constexpr float kFigureReach = 40;

bool Inside(const RectangleF& area, const RectangleF& view) {
  return view.left <= area.left && area.right <= view.right && view.top <= area.top && area.bottom <= view.bottom;
}

RectangleF Moved(const RectangleF& area, const Shift& shift) {
  return {area.left + shift.right, area.top - shift.lift, area.right + shift.right, area.bottom - shift.lift};
}

Shift Plus(const Shift& a, const Shift& b) { return {a.right + b.right, a.lift + b.lift}; }

// Every T of the world in its array's order, read in place: the placing changes no part of the world, and a copy of
// the list of every guest's parts in each drawing costs more than the walk over it.
template <class T>
auto PartsOf(const World& world) {
  return world.GetComponentArray<T>().Data() |
         std::views::transform([](const Ref<Component>& part) { return static_cast<const T*>(part.Get()); });
}

// Two pictures that meet along a line no more than this wide still read as two: a face and a need over guests a step
// apart often do.
constexpr float kMayMeet = 1;

// A picture but for the line along its edges by which it may meet another.
RectangleF Core(const RectangleF& area) {
  return {area.left + kMayMeet, area.top + kMayMeet, area.right - kMayMeet, area.bottom - kMayMeet};
}

// A building's picture and where it stands on the map. Without a chip, it is a guest's head, which shows over the whole
// of its box.
struct Picture {
  const ChipComponent* chip;
  RectangleF area;

  // Whether it shows an opaque pixel at any of these points of a row of the map; its shape is found at the first row
  // asked.
  bool IsOpaqueAlong(float y, std::span<const float> xs) const {
    if (!chip) return !xs.empty();
    return Shape().IsOpaqueAlong(y, xs);
  }
  const ChipComponent::PictureShape& Shape() const {
    if (!shape) shape = chip->ShapeOfPicture();
    return *shape;
  }
  mutable std::optional<ChipComponent::PictureShape> shape;
};

// None where it is not drawn, or where it does not meet `within`.
std::optional<Picture> PictureOf(const ChipComponent& chip, const std::optional<RectangleF>& within = std::nullopt) {
  const auto area = chip.PictureArea();
  if (!area || (within && !area->Meets(*within))) return std::nullopt;
  return Picture{&chip, *area, std::nullopt};
}

// The pictures of the buildings that pass the test, which is asked of the building and its chip before its picture is
// looked up: of every building, or of those with a part T, found through the world's list of those parts. A park has
// some thousands of buildings, most of them paths, and a walk over them all in each drawing costs more than the
// placing itself. Every building's are kept only where they meet `within`. They are added to `pictures`.
template <class T = void, class Test>
void AddPicturesOf(World& world, Test test, std::vector<Picture>& pictures,
                   const std::optional<RectangleF>& within = std::nullopt) {
  const auto add = [&](const Entity& building) {
    if (building.Type() != EntityType::Building) return;
    const auto* chip = building.GetComponent<ChipComponent>();
    if (!chip || !std::invoke(test, building, *chip)) return;
    if (auto picture = PictureOf(*chip, within)) pictures.push_back(std::move(*picture));
  };
  if constexpr (std::is_void_v<T>) {
    const auto buildings = world.GetEntityManager().PeekEntities(EntityType::Building);
    if (!within) pictures.reserve(std::ranges::size(buildings));
    for (const Entity* building : buildings) add(*building);
  } else {
    const auto parts = PartsOf<T>(world);
    pictures.reserve(std::ranges::size(parts));
    for (const T* part : parts) add(part->GetEntity());
  }
}

// The facilities of one cell: a bin, a toilet, a stall, which a guest's balloon over them would hide whole or most of.
// A ride, with its gate, is larger than any balloon, and one that rose clear of it would stand far from its guest.
bool IsSmall(const ChipComponent& chip) {
  const ChipData& data = chip.GetChipData();
  return data.category == ChipCategory::Facility && data.sizeWidth == 1 && data.sizeHeight == 1;
}

// The buildings' pictures that the words, the money and the balloons of one drawing rise clear of, each found once
// and only when asked for: every building's about the words for words, the stalls' for money, the small facilities'
// for balloons.
// Every stall has its goods (GoodsSlotComponent), and every small facility its facility's part (FacilityComponent)
// but the seasons' ornaments, which the map lists by their type: the two lesser kinds are found through those.
// The lists are filled afresh in each drawing and emptied after it; only the room that they took is kept for the next,
// as a list of the stalls' pictures made anew in each drawing cost more than the walk that fills it.
class BuildingPictures {
 public:
  explicit BuildingPictures(World& world) : world_(world), lists_(&Room()) {
    if (lists_->inUse) lists_ = &own_.emplace();
    lists_->inUse = true;
  }
  ~BuildingPictures() {
    for (PictureList* list : {&lists_->all, &lists_->stalls, &lists_->small}) {
      list->pictures.clear();
      list->found = false;
    }
    lists_->inUse = false;
  }
  BuildingPictures(const BuildingPictures&) = delete;
  BuildingPictures& operator=(const BuildingPictures&) = delete;

  // Of every building, those that meet `reach` and may show an opaque pixel within it: the first asked for is kept,
  // and takes in every column that words rise through in the drawing (WordsReach). Those that meet it but show no pixel
  // within it may be left out, as words over it find nothing of them.
  const std::vector<Picture>& AllWithin(const RectangleF& reach) {
    return Found(lists_->all, [&](std::vector<Picture>& all) { AddPicturesAbout(reach, all); });
  }
  const std::vector<Picture>& Stalls() {
    return Found(lists_->stalls, [&](std::vector<Picture>& stalls) {
      AddPicturesOf<GoodsSlotComponent>(
          world_, [](const Entity& building, const ChipComponent&) { return building.HasComponent<GoodsSlotComponent>(); },
          stalls);
    });
  }
  const std::vector<Picture>& Small() {
    return Found(lists_->small, [&](std::vector<Picture>& small) {
      AddPicturesOf<FacilityComponent>(
          world_, [](const Entity&, const ChipComponent& chip) { return IsSmall(chip); }, small);
      for (const Ref<Entity>& ornament : world_.GetMap().PeekChipEntitiesByType(ChipType::SeasonObj)) {
        if (ornament->Type() != EntityType::Building || ornament->HasComponent<FacilityComponent>()) continue;
        const auto* chip = ornament->GetComponent<ChipComponent>();
        if (!chip || !IsSmall(*chip)) continue;
        if (auto picture = PictureOf(*chip)) small.push_back(std::move(*picture));
      }
    });
  }

 private:
  struct PictureList {
    std::vector<Picture> pictures;
    bool found = false;
  };
  struct Lists {
    PictureList all, stalls, small;
    // Whether a drawing's placing is filling them: one begun within it has lists of its own.
    bool inUse = false;
  };
  static Lists& Room() {
    static Lists room;
    return room;
  }

  template <class Fill>
  static const std::vector<Picture>& Found(PictureList& list, Fill fill) {
    if (!list.found) {
      fill(list.pictures);
      list.found = true;
    }
    return list.pictures;
  }

  // The cells that a building showing an opaque pixel within an area may stand on: its anchor lies within the map's
  // picture reach of the ground under that pixel (Map::kPictureReachBehind and the others, which CellDrawnAt relies on
  // as well). The area is widened by the pixel by which a point is cut to a whole one, and the ground under it by a cell
  // each way for the cut of the cells' numbers before the map's first row and column.
  struct Anchors {
    int left, top, right, bottom;
    // No anchor stands further forward than this, along the diagonal rows (across plus down).
    int front;

    static Anchors About(const RectangleF& area, const Map& map) {
      constexpr float kSlack = 2;
      constexpr int kCutCell = 1;
      const float left = area.left - kSlack, top = area.top - kSlack;
      const float right = area.right + kSlack, bottom = area.bottom + kSlack;
      // The cells' numbers grow down the view; across them, the first grows to the right and the second to the left.
      const int groundLeft = MapChip::ToCellLocation({left, top}).Xi - kCutCell;
      const int groundRight = MapChip::ToCellLocation({right, bottom}).Xi + kCutCell;
      const int groundTop = MapChip::ToCellLocation({right, top}).Yi - kCutCell;
      const int groundBottom = MapChip::ToCellLocation({left, bottom}).Yi + kCutCell;
      return {std::max(groundLeft - Map::kPictureReachAside, 0), std::max(groundTop - Map::kPictureReachAside, 0),
              std::min(groundRight + Map::kPictureReachBehind, map.Width() - 1),
              std::min(groundBottom + Map::kPictureReachBehind, map.Height() - 1),
              groundLeft + groundTop - Map::kPictureReachForward};
    }
    size_t Cells() const {
      if (right < left || bottom < top) return 0;
      return static_cast<size_t>(right - left + 1) * static_cast<size_t>(bottom - top + 1);
    }
  };

  // The buildings found by their anchors about the area (Anchors), where they are fewer than the park's buildings,
  // which are walked otherwise.
  void AddPicturesAbout(const RectangleF& area, std::vector<Picture>& pictures) {
    const Map& map = world_.GetMap();
    const Anchors anchors = Anchors::About(area, map);
    const auto all = [](const Entity&, const ChipComponent&) { return true; };
    if (anchors.Cells() > std::ranges::size(world_.GetEntityManager().PeekEntities(EntityType::Building))) {
      AddPicturesOf(world_, all, pictures, area);
      return;
    }
    for (int y = anchors.top; y <= anchors.bottom; ++y) {
      for (int x = std::max(anchors.left, anchors.front - y); x <= anchors.right; ++x) {
        const Entity* building = map.GetBuilding(Location(x, y));
        if (!building || building->Type() != EntityType::Building) continue;
        const auto* chip = building->GetComponent<ChipComponent>();
        if (!chip || chip->GetLocation().Xi != x || chip->GetLocation().Yi != y) continue;
        if (auto picture = PictureOf(*chip, area)) pictures.push_back(std::move(*picture));
      }
    }
  }

  World& world_;
  Lists* lists_;
  std::optional<Lists> own_;
};

// A point shows a picture only within its area, give or take the pixel by which a point is cut to a whole one.
constexpr float kCutSlack = 2;
bool Near(float at, float low, float high) { return low - kCutSlack < at && at < high + kCutSlack; }

// The answers of the buildings' pictures along the rows of one box's columns, kept while the pictures show as they did
// and the box keeps its columns: a sale's money rises a pixel or two at a time through its first drawings, past the
// same pictures and along the same columns, and is placed afresh at each step.
class PictureRows {
 public:
  // Whether the building's picture shows an opaque pixel at any of the columns of this row.
  bool IsOpaqueAlong(const Picture& picture, float y, std::span<const float> columns) {
    const auto [entry, isNew] = rows_.try_emplace(Row{picture.chip, y}, false);
    if (isNew) entry->second = picture.IsOpaqueAlong(y, columns);
    return entry->second;
  }
  void Clear() { rows_.clear(); }

 private:
  struct Row {
    const ChipComponent* chip;
    float y;
    bool operator==(const Row&) const = default;
  };
  // The row's bits are mixed in as they stand, which the library's hash of a float walks byte by byte; both zeros
  // are one row, as they are equal.
  struct RowHash {
    size_t operator()(const Row& row) const {
      const uint32_t bits = row.y == 0 ? 0 : std::bit_cast<uint32_t>(row.y);
      return std::hash<const void*>()(row.chip) ^ (static_cast<size_t>(bits) * 0x9E3779B97F4A7C15ULL);
    }
  };
  std::unordered_map<Row, bool, RowHash> rows_;
};

// Which of the pictures about some words show a pixel under their letters as they are lifted, tested at every pixel:
// tested at every other one, money was let stand on the pixels of a stall's sign that the test stepped over. Each
// row's answer is kept once found, as each lift tests the rows of the one a pixel lower but its lowest.
class PicturesUnderWords {
 public:
  static constexpr float kStep = 1;

  // The buildings' answers along the rows are kept in `kept` where there is one, which serves only boxes with the
  // columns of this one.
  PicturesUnderWords(const RectangleF& words, std::vector<const Picture*> pictures, PictureRows* kept = nullptr)
      : words_(words), pictures_(std::move(pictures)), keptRows_(kept) {}

  bool IsEmpty() const { return pictures_.empty(); }

  bool Covers(float lift) {
    for (float y = words_.top - lift; y < words_.bottom - lift; y += kStep) {
      if (RowMeets(y)) return true;
    }
    return false;
  }
  // How many of the rows of their box show a pixel of a picture, as they are lifted.
  int RowsCovered(float lift) {
    int rows = 0;
    for (float y = words_.top - lift; y < words_.bottom - lift; y += kStep) rows += RowMeets(y) ? 1 : 0;
    return rows;
  }
  // The pictures of which a pixel lies under the letters where they stand.
  std::vector<const Picture*> UnderLetters() const {
    std::vector<const Picture*> met;
    for (const Picture* picture : pictures_) {
      if (PicturesUnderWords(words_, {picture}, keptRows_).Covers(0)) met.push_back(picture);
    }
    return met;
  }

 private:
  // Whether a row of the box shows a pixel of a picture under a letter: each picture about the row is tested only at
  // the letters' columns within its reach.
  bool RowMeets(float y) {
    Row* const kept = KeptRow(y);
    if (kept && kept->known && kept->y == y) return kept->met;
    const std::vector<float>& columns = Columns();
    bool met = false;
    for (size_t i = 0; i < pictures_.size() && !met; ++i) {
      const Picture& picture = *pictures_[i];
      if (!Near(y, picture.area.top, picture.area.bottom)) continue;
      const Span span = ColumnsWithin(i);
      const auto along = std::span(columns).subspan(span.first, span.last - span.first);
      met = keptRows_ && picture.chip ? keptRows_->IsOpaqueAlong(picture, y, along) : picture.IsOpaqueAlong(y, along);
    }
    if (kept) *kept = {y, true, met};
    return met;
  }

  // The letters' columns within the reach of a picture, from the first to past the last: the same for each of its rows,
  // they are found at the first row that it is tested along.
  struct Span {
    size_t first = 0;
    size_t last = 0;
    bool known = false;
  };
  Span ColumnsWithin(size_t picture) {
    if (spans_.empty()) spans_.resize(pictures_.size());
    Span& span = spans_[picture];
    if (!span.known) {
      const RectangleF& area = pictures_[picture]->area;
      const size_t first = FirstColumnPast(area.left - kCutSlack, false);
      span = {first, std::max(first, FirstColumnPast(area.right + kCutSlack, true)), true};
    }
    return span;
  }

  // The columns of the letters, from their left a pixel at a time.
  const std::vector<float>& Columns() {
    if (!columns_) {
      columns_.emplace();
      for (float x = words_.left; x < words_.right; x += kStep) columns_->push_back(x);
    }
    return *columns_;
  }

  // The first of the columns past a line, or also on it, found from where a whole step from the left would put it.
  size_t FirstColumnPast(float line, bool orOn) {
    const std::vector<float>& columns = Columns();
    const auto isPast = [&](size_t column) { return orOn ? columns[column] >= line : columns[column] > line; };
    const float along = line - words_.left;
    const float steps = along > 0 ? std::min(std::floor(along) + 1, static_cast<float>(columns.size())) : 0;
    auto column = static_cast<size_t>(steps);
    while (column > 0 && isPast(column - 1)) --column;
    while (column < columns.size() && !isPast(column)) ++column;
    return column;
  }

  // The answer kept for a row, found by its whole pixels above the box's foot: a row lifted by a whole number of
  // pixels lands on the place of the one that it reaches. It holds the row itself, as a row reached by another sum of
  // steps may lie a hair off it and is then tested afresh.
  struct Row {
    float y = 0;
    bool known = false;
    bool met = false;
  };
  Row* KeptRow(float y) {
    // Rounded to the nearest whole pixel: cut toward zero, which is the floor for every row kept, none of which lies
    // below the foot.
    const float above = words_.bottom - y + 0.5f;
    if (!(above >= 0 && above < kMostRowsKept)) return nullptr;
    const auto index = static_cast<size_t>(above);
    if (index >= rows_.size()) rows_.resize(index + 1);
    return &rows_[index];
  }
  // Past any lift that the placing asks for, over the tallest box.
  static constexpr float kMostRowsKept = 1024;

  RectangleF words_;
  std::vector<const Picture*> pictures_;
  PictureRows* keptRows_;
  std::vector<Row> rows_;
  std::optional<std::vector<float>> columns_;
  std::vector<Span> spans_;
};

// The column of the map that a box rises through, up to `reach` over it: only a picture that meets it can lie under the
// box as it rises.
RectangleF ColumnOver(const RectangleF& box, float reach) {
  return {box.left, box.top - reach, box.right, box.bottom};
}

// The smallest rectangle about both, or the one where there is no other yet.
RectangleF Widened(const std::optional<RectangleF>& area, const RectangleF& more) {
  if (!area) return more;
  return {std::min(area->left, more.left), std::min(area->top, more.top), std::max(area->right, more.right),
          std::max(area->bottom, more.bottom)};
}

// What a box does where no lift within the reach clears every picture under it.
enum class WhenHemmedIn {
  // Words and money rise off the pictures that they lie on, whatever they then lie on: a sign read through words is
  // what reads as a fault.
  RiseOffTheirOwn,
  // A balloon, as wide as a stall or wider, over a stall with a toilet behind it: it stands where the fewest of its rows
  // lie on a picture, nearest its guest, and waits where even that is more than the line of its outline, for between
  // the two it would end on the roof of the one behind.
  CoverLeast,
};

// The rows along a balloon's edge by which it may lie on a roof and still read, as its outline meeting the roof's.
constexpr int kRowsOfOutline = 2;

// How far words that lie on the pictures of buildings rise to stand clear of them, tested a pixel at a time up to the
// reach: none when they lie on none. Where no lift within the reach clears them all (a stall's sign with a ride
// behind its roof), they do as `hemmedIn` says; where that is not within the reach either, words stay over their
// guest, and none is the balloon that waits. Their box is the pixels of their letters, and `reach` how far they rise
// at most. A balloon keeps clear of the `heads` under it as well but its own guest's, where it can: hemmed in, it
// stands where it lies on the buildings by no more than its outline and on the fewest rows of heads, rather than wait
// for a crowd to walk on.
std::optional<float> LiftOffPictures(const RectangleF& words, const std::vector<Picture>& pictures,
                                     WhenHemmedIn hemmedIn = WhenHemmedIn::RiseOffTheirOwn,
                                     const std::vector<Picture>& heads = {}, const Picture* ownHead = nullptr,
                                     float reach = FloatingTexts::kMostLiftOffRoofs, PictureRows* keptRows = nullptr) {
  const RectangleF column = ColumnOver(words, reach);
  const auto about = [&](const std::vector<Picture>& from) {
    std::vector<const Picture*> near;
    for (const Picture& picture : from) {
      if (&picture != ownHead && picture.area.Meets(column)) near.push_back(&picture);
    }
    return near;
  };
  PicturesUnderWords all(words, about(pictures), keptRows);
  PicturesUnderWords faces(words, about(heads));
  const auto coversAny = [&](float lift) { return all.Covers(lift) || faces.Covers(lift); };
  if ((all.IsEmpty() && faces.IsEmpty()) || !coversAny(0)) return 0;
  const auto firstClear = [reach](const auto& covers) -> std::optional<float> {
    for (float lift = 1; lift <= reach; ++lift) {
      if (!covers(lift)) return lift + FloatingTexts::kGap;
    }
    return std::nullopt;
  };
  if (const auto clear = firstClear(coversAny)) return *clear;
  if (hemmedIn == WhenHemmedIn::CoverLeast) {
    // Each row is tested once, for all the lifts that share it. Any lift on the buildings by no more than the outline
    // will do; of those, the one on the fewest rows of heads, and then on the fewest rows of the buildings, lowest.
    struct Covered {
      bool pastOutline;
      int headRows;
      int buildingRows;
      auto operator<=>(const Covered&) const = default;
    };
    const auto covered = [&](float lift) {
      const int rows = all.RowsCovered(lift);
      return Covered{rows > kRowsOfOutline, faces.IsEmpty() ? 0 : faces.RowsCovered(lift), rows};
    };
    float least = 0;
    Covered fewest = covered(0);
    for (float lift = 1; lift <= reach; ++lift) {
      if (const Covered rows = covered(lift); rows < fewest) {
        fewest = rows;
        least = lift;
      }
    }
    return fewest.pastOutline ? std::nullopt : std::optional<float>(least);
  }
  PicturesUnderWords own(words, all.UnderLetters(), keptRows);
  return firstClear([&](float lift) { return own.Covers(lift); }).value_or(0);
}

// How far a sale's money rises over a guest's head at most to stand clear of it: within the rise of its own figures,
// so that over a crowd it stays where it was made.
constexpr float kMostLiftOffHeadsForMoney = 8;
// The lifts that the step off the heads may take, from the lift off the buildings up, a pixel apart.
constexpr size_t kHeadSteps = static_cast<size_t>(kMostLiftOffHeadsForMoney) + 1;

// Where a sale's money stands off the buildings: its lift, and at that lift and each lift a pixel over it within
// kMostLiftOffHeadsForMoney, whether it lies on its own stall's picture and on a neighbour's.
struct MoneyOffBuildings {
  float lift = 0;
  std::array<bool, kHeadSteps> onOwn{}, onNeighbour{};
};

// How far a sale's money rises to read as its own building's. It first rises off the stalls' pictures as words do
// (LiftOffPictures). Where that leaves it on a neighbour (a bin, a toilet or a stall behind its own), it does not rise
// past the neighbour, where it would read as the neighbour's, nor stand on it: it stands at the lowest lift clear of
// every picture before it meets the neighbour, else as high on its own stall's roof as it can below the neighbour, and
// where the neighbour stands beside it from the sign up past the roof, where the fewest of its rows lie on the
// neighbour, lowest. Only the pictures that meet AboutTheWayUp(money) count. The pictures' answers along the rows of
// the money's columns, and of those of the money with its gap from a neighbour, are kept in `rows`.
struct MoneyRows {
  PictureRows money, withGap;
};
MoneyOffBuildings MoneyLiftOffBuildings(const RectangleF& money, BuildingPictures& pictures, MoneyRows& rows) {
  constexpr float kReach = FloatingTexts::kMostLiftOffRoofs;
  const std::vector<Picture>& stalls = pictures.Stalls();
  const float offStalls =
      *LiftOffPictures(money, stalls, WhenHemmedIn::RiseOffTheirOwn, {}, nullptr, kReach, &rows.money);
  constexpr float kGap = FloatingTexts::kGap;
  // Most money meets no building but its own stall on its way up off the stalls: it rises as words do.
  const RectangleF way{money.left - kGap, money.top - offStalls - kGap, money.right + kGap, money.bottom + kGap};
  const ChipComponent* met = nullptr;
  const auto metOnTheWay = [&](const std::vector<Picture>& from) {
    return std::ranges::any_of(from, [&](const Picture& picture) {
      if (!picture.area.Meets(way) || picture.chip == met) return false;
      if (met) return true;
      met = picture.chip;
      return false;
    });
  };
  const bool passesANeighbour = metOnTheWay(stalls) || metOnTheWay(pictures.Small());
  const RectangleF column = ColumnOver(money, kReach);
  std::vector<const Picture*> nearStalls;
  for (const Picture& stall : stalls) {
    if (passesANeighbour && stall.area.Meets(column)) nearStalls.push_back(&stall);
  }
  // Its own stall is the one under it where it was made; the neighbours are the other small buildings and stalls.
  const std::vector<const Picture*> own = PicturesUnderWords(money, nearStalls, &rows.money).UnderLetters();
  std::vector<const Picture*> neighbours;
  const auto addNeighbour = [&](const Picture& picture) {
    if (!picture.area.Meets(column)) return;
    const bool known = std::ranges::any_of(own, [&](const Picture* o) { return o->chip == picture.chip; }) ||
                       std::ranges::any_of(neighbours, [&](const Picture* n) { return n->chip == picture.chip; });
    if (!known) neighbours.push_back(&picture);
  };
  for (const Picture* stall : nearStalls) addNeighbour(*stall);
  if (passesANeighbour) {
    for (const Picture& small : pictures.Small()) addNeighbour(small);
  }
  // It keeps a gap from a neighbour, as a pixel of the neighbour's outline may be cut either way.
  const RectangleF withGap{money.left - kGap, money.top - kGap, money.right + kGap, money.bottom + kGap};
  PicturesUnderWords onNeighbours(withGap, neighbours, &rows.withGap), onOwn(money, own, &rows.money);
  MoneyOffBuildings off{offStalls};
  // Clear of the neighbours where it rose off the stalls, it has passed none of them: one under its way up would lie
  // in front of the sign that it rose off.
  if (!neighbours.empty() && onNeighbours.Covers(offStalls)) {
    std::optional<float> clear, onOwnRoof;
    for (float at = 0; at <= kReach && !clear; ++at) {
      if (onNeighbours.Covers(at)) {
        if (onOwnRoof || at >= offStalls) break;
        continue;
      }
      if (!onOwn.Covers(at)) clear = at;
      else if (at <= offStalls) onOwnRoof = at;
    }
    if (clear || onOwnRoof) {
      off.lift = clear ? *clear : *onOwnRoof;
    } else {
      struct Cover {
        int neighbourRows;
        float lift;
        auto operator<=>(const Cover&) const = default;
      };
      Cover least{onNeighbours.RowsCovered(0), 0};
      for (float at = 1; at <= kReach; ++at) least = std::min(least, Cover{onNeighbours.RowsCovered(at), at});
      off.lift = least.lift;
    }
  }
  float at = off.lift;
  for (size_t step = 0; step < kHeadSteps; ++step, ++at) {
    off.onOwn[step] = !onOwn.IsEmpty() && onOwn.Covers(at);
    off.onNeighbour[step] = !onNeighbours.IsEmpty() && onNeighbours.Covers(at);
  }
  return off;
}

// The box about a sale's money within which a building's picture may change its lift off the buildings: its column up
// over the reach of the lift, with the gap that it keeps from a neighbour.
RectangleF AboutTheWayUp(const RectangleF& money) {
  constexpr float kGap = FloatingTexts::kGap;
  // The lift off the stalls ends up to a gap past the reach.
  constexpr float kHighest = FloatingTexts::kMostLiftOffRoofs + 2 * kGap;
  return {money.left - kGap, money.top - kHighest, money.right + kGap, money.bottom + kGap};
}

// Where a sale's money rises off the buildings, kept from one drawing to the next for as long as it stands where it
// did and the buildings about its way up stand and show as they did: money stands still over its stall but for the few
// steps of its rise, and testing its way up a row of pixels at a time in every drawing is dear. Through the rise, the
// pictures' answers along its rows are kept while the money keeps its columns and the buildings show as they did. Each
// is dropped when its money is no longer drawn.
class KeptMoneyLifts {
 public:
  const MoneyOffBuildings& Find(const Component& sale, const RectangleF& money, BuildingPictures& pictures) {
    const RectangleF about = AboutTheWayUp(money);
    std::vector<Shown>& around = around_;
    around.clear();
    const auto add = [&](const std::vector<Picture>& from) {
      for (const Picture& picture : from) {
        if (picture.area.Meets(about)) around.push_back(ShownOf(picture));
      }
    };
    add(pictures.Stalls());
    add(pictures.Small());
    const auto [entry, isNew] = kept_.try_emplace(&sale);
    Kept& kept = entry->second;
    kept.drawing = drawing_;
    if (isNew || kept.money != money || kept.around != around) {
      if (kept.money.left != money.left || kept.money.right != money.right || kept.around != around) {
        kept.rows.money.Clear();
        kept.rows.withGap.Clear();
      }
      kept.money = money;
      kept.around = around;
      kept.off = MoneyLiftOffBuildings(money, pictures, kept.rows);
    }
    return kept.off;
  }
  // After each drawing's placing: the money not drawn in it is let go.
  void DropUnused() {
    std::erase_if(kept_, [&](const auto& entry) { return entry.second.drawing != drawing_; });
    ++drawing_;
  }

 private:
  // A building's picture as it shows: its chip, what it is, where it stands, and the frame and image that it shows.
  struct Shown {
    const ChipComponent* chip;
    const ChipData* row;
    RectangleF area;
    int resource, sheet, frame, layer, image;
    bool operator==(const Shown&) const = default;
  };
  static Shown ShownOf(const Picture& picture) {
    const auto& sprite = picture.chip->Require<SpriteComponent>();
    return {picture.chip,     &picture.chip->GetChipData(), picture.area,   sprite.ResId(),
            sprite.SebId(),   sprite.Frame(),               sprite.Layer(), picture.chip->AlternativeImgId()};
  }
  struct Kept {
    RectangleF money;
    std::vector<Shown> around;
    MoneyOffBuildings off;
    MoneyRows rows;
    uint64_t drawing = 0;
  };
  std::unordered_map<const Component*, Kept> kept_;
  uint64_t drawing_ = 0;
  // The pictures about the money being placed, kept to be filled again.
  std::vector<Shown> around_;
};

KeptMoneyLifts& MoneyLifts() {
  static KeptMoneyLifts kept;
  return kept;
}

// The room over a sale's money lifted off the buildings that it may rise through to step off a head.
RectangleF HeadRoom(const RectangleF& money, float lift) {
  return {money.left, money.top - lift - kMostLiftOffHeadsForMoney, money.right, money.bottom - lift};
}

// The columns that the words over the guests rise through off the buildings, all in one: the pictures that lie outside
// it lie under none of them.
RectangleF WordsReach(World& world) {
  std::optional<RectangleF> reach;
  for (const EffectComponent* effect : PartsOf<EffectComponent>(world)) {
    if (effect->Type() != EffectType::Text) continue;
    if (const auto area = effect->DrawnArea()) reach = Widened(reach, ColumnOver(*area, FloatingTexts::kMostLiftOffRoofs));
  }
  return reach.value_or(RectangleF{});
}

// How far a sale's money rises to read as its own building's: off the buildings (`off`), and then, where a short lift
// within kMostLiftOffHeadsForMoney clears the guests' heads under it as well, it takes that. The heads move from
// drawing to drawing: their pixels are tested only where a head's box meets the figures.
float MoneyLift(const RectangleF& money, const MoneyOffBuildings& off, const std::vector<RectangleF>& heads) {
  const float lift = off.lift;
  std::vector<const RectangleF*> nearHeads;
  const RectangleF headRoom = HeadRoom(money, lift);
  bool onAHead = false;
  // A head's picture shows over the whole of its box, and a point is cut to a whole pixel: a box a pixel or two apart
  // may still meet one.
  const RectangleF standing{money.left - kCutSlack, money.top - lift - kCutSlack, money.right + kCutSlack,
                            money.bottom - lift + kCutSlack};
  for (const RectangleF& head : heads) {
    if (!head.Meets(headRoom)) continue;
    nearHeads.push_back(&head);
    onAHead = onAHead || head.Meets(standing);
  }
  if (!onAHead) return lift;
  // The figures' pixels are tested as PicturesUnderWords tests them, column by column along each row; a head shows at
  // each of them within its box, so that whether a column meets it holds for every row and lift alike.
  std::erase_if(nearHeads, [&](const RectangleF* head) {
    for (float x = money.left; x < money.right; x += PicturesUnderWords::kStep) {
      if (Near(x, head->left, head->right)) return false;
    }
    return true;
  });
  const auto onHeads = [&](float at) {
    for (float y = money.top - at; y < money.bottom - at; y += PicturesUnderWords::kStep) {
      for (const RectangleF* head : nearHeads) {
        if (Near(y, head->top, head->bottom)) return true;
      }
    }
    return false;
  };
  float at = lift;
  for (size_t step = 0; step < kHeadSteps; ++step, ++at) {
    if (onHeads(at)) continue;
    if (step == 0 || (off.onOwn[step] == off.onOwn[0] && (off.onNeighbour[0] || !off.onNeighbour[step]))) return at;
  }
  return lift;
}

// Whether a face or a need over a guest's head lies on a bin, a toilet or a stall, but for a line along its edge: on one
// of one cell it covers the sign or the door that tells what the building is.
bool LiesOnSmallBuilding(const RectangleF& thought, const std::vector<Picture>& small) {
  const RectangleF core = Core(thought);
  std::vector<const Picture*> under;
  for (const Picture& picture : small) {
    if (picture.area.Meets(core)) under.push_back(&picture);
  }
  return !under.empty() && PicturesUnderWords(core, std::move(under)).Covers(0);
}

// Whether a balloon lies on the head of a character other than its own, but for a line along its edge.
bool LiesOnAHead(const RectangleF& balloon, const std::vector<Picture>& heads, const Picture* ownHead) {
  const RectangleF core = Core(balloon);
  return std::ranges::any_of(heads, [&](const Picture& head) { return &head != ownHead && head.area.Meets(core); });
}

// A character's head where it is drawn.
struct Head {
  const Entity* of;
  RectangleF area;
};

// Where a character's point over the ground lies when its head may lie under a walker's need, drawn over its guest's
// head to one side.
RectangleF NeedReach(const RectangleF& need) {
  return {need.left - kFigureReach, need.top, need.right + kFigureReach, need.bottom + kFigureReach};
}

// Whether a walker's need ("zz") lies on the head of another than its own guest, but for a line along its edge: a
// guest walking beside its own would read as the tired one, with the bubble over its face.
bool LiesOnAnothersHead(const RectangleF& need, const Entity& own, const std::vector<Head>& heads) {
  const RectangleF core = Core(need);
  return std::ranges::any_of(heads, [&](const Head& head) { return head.of != &own && head.area.Meets(core); });
}

// A placed box with its leading above and below, and `side` map pixels of room at its left and right, which another box
// keeps out of as it keeps out of the box: with the gap that it keeps from what it meets, the two stand a leading
// apart.
RectangleF WithLeading(const RectangleF& area, float leading, float side = 0) {
  const float margin = leading - kGap;
  return {area.left - side, area.top - margin, area.right + side, area.bottom + margin};
}

// Along, to lie within the sides of the view with a little room, for a box that stands partly past one of them or in
// that room. One wholly past a side belongs to someone out of sight and stays. A box wider than the view keeps its left
// edge in. The room is kept because the money is drawn from a whole pixel of the map and the view's sides need not
// lie on one, so that a box brought just to the side lost the column of its outline there.
Shift IntoSides(const RectangleF& area, const RectangleF& view) {
  constexpr float kSideRoom = FloatingTexts::kSideRoom;
  if (view.Width() <= 0 || area.right <= view.left || view.right <= area.left) return {};
  const float left = view.left + kSideRoom, right = view.right - kSideRoom;
  if (area.left < left) return {left - area.left, 0};
  if (right < area.right) return {std::max(right - area.right, left - area.left), 0};
  return {};
}

// Whether the guest under a balloon, at the middle of its foot, stands within the sides of the view.
bool SpeakerInSight(const RectangleF& balloon, const RectangleF& view) {
  const float speaker = (balloon.left + balloon.right) / 2;
  return view.left <= speaker && speaker <= view.right;
}

// Down, to lie within the top of the view with a little room, for a box that stands partly past it. One wholly past
// it belongs to something out of sight and stays.
Shift IntoTop(const RectangleF& area, const RectangleF& view) {
  constexpr float kSideRoom = FloatingTexts::kSideRoom;
  if (view.Height() <= 0 || area.bottom <= view.top || view.top + kSideRoom <= area.top) return {};
  return {0, area.top - view.top - kSideRoom};
}

// Back within the view with a little room on each side, for a box that the bars have pushed partly or wholly out of
// it; one taller or wider than the view keeps its top or left edge in.
Shift IntoView(const RectangleF& area, const RectangleF& view) {
  constexpr float kSideRoom = FloatingTexts::kSideRoom;
  const auto along = [](float low, float high, float from, float to) {
    if (low < from) return from - low;
    if (to < high) return std::max(to - high, from - low);
    return 0.0f;
  };
  if (view.Width() <= 0 || view.Height() <= 0) return {};
  return {along(area.left, area.right, view.left + kSideRoom, view.right - kSideRoom),
          -along(area.top, area.bottom, view.top + kSideRoom, view.bottom - kSideRoom)};
}

// The first band that the box meets, if any.
const RectangleF* FirstMet(const RectangleF& at, const std::vector<RectangleF>& bands) {
  const auto met = std::ranges::find_if(bands, [&](const RectangleF& band) { return at.Meets(band); });
  return met == bands.end() ? nullptr : &*met;
}

enum class Way { Down, Right, Left, Up };

// Out past the edge of each band that the box meets on its way, one way, until it meets none: two bands that lie close
// together are passed as one. It gives up after as many moves as there are bands, still under one.
Shift Away(const RectangleF& area, const std::vector<RectangleF>& bands, Way way) {
  Shift shift;
  for (size_t move = 0; move < bands.size(); ++move) {
    const RectangleF at = Moved(area, shift);
    const RectangleF* met = FirstMet(at, bands);
    if (!met) break;
    if (way == Way::Down) shift.lift -= met->bottom + kGap - at.top;
    if (way == Way::Right) shift.right += met->right + kGap - at.left;
    if (way == Way::Left) shift.right -= at.right - met->left + kGap;
    if (way == Way::Up) shift.lift += at.bottom - met->top + kGap;
  }
  return shift;
}

// Of the four ways out of the bands, the one that ends clear of them, then within the view (when there is one), then
// the shortest; of two alike, the first of down, right, left and up.
Shift OutOfBands(const RectangleF& area, const std::vector<RectangleF>& bands, const RectangleF& view) {
  if (!FirstMet(area, bands)) return {};
  const bool hasView = view.Width() > 0;
  struct Choice {
    Shift shift;
    bool clear, inside;
    float length;
  };
  std::vector<Choice> choices;
  for (const Way way : {Way::Down, Way::Right, Way::Left, Way::Up}) {
    const Shift shift = Away(area, bands, way);
    const RectangleF at = Moved(area, shift);
    choices.push_back({shift, !FirstMet(at, bands), !hasView || Inside(at, view),
                       std::abs(shift.right) + std::abs(shift.lift)});
  }
  const auto better = [](const Choice& a, const Choice& b) {
    if (a.clear != b.clear) return a.clear;
    if (a.inside != b.inside) return a.inside;
    return a.length < b.length;
  };
  return std::ranges::min_element(choices, better)->shift;
}

// A rectangle of the game view in view units, on the map in map pixels, as the camera shows it now.
RectangleF OnMap(const Rect& band, const Camera& camera) {
  constexpr float kNormalScale = 100;
  const float perUnit = kNormalScale / static_cast<float>(std::max(1, camera.Scale()));
  const PointF origin = camera.Position();
  return {origin.X + static_cast<float>(band.Left()) * perUnit, origin.Y + static_cast<float>(band.Top()) * perUnit,
          origin.X + static_cast<float>(band.Right()) * perUnit, origin.Y + static_cast<float>(band.Bottom()) * perUnit};
}

}  // namespace

std::vector<RectangleF> FloatingTexts::BandsOnMap(const Camera& camera) {
  std::vector<RectangleF> bands;
  for (const Rect& band : HudBands::Get()) bands.push_back(OnMap(band, camera));
  return bands;
}

RectangleF FloatingTexts::ViewOnMap(const Camera& camera) {
  const PointF origin = camera.Position();
  return {origin.X, origin.Y, origin.X + static_cast<float>(camera.GetGameWidth()),
          origin.Y + static_cast<float>(camera.GetGameHeight())};
}

FloatingTexts::Shift FloatingTexts::ClearOfBars(const RectangleF& area, const Camera& camera) {
  const RectangleF view = ViewOnMap(camera);
  // Within the top and the sides first, so that a way out of the bars that ends clear of them is not brought back
  // over one by the nudge into the view below.
  const Shift down = IntoTop(area, view);
  const Shift inward = Plus(down, IntoSides(Moved(area, down), view));
  const Shift away = OutOfBands(Moved(area, inward), BandsOnMap(camera), view);
  const Shift out = Plus(inward, away);
  if (away.right == 0 && away.lift == 0) return out;
  // Where no way out of the bars ends within the view, the box stays within it, over a bar, rather than out of sight.
  return Plus(out, IntoView(Moved(area, out), view));
}

FloatingTexts::Shift FloatingTexts::ClearOf(const RectangleF& area, const List<Rect>& covers, const Camera& camera) {
  std::vector<RectangleF> bands = BandsOnMap(camera);
  for (const Rect& cover : covers) bands.push_back(OnMap(cover, camera));
  return OutOfBands(area, bands, ViewOnMap(camera));
}

FloatingTexts::Shift FloatingTexts::ClearOf(const RectangleF& area, const List<Rect>& covers, const Camera& camera,
                                            World& world, const std::function<bool(const ChipComponent&)>& avoids,
                                            float reach) {
  std::vector<RectangleF> bands = BandsOnMap(camera);
  for (const Rect& cover : covers) bands.push_back(OnMap(cover, camera));
  const RectangleF view = ViewOnMap(camera);
  const RectangleF about{area.left - reach, area.top - reach, area.right + reach, area.bottom + reach};
  std::vector<Picture> pictures;
  AddPicturesOf<FacilityComponent>(
      world, [&](const Entity&, const ChipComponent& chip) { return avoids(chip); }, pictures, about);
  std::vector<RectangleF> offFacilities = bands;
  for (const Picture& picture : pictures) {
    if (const std::optional<RectangleF> shown = picture.chip->ShownPictureArea()) offFacilities.push_back(*shown);
  }
  const Shift off = OutOfBands(area, offFacilities, view);
  const RectangleF at = Moved(area, off);
  const bool near = std::abs(off.right) <= reach && std::abs(off.lift) <= reach;
  if (near && !FirstMet(at, offFacilities) && Inside(at, view)) return off;
  return OutOfBands(area, bands, view);
}

FloatingTexts::Shift FloatingTexts::PlaceAlone(const RectangleF& area, const RectangleF& speaker,
                                               const Camera& camera) {
  std::vector<RectangleF> bands = BandsOnMap(camera);
  bands.push_back(speaker);
  const RectangleF view = ViewOnMap(camera);
  const Shift staggered = Stagger({{area}}, bands, view).front();
  // One pushed down past the speaker goes on down past a bar under it, straight, and may end far from the one who
  // speaks: one just under the speaker, moved aside out of the bars there, may stand nearer.
  const Shift under{0, area.top - speaker.bottom - kGap};
  const Shift aside = Plus(under, OutOfBands(Moved(area, under), bands, view));
  const RectangleF besideSpeaker = Moved(area, aside);
  if (FirstMet(besideSpeaker, bands) || !Inside(besideSpeaker, view)) return staggered;
  const auto distance = [&](const Shift& shift) {
    const RectangleF at = Moved(area, shift);
    const float across = std::max({0.0f, speaker.left - at.right, at.left - speaker.right});
    const float down = std::max({0.0f, speaker.top - at.bottom, at.top - speaker.bottom});
    return across + down;
  };
  return distance(aside) < distance(staggered) ? aside : staggered;
}

float FloatingTexts::LeadingOnMap(const Camera& camera) {
  constexpr float kNormalScale = 100;
  const float mapPixelsPerUnit = kNormalScale / static_cast<float>(std::max(1, camera.Scale()));
  return kLeading * std::max(1.0f, mapPixelsPerUnit);
}

void FloatingTexts::BeginDrawing() {
  placed_ = false;
  labelsLeaveAt_.reset();
  shifts_.clear();
  leftOut_.clear();
  drawnAreas_.clear();
  moodAreas_.clear();
  needAreas_.clear();
  flyingAreas_.clear();
  badgeAreas_.clear();
  headAreas_.clear();
  bands_.clear();
}

FloatingTexts::Shift FloatingTexts::ShiftOf(Graphics& g, const Component& owner) {
  if (!std::exchange(placed_, true)) PlaceAll(g, owner.GetWorld());
  const auto found = shifts_.find(&owner);
  return found == shifts_.end() ? Shift{} : found->second;
}

bool FloatingTexts::HasLabelOutstayed() {
  return labelsLeaveAt_ && IApplication::TotalFrames() >= *labelsLeaveAt_;
}

bool FloatingTexts::IsShown(Graphics& g, const Component& owner) {
  if (!std::exchange(placed_, true)) PlaceAll(g, owner.GetWorld());
  return !leftOut_.contains(&owner);
}

void FloatingTexts::PlaceAll(Graphics& g, World& world) {
  std::vector<const Component*> owners;
  std::vector<Box> boxes;
  BuildingPictures pictures(world);
  std::vector<float> roofLifts;
  // The balloons where they stand, before they rise clear of anything below.
  for (const BalloonComponent* balloon : PartsOf<BalloonComponent>(world)) {
    if (const auto area = balloon->DrawnArea(g)) {
      owners.push_back(balloon);
      const bool byAFigure = balloon->HasComponent<MultilayerSpriteRendererComponent>();
      boxes.push_back({*area, balloon->ShownSteps(), 0, false, true, byAFigure});
    }
  }
  // The faces over a crowd wait while they would meet a bar, and are seen first: the one shown longest, then the needs.
  struct Thought {
    const Component* owner;
    RectangleF area;
    int age;
  };
  std::vector<Thought> thoughts;
  for (const EffectComponent* effect : PartsOf<EffectComponent>(world)) {
    if (const auto area = effect->MoodArea()) thoughts.push_back({effect, *area, effect->Frame()});
  }
  std::ranges::stable_sort(thoughts, [](const Thought& a, const Thought& b) { return a.age > b.age; });
  const size_t faces = thoughts.size();
  // The needs over the walkers' heads, and the heads that a balloon could lie on as it rises: only those of the
  // characters within reach of a balloon's box are looked up.
  std::vector<Picture> heads;
  std::vector<const Entity*> headsOf;
  // Where a character's point over the ground lies when its head may lie under a balloon as it rises; the first test
  // is of all the balloons at once, as most of the crowd is far from any.
  const auto footReach = [](const RectangleF& balloon) {
    return RectangleF{balloon.left - kFigureReach, balloon.top - kMostLiftOffHeads, balloon.right + kFigureReach,
                      balloon.bottom + kFigureReach};
  };
  // The sales' money where it stands, lifted off the buildings: the heads in the room over it, which it may step off,
  // are looked up with those under balloons.
  struct Sale {
    const EffectComponent* effect;
    RectangleF area;
    const MoneyOffBuildings* off;
  };
  std::vector<Sale> sales;
  for (const EffectComponent* effect : PartsOf<EffectComponent>(world)) {
    if (effect->Type() != EffectType::Money) continue;
    if (const auto area = effect->DrawnArea())
      sales.push_back({effect, *area, &MoneyLifts().Find(*effect, *area, pictures)});
  }
  const auto moneyReach = [](const Sale& sale) {
    const RectangleF room = HeadRoom(sale.area, sale.off->lift);
    return RectangleF{room.left - kFigureReach, room.top, room.right + kFigureReach, room.bottom + kFigureReach};
  };
  std::vector<RectangleF> headsUnderMoney;
  std::optional<RectangleF> anyReach;
  const auto widen = [&](const RectangleF& reach) { anyReach = Widened(anyReach, reach); };
  std::vector<RectangleF> moneyReaches, balloonReaches, needReaches;
  for (const Sale& sale : sales) widen(moneyReaches.emplace_back(moneyReach(sale)));
  for (const Box& balloon : boxes) widen(balloonReaches.emplace_back(footReach(balloon.area)));
  // The needs over the walkers' heads give way to the heads of the others about them, as to a thought kept before.
  for (const MultilayerSpriteRendererComponent* person : PartsOf<MultilayerSpriteRendererComponent>(world)) {
    if (const auto need = person->NeedIconArea()) {
      thoughts.push_back({person, *need, 0});
      widen(needReaches.emplace_back(NeedReach(*need)));
    }
  }
  const auto within = [](const RectangleF& reach, float x, float y) {
    return reach.left < x && x < reach.right && reach.top < y && y < reach.bottom;
  };
  std::vector<Head> headsByNeeds;
  for (const MultilayerSpriteRendererComponent* person : PartsOf<MultilayerSpriteRendererComponent>(world)) {
    if (!anyReach) break;
    const float x = person->X(), foot = person->Y() - person->H();
    if (!within(*anyReach, x, foot)) continue;
    const auto isWithin = [&](const RectangleF& reach) { return within(reach, x, foot); };
    const bool nearBalloon = std::ranges::any_of(balloonReaches, isWithin);
    const bool nearMoney = std::ranges::any_of(moneyReaches, isWithin);
    const bool nearNeed = std::ranges::any_of(needReaches, isWithin);
    if (!nearBalloon && !nearMoney && !nearNeed) continue;
    if (const auto head = person->HeadArea()) {
      if (nearBalloon) {
        heads.push_back({nullptr, *head, std::nullopt});
        headsOf.push_back(&person->GetEntity());
      }
      if (nearMoney) headsUnderMoney.push_back(*head);
      if (nearNeed) headsByNeeds.push_back({&person->GetEntity(), *head});
    }
  }
  // A guest's balloon rises clear of the small buildings under it, as words do off a stall's sign: over a bin or a
  // toilet it would hide the building whole. It rises clear of the other guests' heads too, which it would hide, where
  // that leaves it on the screen clear of the bars: one that rose into a bar or past the top would be moved on down
  // past it, away from its guest, and stands off the buildings alone instead.
  const Camera& camera = world.GetCamera();
  const bool hasBalloons = !boxes.empty();
  if (hasBalloons) bands_ = BandsOnMap(camera);
  const RectangleF onScreen = hasBalloons ? ViewOnMap(camera) : RectangleF{};
  const auto staysOnScreen = [&](const RectangleF& at) {
    return onScreen.top + kSideRoom <= at.top && !FirstMet(at, bands_);
  };
  size_t balloons = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const RectangleF& area = boxes[i].area;
    const auto own = std::ranges::find(headsOf, &owners[i]->GetEntity());
    const Picture* ownHead = own == headsOf.end() ? nullptr : &heads[static_cast<size_t>(own - headsOf.begin())];
    const RectangleF reach{area.left, area.top - kMostLiftOffHeads, area.right, area.bottom};
    const bool overHeads = std::ranges::any_of(
        heads, [&](const Picture& head) { return &head != ownHead && head.area.Meets(reach); });
    std::optional<float> lift;
    if (overHeads) {
      lift = LiftOffPictures(area, pictures.Small(), WhenHemmedIn::CoverLeast, heads, ownHead, kMostLiftOffHeads);
    }
    if (!lift || !staysOnScreen(Moved(area, {0, *lift}))) {
      lift = LiftOffPictures(area, pictures.Small(), WhenHemmedIn::CoverLeast);
      // Risen off the buildings with no heed of the heads, it would cover the faces of the guests behind the building:
      // it waits there instead, as one over a crowd reads as theirs. Where it stands, over its own guest, it stays.
      if (lift && *lift > 0 && overHeads && LiesOnAHead(Moved(area, {0, *lift}), heads, ownHead)) lift.reset();
    }
    if (!lift) {
      leftOut_.insert(owners[i]);
      continue;
    }
    roofLifts.push_back(*lift);
    owners[balloons] = owners[i];
    boxes[balloons] = boxes[i];
    boxes[balloons].area = Moved(area, {0, *lift});
    ++balloons;
  }
  owners.resize(balloons);
  boxes.resize(balloons);
  for (const Picture& head : heads) headAreas_.push_back(head.area);
  // The money's places were found above, in the same order.
  auto sale = sales.begin();
  for (const EffectComponent* effect : PartsOf<EffectComponent>(world)) {
    const Sale* const isSale = sale != sales.end() && sale->effect == effect ? &*sale++ : nullptr;
    if (auto area = isSale ? std::optional<RectangleF>(isSale->area) : effect->DrawnArea()) {
      // Words over a guest read clear of the buildings that the map shows under them, and a sale's money clear of the
      // stalls: a stall's takings rise from its counter, over its sign and roof, and stand where they read as its own,
      // not on or past a bin or a stall behind it, and off a guest's head where a short lift clears it. Money
      // elsewhere rises where it was made, over a ride's gate or the ground.
      float roofLift = 0;
      if (isSale) {
        roofLift = MoneyLift(*area, *isSale->off, headsUnderMoney);
      } else if (effect->Type() == EffectType::Text) {
        roofLift = *LiftOffPictures(*area, pictures.AllWithin(WordsReach(world)));
      }
      *area = Moved(*area, {0, roofLift});
      roofLifts.push_back(roofLift);
      // A label that has taken the place of one gone since is younger than the one that was there.
      const auto kept = keptLifts_.find(effect);
      const bool keeps = kept != keptLifts_.end() && kept->second.age <= effect->Frame();
      owners.push_back(effect);
      boxes.push_back({*area, effect->Frame(), keeps ? std::max(kept->second.lift - roofLift, 0.0f) : 0, true});
      if (const auto leaves = effect->LeavesStandingAt())
        labelsLeaveAt_ = labelsLeaveAt_ ? std::min(*labelsLeaveAt_, *leaves) : *leaves;
    }
  }
  MoneyLifts().DropUnused();
  // Most of the buildings are paths and plain rides, which carry no badge: they are passed over by their components.
  for (const Entity* building : world.GetEntityManager().PeekEntities(EntityType::Building)) {
    if (!ChipComponent::MayShowBadge(*building)) continue;
    const auto* chip = building->GetComponent<ChipComponent>();
    if (const auto badge = chip ? chip->BadgeArea() : std::nullopt) badgeAreas_.push_back(*badge);
  }
  // The points that rise off a board as it fills, drawn over the whole map: a face or a point flying in that stood
  // where one rises would cross its amount.
  std::vector<RectangleF> rising;
  for (const PointIconComponent* icon : PartsOf<PointIconComponent>(world)) rising.push_back(icon->DrawnArea());
  const auto with = [&](std::vector<RectangleF> areas) {
    areas.insert(areas.end(), rising.begin(), rising.end());
    return areas;
  };
  // The points that fly from the guests' moods to the stocks.
  std::vector<const Component*> flying;
  std::vector<RectangleF> flyingAreas;
  for (const EmotionPointComponent* point : PartsOf<EmotionPointComponent>(world)) {
    const auto* renderer = point->GetComponent<SpriteRendererComponent>();
    if (const auto area = renderer ? renderer->FlyingPointArea() : std::nullopt) {
      flying.push_back(renderer);
      flyingAreas.push_back(*area);
    }
  }
  if (boxes.empty() && thoughts.empty() && flying.empty()) {
    keptLifts_.clear();
    return;
  }
  if (!hasBalloons) bands_ = BandsOnMap(camera);
  const RectangleF view = hasBalloons ? onScreen : ViewOnMap(camera);
  // A thought under a bar or a button over the map waits out of the drawing until its guest walks back into sight:
  // moved out past the bar's edge, a face stood on the rim of a side button, away from a guest hidden under it, and
  // half of one under a button read as a fault. One on a small building gives way to it, and both before it is weighed
  // against the others.
  std::vector<size_t> weighed;
  std::vector<RectangleF> weighedAreas;
  for (size_t i = 0; i < thoughts.size(); ++i) {
    const bool isNeed = i >= faces;
    if (FirstMet(thoughts[i].area, bands_) || LiesOnSmallBuilding(thoughts[i].area, pictures.Small()) ||
        (isNeed && LiesOnAnothersHead(thoughts[i].area, thoughts[i].owner->GetEntity(), headsByNeeds))) {
      leftOut_.insert(thoughts[i].owner);
      continue;
    }
    weighed.push_back(i);
    weighedAreas.push_back(thoughts[i].area);
  }
  const std::vector<bool> shown = Thin(weighedAreas, with(badgeAreas_));
  for (size_t k = 0; k < weighed.size(); ++k) {
    const size_t i = weighed[k];
    if (!shown[k]) leftOut_.insert(thoughts[i].owner);
    else (i < faces ? moodAreas_ : needAreas_).push_back(thoughts[i].area);
  }
  // Two points that fly side by side, thrown at one board at once, would read as one blot: the one thrown later waits
  // out of sight until it is clear of the other and of the faces over the guests, as it flies on where it was going.
  // One that flies under a bar, as from a ride at the side of the view under the point stocks, waits out of sight
  // there too: it cannot step aside off its course, and half of a face under a stock's plate reads as a fault.
  const std::vector<bool> flyingShown = Thin(flyingAreas, with(moodAreas_));
  for (size_t i = 0; i < flying.size(); ++i) {
    if (!flyingShown[i] || FirstMet(flyingAreas[i], bands_)) leftOut_.insert(flying[i]);
    else flyingAreas_.push_back(flyingAreas[i]);
  }
  // The words and the money rise above the thoughts, the badges and the rising points, as above one another.
  std::vector<RectangleF> standing = with(badgeAreas_);
  standing.insert(standing.end(), moodAreas_.begin(), moodAreas_.end());
  standing.insert(standing.end(), needAreas_.begin(), needAreas_.end());
  std::vector<bool> waiting;
  std::vector<RectangleF> marks;
  if (mark_) marks.push_back(*mark_);
  const std::vector<Shift> shifts = Stagger(boxes, bands_, view, standing, LeadingOnMap(camera), &waiting, marks);
  keptLifts_.clear();
  for (size_t i = 0; i < owners.size(); ++i) {
    if (waiting[i]) {
      leftOut_.insert(owners[i]);
      continue;
    }
    const Shift shift = Plus(shifts[i], {0, roofLifts[i]});
    if (shift != Shift{}) shifts_[owners[i]] = shift;
    if (i >= balloons && shift.lift > 0) keptLifts_[owners[i]] = {shift.lift, boxes[i].age};
    drawnAreas_.push_back(Moved(boxes[i].area, shifts[i]));
  }
}

std::vector<FloatingTexts::Shift> FloatingTexts::Stagger(const std::vector<Box>& boxes,
                                                         const std::vector<RectangleF>& bands,
                                                         const RectangleF& view,
                                                         const std::vector<RectangleF>& standing, float leading,
                                                         std::vector<bool>* waiting,
                                                         const std::vector<RectangleF>& marks) {
  if (waiting) waiting->assign(boxes.size(), false);
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::stable_sort(order, [&](size_t a, size_t b) { return boxes[a].age > boxes[b].age; });

  std::vector<Shift> shifts(boxes.size());
  // A label keeps its room from the bands both as it moves out of them and as it rises or falls past them, and a
  // balloon the room at their sides as it moves out of them. The room
  // grows as the leading does when the view zooms out, so that it stays as wide on the screen as at the normal zoom.
  const float zoomedOut = std::max(1.0f, leading / kLeading);
  const float sideRoom = kBarSideRoom * zoomedOut, endRoom = kBarEndRoom * zoomedOut;
  std::vector<RectangleF> roomyBands, tallBands, wideBands;
  for (const RectangleF& band : bands) {
    roomyBands.push_back({band.left - sideRoom, band.top - endRoom, band.right + sideRoom, band.bottom + endRoom});
    tallBands.push_back({band.left, band.top - endRoom, band.right, band.bottom + endRoom});
    wideBands.push_back({band.left - sideRoom, band.top, band.right + sideRoom, band.bottom});
  }
  // The bands and the boxes that stand stay where they are; the labels' bands come first in their own copy. What
  // stands keeps a leading from the boxes, as they keep from one another: a balloon a pixel over a guest's "zz" reads
  // as touching it.
  std::vector<RectangleF> placed = bands, placedForLabels = tallBands;
  for (std::vector<RectangleF>* list : {&placed, &placedForLabels}) {
    for (const RectangleF& box : standing) list->push_back(WithLeading(box, leading));
  }
  for (const RectangleF& mark : marks) placedForLabels.push_back(WithLeading(mark, leading));
  placed.reserve(placed.size() + boxes.size());
  placedForLabels.reserve(placedForLabels.size() + boxes.size());
  // Which of the placed are balloons. The labels' own copy holds the marks as well, so this goes by `placed` alone.
  std::vector<bool> placedBalloons(placed.size(), false);
  const bool hasView = view.Width() > 0;
  for (const size_t index : order) {
    const RectangleF& area = boxes[index].area;
    const Shift inward = boxes[index].isBalloon && !SpeakerInSight(area, view) ? Shift{} : IntoSides(area, view);
    // A guest's balloon keeps the room at a bar's sides as it moves out of it: one that stopped a pixel from the frame
    // of a stock's count read as run into it. Above and below, it keeps to the bars' edges, as it rises off the roofs
    // under it as high as it may.
    const std::vector<RectangleF>& bars =
        boxes[index].isLabel ? roomyBands : (boxes[index].isBalloon ? wideBands : bands);
    const std::vector<RectangleF>& passed = boxes[index].isLabel ? placedForLabels : placed;
    const Shift outOfBands = Plus(inward, OutOfBands(Moved(area, inward), bars, view));
    // One moved down below a bar goes on down, away from it; the others rise, from as high as they keep.
    const bool down = outOfBands.lift < 0;
    const Shift start{outOfBands.right, down ? outOfBands.lift : std::max(outOfBands.lift, boxes[index].keptLift)};
    Passage passage = PastPlaced(area, start, down, passed, bands.size());
    // Money or words stacked at a spot under a button, as over the telephone below the side menu, would climb past the
    // button and the buttons over it: they go down below the stack instead, and wait where a bar stands that way too.
    if (boxes[index].isLabel && !down && passage.metBar) {
      passage = PastPlaced(area, outOfBands, true, passed, bands.size());
      if (passage.metBar) {
        if (waiting) (*waiting)[index] = true;
        continue;
      }
    }
    // One that would rise past the top of the screen, or that stands partly above it, comes down to the top edge
    // instead, and on down past what it meets there. One wholly above the screen belongs to someone out of sight.
    const float lowestLift = area.top - view.top;
    if (hasView && area.bottom > view.top && passage.shift.lift > lowestLift) {
      passage = PastPlaced(area, {outOfBands.right, std::min(outOfBands.lift, lowestLift)}, true, passed, bands.size());
    }
    // A guest's balloon stands by its guest or not at all: one that would stand over another's balloon, or that the
    // bars and the boxes before it would carry out of reach of its guest, waits out of the drawing until it can.
    const bool keepsToItsSpeaker = boxes[index].keepsToItsSpeaker;
    if (keepsToItsSpeaker && (MeetsABalloon(area, passage.shift, placed, placedBalloons) ||
                              FromItsGuest(area, passage.shift) > kMostLiftOffHeads)) {
      if (waiting) (*waiting)[index] = true;
      continue;
    }
    const Shift shift = passage.shift;
    shifts[index] = shift;
    const RectangleF at = Moved(area, shift);
    placed.push_back(WithLeading(at, leading));
    // Another label keeps a figure's width from a label at its side, and rises over it where it comes nearer.
    placedForLabels.push_back(WithLeading(at, leading, boxes[index].isLabel ? kLabelSideRoom : 0));
    placedBalloons.push_back(boxes[index].isBalloon);
  }
  return shifts;
}

// Whether a balloon on its way from where it stands to where it is moved would pass one of the balloons placed: it
// meets one where it stands, or where it is moved. Two balloons one over the other cover the heads of the guests behind
// the lower, and the upper stands a balloon's height over its own guest.
bool FloatingTexts::MeetsABalloon(const RectangleF& area, const Shift& shift, const std::vector<RectangleF>& placed,
                                  const std::vector<bool>& balloons) {
  const RectangleF from = Moved(area, {shift.right, 0}), to = Moved(area, shift);
  const RectangleF way{std::min(from.left, to.left), std::min(from.top, to.top), std::max(from.right, to.right),
                       std::max(from.bottom, to.bottom)};
  for (size_t i = 0; i < placed.size() && i < balloons.size(); ++i) {
    if (balloons[i] && way.Meets(placed[i])) return true;
  }
  return false;
}

// How far a balloon moved by `shift` stands from its guest, under the middle of its foot where it stands: how far it
// has moved up or down, and how far its frame has gone past the guest at its side.
float FloatingTexts::FromItsGuest(const RectangleF& area, const Shift& shift) {
  const float speaker = (area.left + area.right) / 2;
  const RectangleF at = Moved(area, shift);
  return std::abs(shift.lift) + std::max({0.0f, at.left - speaker, speaker - at.right});
}

std::vector<bool> FloatingTexts::Thin(const std::vector<RectangleF>& thoughts, const std::vector<RectangleF>& standing) {
  std::vector<RectangleF> kept = standing;
  std::vector<bool> shown;
  for (const RectangleF& thought : thoughts) {
    const RectangleF core = Core(thought);
    const bool clear = std::ranges::none_of(kept, [&](const RectangleF& other) { return core.Meets(other); });
    if (clear) kept.push_back(thought);
    shown.push_back(clear);
  }
  return shown;
}

// Each pass ends beyond the box that it met, so the move ends within as many passes as there are boxes and bands in
// its way.
FloatingTexts::Passage FloatingTexts::PastPlaced(const RectangleF& area, Shift shift, bool down,
                                                 const std::vector<RectangleF>& placed, size_t bars) {
  const Shift from = shift;
  bool metBar = false;
  for (bool clear = false; !clear;) {
    clear = true;
    for (size_t i = 0; i < placed.size(); ++i) {
      const RectangleF& other = placed[i];
      const RectangleF at = Moved(area, shift);
      if (!at.Meets(other)) continue;
      // A bar that it stood on from the start is one that it could not leave within the view, not one run into.
      metBar = metBar || (i < bars && shift != from);
      shift.lift += down ? -(other.bottom - at.top + kGap) : at.bottom - other.top + kGap;
      clear = false;
    }
  }
  return {shift, metBar};
}

}  // namespace merrow
