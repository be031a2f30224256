#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/data/Rect.h"
#include "framework/graphics/RectangleF.h"
#include "park/world/Component.h"

namespace merrow {

class Camera;
class ChipComponent;
class World;

// The guests' speech balloons, the words that pop up over a person ("BYE BYE") and the money that rises from a sale,
// placed for one drawing of the map so that none covers another or the bars and panels drawn over the map. Words that
// would lie on a building's picture, a roof in front of their guest or a fence behind, money that would lie on a
// stall's sign or roof, and a balloon that would lie on a building of one cell (a bin, a toilet, a stall), which it
// would hide whole, first rise until they read clear of it, within kMostLiftOffRoofs, or at least clear of the pictures
// that they lay on; a balloon that no lift within it clears of two such buildings stands where the fewest of its rows
// lie on them, and waits out of the drawing where even that is more than its outline. Money so lifted does not rise
// past a neighbour in its way (a bin, a toilet or a stall behind its own), where it would read as the neighbour's, nor
// stand on it: it stands on its own stall's roof below the neighbour instead; and it rises off a guest's head where a
// lift within the rise of its own figures clears it. A balloon rises so clear of the heads of the other characters
// under it too, within the same reach; where no lift clears them, it stands where it lies on the fewest rows of heads
// within kMostLiftOffHeads, and one that only a rise past that clears of the buildings under it waits where that rise
// would put it on another guest's head. A character's balloon shows only while the character is drawn, and not while
// any of its head lies under a bar, where the balloon would point at the bar's counts. One that stands partly past the left or
// right side of the screen comes in within it (a balloon only while its guest is on the screen, for it goes with its
// guest), and one that meets a bar moves out past the bar's nearest edge, staying on the screen where it can; then the
// one shown longest keeps its place, and one that would cover a box placed before it, or come within a line's leading
// of it (money or words beside other money or words, within a figure's width of it), rises above that box, and on up
// until it is clear, but for a guest's balloon, which never stands over another's, and which waits out of the drawing
// where it would meet another's or where the bars and the boxes before it would carry it further from its guest than
// kMostLiftOffHeads (a balloon under a picked cell's buttons, moved up past them and the cell's name, would stand over
// the grass far from anyone); money or words that would so rise into a bar (a side button over the telephone) go down
// below the boxes at their spot instead, and wait out of the drawing where a bar stands that way too; money or words so
// lifted rise on from there in the drawings after, and do not fall back onto their spot when the box under them goes.
// One that would so rise past the top of the screen, or that stands partly above it, comes down within the top edge and
// goes on down past the boxes that it meets there. One clear of all of these is drawn where it stands. The icons of the
// guests' moods and needs, at the size that they are drawn, wait out of the drawing while they would meet a bar, as
// their guests are under it or beside it. They and the icons of the needs
// over walking guests' heads ("zz") never move off their guests, as a thought would no longer read as its guest's: in a
// crowd, one that would cover a thought kept before it, a building's badge (the board of points at a ride's exit, the
// mark of a stall that has sold out) or a point rising off a board, is left out of the drawing, the face shown longest
// and the faces before the needs kept first; a face or a need that would lie on a bin, a toilet or a stall, on its
// sign or its door, is left out too, and so is a need that would lie on the head of another than its own guest, whose
// face it would hide. A point that flies from a guest's mood to the stocks and would cover a face, another point or a
// point rising off a board, or lie under a bar, is left out while it does. The balloons, words and money rise above
// the thoughts kept, the badges and the rising points, and the words and money above the outline of the cell last
// picked too, as above a box placed before.
// Only the drawing moves: the park goes on as it was.
class FloatingTexts {
 public:
  // A box in map pixels, and how many steps it has been shown.
  struct Box {
    RectangleF area;
    int age = 0;
    // How far a label of money or words was lifted in the drawing before, in map pixels: it rises on from there, so
    // that one lifted over an earlier label at its stall keeps rising from above it, and does not fall back onto its
    // spot when the earlier one goes.
    float keptLift = 0;
    // Money or words, which keep kBarSideRoom from a bar beside them and kBarEndRoom from one above or below.
    bool isLabel = false;
    // A guest's balloon, whose tail points at its guest below the middle of its foot: it comes in from a side of the
    // screen only while its guest stands within the screen, as one brought in over the grass without its guest reads
    // as said by nobody. It keeps the labels' room from the side of a bar that it is moved out of.
    bool isBalloon = false;
    // A character's balloon, as a guest's, which stands by the one who says it or waits: it does not stand over
    // another's balloon, nor where the bars and the boxes before it would carry it further than kMostLiftOffHeads.
    bool keepsToItsSpeaker = false;
  };
  // How far a box is drawn from where it stands, in map pixels: right, and up.
  struct Shift {
    float right = 0;
    float lift = 0;
    bool operator==(const Shift&) const = default;
  };
  // Space kept between a box and a bar, and between a box and a face or a need that stands.
  static constexpr float kGap = 1;
  // Space kept between two boxes, one over the other, and between a box and a face, a need or a badge under or over
  // it: a line's leading, so that two sales at one stall read as two figures rather than as one block of outlines. It
  // is half a figure's height in map pixels, and never less than as many view units as drawn: zoomed out, map pixels
  // shrink to a sliver between two figures that read as one. Three were too few over a crowd, whose dark hair and
  // outlines filled the space and joined the two figures' outlines.
  static constexpr float kLeading = 5;
  // Space kept between two labels of money or words side by side, in map pixels: a figure's width, so that two sales
  // beside each other read as two amounts ("150円 200円") rather than as one figure ("150円200円"). A label that would
  // come nearer to one placed before it rises over it, a leading apart, as over one under it.
  static constexpr float kLabelSideRoom = 8;
  // Space kept between a box brought in from a side of the screen and that side: two pixels more than the one or two
  // that drawing from a whole pixel may take, so that the figures' outline does not seem to run on past the edge.
  static constexpr float kSideRoom = 4;
  // Space kept between money or words and a bar at their side, in map pixels: a figure's width, so that money beside a
  // stock's count does not read as more of the count.
  static constexpr float kBarSideRoom = 8;
  // Space kept between money or words and a bar above or below them, in map pixels, past kGap: a figure's width, as
  // from a bar at their side. Half a figure's height, as between two figures, still read as touching under a side
  // button, where a guest's dark hair between the button's foot and the figures' outline joined the two.
  static constexpr float kBarEndRoom = kBarSideRoom;
  // How far money or words over a guest ("BYE BYE") rise at most to stand clear of the pictures of the buildings
  // under them, in map pixels: a stall's whole height, over its roof both from a guest behind it and from one at its
  // counter in front, whose sale or words lie low on its sign. Where that is not enough (a tall ride behind), they
  // stay over their guest.
  static constexpr float kMostLiftOffRoofs = 72;
  // How far a guest's balloon rises at most to stand clear of the heads of other guests under it, in map pixels: over
  // one row of heads, from a head under its foot. Over a crowd, a balloon lifted further reads as said by nobody, far
  // over its guest: it stands where it covers the fewest heads within this instead.
  static constexpr float kMostLiftOffHeads = 36;

  // Before each drawing of the map.
  static void BeginDrawing();
  // The mark that the park screen lays on the map in the drawings from now on (the outline of the cell last picked),
  // in map pixels, or none: money and words rise clear of it, a leading apart, as of a badge, for drawn on it they
  // would hide the cell that it points out. The balloons, whose tails point at their guests, may pass over it.
  static void SetMark(const std::optional<RectangleF>& mark) { mark_ = mark; }
  // How far this balloon or pop-up is moved, in the drawing under way.
  static Shift ShiftOf(Graphics& g, const Component& owner);
  // Whether this face, this walker's need, this balloon or this point flying to the stocks is drawn in the drawing
  // under way.
  static bool IsShown(Graphics& g, const Component& owner);
  // Whether money or words drawn in the last drawing have since stood on the screen for as long as they had left to
  // live, so that a picture of the map kept while the park waits would show them stuck.
  static bool HasLabelOutstayed();
  // The boxes of the drawing under way where they are drawn, in map pixels, and the bars' rectangles that they keep
  // out of: both empty before the first balloon or pop-up of the drawing asks for its place.
  static const std::vector<RectangleF>& DrawnAreas() { return drawnAreas_; }
  static const std::vector<RectangleF>& Bands() { return bands_; }
  // Where the icons of the guests' moods and needs are drawn, in map pixels: clear of the bars, of one another and of
  // the badges.
  static const std::vector<RectangleF>& MoodAreas() { return moodAreas_; }
  static const std::vector<RectangleF>& NeedAreas() { return needAreas_; }
  // Where the points flying from the guests' moods to the stocks are drawn, in map pixels: each clear of the others and
  // of the faces.
  static const std::vector<RectangleF>& FlyingAreas() { return flyingAreas_; }
  // The buildings' badges that the drawing under way keeps clear, in map pixels.
  static const std::vector<RectangleF>& BadgeAreas() { return badgeAreas_; }
  // The heads of the characters within reach of a balloon in the drawing under way, in map pixels, which the balloons
  // of the others keep clear of where they can.
  static const std::vector<RectangleF>& HeadAreas() { return headAreas_; }

  // How far a box drawn on the map, in map pixels, moves to be clear of the bars and panels over the map as the camera
  // shows it now, as a balloon meeting one would, and down within the top of the view when it stands partly past it.
  // Where every way out of the bars would leave the view, it stays within the view, over a bar.
  static Shift ClearOfBars(const RectangleF& area, const Camera& camera);
  // The bars and panels over the map, and the view, in map pixels as the camera shows them now.
  static std::vector<RectangleF> BandsOnMap(const Camera& camera);
  static RectangleF ViewOnMap(const Camera& camera);
  // The same, clear of these rectangles of the game view, in view units, as well.
  static Shift ClearOf(const RectangleF& area, const List<Rect>& covers, const Camera& camera);
  // The same, and off what the pictures of the facilities (rides and stalls) about it that pass the test show, where
  // a way off them all ends within the view no further than `reach` map pixels from where it stands, which keeps a
  // label by its own ride; where none does, it is clear of the rest only.
  static Shift ClearOf(const RectangleF& area, const List<Rect>& covers, const Camera& camera, World& world,
                       const std::function<bool(const ChipComponent&)>& avoids, float reach);
  // How far a balloon that a screen draws over the map by itself, in map pixels, moves to stand as the guests' balloons
  // do: within the view's sides and top and clear of the bars, as the camera shows it now, and clear of the one who
  // says it, whom it would hide.
  static Shift PlaceAlone(const RectangleF& area, const RectangleF& speaker, const Camera& camera);

  // How far each box moves, in the boxes' order, to be clear of the bands within the view (a label moved out past a
  // band's side by kBarSideRoom, and past its top or foot by kBarEndRoom), of the boxes that stand (which never move)
  // and of one another, within the view's sides and never rising past its top, rising at least as far as it keeps. Of
  // two of the same age, the first keeps its place. A label whose way up past the others runs into a band goes down
  // below them from its spot instead, and where that runs into a band too it waits out of the drawing, keeping no
  // place: `waiting`, when given, tells which do. Stacked beside a button, it would otherwise climb past it and the
  // buttons over it, and read as theirs, far from where it was made. A guest's balloon that would pass or meet a
  // balloon placed before it, or be moved further than kMostLiftOffHeads from its guest, waits so too.
  // Two boxes one over the other, and a box and one that stands, stand `leading` map pixels apart; a leading wider
  // than kLeading, as zoomed out, widens a label's room from the bands by as much. `marks` stand for the labels alone,
  // as what stands does: the balloons pass over them.
  static std::vector<Shift> Stagger(const std::vector<Box>& boxes, const std::vector<RectangleF>& bands = {},
                                    const RectangleF& view = {}, const std::vector<RectangleF>& standing = {},
                                    float leading = kLeading, std::vector<bool>* waiting = nullptr,
                                    const std::vector<RectangleF>& marks = {});
  // The leading in map pixels as the camera shows the map now.
  static float LeadingOnMap(const Camera& camera);
  // Which of these thoughts, in their order of choice, are drawn: each that covers none of those kept before it, nor
  // any of what stands, by more than a pixel along an edge.
  static std::vector<bool> Thin(const std::vector<RectangleF>& thoughts, const std::vector<RectangleF>& standing = {});

 private:
  static void PlaceAll(Graphics& g, World& world);
  // The shift moved on, up or down, until the box is clear of every box placed, and whether it ran into one of the
  // first `bars` of them, the bars, on the way.
  struct Passage {
    Shift shift;
    bool metBar = false;
  };
  static Passage PastPlaced(const RectangleF& area, Shift shift, bool down, const std::vector<RectangleF>& placed,
                            size_t bars);
  static bool MeetsABalloon(const RectangleF& area, const Shift& shift, const std::vector<RectangleF>& placed,
                            const std::vector<bool>& balloons);
  static float FromItsGuest(const RectangleF& area, const Shift& shift);

  static inline bool placed_ = false;
  static inline std::optional<int> labelsLeaveAt_;
  static inline std::unordered_map<const Component*, Shift> shifts_;
  // The lift of each label of money or words in the last drawing, with its age then.
  struct Kept {
    float lift;
    int age;
  };
  static inline std::unordered_map<const Component*, Kept> keptLifts_;
  static inline std::unordered_set<const Component*> leftOut_;
  static inline std::vector<RectangleF> drawnAreas_;
  static inline std::vector<RectangleF> moodAreas_;
  static inline std::vector<RectangleF> needAreas_;
  static inline std::vector<RectangleF> flyingAreas_;
  static inline std::vector<RectangleF> badgeAreas_;
  static inline std::optional<RectangleF> mark_;
  static inline std::vector<RectangleF> headAreas_;
  static inline std::vector<RectangleF> bands_;
};

}  // namespace merrow
