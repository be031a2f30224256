#include "screens/park/EditingSupport.h"

#include <algorithm>

#include "R/Game.h"
#include "R/Num.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/util/ResourceManagerExtension.h"
#include "screens/build/SubFormBuilding.h"
#include "screens/build/SubFormBuildingObj.h"
#include "screens/park/GameForm.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

void ReopenBuildForm(FormManager& forms) {
  const Ref<FormBase> list = forms.PopTmpStack();
  if (!As<SubFormBuilding>(list) && !As<SubFormBuildingObj>(list)) return;
  forms.Push(list);
  list->SetProcessMode(FormManager::MODE_UPDATE);  // It resumes as it was left, without Init.
}

}  // namespace

void GoBackToBuildList(GameForm& form) {
  ReopenBuildForm(form.formMan_);
  form.ChangeState(GameForm::STATE_MAIN);
}

void CloseEditing(GameForm& form) {
  form.formMan_.ClearTmpStack();
  form.ChangeState(GameForm::STATE_MAIN);
}

BalloonInterior DrawPriceBalloon(Graphics& g, PriceBalloon balloon, int x, int y) {
  constexpr int kTailRoom = 2;
  Seb& sheet = *R::Game::Balloon();
  sheet.Draw(g, x, y, Ordinal(balloon));
  const Rect bounds = sheet.GetBRect(Ordinal(balloon));
  return {bounds.Center() + Point(x, y + (balloon == PriceBalloon::Below ? kTailRoom : -kTailRoom)), bounds.Height};
}

int RowBelowCursor(int cursorY, int depth, int floor) { return cursorY - std::max(0, cursorY + depth - floor); }

int BuildRowDepth() {
  const Rect price = R::Game::Balloon()->GetBRect(Ordinal(PriceBalloon::Below));
  return kPriceBelow + price.Y + price.Height;
}

int ShiftIntoView(int left, int right, int from, int to) { return std::max(from - left, std::min(0, to - right)); }

void DrawPrice(Graphics& g, int price, const Point& center) {
  const int digits = AppData::GetInstance().CheckMoney(price) ? R::Num::IMG_NUM_8X10_B : R::Num::IMG_NUM_8X10_R;
  ResourceManagerExtension::DrawNum(*R::Num::Res(), g, YEN(price), center.X, center.Y, R::Num::SEB_NUM_8X10, digits,
                                    Graphics::kCentered);
}

}  // namespace merrow
