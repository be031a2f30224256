#pragma once

#include "screens/park/GameState.h"
#include "ui/widgets/EffectSelect.h"

namespace merrow {

// Ordinary play: the soft keys save and open the menu, and touches on the map go to the park's own buttons.
// At the keyboard the arrows move the map cursor, Enter acts as a tap on the cell under it, and while the cell's row of
// buttons stands, Left and Right move the key focus along the row and Enter presses the focused button.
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

  bool cameraDown_ = false;
  EffectSelectKeyFocus focusFrame_;
};

}  // namespace merrow
