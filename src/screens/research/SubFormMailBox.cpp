/*
 * Lays out the mail box: two filter tabs and a delete button above a scrolling list of mails,
 * whose last row holds the footer text. The list and the tabs read mails_, activeTab_ and tabNums_
 * through bindings, so a derived class refreshes the view by changing those fields. Each row takes
 * its values from its own mail through OfMail.
 */
#include "screens/research/SubFormMailBox.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "park/tables/MailData.h"
#include "park/util/Define.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Rows start at (4, 33) in a panel of 220 by 221. Their right edge is thus at 4 + 211 = 215, and
// seven rows end at 33 + 7 * 26 = 215, so a larger cell soon runs over the panel.
constexpr int kRowWidth = 211, kRowHeight = 26;
constexpr int kWindowWidth = 236, kWindowHeight = 232;

// Any type other than Guest gets the newspaper icon.
int KindIcon(MailType type) {
  return type == MailType::Guest ? R::Icon::IMG_ICO16X16_MAIL : R::Icon::IMG_ICO16X16_NEWSPAPER;
}

int RewardIcon(const MailData& mail) {
  return mail.Check(MailData::FLAG_LARGE_PRESENT) ? R::Icon::IMG_ICO16X16_PRESENT : R::Icon::IMG_ICO16X16_WISH_REWARD;
}

// Takes a bound value, so the image may be a fixed number, as in Tab, or a function of the row, as
// in MailRow.
Element Icon(Bound<int> image) {
  return Sprite(R::Icon::SEB_ICO16X16).Image(std::move(image)).Size(16, 16).Align(MiddleLeft);
}

}  // namespace

Layout SubFormMailBox::Declare() {
  // Tells mails from the footer. OfMail indexes mails_ without a range check, so MailRow has to
  // stay behind this condition.
  const auto isMail = [this](int row) { return IsMailRow(row); };
  // The extra row is the footer: with 3 mails there are 4 rows, 0 to 2 for mails and 3 for the
  // count. An empty box still has row 0 as its footer. The count is a function, because mails_
  // changes with the tab and with deletions.
  const ListOptions rows = ListOf([this] { return mails_.Count() + 1; })
                               .Cell(kRowWidth, kRowHeight)
                               .Visible(1, 7)
                               .Bar(7)
                               .FillSelection()
                               .OneTouch()
                               .KeepTopSelection();
  return Layout().Children({
      Window({.picture = R::Window::IMG_MAIL_BOX_WINDOW, .stretch = true, .corner = 40})
          .Size(kWindowWidth, kWindowHeight)
          // Centred on a screen lying on its side, the window would reach up under the top bar.
          .OffsetY([] { return FormUtil::WindowOffsetY(kWindowHeight); })
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(220, 221)
                  .Offset(5, 6)
                  .Children({
                      Line(Rgb(127, 127, 127)).Size(217, 0).OffsetY(28),
                      Picture(R::Uisozai::IMG_DELETE_BUTTON)
                          .Size(28, 28)
                          .OffsetX(185)
                          .Button(kDeleteKey)
                          .TouchMargin(0, 20, 0, 0)
                          .ShownIf(&deleteVisible_),
                      Tab(Ordinal(MailType::News)),
                      Tab(Ordinal(MailType::Guest)),
                      Rows(rows).Offset(4, 33).Children({
                          MailRow().ShownIf(isMail),
                          Box({kWhite})
                              .Size(kRowWidth, kRowHeight)
                              .HiddenIf(isMail)
                              .Children({
                                  Label(&footerText_)
                                      .Align(MiddleRight)
                                      .OffsetX(-5)
                                      .Color(141, 141, 141)
                                      .TextAlign(MiddleRight),
                              }),
                      }),
                  }),
          }),
  });
}

// The tab number indexes kPlaces, kTabKeys, the category names and tabNums_, and is also cast to
// MailType. A further tab needs an entry in all of them, in the same order.
Element SubFormMailBox::Tab(int tab) {
  struct Places {
    int x, iconX, labelX, labelY;
  };
  // The tabs are 80 wide, so they span 5 to 85 and 90 to 170, which leaves the delete button at
  // 185 free.
  constexpr Places kPlaces[kTabs] = {{5, 23, 1, -2}, {90, 26, 6, -1}};
  const Places& at = kPlaces[tab];
  // Captured by value, since the layout calls it after Tab has returned. While activeTab_ is
  // kAllKinds it is false for both tabs, so neither is underlined.
  const auto isActive = [this, tab] { return activeTab_ == tab; };
  // The badge is bound to the address of this tab's element in tabNums_, and it disappears when
  // the count is 0.
  return Group()
      .Size(80, 24)
      .Offset(at.x, 4)
      .Touch(kTabKeys[tab])
      .TouchOn(Key::STATE::KEYPRESS)
      .TouchMargin(0, 30, 0, 0)
      .Children({
          Box({Rgb(93, 147, 244)}).Size(80, 3).Align(BottomLeft).ShownIf(isActive),
          Text(Define::MAILBOX_CATEGORY_NAMES[tab])
              .Size(45, 16)
              .Align(MiddleRight)
              .Offset(at.labelX, at.labelY)
              .TextAlign(Center)
              .Color([=] { return isActive() ? Rgb(93, 147, 245) : Rgb(128, 128, 128); }),
          Picture(R::Uisozai::IMG_NUMBER_BG)
              .Size(30, 30)
              .Offset(-4, -5)
              .ShownIf([this, tab] { return tabNums_[tab] > 0; })
              .Children({
                  Number(R::Num::SEB_NUM_8X10, &tabNums_[tab])
                      .Image(R::Num::IMG_NUM_8X10_Y)
                      .Offset(16, 15)
                      .TextAlign(Center),
              }),
          Icon(KindIcon(MailType{tab})).Offset(at.iconX, -1),
      });
}

// Year() counts from 0, so its first year is shown as 1.
Element SubFormMailBox::MailRow() {
  // The sheet draws "k" as its year mark.
  const auto year = [](const MailData& mail) { return Concat(mail.Year() + 1, "k"); };
  // OfMail goes through std::invoke, which is why members of MailData, free functions and lambdas
  // can all be passed to it here.
  return Group()
      .Size(kRowWidth, kRowHeight)
      .Children({
          Sprite(R::Com::SEB_NEW).ShownIf(OfMail(&MailData::isNew)).Blink(),
          Number(R::Num::SEB_NUM_8X10_YEAR, OfMail(year), {.padding = -1}).Offset(27, 13).TextAlign(MiddleRight),
          Sprite(R::Icon::SEB_ICO16X16_SEASON00)
              .Frame(OfMail(&MailData::Season))
              .Size(16, 16)
              .Scale(50)
              .Align(MiddleLeft)
              .Offset(29, -4),
          Icon(OfMail([](const MailData& mail) { return KindIcon(mail.type); })).Scale(50).Offset(29, 5),
          Text(OfMail(&MailData::GetTitle))
              .Size(154, 18)
              .Align(MiddleLeft)
              .OffsetX(40)
              .Font(10)
              .Color(64, 78, 216)
              .TextAlign(MiddleLeft),
          Icon(OfMail(RewardIcon)).Align(MiddleRight).Offset(-3, 1).ShownIf(OfMail(&MailData::CanReceiveReward)),
          Line(Rgb(159, 159, 159)).Size(kRowWidth - 1, 0).OffsetY(kRowHeight - 1),
      });
}

}  // namespace merrow
