/*
 * Opens the exit dialog during Init and closes this form as the inner block ends, before the base
 * Init runs.
 */
#include "screens/title/SubFormExitSub.h"

#include "framework/base/ScopeGuard.h"
#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

bool SubFormExitSub::Init() {
  {
    const ScopeGuard leave([this] { Close(); });
    SubFormDialogSub::ShowExitGameDialog();
  }
  return SubFormExit::Init();
}

}  // namespace merrow
