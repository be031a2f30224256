#include "screens/park/ReplaceState.h"

#include "framework/app/Canvas.h"
#include "park/rules/MovePlan.h"
#include "park/state/AppData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/world/ScopedDrawing.h"

namespace merrow {

void ReplaceState::OnCreated(std::optional<int> arg) {
  Begin(New<MovePlan>(world_, Data::Chip[arg.value_or(-1)], GetCursorLocation()));
}

// With nothing picked up there is nothing to do here.
bool ReplaceState::IsBackRequested() { return !Plan().IsCommand() || apdat_.IsPushSoftLabel(AppData::SOFT_MODORU); }

bool ReplaceState::IsConfirmPressed() { return canvas_.CheckKeyPulse(Canvas::KEY_SELECT); }

String ReplaceState::GetExplain() const { return u"どこに建築しますか"; }

void ReplaceState::OnBuild() { form_.ChangeState(GameForm::STATE_MAIN); }

// The old structure still stands, and must not hide them.
void ReplaceState::DrawSelectionFrames(Graphics& g) const {
  const ScopedTopLayer onTop(g);
  BuildState::DrawSelectionFrames(g);
}

}  // namespace merrow
