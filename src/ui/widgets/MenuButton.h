#pragma once

#include "ui/widgets/EditorRect.h"
#include "ui/widgets/MyTextLayout.h"

namespace velmo {
class Image;
}

namespace merrow {

class MenuBase;
class SaveOrLoad;

// One button of a side menu, with the buttons of the column that it opens.
class MenuButton : public Object {
 public:
  enum class OPTION_ID {
    NORMAL,
    SITE,  // In landscape the menu's separate site button stands for it.
  };
  static constexpr int kNoBadge = -1;

  // The menu must own the button, and have its caption colours set already.
  MenuButton(MenuBase& menuBase, int buttonId, const String& dispText, Ref<Image> imgIcon = nullptr,
             Ref<Image> imgIconSelect = nullptr, OPTION_ID optionId = OPTION_ID::NORMAL);
  ~MenuButton() override;

  void SetFontColor(int color);
  // Draws the face, which is the upper half of `image` or when selected the lower, and all that is on it.
  void Draw(Graphics& g, const editor::Rect& box, Image& image, int level, bool isSelected);
  void SaveOrLoad(merrow::SaveOrLoad& stream);

  const int ButtonId;
  const OPTION_ID OptionId;
  String DispText;
  List<Ref<MenuButton>> ListChildren;
  bool IsVisible = true;
  bool IsShowNew = false;
  bool IsEnable = true;
  int Num = kNoBadge;
  int PlusX = 0;  // While it slides in.

 private:
  void DrawCaption(Graphics& g, const editor::Rect& box, int level);
  void DrawIcon(Graphics& g, const editor::Rect& box, bool isSelected) const;
  void DrawBadge(Graphics& g, const editor::Rect& box, int margin) const;
  void DrawNewMark(Graphics& g, const editor::Rect& box, int margin) const;

  MenuBase& menuBase_;
  Ref<Image> imgIcon_;        // Shown while selected,
  Ref<Image> imgIconSelect_;  // and otherwise.
  Ref<MyTextLayout> text_;
  String laidOutText_;
};

}  // namespace merrow
