#pragma once

#include "park/util/Merrow.h"
#include "ui/widgets/EditorRect.h"

namespace velmo {
class Graphics;
}

namespace merrow {

class SettingBase;

// One row of a settings window: a name, and either a number between two arrows or a row of radio buttons.
class SettingItem {
 public:
  enum class ITEM_ID { DRAWING, SPEED, BGM, SE, ROTATION, AUTOSAVE, ZOOM, SCREENSIZE, MAX };
  enum class ITEM_TYPE { NONE = -1, SPIN_BUTTON, RADIO_BUTTON };

  static constexpr int NAME_WIDTH = 50, NAME_HEIGHT = 20;
  static constexpr int DISENABLE_ALPHA_RATE = 128;

  // A spin button that runs from 0 to `maxValueNum`, and a radio row.
  SettingItem(ITEM_ID itemId, String name, int maxValueNum, String explain);
  SettingItem(ITEM_ID itemId, String name, List<String> texts, String explain);

  // Both keep to the item's range, and answer whether the value changed.
  bool SetValue(int value);
  bool AddValue(int add) { return SetValue(SelectingValue + add); }

  // Whether the row is being pressed, which may change its value. `touchCounter` is how long that has lasted.
  bool UpdateTouch(int touchCounter);
  // `y` is the middle of the row.
  void Draw(Graphics& g, const SettingBase& owner, int x, int y, bool isSelecting) const;

  ITEM_ID ItemId;
  ITEM_TYPE ItemType;
  List<String> ListRadioButtonTexts;
  int MaxValueNum = 0;
  int SelectingValue = 0;
  bool IsLocked = false;  // Only a radio row heeds it, and only for touches.
  String Explain;
  String ExplainLock = u"";

 private:
  // The name is part number 0, and the arrows or buttons follow from 1.
  int TouchValue(int part) const;
  bool IsPressed(int part) const;
  void AddTouch(Graphics& g, const editor::Rect& region, int part) const;
  void DrawSpinButton(Graphics& g, const SettingBase& owner, int x, int y, bool isSelecting) const;
  void DrawRadioButton(Graphics& g, const SettingBase& owner, int x, int y) const;

  String name_;
};

}  // namespace merrow
