/*
 * Stores the settings of a list, one setter for each, returning the same object so that calls can
 * be chained. Nothing is checked or acted on here: ListElement reads the fields when it builds,
 * updates and draws its list. The setters write separate fields, so their order does not matter,
 * and of two calls to the same setter the last one counts.
 */
#include "ui/layout/ListOptions.h"

namespace merrow {

ListOptions& ListOptions::Cell(int width, int height) {
  cellWidth_ = width;
  cellHeight_ = height;
  return *this;
}

ListOptions& ListOptions::Visible(Bound<int> columns, Bound<int> rows) {
  columns_ = std::move(columns);
  rows_ = std::move(rows);
  return *this;
}

ListOptions& ListOptions::Horizontal() {
  horizontal_ = true;
  return *this;
}

// Sets place and colours only; whether a bar is drawn depends on hasBar_ alone.
ListOptions& ListOptions::Bar(int gap, ScrollList::BarColors colors) {
  barGap_ = gap;
  barColors_ = colors;
  return *this;
}

ListOptions& ListOptions::NoBar() {
  hasBar_ = false;
  return *this;
}

// Giving a colour is what turns the fill on, since selectionFill_ is empty until then.
ListOptions& ListOptions::FillSelection(int color, Margins insets) {
  selectionFill_ = color;
  selectionInsets_ = insets;
  return *this;
}

ListOptions& ListOptions::NoSelectEffect() {
  selectEffect_ = false;
  return *this;
}

ListOptions& ListOptions::NoTouchArea() {
  hasTouchArea_ = false;
  return *this;
}

ListOptions& ListOptions::Padding(Margins padding) {
  padding_ = padding;
  return *this;
}

ListOptions& ListOptions::Clipped(ClipTo clip) {
  clip_ = clip;
  return *this;
}

ListOptions& ListOptions::SlideIn() {
  slideIn_ = true;
  return *this;
}

ListOptions& ListOptions::DrawEmptyCells() {
  drawEmptyCells_ = true;
  return *this;
}

ListOptions& ListOptions::MessageForEmpty(String message) {
  messageForEmpty_ = std::move(message);
  return *this;
}

ListOptions& ListOptions::OneTouch() {
  oneTouch_ = true;
  return *this;
}

ListOptions& ListOptions::SelectOnRelease() {
  selectOnRelease_ = true;
  return *this;
}

ListOptions& ListOptions::TouchMargin(Margins margins) {
  touchMargins_ = margins;
  return *this;
}

ListOptions& ListOptions::StartTouchId(int id) {
  startTouchId_ = id;
  return *this;
}

// The binding is kept, not its value, and is asked at each update of the list, so input can go on
// and off without a rebuild.
ListOptions& ListOptions::InputIf(Bound<bool> enabled) {
  inputEnabled_ = std::move(enabled);
  return *this;
}

// Asked at each draw, for the list as a whole and not for a row.
ListOptions& ListOptions::FocusIf(Bound<bool> condition) {
  focusable_ = std::move(condition);
  return *this;
}

ListOptions& ListOptions::Leave(Directions directions) {
  leave_ = directions;
  return *this;
}

ListOptions& ListOptions::Loop(ScrollList::LoopKindByButtonId kind) {
  loop_ = kind;
  return *this;
}

ListOptions& ListOptions::OnLooped(std::function<void(Key::ID key)> handler) {
  onLooped_ = std::move(handler);
  return *this;
}

ListOptions& ListOptions::KeysScroll() {
  keysScroll_ = true;
  return *this;
}

ListOptions& ListOptions::InitialSelection(Bound<int> row) {
  initialSelection_ = std::move(row);
  return *this;
}

ListOptions& ListOptions::KeepTopSelection() {
  keepTopSelection_ = true;
  return *this;
}

// Replaces a function given earlier rather than adding to it.
ListOptions& ListOptions::Configure(std::function<void(ScrollList& list)> configure) {
  configure_ = std::move(configure);
  return *this;
}

}  // namespace merrow
