/*
 * Draws the base form first, then registers one touch region spanning the whole game area.
 */
#include "screens/hud/TalkForm.h"

#include "ui/surfaces/GameView.h"

namespace merrow {

void TalkForm::Draw(Graphics& g) {
  SubForm::Draw(g);
  GameView::AddTouch(g, GameView::ID_DLGCMD, 0, 0, GetGameWidth(), GetGameHeight(), 0);
}

}  // namespace merrow
