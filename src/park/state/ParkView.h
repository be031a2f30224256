#pragma once

#include <optional>

#include "framework/app/TouchOption.h"
#include "framework/data/Point.h"
#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "park/util/Merrow.h"

namespace merrow {

class Entity;

// The park screen as the park sees it: the drawing of its map, the view and its touches, its state, and the bars around
// the map.
class ParkView {
 public:
  // The states of the park screen that the park knows, as GameForm numbers them.
  static constexpr int STATE_MAIN = 0;
  static constexpr int STATE_BUILD = 1;
  static constexpr int STATE_BUILD_ROAD = 2;
  static constexpr int STATE_DESTRUCT = 3;
  // The name that the map's buttons give STATE_DESTRUCT.
  static constexpr int STATE_DESTROY = STATE_DESTRUCT;
  static constexpr int STATE_DEVELOP = 5;
  static constexpr int STATE_MOVE_CAMERA = 6;
  static constexpr int STATE_HEAT_MAP = 9;
  static constexpr int STATE_INFO_CHANGE = 10;

  virtual ~ParkView() = default;

  // --- The map

  // Asks for the static layer of the map to be drawn again (GameForm::Refresh), once the park screen has started.
  virtual void RefreshMap() = 0;
  // Asks for a map chip that has changed to be drawn again in that layer, with the map chips around it.
  virtual void RefreshMapChip(Entity& chip) = 0;
  // The same as RefreshMap, for the form bases when a window over the park opens or closes.
  virtual void RedrawStaticMap() = 0;
  // GameForm's blur of the park behind a window.
  virtual void BlurPark(bool blur) = 0;
  // Whether GameForm::SensorHousing is 1, a camera cut-out at the left edge.
  virtual bool HasSensorHousingOnLeft() const = 0;
  // The right edge of what the screen shows down its left edge, below the clock, over the map: the column of point
  // stocks of a landscape screen; 0 when there is none.
  virtual int LeftColumnRight() const = 0;

  // --- The view and its touches

  // Where the map begins in the game view (GameForm::VIEW_Y).
  virtual int TopBarHeight() const = 0;
  // Its pixels per logical unit, in percent (GameView::GetScaleRatio).
  virtual float ViewScaleRatio() const = 0;
  // The logical size of the GameView, its last touch point, and how many fingers are on the screen.
  virtual Size ParkViewSize() const = 0;
  // What of it the main state leaves open to the map: clear of the bar along its top, the soft keys along its bottom,
  // the column of point stocks down its left side and the menu down its right.
  virtual Rect OpenMapArea() const = 0;
  // What a talk window over the park covers of the view, its bubble, name plate and speaker, as it stands in the middle
  // of the view unless a look moves it (Camera::TalkShiftY): empty where no talk comes.
  virtual Rect TalkArea() const { return {}; }
  // What the banner of the park's opening show covers of the view while it stands there: empty at other times.
  virtual Rect OpeningBannerArea() const { return {}; }
  virtual Point LastTouchPoint() const = 0;
  virtual int FingersOnParkView() const = 0;
  // Whether the row of buttons that a tap on the map brings up stays until the player taps elsewhere, moves the map or
  // changes the screen's state, instead of going by itself after three seconds. A mouse covers nothing of the view,
  // and its player reads first and clicks later.
  virtual bool MapButtonsWait() const = 0;
  // What the soft keys take from its bottom edge (GameView::GetSideSoftHeight).
  virtual int SideSoftHeight() const = 0;
  // Whether the on-screen game pad shows.
  virtual bool IsKeypadShown() const = 0;
  // A touch region of this frame (GameView::AddTouch), and one in screen coordinates (GameView::AddTouchDelay).
  virtual void AddTouch(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) = 0;
  virtual void AddTouchDelay(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) = 0;
  // Whether a region of that id and value is pressed whose option's first key is `optionKey`; -1 accepts any option
  // (GameView::CheckTouch).
  virtual bool IsTouchPressed(int id, int value, int optionKey) const = 0;

  // --- Its state

  // Its state, a change of it (GameForm::ChangeState), and whether it takes touches.
  virtual int ParkState() const = 0;
  virtual void ChangeParkState(int state) = 0;
  virtual void SetParkTouchEnabled(bool enabled) = 0;
  // People, vehicles and gifts are hidden while the player builds or inspects.
  bool ShowsCharacters() const { return ParkState() == STATE_MAIN || ParkState() == STATE_MOVE_CAMERA; }
  bool IsMainState() const { return ParkState() == STATE_MAIN; }
  // The player moves a key focus over the bars at the top of the screen (InfoChangeState).
  bool IsChoosingInformation() const { return ParkState() == STATE_INFO_CHANGE; }
  // GameForm::ChangeToBuildState(chipDataId) and GameForm::ChangeToReplaceState(chipDataId).
  virtual void StartBuilding(int chipDataId) = 0;
  virtual void StartMoving(int chipDataId) = 0;
  // GameForm::SetStateSoftLabel for its state.
  virtual void RefreshSoftLabels() = 0;

  // --- The bars, and what the park tells the screen

  // GameForm::UpdateWishNum, GameForm::UpdateTimelineNum and GameForm::UpdatePromotionButton.
  virtual void RefreshWishCount() = 0;
  virtual void RefreshFeedCount() = 0;
  virtual void RefreshPromotionButton() = 0;
  // GameForm's hooks of the same names: a guest has bought goods, a guest leaves a stage, the last float is back.
  virtual void OnCustomerPurchasedGoods(int charaId, int goodsId) = 0;
  virtual void OnCustomerWillExitStage(int charaId) = 0;
  virtual void OnParadeEnded() = 0;
};

}  // namespace merrow
