#pragma once

#include <functional>

namespace merrow {

// Warns, and asks the question of a Dialog row before the player walks out of the draft.
void ShowQuitQuestion(int dialogId, std::function<void()> onYes);

}  // namespace merrow
