#pragma once

#include "framework/data/Rect.h"
#include "park/world/SystemBase.h"

namespace velmo {
class TextLayout;
}

namespace merrow {

class CharaData;
class EventCharaData;

// The notices that slide in at the top left of the park view. Newer ones push older ones down; one with the same words
// as one shown waits until that one has gone.
class PopupSystem : public SystemBase {
 public:
  static constexpr int SENSORHOUSING_WIDTH = 20;
  static constexpr int ENTERING_FRAME_LENGTH = 20;
  static constexpr int WAITING_FRAME_LENGTH = 120;
  static constexpr int EXITING_FRAME_LENGTH = 15;
  static constexpr int SLIDE_DOWN_FRAME_LENGTH = 10;
  static constexpr int POPUP_ICON_WIDTH = 24;

  enum class PopupState { Entering, Waiting, Exiting };

  struct Popup {
    static Ref<velmo::TextLayout> CreateTextLayout(const String& text);
    void Serialize(OutputStream& stream) const;
    void Deserialize(InputStream& stream);

    int IconResId = -1;
    int IconSebId = -1;
    int IconImgId = -1;
    PopupState State = PopupState::Entering;
    int Frame = 0;  // Within the state; negative while it waits for room.
    Point Position;
    Ref<velmo::TextLayout> TextLayout;
  };

  void AddPopup(const String& text, int iconResId, int iconSebId, int iconImgId);
  // To the current world.
  static void AddPopup(const String& text);
  static void AddPopup(const String& text, const CharaData& charaData);
  static void AddPopup(const String& text, const EventCharaData& eventCharaData);
  // Oldest first.
  const List<Popup>& Popups() const { return popups_; }

  static int GetPopupWidth();
  static int GetPopupHeight();
  // The frame of `SEB_POPUP_00` that the plates are drawn in as the screen now stands.
  static int PlateFrame();
  // How far right of their places the notices at rest are drawn: clear of the screen's left edge, or of a column down
  // it, by a gap.
  static int RestShift();
  // Where a notice whose place is `x` is drawn across: at rest, at its place shifted so; on its way in or out, nearer
  // the edge that it comes in from by as much of the gap as it has yet to come, and never beyond that edge.
  static int DrawnX(int x);
  // Where a notice whose place is `y` is drawn down: the notices stacked under the newest keep a gap between their
  // plates, which otherwise meet rim to rim. Only the drawing moves: the saved places stay one plate's height apart.
  static int DrawnY(int y);
  // What the notices cover of the park view, in view units, while they are drawn: each from the moment that it begins
  // to come in until it has gone, across the whole width that it has at rest, so that a balloon on the map below it
  // moves out of its way once instead of being pushed along by it. Empty while they are not drawn.
  List<Rect> CoveredAreas() const;
  // Whether the frame painted last drew the notices. The question before the game quits stands over the frame painted
  // last: from the moment that it is called for the notices are not drawn, and it waits for a frame painted without
  // them.
  static bool WereShownInTheLastFrame();

  void OnUpdate(int frameCount) override;
  void OnDraw(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  // False once it has left.
  static bool Slide(Popup& popup);
  static bool IsDrawn();
  // What a notice whose place is `y` covers at rest.
  static Rect RestingArea(int y);
  static void DrawIcon(Graphics& g, const Popup& popup, const Point& at);
  // Sets those that wait for room in the stack after the others, and answers how many they are.
  int HoldBack();

  List<Popup> popups_;
  int slideDownFrame_ = 0;
  // Where the others were in making room before the newest came, and how many waited for room at the last update.
  int slideDownBeforeTheNewest_ = 0;
  int held_ = 0;
  static inline int lastShownFrame_ = -1;
};

}  // namespace merrow
