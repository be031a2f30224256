// The menu's life, its tree of buttons and its keys.
#include "ui/widgets/MenuBase.h"

#include "R/FormEditor.h"
#include "framework/app/Canvas.h"
#include "framework/base/Log.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "ui/widgets/MyMath.h"

namespace merrow {
namespace {

using ID = Key::ID;

// Depth-first search that writes its trail into `path` as it goes. The level test comes before any
// write, so `path` is not indexed past its end. A column without a match resets its own entry, so
// a hit in main button 2, child 0 gives {2, 0, kNone}, with nothing left over from branches tried
// earlier.
MenuButton* Search(const MenuBase::Column& column, int id, int level, MenuBase::Path& path) {
  if (level == MenuBase::kLevels) return nullptr;
  for (int i = 0; i < column.Count(); ++i) {
    path[level] = i;
    if (column[i]->ButtonId == id) return column[i].Get();
    if (MenuButton* found = Search(column[i]->ListChildren, id, level + 1, path)) return found;
  }
  path[level] = MenuBase::kNone;
  return nullptr;
}

}  // namespace

MenuBase::MenuBase() : textLayoutSite_(New<MyTextLayout>()) {
  constexpr int kSiteCaptionWidth = 20, kSiteCaptionHeight = 30;
  // The menu reads its keys itself.
  isModule_ = true;
  keyFocus_->isEnable_ = false;
  finger_.FingerPos = Finger::FINGER_POS::RIGHT;
  textLayoutSite_->SetSize(kSiteCaptionWidth, kSiteCaptionHeight);
  textLayoutSite_->SetAnchor(Graphics::ANCHOR_MIDDLE);
  textLayoutSite_->SetColor(kBlack);
  textLayoutSite_->SetText(LT(u"ｻｲﾄ"));
  // This runs before a derived constructor's body, so it sees the default MaxFrameFrameIn. A
  // screen that sets -1 in its own constructor has to call InitState again to start without the
  // slide.
  InitState();
}

// The buttons and softLabelId1_ must be set before this runs. The selection is static, so index 6
// left by a menu of eight buttons becomes kNone in a menu of five, and any index is dropped while
// the list is still empty.
bool MenuBase::Init() {
  // The main selection may be that of a longer menu.
  const int kept = selectingMenuButtonId[0];
  selectingMenuButtonId = {kept < listMenuButtons_.Count() ? kept : kNone, kNone, kNone};
  SubFormEx::Init();
  defaultSoftId1_ = softLabelId1_;
  defaultSoftId2_ = SOFT::MODORU;
  SetSoftLabel(defaultSoftId1_, defaultSoftId2_, /*isWaitWindowOpen=*/false);
  return true;
}

bool MenuBase::Close(bool immediately) {
  InitState();
  return SubFormEx::Close(immediately);
}

bool MenuBase::Update() {
  SubFormEx::Update();  // It also closes the menu on the back soft key.
  if (IsFinished()) return true;
  FrameCounter = NextCount(FrameCounter);
  if (myState_.Get() == STATE_ID::BUTTON_IN && StateButtonIn()) myState_.Set(STATE_ID::STAY);

  const List<ID> keys = RepeatingKeys();
  UpdateTouch(keys);
  touchEffects_.Update();
  finger_.Update();
  // A key handled in UpdateTouch may already have closed the menu.
  if (!IsFinished()) UpdateKey(keys);
  if (subFormBg_) subFormBg_->Update();
  return true;
}

// Each button starts further out than the one above it. True when all are in.
bool MenuBase::StateButtonIn() {
  if (myState_.IsInit()) myState_.counterMax_ = MaxFrameFrameIn;
  const int width = R::FormEditor::ImgTemplateMenuButton()->GetWidth();
  const int count = listMenuButtons_.Count();
  for (int i = 0; i < count; ++i) {
    // With a width of 100 and four buttons the starts are -100, -125, -150 and -175. The division
    // stays inside the loop, so an empty menu never divides by zero.
    const int start = -(width + i * (width / count));
    listMenuButtons_[i]->PlusX = MyMath::GetPosByCos(myState_.counterMax_, myState_.counter_, start, 0);
  }
  return myState_.Update();
}

// --- The tree

MenuButton* MenuBase::GetMenuButton(int id, Path* path) const {
  Path found{kNone, kNone, kNone};
  MenuButton* button = Search(listMenuButtons_, id, 0, found);
  if (path) *path = found;
  return button;
}

// The pointer leads into the button itself, so it holds only as long as the button stays in
// listMenuButtons_.
MenuBase::Column* MenuBase::GetChildren(int id) const {
  const Ref<MenuButton> parent = listMenuButtons_.Find([id](const auto& button) { return button->ButtonId == id; });
  return parent ? &parent->ListChildren : nullptr;
}

bool MenuBase::IsVisible(int id) const {
  const MenuButton* button = GetMenuButton(id);
  return button && button->IsVisible;
}

bool MenuBase::IsEnable(int id) const {
  const MenuButton* button = GetMenuButton(id);
  return button && button->IsEnable;
}

void MenuBase::SetFontColor(int id, int r, int g, int b) {
  if (MenuButton* button = GetMenuButton(id)) button->SetFontColor(Rgb(r, g, b));
}

void MenuBase::SetButtonId(int id) {
  Path path;
  if (!GetMenuButton(id, &path)) return;
  for (int level = 0; level < kLevels; ++level) {
    // Levels that already match are skipped, so going from {2, 1, kNone} to {2, 3, kNone} touches
    // only the second level and restarts the slide once.
    if (std::exchange(selectingMenuButtonId[level], path[level]) == path[level]) continue;
    IsSelectedMenu[level] = true;
    if (level < kLevels - 1) subformSlideFrame_ = 0;
  }
}

// Saving and loading share this walk and no button count is written here, so the same buttons must
// be in place, in the same order, before a load.
void MenuBase::SaveOrLoad(merrow::SaveOrLoad& stream) {
  for (const Ref<MenuButton>& button : listMenuButtons_) {
    button->SaveOrLoad(stream);
    for (const Ref<MenuButton>& child : button->ListChildren) child->SaveOrLoad(stream);
  }
}

void MenuBase::OnSerialize(OutputStream& out) {
  merrow::SaveOrLoad stream(out);
  SaveOrLoad(stream);
}

void MenuBase::OnDeserialize(InputStream& in) {
  merrow::SaveOrLoad stream(in);
  SaveOrLoad(stream);
}

// --- Keys

int MenuBase::SelectedLevel() {
  // Counting stops at the first kNone: {3, 1, kNone} gives 1, and no selection at all gives -1,
  // which is kNone.
  int level = 0;
  while (level < kLevels && selectingMenuButtonId[level] != kNone) ++level;
  return level - 1;
}

// Only CUSTOM while the key state carries a touched button's id, whose bits would read as keys.
List<ID> MenuBase::RepeatingKeys() const {
  List<ID> keys;
  if (canvas_.GetKeyState() & Bit(Ordinal(ID::CUSTOM))) return {ID::CUSTOM};
  for (int number = 0; number < Ordinal(ID::BACK); ++number) {
    const int bit = Key::CanvasKeyId(ID{number});
    // Ids without a canvas key give 0 and are skipped.
    if (bit != 0 && canvas_.CheckKeyRepeat(bit)) keys.Add(ID{number});
  }
  return keys;
}

void MenuBase::UpdateTouch(const List<ID>& keys) {
  for (const ID key : keys) {
    if (key == ID::CUSTOM) {
      IsSelectedMenu[0] = true;
    } else if (OnTouch(key)) {
      return EndMenu();
    }
  }
}

void MenuBase::UpdateKey(const List<ID>& keys) {
  const bool select = keys.Contains(ID::SELECT);
  if (select && SelectedLevel() != kNone) Choose(SelectedAt(SelectedLevel()).ButtonId);
  // OnSelected may have ended the menu, and then the selection must not move any more.
  if (IsFinished()) return;

  if (keys.Contains(ID::UP)) {
    MoveSelection(-1);
  } else if (keys.Contains(ID::DOWN)) {
    MoveSelection(1);
  }

  if (select || keys.Contains(ID::RIGHT)) {
    // The level is read afresh, since a move or OnSelected may have changed the selection. Select
    // on a main button therefore both reports it and steps into its column, if it has one.
    if (SelectedLevel() < kLevels - 1) {
      OpenNextColumn();
    } else if (!select) {  // Select has chosen the button already.
      Choose(SelectedAt(kLevels - 1).ButtonId, /*withSound=*/false);
    }
  }
  if (keys.Contains(ID::LEFT)) CloseColumn();
}

// A main button that only opens its column is silent.
void MenuBase::Choose(int buttonId, bool withSound) {
  const int level = SelectedLevel();
  if (withSound && (level > 0 || (level == 0 && SelectedAt(0).ListChildren.IsEmpty()))) PlaySe(ID::SELECT);
  // OnSelected hears of disabled buttons too, as IsEnable is not tested on this path.
  if (OnSelected(buttonId)) EndMenu();
}

void MenuBase::MoveSelection(int step) {
  // Without a selection the move takes place in the main column.
  const int level = std::max(0, SelectedLevel());
  if (level == 1) subformSlideFrame_ = 0;

  const Column& column = ColumnAt(level);
  int index = selectingMenuButtonId[level];
  for (int tries = 0; tries < column.Count(); ++tries) {
    // From kNone either direction starts at the first button. Adding the count keeps the step up
    // from going negative: in a column of five, index 0 goes to (0 - 1 + 5) % 5 = 4. Hidden
    // buttons are passed over, and the loop ends after one round even if all are hidden.
    index = index == kNone ? 0 : (index + step + column.Count()) % column.Count();
    if (!column[index]->IsVisible) continue;
    selectingMenuButtonId[level] = index;
    if (isAutoOpenSubMenuWhenChangeFocus_) IsSelectedMenu[level] = true;
    return;
  }
  Log::Info(u"移動できるメニューがありません");
}

void MenuBase::OpenNextColumn() {
  const int level = SelectedLevel();
  if (level == kNone) {
    if (!listMenuButtons_.IsEmpty()) selectingMenuButtonId[0] = 0;
    return;
  }
  // Callers make sure that the level is not the last, so level + 1 stays within the arrays.
  const Column& children = SelectedAt(level).ListChildren;
  if (children.IsEmpty()) return;
  IsSelectedMenu[level] = true;
  selectingMenuButtonId[level + 1] = children.FindIndex([](const auto& child) { return child->IsVisible; });
}

void MenuBase::CloseColumn() {
  // Each press goes back one column: {1, 2, 0} becomes {1, 2, kNone}, then {1, kNone, kNone}. The
  // main selection is kept.
  if (std::exchange(selectingMenuButtonId[2], kNone) != kNone) return;
  selectingMenuButtonId[1] = kNone;
  IsSelectedMenu[0] = false;
}

}  // namespace merrow
