#pragma once

#include <functional>
#include <optional>

#include "ui/layout/Bound.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/Key.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {

// The settings of a list element: `Rows(ListOf(&names_).Cell(208, 20).Visible(1, 6).FillSelection())`.
//
// By default a list is vertical, has a yellow bar 4 pixels to its right while it can scroll, selects on touch-down and
// chooses on a second tap, shows the selection frame, takes keys, and lets the focus leave it sideways.
class ListOptions {
 public:
  enum class ClipTo { Area, Band, Nothing };  // A band runs across the whole screen.

  explicit ListOptions(Bound<int> count) : count_(std::move(count)) {}

  ListOptions& Cell(int width, int height);
  ListOptions& Visible(Bound<int> columns, Bound<int> rows);
  ListOptions& Horizontal();

  ListOptions& Bar(int gap, ScrollList::BarColors colors = ScrollList::kYellowBar);
  ListOptions& NoBar();
  // Fills the selected cell, less the insets, before its elements are drawn.
  ListOptions& FillSelection(int color = kSelectionYellow, Margins insets = {});
  // No selection frame, and no second tap: rows can be selected but only keys choose them.
  ListOptions& NoSelectEffect();
  // Insets of the selection frame and the focus rectangle.
  ListOptions& Padding(Margins padding);
  ListOptions& Clipped(ClipTo clip);
  // Rows slide in from the right as the screen opens.
  ListOptions& SlideIn();
  // Cells past the last row are drawn too, to fill the view.
  ListOptions& DrawEmptyCells();
  ListOptions& MessageForEmpty(String message);

  ListOptions& OneTouch();
  ListOptions& SelectOnRelease();
  ListOptions& TouchMargin(Margins margins);
  // Added to the rows that the screen is told of, to tell several lists apart.
  ListOptions& StartTouchId(int id);
  // Off, the list takes neither touches nor keys.
  ListOptions& InputIf(Bound<bool> enabled);
  // The list is given no area to touch, so a touch neither selects nor drags its rows; the buttons in them still work.
  ListOptions& NoTouchArea();

  // The list offers no rectangle to the key focus.
  ListOptions& NoFocus() { return FocusIf(false); }
  ListOptions& FocusIf(Bound<bool> condition);
  // The edges at which the focus may leave; at the others it wraps as Loop says.
  ListOptions& Leave(Directions directions);
  ListOptions& Loop(ScrollList::LoopKindByButtonId kind);
  // Called when a sideways key wraps within a line.
  ListOptions& OnLooped(std::function<void(Key::ID key)> handler);
  // Held up and down keys scroll by a line, for lists with nothing to select.
  ListOptions& KeysScroll();

  // The row selected whenever the list is built, with OnChangeSelectScrollList; -1 for none.
  ListOptions& InitialSelection(Bound<int> row);
  // A rebuilt list starts on row 0 if the old one's selection was below 2.
  ListOptions& KeepTopSelection();
  // For any other setting of the ScrollList, each time it is built.
  ListOptions& Configure(std::function<void(ScrollList& list)> configure);

 private:
  friend class ListElement;

  Bound<int> count_;
  int cellWidth_ = 1;
  int cellHeight_ = 1;
  Bound<int> columns_ = 1;
  Bound<int> rows_ = 1;
  bool horizontal_ = false;
  bool hasBar_ = true;
  int barGap_ = 4;
  ScrollList::BarColors barColors_ = ScrollList::kYellowBar;
  std::optional<int> selectionFill_;
  Margins selectionInsets_;
  bool selectEffect_ = true;
  Margins padding_;
  ClipTo clip_ = ClipTo::Band;
  bool slideIn_ = false;
  bool drawEmptyCells_ = false;
  String messageForEmpty_ = u"";
  bool oneTouch_ = false;
  bool selectOnRelease_ = false;
  Margins touchMargins_;
  int startTouchId_ = 0;
  Bound<bool> inputEnabled_ = true;
  bool hasTouchArea_ = true;
  Bound<bool> focusable_ = true;
  Directions leave_ = kSideways;
  ScrollList::LoopKindByButtonId loop_ = ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM;
  std::function<void(Key::ID)> onLooped_;
  bool keysScroll_ = false;
  Bound<int> initialSelection_ = -1;
  bool keepTopSelection_ = false;
  std::function<void(ScrollList&)> configure_;
};

// A list with a row for each entry of a variable, or with a given count.
template <class T>
ListOptions ListOf(const List<T>* entries) {
  return ListOptions([entries] { return entries->Count(); });
}
template <class T>
ListOptions ListOf(const Array<T>* entries) {
  return ListOptions([entries] { return *entries ? entries->Length() : 0; });
}
inline ListOptions ListOf(Bound<int> count) { return ListOptions(std::move(count)); }

}  // namespace merrow
