#include "screens/hud/SubFormMenu.h"

#include <algorithm>

#include "R/Com.h"
#include "R/FormEditor.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/data/Config.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "park/state/StatusBarBand.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"
#include "ui/widgets/View.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kWindowWidth = 232, kWindowHeight = 218;
constexpr int kTabHeight = 54;
constexpr int kListTop = 4;
// The mascot walks in the window's bottom right corner, which a list of four rows leaves empty. A fifth row covers
// all of it but the edge that passes the row's end, so behind one it does not walk at all.
constexpr int kMascotX = 192, kMascotY = 174, kMascotSize = 40;
// Along the bottom edge the site button and the promote button stand in the row of the soft keys, Save, site, promote
// and Back: the soft keys' plates reach 46 in from the screen's sides, and standing, the site button starts just past
// Save's and the promote button ends where Back's reach ends. Lying on its side the screen has the row to itself, and
// the site button stands a pixel from Save.
constexpr int kSiteButtonWidth = 56, kSiteButtonHeight = 30, kSiteButtonLeft = 47;
constexpr int kPortraitSiteLeft = 46, kPromoteRightMargin = 46;
constexpr int kPromoteWidth = 90, kPromoteCaptionTop = 7;
constexpr int kDimmedPromoteCaption = Rgb(250, 240, 210);
// The "OK!" stamp's lettering stands 35 rows down its picture: this lays it 4 rows into the button, above the count.
constexpr int kPromoteStampY = -31;
// Standing, the promote button's touch still reaches down to the bottom edge below it (see kPortraitPromoteY).
constexpr int kLandscapePromoteY = -43;
// Raised, the site button stands at the left edge above the Save key.
constexpr int kRaisedSiteButtonY = -45;
// The rows and their scroll bar fill the window up to its frame, so the cancel button, which stands inside the
// window's top right corner, would lie over the end of the first row; moved onto the corner, it lay over the frame. It
// stands outside the frame instead, a little apart from it: beside the window on a screen lying on its side, above it
// on a standing one, whose width the window fills. Where the screen leaves too little room for that, it moves out as
// far as the room allows, and on a screen lying on its side it then also rises, clear of the first row, as the old
// corner place did. A touch just under it, above the rows, no longer takes it but the row.
// Standing, the room above the window is the room under the status bar, whose counters reach across the screen: a
// window in the middle of a short screen moves down, as far as the row of soft keys lets it, so that the cross stands
// above it clear of the counters instead of over them and on the window's frame.
constexpr int kCancelGapToFrame = 2;
constexpr int kCancelRiseOnCorner = -10;
constexpr int kCancelMarginAboveRows = 0;
// The row of soft keys, as tall as the promote button and the two rows under it, and the window's frame beyond its
// height.
constexpr int kSoftKeysRow = 36, kWindowFrame = 2;

// A row's count plate, and its new mark.
constexpr int kCountX = 8, kCountY = 6, kCountSize = 30;
constexpr int kNewX = 10, kNewY = 4, kNewGap = 2;
constexpr int kNewBesideCountX = kCountX + kCountSize + kNewGap;

Element NewMark() { return Sprite(R::Com::SEB_NEW).Blink(50); }

bool IsWideConsole() { return !FormUtil::IsPortrait() && Config::Platform() == Platforms::x86; }

// A wide console raises the site button, and so does a landscape screen too narrow for it to stand beside the Save key
// clear of the window, which is centred and reaches down into the row of soft keys.
bool RaisesSiteButton() {
  if (FormUtil::IsPortrait()) return false;
  return IsWideConsole() || kSiteButtonLeft + kSiteButtonWidth > (View::Width() - kWindowWidth) / 2;
}

int SiteButtonLeft() {
  if (FormUtil::IsPortrait()) return kPortraitSiteLeft;
  return RaisesSiteButton() ? 0 : kSiteButtonLeft;
}

}  // namespace

Layout SubFormMenu::Declare() {
  return Layout()
      .SoftKeys(SOFT::SAVE, SOFT::MODORU)
      .Children({
          Window({.picture = R::Window::IMG_MENU_WINDOW,
                  .cancelButton = true,
                  .cancelShiftX = [] { return CancelShiftX(); },
                  .cancelShiftY = [] { return CancelShiftY(); },
                  .cancelMarginBottom = [] { return FormUtil::IsPortrait() ? kCancelMarginAboveRows : -1; }})
              .Size(kWindowWidth, kWindowHeight)
              .OffsetY([] { return WindowShiftY(); })
              .ShownIf(&visible_)
              .Children({
                  Sprite(R::Com::SEB_LOADING_VELMOKUN)
                      .Offset(kMascotX, kMascotY)
                      .Size(kMascotSize, kMascotSize)
                      .Alpha(128)
                      .StepEvery(5)
                      .ShownIf([this] { return kListTop + entries_.Count() * MenuEntry::kHeight <= kMascotY; }),
                  Rows(ListOf(&entries_).Cell(MenuEntry::kWidth, MenuEntry::kHeight).Visible(1, 5).Bar(2).OneTouch())
                      .Id(SCROLL_LIST)
                      .Align(TopCenter)
                      .Offset(23, kListTop)
                      .Children({Entry()}),
              })
              .Children(TabButtons()),
          SiteButton(),
          PromoteButton(),
      });
}

int SubFormMenu::WindowShiftY() {
  if (!FormUtil::IsPortrait()) return FormUtil::WindowOffsetY(kWindowHeight);
  const int crossHeight = Res::GetImage(R::FormEditor::IMG_CANCEL_BUTTON)->GetHeight();
  const int centredTop = (View::Height() - kWindowHeight) / 2;
  const int wanted = StatusBarBand::Bottom() + crossHeight + kCancelGapToFrame - centredTop;
  const int most = View::Height() - kSoftKeysRow - kWindowFrame - kWindowHeight - centredTop;
  return std::clamp(wanted, 0, std::max(0, most));
}

SubFormMenu::CancelPlace SubFormMenu::CancelButtonPlace() {
  const Ref<Image> cross = Res::GetImage(R::FormEditor::IMG_CANCEL_BUTTON);
  constexpr int kInset = SubFormEx::kCancelButtonInset;
  if (FormUtil::IsPortrait()) {
    const int roomAbove = (View::Height() - kWindowHeight) / 2 + WindowShiftY() - StatusBarBand::Bottom();
    const int rise = std::min(kInset + cross->GetHeight() + kCancelGapToFrame, kInset + std::max(0, roomAbove));
    return {.x = 0, .y = -rise, .clearOfFrame = rise == kInset + cross->GetHeight() + kCancelGapToFrame};
  }
  const int roomBeside = (View::Width() - kWindowWidth) / 2;
  const int beside = kInset + cross->GetWidth() + kCancelGapToFrame;
  if (roomBeside >= cross->GetWidth() + kCancelGapToFrame) return {.x = beside, .y = 0, .clearOfFrame = true};
  return {.x = kInset + std::max(0, roomBeside), .y = kCancelRiseOnCorner, .clearOfFrame = false};
}

int SubFormMenu::CancelShiftX() { return CancelButtonPlace().x; }

int SubFormMenu::CancelShiftY() { return CancelButtonPlace().y; }

Element SubFormMenu::Entry() {
  return MenuEntry::Plate(&entries_, &selectedIndex_)
      .Children({
          Picture(R::Uisozai::IMG_NUMBER_BG)
              .Offset(kCountX, kCountY)
              .Size(kCountSize, kCountSize)
              .ShownIf([this](int row) { return entries_[row].count > 0; })
              .Children({
                  Number(R::Num::IMG_NUM_8X10_Y, kDigitCells, [this](int row) { return entries_[row].count; })
                      .Centered()
                      .TextAlign(Center),
              }),
          Picture(R::Icon::IMG_ICO16X16_WISH_REWARD)
              .Size(16, 16)
              .Align(BottomRight)
              .Offset(-10, -10)
              .ShownIf([this](int row) { return entries_[row].hasPresent; }),
          Picture(R::Uisozai::IMG_RANKUP_OK)
              .Size(54, 24)
              .Align(MiddleLeft)
              .Offset(-4, 1)
              .Blink(30)
              .ShownIf([this](int row) { return entries_[row].canRankUp; }),
          // The new mark stands over the plate's top left corner, or past the count's plate where the row shows one,
          // level with the plate's top and above the name: over the count it hid half of the figure.
          NewMark()
              .OffsetX([this](int row) { return entries_[row].count > 0 ? kNewBesideCountX : kNewX; })
              .OffsetY(kNewY)
              .ShownIf([this](int row) { return entries_[row].isNew; }),
      });
}

// The sheet has the four tabs, and then the same four as chosen.
List<Element> SubFormMenu::TabButtons() {
  List<Element> buttons;
  for (int tab = 0; tab < TABMAX; ++tab) {
    buttons.Add(Sprite(R::Icon::SEB_MENU_ICON_BUTTON)
                    .Id(GetTabUid()[tab])
                    .Offset(3, 1 + tab * kTabHeight)
                    .Size(53, kTabHeight)
                    .Frame([this, tab] { return tab == tabIndex_ ? tab + TABMAX : tab; })
                    .Button(Key::ID{kFirstTabKey + tab})
                    .TouchOn(Key::STATE::KEYPRESS)
                    .FocusIf([this, tab] { return otherTabsTakeFocus_ || tab == tabIndex_; })
                    .Children({
                        Text(&tabs_[tab].name).Offset(0, 37).Size(48, 12).Font(9).White().TextAlign(Center),
                        NewMark().Offset(3, 8).ShownIf(&tabs_[tab].isNew),
                    }));
  }
  return buttons;
}

Element SubFormMenu::SiteButton() {
  List<Element> children;
  Element button = Picture(R::Uisozai::IMG_SITE_BUTTON).Size(kSiteButtonWidth, kSiteButtonHeight);
  // The caption has the button's room after the globe, a few pixels clear of its right end, and is drawn smaller
  // where it needs to, to stand in full-width katakana.
  constexpr int kCaptionLeft = 20, kCaptionEndGap = 3;
  children.Add(Text(u"ｻｲﾄへ")
                   .Offset(kCaptionLeft, 10)
                   .Size(kSiteButtonWidth - kCaptionLeft - kCaptionEndGap, 10)
                   .Font(10)
                   .OneSizeWith(siteCaptionSize_)
                   .TextAlign(MiddleLeft));
  children.Add(Box({Rgb(0, 61, 141)}).Size(393, 33).Align(BottomCenter).Offset(49, 33).Alpha(201).HiddenIf([] {
    return RaisesSiteButton();
  }));
  return button.Align(BottomLeft)
      .OffsetX([] { return SiteButtonLeft(); })
      .OffsetY([] { return RaisesSiteButton() ? kRaisedSiteButtonY : 1; })
      .ShownIf([this] { return IsTopForm(); })
      .Button(kSiteKey)
      .NoFocus()
      .Children(children);
}

Element SubFormMenu::PromoteButton() {
  return Picture(R::Window::IMG_MENU_BUTTON_00)
      .Size(kPromoteWidth, 34)
      .Align(BottomRight)
      .OffsetX([] { return FormUtil::IsPortrait() ? -kPromoteRightMargin : 1; })
      .OffsetY([] { return FormUtil::IsPortrait() ? kPortraitPromoteY : kLandscapePromoteY; })
      .Alpha([this] { return promoOkVisible_ ? kOpaque : 128; })
      .ShownIf([this] { return IsTopForm(); })
      .Touch(kPromoteKey)
      .TouchMargin([] { return Margins{.bottom = FormUtil::IsPortrait() ? -kPortraitPromoteY : 0}; })
      .NoFocus()
      .Children({
          // The caption stands beside the loudspeaker and above the count's plate, a gap clear of the plate's top. On
          // the dimmed face, a dark olive, it is written pale, as black there read badly.
          Text(u"宣伝する")
              .Size(40, 10)
              .Align(TopRight)
              .Offset(-19, kPromoteCaptionTop)
              .Font(10)
              .Color([this] { return promoOkVisible_ ? kBlack : kDimmedPromoteCaption; })
              .TextAlign(TopRight),
          // The letter draws a multiplication sign. The figures stand a row clear of their plate's rim all round.
          Number(R::Num::SEB_NUM_8X10, [this] { return Concat("k", promoNum_); }).Offset(29, 21),
          Sprite(R::Moji::SEB_OK).Offset(27, kPromoteStampY).StepEvery(10).ShownIf(&promoOkVisible_),
      });
}

}  // namespace merrow
