#pragma once

#include "screens/park/GameState.h"
#include "ui/widgets/EffectSelect.h"

namespace merrow {

// Ordinary play: the soft keys save and open the menu, and touches on the map go to the park's own buttons.
// At the keyboard the arrows move the map cursor, Enter acts as a tap on the cell under it, and while the cell's row of
// buttons stands, Left and Right move the key focus along the row and Enter presses the focused button.
// The state begins with the cursor in the middle of the view, on no cell that the player chose: its outline shows once
// the keys have moved it or a tap has put it on a cell, and while a cell's row of buttons stands.
class MainState : public GameState {
 public:
  explicit MainState(GameForm& form);

  void Update() override;
  void Draw(Graphics& g) override;
  // The focus frame on the row at its widest breath.
  List<Rect> CoveredAreas() const override;
  void DynamicRender(Graphics& g) override;
  std::optional<RectangleF> MarkOnMap() const override;
  void OnTouchCamera(int type, int v, TouchEvent& e) override;
  void Finish() override;

 protected:
  void OnInitializing() override;

 private:
  void UseKeys();
  void UseKeysOnRow();
  // The keys and the pad move the cursor; the mouse only drags the map under it.
  void NoteCursorMovedByKeys();
  bool ShowsCursor() const;

  bool cameraDown_ = false;
  bool cursorPlaced_ = false;
  Point cursorSeen_;
  EffectSelectKeyFocus focusFrame_;
};

}  // namespace merrow
