/*
 * Draws one menu button in layers: the face, then caption, icon, number badge, the menu's
 * OnDrawButton hook and the new mark. Margins, font sizes and the frame counter are read from the
 * menu on each draw, so the menu has to outlive its buttons. The caption is laid out again only
 * when DispText has changed, while the flags and the number take effect on the next draw.
 */
#include "ui/widgets/MenuButton.h"

#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "ui/widgets/EditorShape.h"
#include "ui/widgets/MenuBase.h"
#include "ui/widgets/NumImage.h"

namespace merrow {
namespace {

using Art = R::FormEditor;

// The outline becomes part of the text: red 16, green 32, blue 48 give a bo tag with 16, 32, 48
// and a fixed alpha of 255. This happens only in the constructor, so a DispText assigned later has
// to bring its own tag.
String Outlined(const String& text, int color) {
  if (color == MenuBase::kNoOutline) return text;
  return Concat(u"<bo=", RedOf(color), u", ", GreenOf(color), u", ", BlueOf(color), u", 255>", text, u"</bo>");
}

// The table is indexed by the enum's ordinal, so it must keep the order of HorizontalAlignment and
// have an entry for each value.
int AnchorOf(MenuBase::HorizontalAlignment alignment) {
  constexpr int kAnchors[] = {Graphics::ANCHOR_LEFT, Graphics::ANCHOR_CENTER, Graphics::ANCHOR_RIGHT};
  return kAnchors[Ordinal(alignment)] | Graphics::ANCHOR_MIDDLE;
}

int TopToCenter(const editor::Rect& box, int height) { return box.y + (box.height - height) / 2; }

}  // namespace

MenuButton::MenuButton(MenuBase& menuBase, int buttonId, const String& dispText, Ref<Image> imgIcon,
                       Ref<Image> imgIconSelect, OPTION_ID optionId)
    : ButtonId(buttonId),
      OptionId(optionId),
      DispText(Outlined(dispText, menuBase.outlineFontColor_)),
      menuBase_(menuBase),
      imgIcon_(std::move(imgIcon)),
      imgIconSelect_(std::move(imgIconSelect)),
      text_(New<MyTextLayout>()) {
  text_->SetLineSpace(0);
  text_->SetColor(menuBase.fontColor_);
}

MenuButton::~MenuButton() = default;

void MenuButton::SetFontColor(int color) { text_->SetColor(color); }

// Both directions run through these calls, so their order is the stored format. Text and children
// are not part of it.
void MenuButton::SaveOrLoad(merrow::SaveOrLoad& stream) {
  stream.Set(IsVisible);
  stream.Set(IsShowNew);
  stream.Set(IsEnable);
  stream.Set(Num);
}

void MenuButton::Draw(Graphics& g, const editor::Rect& box, Image& image, int level, bool isSelected) {
  // The selected face starts box.height down in the image, so the box must be exactly half as high
  // as the image.
  g.DrawImage(&image, box.x, box.y, 0, isSelected ? box.height : 0, box.width, box.height);
  DrawCaption(g, box, level);
  DrawIcon(g, box, isSelected);
  // Zero still draws a badge; only a negative number hides it.
  if (Num >= 0) DrawBadge(g, box, level == 0 ? menuBase_.NumMargin : menuBase_.NumMarginSub);
  menuBase_.OnDrawButton(g, ButtonId, box.x, box.y);
  if (IsShowNew) DrawNewMark(g, box, level == 0 ? menuBase_.NewMargin : menuBase_.NewMarginSub);
}

void MenuButton::DrawCaption(Graphics& g, const editor::Rect& box, int level) {
  constexpr int kSiteIconRoom = 20;
  const MenuBase::MENU_TYPE type = level == 0 ? MenuBase::MENU_TYPE::MAIN : MenuBase::MENU_TYPE::SUB;
  const int fontSize = menuBase_.GetFontSize(type);
  g.SetColor(menuBase_.fontColor_);
  g.PushFont(fontSize);
  const ScopeGuard popFont([&] { g.PopFont(); });

  // The exchange stores the new text and compares the old one. A change of font size, margin,
  // alignment or box width alone does not reach the layout until the text changes too.
  if (std::exchange(laidOutText_, DispText) != DispText) {
    text_->SetFontSize(fontSize);
    text_->SetSize(box.width - menuBase_.TextMarginRight - menuBase_.TextMarginLeft, box.height);
    text_->SetAnchor(AnchorOf(menuBase_.MenuTextHorizontalAlignment[type]));
    text_->SetText(DispText);
  }
  text_->Draw(g, box.x + menuBase_.TextMarginLeft + (OptionId == OPTION_ID::SITE ? kSiteIconRoom : 0), box.y);
}

void MenuButton::DrawIcon(Graphics& g, const editor::Rect& box, bool isSelected) const {
  constexpr int kSiteIconX = 4;
  if (OptionId == OPTION_ID::SITE) {
    Seb& sheet = *Art::SiteButton();
    sheet.Draw(g, box.x + kSiteIconX, TopToCenter(box, sheet.GetSprite(0, 0).H()),
               Seb::GetRemoveFlipFrame(menuBase_.FrameCounter));
  } else if (const Ref<Image>& icon = isSelected ? imgIcon_ : imgIconSelect_) {
    g.DrawImage(icon, box.x + menuBase_.IconMarginRight, TopToCenter(box, icon->GetHeight()));
  }
}

void MenuButton::DrawBadge(Graphics& g, const editor::Rect& box, int margin) const {
  constexpr int kWidth = 24;
  const Ref<Image>& plate = Art::ImgTemplateMenuNum();
  const int height = plate->GetHeight();
  // With a box at x 10, 200 wide, and a margin of 6, the plate starts at 10 + 200 - 6 - 24 = 180
  // and the number is centred on 192.
  const int left = box.x + box.width - margin - kWidth, top = TopToCenter(box, height);
  editor::Shape::DrawNineSlice(g, plate, left, top, kWidth, height);
  NumImage::Draw(g, *Art::Res(), Art::SEB_TEMPLATE_MENU_NUMS, Num, left + kWidth / 2, top + height / 2,
                 {.anchor = Graphics::kCentered});
}

void MenuButton::DrawNewMark(Graphics& g, const editor::Rect& box, int margin) const {
  Seb& sheet = *Art::TemplateMenuNew();
  sheet.Draw(g, box.x + box.width - sheet.GetSprite(0, 0).W() - margin, box.y,
             Seb::GetRemoveFlipFrame(menuBase_.FrameCounter));
}

}  // namespace merrow
