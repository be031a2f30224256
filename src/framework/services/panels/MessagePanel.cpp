/*
 * Shows wrapped text from a line offset that input moves freely and each layout brings back into
 * range.
 */
#include "framework/services/panels/MessagePanel.h"

#include <algorithm>

namespace velmo {

int MessagePanel::LayOutBody(const PanelPainter& painter, int width, int room) {
  lines_ = painter.Wrap(message_, width);
  shownLines_ = std::min(LineCount(), room / PanelPainter::kLineHeight);
  // A resized window can wrap the text into fewer lines. With 20 lines and 8 shown, the offset
  // stays within 0 to 12.
  firstLine_ = std::clamp(firstLine_, 0, LineCount() - shownLines_);
  return shownLines_ * PanelPainter::kLineHeight;
}

bool MessagePanel::UpdateBody(const PanelPainter&, const Input& input, const std::optional<ScreenPoint>&) {
  // A page is as many lines as the last layout showed.
  firstLine_ += WheelStep(input) + KeyStep(input, KeyCode::Up, KeyCode::Down) +
                KeyStep(input, KeyCode::PageUp, KeyCode::PageDown) * shownLines_;
  return true;
}

void MessagePanel::DrawBody(const PanelPainter& painter) const {
  // A remark looks best centred, and anything longer reads best from the left.
  constexpr int kMostCenteredLines = 3;
  for (int row = 0; row < shownLines_; ++row) {
    const std::u16string& text = lines_[firstLine_ + row];
    const PanelBox line{body_.x, body_.y + row * PanelPainter::kLineHeight, body_.width, PanelPainter::kLineHeight};
    // Counts the whole text rather than the shown part, so scrolling does not change the
    // alignment.
    if (LineCount() <= kMostCenteredLines) {
      painter.CenteredText(text, line, PanelPainter::kInk);
    } else {
      painter.Text(text, line, 0, PanelPainter::kInk);
    }
  }
  DrawScrollBar(painter, firstLine_, shownLines_, LineCount());
}

}  // namespace velmo
