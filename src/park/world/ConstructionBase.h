#pragma once

#include "framework/data/ISerializable.h"
#include <optional>

#include "framework/data/Location.h"
#include "framework/graphics/RectangleF.h"
#include "park/world/Entity.h"

namespace velmo {
class Graphics;
}

namespace merrow {

class ChipData;

// Saves store these numbers.
enum class ConstructionType { Facility, Infra };

// A construction work: it covers some chips with walls and tents for a span of game time, and then opens them.
// ConstructionSystem owns the works. A new one is made with New, and then started.
class ConstructionBase : public Object, public ISerializable {
 public:
  using Chips = List<Ref<Entity>>;

  // While the heat map is shown.
  static inline bool Grayscale = false;

  virtual ConstructionType Type() const = 0;
  int ChipDataId() const { return chipDataId_; }
  ChipData& GetChipData() const;
  // Every covered cell, at the height of its chip. Empty once the work has ended.
  const HashSet<Location>& Locations() const { return locations_; }
  // Also true once it is cancelled.
  bool IsCompleted() const { return isCompleted_; }
  // In game seconds.
  int TotalTime() const { return totalTime_; }
  int RemainingTime() const { return remainingTime_; }
  // In percent.
  int ProgressRate() const;

  // --- Its life. Null chips are skipped.

  void Start();
  // One world step.
  void Update();
  void Complete();
  // Ends it with no event and no fireworks.
  void Cancel();
  // Lets go of the old chips, and begins again from the full time for the new ones.
  void Restart(const Chips& entities);

  // --- Looks

  virtual bool ShowsWallAndTent() const { return true; }
  virtual bool ShowsTents() const { return true; }
  // Where the count of skip timers stands on the Finish button whose top middle is at `button`, drawn at `size` percent
  // of its own: at the top right of its face, inside the face's rim.
  static Rect SkipCountArea(const Point& button, int stock, int size = kFullSize);
  // How large the board and its button stand on the map, in percent of their own size: never smaller on the screen
  // than at the map's normal zoom, so that their words stay readable in a view zoomed out further, as a standing
  // window's is for a ride placed whole in it.
  static int BoardSize(int zoom);
  static constexpr int kFullSize = 100;
  // Whether tents stand in place of the chips just now.
  bool CoversChips() const { return ShowsWallAndTent() && ShowsTents(); }
  void ShowChips() { SetChipsVisible(true); }
  void HideChips() { SetChipsVisible(false); }
  // The board's text, which alternates between the opening date and the time left.
  String GetPeriodText() const;
  void OnDynamicRender(Graphics& g) const;
  // Where the board of the time left and its skip button were last drawn, in map pixels; empty while they are not.
  const std::optional<RectangleF>& DrawnSign() const { return drawnSign_; }
  void OnStaticRender(Graphics& g) const { DrawTents(g); }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  ConstructionBase() = default;
  explicit ConstructionBase(const ChipData& chipData);

  // Takes the chips over. The constructor of the final class calls it, so that its overrides count.
  void Init(const Chips& entities);

  virtual int CalcTotalTime() const = 0;
  virtual void OnStarted() {}
  // The cells are still known.
  virtual void OnCompleted() {}
  virtual bool ShouldDrawConstructionPeriodBoard() const = 0;
  virtual Location GetConstructionPeriodBoardLocation() const { return Location::Null; }

 private:
  void AddLocations(const Chips& entities);
  void SetChipsVisible(bool visible);
  void MarkChips(bool underConstruction);
  void ReleaseChips();
  void ForgetChips();

  void DrawWalls(Graphics& g) const;
  void DrawTents(Graphics& g) const;
  void DrawConstructionPeriodBoard(Graphics& g) const;
  void DrawBoard(Graphics& g, const PointF& position, int size) const;
  void DrawSkipButton(Graphics& g, const Location& cell, const PointF& board, int size) const;
  // The board at that place and the button above it, at `size` percent of their own size.
  static RectangleF SignArea(const PointF& board, int size);
  static Point SkipButtonPosition(const PointF& board, int size);

  Chips chipEntities_;
  int chipDataId_ = 0;
  HashSet<Location> locations_;
  int totalTime_ = 0;
  int remainingTime_ = 0;
  bool isCompleted_ = false;
  mutable std::optional<RectangleF> drawnSign_;
};

}  // namespace merrow
