/*
 * Runs the demolition mode: each update points a RemovalPlan at the cell under the cursor, passes
 * the select key on to it, and copies its target, question and cost to the bottom bar. The plan
 * calls back through two listeners, one to ask the player for consent and one to report a finished
 * removal. The state itself holds only the plan, the bar and a frame counter that keeps the button
 * hidden and the select key idle at first. Drawing reads the plan without changing what it aims
 * at.
 */
#include "screens/park/DestructState.h"

#include "R/Game.h"
#include "framework/app/Canvas.h"
#include "framework/graphics/ResourceManager.h"
#include "park/rules/RemovalPlan.h"
#include "park/state/AppData.h"
#include "park/systems/ButtonSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/DialogData.h"
#include "park/util/Define.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"
#include "park/world/ScopedDrawing.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/park/EditingSupport.h"
#include "ui/forms/UIFormManager.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr int kDisabledFrames = 20;
// Under the button's centre; the caption hangs lower than the button's face.
constexpr int kCaptionBottom = 22;

// The point is the middle of the button, and the caption's bottom edge lies 22 below it: a button
// at row 100 has a caption ending at row 122. A disabled button is darkened, not hidden.
void DrawRemoveButton(Graphics& g, const Point& at, bool enabled) {
  constexpr int kButton = ButtonSystem::BUTTON_ID_SELECT, kCaptionFont = 5;
  ResourceManagerExtension::DrawTouchButton(*R::Game::Res(), g, GameView::ID_KEYCLICK, at.X, at.Y,
                                            R::Game::SEB_BUILD_BUTTON_01, GameView::VALUE_KEY | Canvas::KEYID_SELECT,
                                            {.frame = kButton,
                                             .anchor = Graphics::ANCHOR_CENTER,
                                             .alignment = Graphics::kCentered,
                                             .dark = !enabled,
                                             .resize = true});
  const ScopedFontSize font(g, kCaptionFont);
  g.SetColor(AppData::ColorWhite);
  g.DrawStringBold(LT(Define::BUILD_BUTTON_TEXTS[kButton]), at.X, at.Y + kCaptionBottom, AppData::ColorBlack,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM);
}

}  // namespace

DestructState::DestructState(GameForm& form)
    : GameState(form), bottomBar_(UIFormManager::AddFrontForm<SubFormBottomBarSub>()) {
  // Holds the state weakly, so a report that comes after the state has gone does nothing.
  const auto onDestructed = [weak = WeakRef(this)] {
    if (weak) weak->OnDestructed();
  };
  // The plan only asks from within Update.
  const auto confirm = [this](std::function<void()> onYes) { ShowDestroyConfirmDialog(std::move(onYes)); };
  plan_ = New<RemovalPlan>(world_, RemovalPlan::Listener{confirm, onDestructed});
}

// Defined here because the header only forward-declares RemovalPlan, and this is where the type is
// complete.
DestructState::~DestructState() = default;

void DestructState::OnInitializing() {
  GetCamera().SetCursorToTouchEnabled(false);
  GetCamera().SetCursorToCenterOfScreen();
  // Aim has to come before GetName, which reads the plan's current target.
  plan_->Aim(GetCursorLocation());
  bottomBar_->SetName(GetName());
}

void DestructState::Finish() { UIFormManager::RemoveAllForms<SubFormBottomBarSub>(); }

// Fades the ground and the passages so that the things standing on them stand out. The location
// plays no part.
int DestructState::GetChipAlpha(const ChipData& chipData, const Location& location) {
  return chipData.IsGround() || chipData.IsPassage() ? kFadedChip : kOpaqueChip;
}

Location DestructState::GetCursorLocation() const { return MapChip::ToCellLocation(GetCamera().Cursor()); }

// Not at once, or the tap that opened the state would also demolish.
bool DestructState::IsReady() const { return loopCounter_ >= kDisabledFrames; }

String DestructState::GetName() const {
  // A target that may not be destroyed shows a blank in place of its name.
  const ChipData& target = plan_->CurrentData();
  return target.Check(ChipData::FLAG_NO_DESTROY) ? String(u" ") : target.Name();
}

String DestructState::GetPopupText() const {
  return plan_->IsChoosingArea() ? LT(u"どこまで撤去しますか?") : LT(u"何を撤去しますか?");
}

void DestructState::Update() {
  loopCounter_ = NextCount(loopCounter_);
  // Back undoes one step at a time: while an area is being chosen it drops only that choice and
  // stays in the state, otherwise it returns to the build list. Back and close work from the first
  // update, without waiting for IsReady.
  if (apdat_.IsPushSoftLabel(AppData::SOFT_MODORU))
    return plan_->IsChoosingArea() ? plan_->CancelArea() : GoBackToBuildList(form_);
  if (apdat_.IsPushSoftLabel(AppData::SOFT_CLOSE)) return CloseEditing(form_);

  // Aimed before the key is read, so that a press acts on the cell under the cursor in this update
  // and not on the previous one. The bar is filled in afterwards and so shows the plan as the
  // press left it.
  plan_->Aim(GetCursorLocation());
  if (canvas_.CheckKeyPulse(Canvas::KEY_SELECT) && IsReady()) plan_->Destroy();
  bottomBar_->SetName(GetName());
  bottomBar_->SetExplain(GetPopupText());
  bottomBar_->SetBuildCost(plan_->CalcRemovalCost());
}

void DestructState::ShowDestroyConfirmDialog(std::function<void()> onYes) {
  apdat_.PlaySe(Se::Refuse);
  const String question = DialogData::Get(DialogData::DestroyConfirm, 0, plan_->CurrentData().Name());
  // Show takes a callback instead of returning an answer, so onYes is moved into it and stays
  // alive until the dialog is answered.
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, question,
                         [onYes = std::move(onYes)](SubFormDialogSub::Result answer) {
                           // With any other answer onYes is not run and the removal goes no
                           // further.
                           if (answer == SubFormDialogSub::Result::Yes) onYes();
                         });
}

void DestructState::OnDestructed() {
  apdat_.PlaySe(Se::Remove);
  ChangeChipsAlpha();
  form_.Refresh();
}

void DestructState::Draw(Graphics& g) {
  if (!IsReady()) return;
  // As in the build state, a piece low on the screen keeps its button in sight above the bar. With no price under it,
  // the button rises only as far as its caption needs.
  const Point cursor = GetCamera().ToScreenPosition(GetCursorLocation());
  // The depth passed here reaches from the cursor's row to the caption's bottom, so the caption
  // counts as part of what must stay above the bar.
  const int row = RowBelowCursor(cursor.Y, kButtonsBelow + kCaptionBottom, bottomBar_->RestingTop());
  DrawRemoveButton(g, {cursor.X, row + kButtonsBelow}, plan_->CanDestroy());
}

void DestructState::DynamicRender(Graphics& g) {
  DrawCursorFrame(g, {}, kFrameCursor);
  // A cell that can be cleared gets two frames, the work frame and the plain one over it; the
  // others get only the plain one. The cursor is drawn last to lie on top of all the frames.
  for (const Location& cell : plan_->EnumerateSelectedRange()) {
    if (plan_->CanDestroy(cell)) DrawCellFrame(g, cell, kFrameWork);
    DrawCellFrame(g, cell, kFramePlain);
  }
  for (const Location& cell : plan_->BuildLocations())
    DrawCellFrame(g, cell, plan_->CanRebuildOn(cell) ? kFrameAllowed : kFrameRefused);
  DrawCursor(g, {});
}

}  // namespace merrow
