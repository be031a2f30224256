/*
 * Keeps a selected row and a scrolled window onto a list. Layout settles how many rows show, and
 * input and drawing then work on those rows alone.
 */
#include "framework/services/panels/ChoicePanel.h"

#include <algorithm>
#include <utility>

namespace velmo {
namespace {

using P = PanelPainter;

constexpr int kRowHeight = P::kLineHeight + 4;

}  // namespace

ChoicePanel::ChoicePanel(std::u16string title, std::vector<std::u16string> rows, int selected,
                         std::vector<std::u16string> labels)
    : Panel(std::move(title), P::kBlue, std::move(labels)), rows_(std::move(rows)) {
  Select(selected);
}

std::optional<int> ChoicePanel::Picked() const {
  return Choice() == 0 && !rows_.empty() ? std::optional(selected_) : std::nullopt;
}

void ChoicePanel::Select(int row) {
  // With max outermost, an empty list, whose last row would be -1, selects 0; std::clamp may not
  // be given an upper bound below its lower one.
  selected_ = std::max(0, std::min(row, RowCount() - 1));
  reveal_ = true;
}

int ChoicePanel::LayOutBody(const PanelPainter&, int, int room) {
  shownRows_ = std::min(RowCount(), std::max(1, room / kRowHeight));
  // Scrolls only as far as a new selection needs: from first row 0 with 5 shown, selecting row 7
  // gives max(0, 3), so rows 3 to 7 show. Later layouts skip this, so the wheel can leave the
  // selection out of sight.
  if (std::exchange(reveal_, false)) firstRow_ = std::min(std::max(firstRow_, selected_ + 1 - shownRows_), selected_);
  firstRow_ = std::clamp(firstRow_, 0, RowCount() - shownRows_);
  return shownRows_ * kRowHeight;
}

PanelBox ChoicePanel::RowBox(int row) const {
  return {body_.x, body_.y + (row - firstRow_) * kRowHeight, body_.width, kRowHeight};
}

bool ChoicePanel::UpdateBody(const PanelPainter& painter, const Input& input, const std::optional<ScreenPoint>& press) {
  for (int row = firstRow_; press && row < firstRow_ + shownRows_; ++row) {
    if (painter.IsHit(RowBox(row), *press)) Select(row);
  }
  if (const int step = KeyStep(input, KeyCode::Up, KeyCode::Down)) Select(selected_ + step);
  // This may leave the range, and the next layout clamps it.
  firstRow_ += WheelStep(input);
  return true;
}

void ChoicePanel::DrawBody(const PanelPainter& painter) const {
  for (int row = firstRow_; row < firstRow_ + shownRows_; ++row) {
    const PanelBox box = RowBox(row).Inset(0, 1);
    painter.FillRounded(box, row == selected_ ? P::kBlue.face : P::kCream.light);
    painter.CenteredText(rows_[row], box.Inset(4, 0), row == selected_ ? P::kCream.light : P::kInk);
  }
  DrawScrollBar(painter, firstRow_, shownRows_, RowCount());
}

}  // namespace velmo
