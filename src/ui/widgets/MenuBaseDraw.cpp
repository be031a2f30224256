// The menu's columns, and the touches that land on them.
#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/MenuBase.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

using Art = R::FormEditor;

// A button's value is this same base joined with its ButtonId, so a button with id 0 has this very
// value. Only the key state, KEYDOWN here and KEYUP for buttons, tells the two apart.
constexpr int kOutsideValue = Key::VALUE_KEY_CUSTOM;
constexpr int kDisabledBrightness = 128;

Ref<TouchOption> WithPriority(int flag) {
  constexpr int kAllCollisions = 0x0FFFFFFF;
  return TouchOption::Create(flag)->Collision(kAllCollisions);
}

// The plain face above the selected one.
Image& FacesAt(int level) { return *(level == 0 ? Art::ImgTemplateMenuButton() : Art::ImgTemplateMenuButtonSub()); }

// A hidden button takes no row. The SITE button counts even in landscape, as DrawButtons keeps its
// row there without drawing it.
int CountVisible(const MenuBase::Column& buttons) {
  return static_cast<int>(std::ranges::count_if(buttons.Span(), [](const auto& button) { return button->IsVisible; }));
}

int TouchValueOf(const MenuButton& button) { return Key::VALUE_KEY_CUSTOM | button.ButtonId; }

}  // namespace

// Drawing the columns only records what was touched. EndMenu and Choose wait until the origin is
// popped, so neither runs while DrawButtons is still walking the lists.
void MenuBase::Draw(Graphics& g) {
  if (View::IsPointerHeld()) pressedButtonId_.reset();
  {
    g.PushOrigin(0, 0);
    const ScopeGuard popOrigin([&] { g.PopOrigin(); });
    if (subFormBg_) subFormBg_->Draw(g);
    View::AddTouch(g, Key::STATE::KEYDOWN, {0, 0, View::Width(), View::Height()}, kOutsideValue,
                   WithPriority(TouchOption::FLAG_MIN_PRIORITY));
    DrawButtons(g, listMenuButtons_, 0, MainColumnPos());
    if (IsVisibleSiteButton(IsPortrait())) DrawSiteButton(g);
    touchEffects_.Draw(g);
  }
  if (isBackOnTouchOutside_ && IsTouchOutside()) EndMenu();
  // The id is emptied before Choose runs, so one touch is acted on once. While the pointer is held
  // it waits, and the next draw drops it unless the pointer is up by then.
  if (pressedButtonId_ && !View::IsPointerHeld()) Choose(*std::exchange(pressedButtonId_, std::nullopt));

  if (isVisibleFingerForIosOrAndroid_) finger_.Draw(g);
  // DrawButton has to raise the flag again in each draw, so the finger disappears when no selected
  // button asks for it.
  finger_.IsVisible = false;
}

bool MenuBase::IsPortrait() const { return View::Width() < View::Height(); }

Pos MenuBase::MainColumnPos() const {
  constexpr int kSensorHousingWidth = 20;
  const bool portrait = IsPortrait();
  Pos at{view_.GetSensorHousing() == Alignment::Left ? kSensorHousingWidth : 0, portrait ? topYTate_ : topYYoko_};
  if ((portrait ? verticalAlignment_ : verticalAlignmentYoko_) == VerticalAlignment::Middle) {
    // A face image holds two states one above the other, so a button is half as high: 5 buttons
    // with images 80 high in a view 480 high add (480 - 200) / 2 = 140 to the top. Hidden buttons
    // are counted too.
    at.y += (View::Height() - listMenuButtons_.Count() * FacesAt(0).GetHeight() / 2) / 2;
  }
  return at;
}

// Lifts a column, by whole buttons, out of the bottom margin.
int MenuBase::GetAddY(const Column& buttons, int level, int y, int buttonHeight) const {
  if (level == 0) return 0;
  int rows = CountVisible(buttons);
  // The inline submenu counts in full from the first frame of its slide, so the column does not
  // jump while it opens.
  if (level == 1 && IsAutoSlideSubMenuButton && SelectedLevel() >= 1) rows += CountVisible(SelectedAt(1).ListChildren);
  const int excess = y + rows * buttonHeight - (View::Height() - BOTTOM_MARGIN);
  // With buttons 40 high, an excess of 50 gives 50 / 40 + 1 = 2 buttons, a lift of 80.
  return excess > 0 ? -buttonHeight * (Divide(excess, buttonHeight) + 1) : 0;
}

void MenuBase::DrawButtons(Graphics& g, const Column& buttons, int level, Pos at) {
  const int width = FacesAt(level).GetWidth(), height = FacesAt(level).GetHeight() / 2;
  const bool opensInline = level == 1 && IsAutoSlideSubMenuButton;
  int y = at.y + GetAddY(buttons, level, at.y, height);
  Ref<MenuButton> opened;
  int openedY = 0;

  for (int i = 0; i < buttons.Count(); ++i) {
    const Ref<MenuButton> button = buttons[i];
    if (!button->IsVisible) continue;
    const int top = std::exchange(y, y + height);
    if (button->OptionId == MenuButton::OPTION_ID::SITE && !IsPortrait()) continue;

    DrawButton(g, buttons, i, level, {at.x + button->PlusX, top, width, height});
    // Tested after DrawButton, whose TouchCheck may just have moved the selection, so a touched
    // button can open its column in the same draw.
    if (i != selectingMenuButtonId[level] || !IsSelectedMenu[level] || level == kLevels - 1) continue;
    opened = button;
    // y is already one row further down, so an inline column starts under its button and any other
    // starts level with it.
    openedY = opensInline ? y : top;
    if (opensInline) {
      // The buttons below move down to make room. The gap reaches its full height at frame
      // AUTO_SLIDE_MAX_FRAME - 1, and the increment that follows lets the children appear in that
      // same draw.
      y +=
          MyMath::GetPosByCos(AUTO_SLIDE_MAX_FRAME, subformSlideFrame_, 0, height * CountVisible(button->ListChildren));
      subformSlideFrame_ = std::min(subformSlideFrame_ + 1, AUTO_SLIDE_MAX_FRAME);
    }
  }

  // A touch on a later button may have taken the selection away since.
  if (!opened || opened != &SelectedAt(level) || (opensInline && subformSlideFrame_ < AUTO_SLIDE_MAX_FRAME)) return;
  DrawButtons(g, opened->ListChildren, level + 1,
              {at.x + width + (level == 0 ? SubMenu1PlusX : SubMenu2PlusX), openedY});
}

void MenuBase::DrawButton(Graphics& g, const Column& buttons, int index, int level, editor::Rect box) {
  MenuButton& button = *buttons[index];
  const bool selected = index == selectingMenuButtonId[level];
  // Holds for all enabled buttons of a column once the selection is in a deeper one, not just for
  // the button that opened it.
  const bool parent = button.IsEnable && SelectedLevel() > level;
  {
    const int brightness = !button.IsEnable ? kDisabledBrightness : parent ? ParentMenuBrightness : kOpaque;
    g.PushRenderMode(Graphics::OP_REPL, brightness, 0);
    const ScopeGuard popMode([&] { g.PopRenderMode(); });
    button.Draw(g, box, FacesAt(level), level, selected);
  }
  TouchCheck(button);

  const Margins reach{.top = index == 0 ? TouchMarginTop : 0,
                      .right = level == 0 ? TouchMarginRight : 0,
                      .bottom = index == buttons.Count() - 1 ? TouchMarginBottom : 0};
  // Disabled buttons register an area too; TouchCheck ignores the touches on them.
  View::AddTouch(g, Key::STATE::KEYUP, Grown(box, reach), TouchValueOf(button),
                 WithPriority(level == 0 ? TouchOption::FLAG_MAX_PRIORITY : TouchOption::FLAG_TOP_PRIORITY));

  if (!selected || parent) return;
  finger_.IsVisible = true;
  finger_.X = box.x + box.width;
  finger_.Y = box.y + box.height / 2;
}

// Moves the selection at once but leaves the action to the end of Draw. If several buttons report
// a touch in one draw, the last one drawn wins.
void MenuBase::TouchCheck(const MenuButton& button) {
  if (!button.IsEnable || !View::IsTouched(Key::STATE::KEYUP, TouchValueOf(button))) return;
  SetButtonId(button.ButtonId);
  pressedButtonId_ = button.ButtonId;
  if (SelectedLevel() == 0) IsSelectedMenu[0] = true;
}

bool MenuBase::IsTouchOutside() const {
  return IsCloseBySwipeOutside ? View::IsTouched(Key::STATE::KEYDOWN, kOutsideValue)
                               : view_.CheckFirstTouch(Ordinal(Key::STATE::KEYDOWN), kOutsideValue);
}

// In landscape a SITE entry in the main list is enough, whatever its IsVisible says, because
// DrawButtons leaves that entry out there.
bool MenuBase::IsVisibleSiteButton(bool portrait) const {
  const auto isSite = [](const auto& button) { return button->OptionId == MenuButton::OPTION_ID::SITE; };
  return isVisibleSiteButton_ || (!portrait && listMenuButtons_.Any(isSite));
}

void MenuBase::DrawSiteButton(Graphics& g) {
  constexpr int kCaptionX = 22;
  Seb& sheet = *Art::SiteButton();
  const Sprite face = sheet.GetSprite(0, 0);
  const Pos plus = IsPortrait() ? PlusPosSiteButtonTate : PlusPosSiteButton;
  const editor::Rect box{(IsPortrait() ? 0 : (View::Width() - face.W()) / 2) + plus.x,
                         View::Height() + plus.y - face.H(), face.W(), face.H()};

  // A negative counter holds the first frame.
  sheet.Draw(g, box.x, box.y, std::max(0, loopCounterEx_));
  g.SetColor(kBlack);
  textLayoutSite_->Draw(g, box.x + kCaptionX, box.y + (box.height - textLayoutSite_->GetRenderingHeight()) / 2);
  View::AddTouch(g, Key::STATE::KEYCLICK, box, Key::TouchValue(keyIdForSiteButton_));
}

}  // namespace merrow
