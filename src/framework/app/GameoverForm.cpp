/*
 * Shows a restart notice, centred on a shaded screen, with both soft key labels empty and no
 * Update of its own.
 */
#include "framework/app/GameoverForm.h"

#include "framework/app/LibraryLook.h"

namespace velmo {

bool GameoverForm::Init() {
  SetSoftLabel(u"", u"");
  return LibraryFormBase::Init();
}

void GameoverForm::Draw(Graphics& g) {
  const look::WholeScreen screen(g, look::kDeepShade);
  look::DrawNotice(g, screen.Centered(look::kNoticeWidth, look::kNoticeHeight), LT(u"ゲームを再起動して下さい。"));
}

}  // namespace velmo
