#pragma once

#include <cstddef>
#include <string>

#include "platform/InputEvent.h"

namespace velmo {

/// One line of text with a caret. Edits never split a surrogate pair, and control characters are left out.
/// Selecting all, as Ctrl+A does, lets the next typing, paste, Backspace or Delete replace the whole text; a caret
/// move ends the selection.
class LineEditor {
 public:
  /// `maxLength` counts UTF-16 units; 0 means no limit. The caret starts at the end.
  explicit LineEditor(std::u16string text = {}, size_t maxLength = 0);

  void Apply(const TextInput& edit);

  const std::u16string& Text() const { return text_; }
  size_t Caret() const { return caret_; }
  bool AllSelected() const { return allSelected_; }

 private:
  void Insert(const std::u16string& typed);
  size_t Previous() const;
  size_t Next() const;

  std::u16string text_;
  size_t maxLength_;
  size_t caret_;
  bool allSelected_ = false;
};

}  // namespace velmo
