/*
 * Builds the tree of elements that draws FriendForm's screens, with one group per screen, shown by
 * the form's current type. The tree is declared once, while lambdas read the form's state at
 * drawing time, so a change in the form needs no rebuild. PlainWindow draws the frame and stores
 * its edges in window_, and the boxes, commands, blinks and unrolling texts of the window screens
 * take their places from those edges, so the window has to come before them. Touch areas are
 * registered during drawing too, and report values counted from the form's kSelectValue and
 * kSelect2Value. Apart from drawing, the code writes back the list's scroll position and plays the
 * burst's sound.
 */
#include "screens/online/FriendFormLayout.h"

#include <algorithm>

#include "R/Com.h"
#include "framework/app/TouchOption.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "framework/text/Language.h"
#include "framework/text/TextLayout.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/util/Sounds.h"
#include "screens/online/OnlineLayout.h"
#include "screens/park/GameForm.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

using namespace layout;
using online_layout::kLayoutSize;
using F = FriendForm;

namespace {

// The height of a row is also the divisor that tells how many rows fit in the box, so changing it
// changes the scrolling too.
constexpr int kRowHeight = 32;
constexpr int kFooterGap = 10;  // between the last row shown and the commands
constexpr int kListTop = 20;    // the first row, below the box's top
constexpr int kRowLeft = 3, kRowWidth = 196;
// The burst of a good-news window, and its sound, in frames of the window.
constexpr int kBurstFrame = 30, kBurstLastFrame = 45, kFramesPerBurstStep = 4;
// An offer's band grows by kBandOpening pixels a frame in height, and in width by a quarter of the view less
// kBandShortfall; then its title strip and its panel slide in to the middle.
constexpr int kBandHeight = 66, kBandOpening = 13, kBandShortfall = 60, kBandWidthSteps = 4;
// The slides follow one another: the title starts at frame 8 and takes 8 frames, which ends at 16,
// when the panel starts.
constexpr int kTitleArrives = 8, kPanelArrives = 16, kSlideFrames = 8, kSlideEdging = 80;
constexpr int kTitleStripWidth = 153, kOfferPanelWidth = 204;
// The approval and report texts unroll a pixel a frame from below the box's top, down to a line of the square.
constexpr int kUnrollTop = 41, kUnrolledBottom = 199;
// How the band and the darkened park mix with what lies below.
constexpr int kBandMix = 192, kBandKept = 63, kDarkMix = 48, kDarkKept = 207;

constexpr int kSkyText = Rgb(207, 245, 255);
constexpr int kCommandColor = Rgb(70, 70, 70);
constexpr int kNoteColor = Rgb(181, 181, 186);
constexpr int kPlaceholderColor = Rgb(166, 167, 179);
constexpr int kRowOutline = Rgb(31, 80, 75), kSearchRowFill = Rgb(89, 167, 153);
constexpr int kGoodNewsBlue = Rgb(0, 128, 255);

// The sheets must be loaded before anything here is drawn, as the resource is dereferenced without
// a check.
Seb& SheetAt(int index) { return *F::resFriend_->seb[index]; }

// Repeats an animation: with 20 frames in the sheet, frame 45 becomes 5. A sheet that reports no
// frames leaves the number as it is, which avoids dividing by zero.
int Wrapped(int frame, const Seb& sheet) { return sheet.GetMaxFrame() > 0 ? frame % sheet.GetMaxFrame() : frame; }

// A label centred on the middle of its parent.
Element Centred(Element label) { return label.Align(TopCenter).TextAlign(TopCenter); }

// A fixed text, translated when it is drawn.
Bound<String> Translated(const String& text) {
  // The text is captured by copy, because the closure outlives the reference passed in.
  return [text] { return LT(text); };
}

// A condition for ShownIf and HiddenIf, so the language is tested when drawing and not when the
// tree is built.
const auto InJapanese = [] { return Language::Japanese(); };

}  // namespace

// --- The kit

Element FriendFormLayout::OfTypes(std::initializer_list<int> types, std::initializer_list<Element> children) const {
  // The types are copied into a List because the array behind an initializer_list is gone once the
  // call's full expression ends, while the closure lives on with the tree.
  return Group()
      .Size(kLayoutSize, kLayoutSize)
      .ShownIf([this, shown = List<int>(types)] { return shown.Contains(form_.type_); })
      .Children(children);
}

// Draws a window and lays inBox over the inside of its box, so positions in inBox count from the
// box's corner. Elements that callers place beside the window instead of in it have to add
// window_.box themselves.
Element FriendFormLayout::PlainWindow(WindowShape shape, std::initializer_list<Element> inBox) {
  const auto draw = [this, shape](const OnDrawData& d) {
    // Only a window declared as paged asks the form for its pages; for the others a page count
    // left from the list has no effect.
    const int pages = shape.paged ? form_.Pages() : 1;
    // The title is drawn as it comes, so callers hand over translated text. Command differs here:
    // it translates its own.
    const String title = shape.title.At(d.id);
    // The edges that DrawWindow returns are kept for whatever is placed by the window. With a
    // single page the overload without page numbers is used.
    window_ = pages > 1 ? form_.DrawWindow(d.g, shape.width, shape.height, title, shape.side, shape.top, shape.bottom,
                                           MyFormBase::WNDFLAG_BOX, form_.page_, pages)
                        : form_.DrawWindow(d.g, shape.width, shape.height, title, shape.side, shape.top, shape.bottom,
                                           MyFormBase::WNDFLAG_BOX);
  };
  // The drawing element stands first since it fills window_, from which the group after it takes
  // its place and size.
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      Custom(draw),
      Group()
          .OffsetX([this] { return window_.box.left; })
          .OffsetY([this] { return window_.box.top; })
          .Width([this] { return BoxWidth(); })
          .Height([this] { return BoxHeight(); })
          .Children(inBox),
  });
}

// Draws a command and makes the very rectangle it took up touchable, so the touch area follows the
// width of the translated text.
Element FriendFormLayout::Command(CommandShape shape) const {
  return Custom([this, shape](const OnDrawData& d) {
    d.g.SetColor(shape.color);
    const bool chosen = shape.chosen.At(d.id);
    // The chosen command is drawn active as well; alwaysActive does the same for one that is not
    // chosen.
    const auto [x, y, w, h] = form_.DrawCommand(d.g, LT(shape.text.At(d.id)), d.x, d.y, Graphics::ANCHOR_CENTER,
                                                shape.alwaysActive || chosen, shape.margin, chosen);
    // Without a value the command is only a picture, as with the closing command of AboutFriend,
    // where a touch on the whole screen does the work.
    if (!shape.touchValue) return;
    // The widening makes the touch area larger than the drawn command on its four sides, without
    // moving the drawing.
    const Widening& m = shape.widening;
    GameView::AddTouch(d.g, GameView::ID_DLGSEL, x, y, w, h, *shape.touchValue,
                       TouchOption::Create()->Margin(m.left, m.right, m.top, m.bottom));
  });
}

// An invisible touch area as large as the element, so it needs a Size. The value is bound and read
// at each drawing, which lets a list row report a number that changes with scrolling.
Element FriendFormLayout::SelectTouch(Bound<int> value, Widening m) const {
  return Custom([value, m](const OnDrawData& d) {
    GameView::AddTouch(d.g, GameView::ID_DLGSEL, d.x, d.y, d.width, d.height, value.At(d.id),
                       TouchOption::Create()->Margin(m.left, m.right, m.top, m.bottom));
  });
}

// Takes a touch anywhere, under ID_DLGCMD and without a value, for the windows that offer nothing
// to choose. Zero flags use the overload without options.
Element FriendFormLayout::ScreenTouch(int flags) const {
  return Custom([flags](const OnDrawData&) {
    if (flags == 0) {
      GameView::AddTouch(GameView::ID_DLGCMD);
    } else {
      GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(flags));
    }
  });
}

// Draws a sheet at the element's frame. With wrappedBy the frame repeats by the length of the
// sheet named there, which may be another than the one drawn; this keeps two figures in step.
// Without it the frame goes to the sheet unchanged.
Element FriendFormLayout::Sheet(int sheet, std::optional<int> wrappedBy) const {
  return Custom([sheet, wrappedBy](const OnDrawData& d) {
    SheetAt(sheet).Draw(d.g, d.x, d.y, wrappedBy ? Wrapped(d.frame, SheetAt(*wrappedBy)) : d.frame);
  });
}

// Places the blink back from the bottom right corner of the whole window, not of its box, so it
// goes after the window in the list of children.
Element FriendFormLayout::PushBlink(int fromRight, int fromBottom) const {
  return Custom([this, fromRight, fromBottom](const OnDrawData& d) {
    // Draws nothing as long as the common resources are absent.
    if (!R::Com::Res()) return;
    R::Com::PushBlink()->Draw(d.g, window_.window.right - fromRight, window_.window.bottom - fromBottom);
  });
}

// For a fixed text that needs a font format or an anchor of its own; the text is translated at
// each drawing.
Element FriendFormLayout::Formatted(const String& text, int color, int anchor, const String& format) const {
  return Custom([text, color, anchor, format](const OnDrawData& d) {
    d.g.DrawString(LF(format), LT(text), d.x, d.y, anchor, color);
  });
}

// As above, with an argument read at each drawing. One string may fill several places of the text:
// hours and minutes go in together as <0> and <1>.
Element FriendFormLayout::Formatted(const String& text, Bound<String> argument, int color, int anchor,
                                    const String& format) const {
  return Custom([text, argument, color, anchor, format](const OnDrawData& d) {
    d.g.DrawString(LF(format), LT(text, argument.At(d.id)), d.x, d.y, anchor, color);
  });
}

// Fills the element's own size, so callers must give it one; the colours are red, green and blue
// from 0 to 255.
Element FriendFormLayout::Gradation(Rgb3 from, Rgb3 to) const {
  return Custom([from, to](const OnDrawData& d) {
    F::DrawGradation(d.g, d.x, d.y, 0, 0, d.width, d.height, from[0], from[1], from[2], to[0], to[1], to[2]);
  });
}

// The layout is fetched again at each drawing, so the form may replace it or let go of it between
// frames; a null one draws nothing.
Element FriendFormLayout::Laid(std::function<TextLayout*()> text) const {
  return Custom([text = std::move(text)](const OnDrawData& d) {
    if (TextLayout* shown = text()) shown->Draw(d.g, d.x, d.y);
  });
}

// --- The screens

Layout FriendFormLayout::Declare() {
  // Applying has two outcomes under one type: the search found a player or it did not.
  // PlayerChoice reads friend_ without a check, so under that type it is shown only when there is
  // one.
  const auto hasPlayer = [this] { return form_.friend_ != nullptr; };
  // Each type stands in one group only, so a single window is drawn at a time. Keep it so when
  // adding a type: two windows shown together would both write window_. A type that stands in no
  // group shows nothing.
  return Layout().Panel().NoOpeningEffect().NoBlur().NoFinishProduction().Children({
      OfTypes({F::TYPE_INPUT_NAME, F::TYPE_RENAME}, {NameEntry()}),
      OfTypes({F::TYPE_SEARCH}, {Search()}),
      OfTypes({F::TYPE_FRIEND_LIST}, {FriendList()}),
      OfTypes({F::TYPE_APPLY}, {PlayerChoice().ShownIf(hasPlayer), NotFound().HiddenIf(hasPlayer)}),
      OfTypes({F::TYPE_APPROVE, F::TYPE_REFUSE, F::TYPE_REFUSE2}, {PlayerChoice()}),
      OfTypes({F::TYPE_APPLY_CONFIRM}, {ApplyConfirm()}),
      OfTypes({F::TYPE_APPROVE2}, {Approve2()}),
      OfTypes({F::TYPE_ERROR_MSG}, {ErrorMsg()}),
      OfTypes({F::TYPE_ABOUT_FRIEND}, {AboutFriend()}),
      OfTypes({F::TYPE_PLAY_BONUS1, F::TYPE_NEW_FRIEND_BONUS1}, {Offer()}),
      OfTypes({F::TYPE_PLAY_BONUS2, F::TYPE_NEW_FRIEND_BONUS2}, {Report()}),
  });
}

// --- Name entry and search, on the sky panel

Element FriendFormLayout::Sky() const {
  // The gradation sits 2 pixels inside the box's borders: 216 less 4 is 212, and 128 less 4 is
  // 124.
  return Box({Rgb(149, 149, 171), Rgb(204, 206, 241)})
      .Offset(12, 60)
      .Size(216, 128)
      .Children({Gradation({1, 125, 255}, {107, 220, 255}).Offset(2, 2).Size(212, 124)});
}

// A touchable box with the text typed so far, or the placeholder while there is none. The touch
// area repeats the white box's place and size, so change both together.
Element FriendFormLayout::InputBox(int y, const String& placeholder, int touchValue, Widening widening) const {
  // Only the placeholder is translated; what the player typed is shown as it is.
  const auto shown = [this, placeholder] { return form_.text_.IsNullOrEmpty() ? LT(placeholder) : form_.text_; };
  return Group().OffsetY(y).Size(kLayoutSize, 24).Children({
      Box({Rgb(184, 184, 184), kWhite}).OffsetX(36).Size(171, 24),
      Centred(Label(shown)).OffsetY(6).Color(kPlaceholderColor),
      SelectTouch(touchValue, widening).OffsetX(36).Size(171, 24),
  });
}

// The command under the sky panel, which the down key chooses.
Element FriendFormLayout::SkyCommand(const String& text, int margin) const {
  // The touch value is one above that of the input box, which reports kSelectValue itself. It
  // stays active even when not chosen, as it is the only command on these screens.
  return Command({.text = text,
                  .margin = margin,
                  .alwaysActive = true,
                  .chosen = [this] { return form_.select_ == F::kSecondCommand; },
                  .touchValue = F::kSelectValue + 1,
                  .widening = {40, 40, 10, 20},
                  .color = kCommandColor})
      .Align(TopCenter)
      .OffsetY(163);
}

// Serves both the first entry of a name and a later change. The first entry adds a line above the
// prompt and a picture by the command; the prompt itself differs too.
Element FriendFormLayout::NameEntry() {
  const auto first = [this] { return form_.type_ == F::TYPE_INPUT_NAME; };
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      Sky(),
      Centred(Label(u"ゲームの前に")).OffsetY(70).Color(Rgb(164, 168, 178)).ShownIf(first),
      Centred(Label(u"あなたのﾆｯｸﾈｰﾑを入力してね")).OffsetY(88).Color(kSkyText).ShownIf(first),
      Centred(Label(u"新しいﾆｯｸﾈｰﾑを入力してね")).OffsetY(88).Color(kSkyText).HiddenIf(first),
      InputBox(107, u"ここをタッチ", F::kSelectValue, {5, 5, 10, 10}),
      Centred(Label(u"※あとで変更できます※")).OffsetY(137).Color(kSkyText),
      SkyCommand(u"OK", 20),
      Sheet(F::RESFRIEND_SEB_OBJ01).Offset(154, 169).ShownIf(first),
  });
}

Element FriendFormLayout::Search() {
  // Read at drawing time, so an ID that arrives after the tree was built still appears.
  const auto ownId = [this] { return F::GroupDigits(form_.friendData_->GetFriendID()); };
  // The player's own ID reports a value counted from kSelect2Value, which keeps a touch on it
  // apart from the input box and the command, both counted from kSelectValue.
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      Sky(),
      Centred(Label(u"あなたのIDはこちら(ﾀｯﾁしてね)")).OffsetY(70).Color(kSkyText),
      Group().OffsetY(85).Size(kLayoutSize, 24).Children({
          Box({Rgb(106, 106, 106), Rgb(152, 152, 152)}).OffsetX(36).Size(171, 24),
          Centred(Label(ownId)).OffsetY(7).White(),
          SelectTouch(F::kSelect2Value + 1, {40, 40, 10, 10}).OffsetX(36).Size(171, 24),
      }),
      Centred(Label(u"検索はこちら")).OffsetY(116).Color(kSkyText),
      InputBox(131, u"ここに入力", F::kSelectValue, {5, 5, 20, 5}),
      SkyCommand(u"検索", 10),
  });
}

// --- The list

void FriendFormLayout::FollowSelection() {
  const MyFormBase::Edges& box = window_.box;
  // The footer's line limits the rows, so that the last one shown stays clear of the two commands.
  const int footer = MyFormBase::GetBoxFooterY(box.bottom);
  // With the box's top at 10 and the footer at 180, 180 - 10 - (10 + 20) leaves 140 pixels, or 4
  // whole rows of 32. At least one row is kept however small the box is, which the clamps below
  // rely on.
  shownRows_ = std::clamp((footer - kFooterGap - (box.top + kListTop)) / kRowHeight, 1, F::FRIEND_LIST_MAX);
  // A reference, so the new position is stored in the form and is the starting point at the next
  // drawing.
  int& scroll = form_.listScroll_;
  // Moves the scroll just far enough to show the selected row: with 4 rows shown, scroll 0 and row
  // 5 selected, the lower limit is 2 and rows 2 to 5 appear. A selection of FRIEND_LIST_MAX stands
  // for the commands and leaves the scroll alone.
  if (form_.select_ < F::FRIEND_LIST_MAX) scroll = std::clamp(scroll, form_.select_ - shownRows_ + 1, form_.select_);
  // Needed even when the selection has not moved: if more rows fit than before, an old position
  // could leave empty slots at the end. The upper limit cannot fall below zero, as shownRows_ is
  // at most FRIEND_LIST_MAX.
  scroll = std::clamp(scroll, 0, F::FRIEND_LIST_MAX - shownRows_);
}

// A slot is a place on the screen, while the index is the row within the page: at scroll 2, slot 1
// shows row 3.
int FriendFormLayout::RowIndex(int slot) const { return form_.listScroll_ + slot; }

// Asks the form what stands in the slot. Pages count from 0 and hold FRIEND_LIST_MAX rows, so the
// second page starts at row FRIEND_LIST_MAX.
F::Row FriendFormLayout::RowKind(int slot) const {
  int friendIndex = -1;
  return form_.RowAt(RowIndex(slot) + F::FRIEND_LIST_MAX * form_.page_, friendIndex);
}

// Only for a slot whose RowKind is Friend: friendIndex starts at -1 and goes straight into the
// list of friends. ListRow keeps to this by asking inside the part shown for friends.
Ref<Friend> FriendFormLayout::RowFriend(int slot) const {
  int friendIndex = -1;
  form_.RowAt(RowIndex(slot) + F::FRIEND_LIST_MAX * form_.page_, friendIndex);
  return form_.friendData_->Friends()[friendIndex];
}

// One place of the list, able to look like a friend, the waiting requests or the search. It is
// built once for its slot, and what it holds is looked up anew at each drawing, so scrolling and
// turning pages need no new elements.
Element FriendFormLayout::ListRow(int slot) {
  const auto is = [this, slot](F::Row kind) { return [this, slot, kind] { return RowKind(slot) == kind; }; };
  // All requests share one row, which names the first and counts the rest: three requests show one
  // name and 2 others. With a single request the count is hidden.
  const auto requests = [this] { return form_.friendData_->Requests(); };
  // Read only in the request part, which is hidden while the list is empty, so there is a first
  // request to return.
  const auto firstRequest = [requests] { return requests().First(); };
  // Gives a part the full width of the box, so that what is aligned to the right ends at the box's
  // edge.
  const auto rowWide = [this](Element row) { return row.Width([this] { return BoxWidth(); }).Height(kRowHeight); };
  // Slots past shownRows_ stay hidden. The touch value is kSelectValue plus the row within the
  // page, not the slot, which matches how select_ counts.
  return rowWide(Group())
      .OffsetY(kListTop + kRowHeight * slot)
      .ShownIf([this, slot] { return slot < shownRows_ && RowKind(slot) != F::Row::None; })
      .Children({
          Box({kRowOutline, [this, slot] { return RowKind(slot) == F::Row::Search ? kSearchRowFill : kWhite; }})
              .OffsetX(kRowLeft)
              .Size(kRowWidth, kRowHeight),
          SelectTouch([this, slot] { return F::kSelectValue + RowIndex(slot); }, {5, 5, 0, 0})
              .OffsetX(kRowLeft)
              .Size(kRowWidth, kRowHeight),
          rowWide(Group()).ShownIf(is(F::Row::Friend)).Children({
              Formatted(u"<0>さん", [this, slot] { return RowFriend(slot)->name_; }, kBlack, Graphics::kTopLeft)
                  .Offset(10, 10),
              Formatted(u"<0>時間<1>分", [this, slot] { return F::HoursAndMinutes(RowFriend(slot)->minute_); },
                        F::COLOR_RED, Graphics::ANCHOR_RIGHT)
                  .Align(TopRight)
                  .Offset(-10, 10),
          }),
          rowWide(Group())
              .ShownIf(is(F::Row::Request))
              .HiddenIf([requests] { return requests().IsEmpty(); })
              .Children({
                  Formatted(u"<0>さん", [firstRequest] { return firstRequest()->name_; }, kBlack, Graphics::kTopLeft)
                      .Offset(10, 2),
                  Formatted(u"<0>時間<1>分", [firstRequest] { return F::HoursAndMinutes(firstRequest()->minute_); },
                            kBlack, Graphics::ANCHOR_RIGHT)
                      .Align(TopRight)
                      .Offset(-10, 2),
                  Formatted(u"から申請があります。", kBlack, Graphics::kTopLeft).Offset(10, 18),
                  Formatted(u"他<0>件", [requests] { return Concat(requests().Count() - 1); }, kBlack,
                            Graphics::ANCHOR_RIGHT)
                      .Align(TopRight)
                      .Offset(-10, 18)
                      .ShownIf([requests] { return requests().Count() > 1; }),
              }),
          Formatted(u"フレンドを探す", kWhite, Graphics::ANCHOR_CENTER)
              .Align(TopCenter)
              .OffsetY(10)
              .ShownIf(is(F::Row::Search)),
      });
}

Element FriendFormLayout::FriendList() {
  List<Element> rows;
  // As many slots as a page can hold are declared, because the number that fits is known only once
  // the window is drawn.
  for (int slot = 0; slot < F::FRIEND_LIST_MAX; ++slot) rows.Add(ListRow(slot));
  const auto title = [this] {
    const int mine = form_.friendData_->friSave_->ints[FriendData::FRISAVEI_MINUTE_MY];
    // The tab separates the arguments: the name fills <0>, and the hours and minutes fill <1> and
    // <2>. 125 minutes read as 2 hours 5 minutes.
    return LT(u"<0>  <1>時間 <2>分", Concat(form_.friendData_->GetFriendName(), u"\t", F::HoursAndMinutes(mine)));
  };
  const auto previous = [this] {
    return F::HoursAndMinutes(form_.friendData_->friSave_->ints[FriendData::FRISAVEI_MINUTE_PREVIOUS]);
  };
  // The two commands below the list share select_ equal to FRIEND_LIST_MAX and are told apart by
  // select2_. Their touch values follow on from those of the rows, so FRIEND_LIST_MAX + 1 is the
  // second command.
  const auto command = [this](const String& text, int which, int thirds, int offset) {
    // GetBoxFooterY(0) treats the box's bottom as 0, which gives the offset that an element
    // aligned to the bottom needs. Sideways, a box 210 wide puts the first command at 70 - 16 = 54
    // and the second at 140 + 16 = 156.
    return Command({.text = text,
                    .margin = 10,
                    .chosen = [this, which] { return form_.select_ == F::FRIEND_LIST_MAX && form_.select2_ == which; },
                    .touchValue = F::kSelectValue + F::FRIEND_LIST_MAX + which,
                    .widening = {20, 20, 10, 10},
                    .color = kBlack})
        .Align(BottomLeft)
        .OffsetX([this, thirds, offset] { return thirds * window_.box.Width() / 3 + offset; })
        .OffsetY(MyFormBase::GetBoxFooterY(0));
  };
  // FollowSelection has to run after the window is drawn, as it measures the box, and before the
  // rows, which use shownRows_ and the scroll it sets.
  return PlainWindow({.width = 224, .height = 224, .title = title, .side = 11, .top = 2, .bottom = 21, .paged = true},
                     {
                         Formatted(u"前回起動時", kBlack, Graphics::kTopLeft).Offset(6, 5),
                         Formatted(u"累計", F::COLOR_BLUE, Graphics::kTopLeft).Offset(91, 5),
                         Formatted(u"<0>時間<1>分", previous, F::COLOR_BLUE, Graphics::ANCHOR_RIGHT)
                             .Align(TopRight)
                             .Offset(-5, 5),
                         Custom([this](const OnDrawData&) { FollowSelection(); }),
                         Group().Width([this] { return BoxWidth(); }).Children(rows),
                         command(u"ﾌﾚﾝﾄﾞ説明", 0, 1, -16),
                         command(u"IDを教える", 1, 2, 16),
                     });
}

// --- The windows about one player

// The first command on the left at a third of the box, the second on the right at two thirds, each moved by its
// offset, on a line above the box's bottom.
Element FriendFormLayout::TwoCommands(Bound<String> first, int firstOffset, Bound<String> second,
                                      int secondOffset) const {
  constexpr int kAboveBottom = 19;
  // Here select_ itself holds the command, unlike in the friend list, so the touch value is simply
  // kSelectValue plus the command.
  const auto command = [this](Bound<String> text, int which, int thirds, int offset) {
    return Command({.text = std::move(text),
                    .chosen = [this, which] { return form_.select_ == which; },
                    .touchValue = F::kSelectValue + which,
                    .widening = {20, 20, 10, 10},
                    .color = kBlack})
        .Align(BottomLeft)
        .OffsetX([this, thirds, offset] { return thirds * window_.box.Width() / 3 + offset; })
        .OffsetY(-kAboveBottom);
  };
  // The group takes the size of the box, because the commands are aligned to its bottom left
  // corner.
  return Group().Width([this] { return BoxWidth(); }).Height([this] { return BoxHeight(); }).Children({
      command(std::move(first), F::kFirstCommand, 1, firstOffset),
      command(std::move(second), F::kSecondCommand, 2, secondOffset),
  });
}

// A window about the screen's player, with a line under the name, a note and the two choices: a request found by the
// search or received, a refusal or a removal.
Element FriendFormLayout::PlayerChoice() {
  const auto is = [this](int type) { return [this, type] { return form_.type_ == type; }; };
  // A removal asks its question in one text of two lines, which takes the place of the name and
  // the line under it.
  const auto removing = is(F::TYPE_REFUSE2);
  const auto playTime = [this] { return F::PlayTimeOf(*form_.friend_); };
  // A window's title is drawn as given, so it is translated here.
  const auto title = [this] {
    const bool request = form_.type_ == F::TYPE_APPLY || form_.type_ == F::TYPE_APPROVE;
    return request ? LT(u"フレンド申請") : LT(u"確認");
  };
  // For a received request this line tells that the request came, and the play time moves down
  // into the note; otherwise the play time stands here.
  const auto detail = [this, playTime] {
    return form_.type_ == F::TYPE_APPROVE ? LT(u"から申請があります。") : playTime();
  };
  const auto note = [this, playTime] {
    if (form_.type_ == F::TYPE_APPLY) return LT(u"フレンド申請しますか?");
    if (form_.type_ == F::TYPE_APPROVE) return playTime();
    return LT(u"※相手には通知されません※");
  };
  // The texts are returned untranslated, since Command translates them.
  const auto first = [this] {
    switch (form_.type_) {
      case F::TYPE_APPLY:
        return String(u"申請する");
      case F::TYPE_APPROVE:
        return String(u"承認する");
      case F::TYPE_REFUSE:
        // The same screen turns down a request and removes a friend; whether the player is a
        // friend already decides the word.
        return String(form_.friend_->IsFriend() ? u"削除する" : u"拒否する");
      // Only TYPE_REFUSE2 gets here, as PlayerChoice is shown for four types and the other three
      // have their own case.
      default:
        return String(u"削除する");
    }
  };
  // When approving, the second command refuses the request; in the other cases it goes back.
  const auto second = [this] { return String(form_.type_ == F::TYPE_APPROVE ? u"拒否する" : u"もどる"); };
  const auto question = [this] { return form_.friend_->name_; };
  // The removal's question lies outside the window's box, in the coordinates of the whole square,
  // so it adds the box's top itself and follows the window.
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      PlainWindow({.width = 212, .height = 118, .title = title, .side = 5, .top = 6, .bottom = 7},
                  {
                      Sheet(F::RESFRIEND_SEB_EXCLAMATION_MARK00).Offset(13, 13),
                      Sheet(F::RESFRIEND_SEB_EXCLAMATION_MARK00).Align(TopRight).Offset(-34, 13),
                      Centred(Label(u"<0>さん", question)).OffsetY(11).HiddenIf(removing),
                      Centred(Label(detail)).OffsetY(27).HiddenIf(removing),
                      Centred(Label(note)).OffsetY(46).Color(kNoteColor),
                      TwoCommands(first, -16, second, 16),
                  }),
      Text(u"<0>さん\nを削除しますか?", question)
          .OffsetX(30)
          .OffsetY([this] { return window_.box.top + 11; })
          .Size(180, 28)
          .Color(Rgb(55, 55, 55))
          .LineSpace(4)
          .TextAlign(Center)
          .ShownIf(removing),
  });
}

// Word that nobody has the ID that the search asked for.
Element FriendFormLayout::NotFound() {
  // There is nothing to choose, so a touch anywhere will do, and the blink in the corner shows
  // that the window waits.
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      PlainWindow({.width = 212, .height = 118, .title = Translated(u"報告"), .side = 5, .top = 6, .bottom = 7},
                  {
                      Sheet(F::RESFRIEND_SEB_EXCLAMATION_MARK00).Offset(13, 13),
                      Centred(Label(u"フレンドが見つかりませんでした。")).OffsetY(27),
                  }),
      PushBlink(11, 11),
      ScreenTouch(),
  });
}

Element FriendFormLayout::ApplyConfirm() {
  // Both commands stand 8 pixels further right than in PlayerChoice (-8 and 24 against -16 and
  // 16), which gives the longer first text more room on its left.
  return PlainWindow({.width = 232, .height = 118, .title = Translated(u"報告"), .side = 4, .top = 6, .bottom = 7},
                     {
                         Formatted(u"<0>さん", [this] { return form_.friend_->name_; }, kBlack,
                                   Graphics::ANCHOR_CENTER, u",,+16")
                             .Align(TopCenter)
                             .OffsetY(11),
                         Formatted(u"に申請しました。", kBlack, Graphics::ANCHOR_CENTER, u",,-16")
                             .Align(TopCenter)
                             .OffsetY(27),
                         Centred(Label(u"許可されるまでお待ちください")).OffsetY(46).Color(kNoteColor),
                         TwoCommands(u"友達に知らせよう", -8, u"閉じる", 24),
                     });
}

Element FriendFormLayout::ErrorMsg() {
  // The message comes from up to three sources in the form: a laid-out text, text_ and text2_.
  // Each may be missing: a null layout is skipped, a null text_ is drawn as an empty string, and
  // text2_ is hidden.
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      PlainWindow({.width = 212, .height = 118, .title = Translated(u"報告"), .side = 5, .top = 6, .bottom = 7},
                  {
                      Sheet(F::RESFRIEND_SEB_EXCLAMATION_MARK00).Offset(13, 13),
                      Sheet(F::RESFRIEND_SEB_EXCLAMATION_MARK00).Align(TopRight).Offset(-34, 13),
                      Laid([this] { return form_.textLay_.Get(); }).Offset(34, 8),
                      Formatted(u"<0>", [this] { return form_.text_.IsNull() ? String(u"") : form_.text_; },
                                kNoteColor, Graphics::ANCHOR_CENTER)
                          .Align(TopCenter)
                          .OffsetY(61),
                      Formatted(u"<0>", [this] { return form_.text2_; }, kNoteColor, Graphics::ANCHOR_CENTER)
                          .Align(TopCenter)
                          .OffsetY(73)
                          .HiddenIf([this] { return form_.text2_.IsNullOrEmpty(); }),
                  }),
      PushBlink(11, 11),
      ScreenTouch(),
  });
}

Element FriendFormLayout::AboutFriend() {
  // The assistants run on the form's loop counter instead of the element's own frame, each
  // repeating by the length of its own sheet.
  const auto talking = [this] { return form_.loopCounter_; };
  // The closing command has no touch value and is drawn as chosen all the time; the touch on the
  // whole screen, registered with the minimum priority flag, takes its place.
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      PlainWindow({.width = 224, .height = 173, .title = Translated(u"フレンドについて"), .side = 10, .top = 5, .bottom = 25},
                  {
                      Laid([this] { return form_.textLay_.Get(); }).Offset(2, 0),
                      Sheet(F::RESFRIEND_SEB_TALK_ASSIST01R, F::RESFRIEND_SEB_TALK_ASSIST01R)
                          .Align(BottomLeft)
                          .Offset(17, -5)
                          .Frame(talking),
                      Sheet(F::RESFRIEND_SEB_TALK_ASSIST00D, F::RESFRIEND_SEB_TALK_ASSIST00D)
                          .Align(BottomRight)
                          .Offset(-17, -5)
                          .Frame(talking),
                      Command({.text = u"閉じる", .margin = 10, .alwaysActive = true, .chosen = true, .color = kBlack})
                          .Align(BottomCenter)
                          .OffsetY(MyFormBase::GetBoxFooterY(0)),
                  }),
      ScreenTouch(TouchOption::FLAG_MIN_PRIORITY),
  });
}

// --- The good news

Element FriendFormLayout::DarkenedPark() const {
  return Custom([this](const OnDrawData& d) {
    // The darkening is left out when there is no save data or its quality setting is 0.
    if (!form_.apdat_.save_ || form_.apdat_.save_->ints[SAVEI_QUALITY] == 0) return;
    Graphics& g = d.g;
    // The view's rectangle is given from the origin pushed here, not from the element's place. The
    // pop below must match it, or what is drawn next would be shifted.
    g.PushOrigin(0, 0);
    // The two weights add up to 255. Black adds nothing to the sum, so the park keeps 207/255 of
    // its brightness, about four fifths.
    g.SetRenderMode(Graphics::OP_ADD, kDarkMix, kDarkKept);
    g.FillRect(GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H, kBlack);
    // Back to plain drawing; otherwise the window and its texts would be mixed with the park as
    // well.
    g.SetRenderMode();
    g.PopOrigin();
  });
}

// The assistant waits on its stand until the burst, then jumps.
Element FriendFormLayout::JumpingAssistant() const {
  // The jump does not start from the sheet's first frame but from frame_ itself: with a sheet of
  // 20 frames, frame 30 of the window shows 10.
  return Sheet(F::RESFRIEND_SEB_JUMP_ASSIST01, F::RESFRIEND_SEB_JUMP_ASSIST01).Offset(46, 70).Frame([this] {
    return form_.frame_ < kBurstFrame ? 0 : form_.frame_;
  });
}

Element FriendFormLayout::Burst(int x, int y) const {
  // The burst is visible from frame 30 to 45, both included. Each step lasts 4 frames, so frames
  // 30 to 33 show step 0, and 45 gives 15 / 4 = 3, the last step.
  return Group().Children({
      Sheet(F::RESFRIEND_SEB_EFFECT00)
          .Offset(x, y)
          .Frame([this] { return (form_.frame_ - kBurstFrame) / kFramesPerBurstStep; })
          .ShownIf([this] { return form_.frame_ >= kBurstFrame && form_.frame_ <= kBurstLastFrame; }),
      Custom([this](const OnDrawData&) {
        // Tied to one exact value of frame_, so the sound plays once as long as that frame is
        // drawn once. A wider test would start it again at each drawing.
        if (form_.frame_ == kBurstFrame) form_.apdat_.PlaySe(Se::Sparkle);
      }),
  });
}

Element FriendFormLayout::Unrolling(std::initializer_list<Element> texts) const {
  // The texts keep their place while the clip over them grows: nothing shows at frame 0, and a
  // text 30 pixels high is uncovered at frame 30, just as the burst starts. The clip begins at the
  // square's left edge, so the texts add the box's left themselves.
  return Clip()
      .OffsetY([this] { return window_.box.top + kUnrollTop; })
      .Width(kLayoutSize)
      .Height([this] { return std::min(kUnrolledBottom - window_.box.top, form_.frame_); })
      .Children(texts);
}

Element FriendFormLayout::Approve2() {
  const auto name = [this] { return form_.friend_->name_; };
  // Turns a position in the box into one in the square, for the texts in the clip, which is not
  // inside the box. It is read at drawing time, once the window's edges are known.
  const auto inBox = [this](int x) { return [this, x] { return window_.box.left + x; }; };
  // The alignment is fixed when the tree is built, but the language is tested at drawing time. So
  // the text is made twice, and only the one that fits the language is shown.
  const auto approved = [&](Anchor align) {
    return Text(u"<co=0070FF><0>さん</co><br>を承認しました。", name)
        .OffsetX(inBox(102))
        .Size(100, 30)
        .LineSpace(4)
        .TextAlign(align);
  };
  // The blink waits for PLAY_BONUS_END_FRAME, while the touch area is there from the first frame.
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      PlainWindow({.width = 212, .height = 132, .title = Translated(u"フレンドの承認"), .side = 5, .top = 6, .bottom = 21},
                  {
                      Sheet(F::RESFRIEND_SEB_FOUNDATION).Offset(4, 6),
                      JumpingAssistant(),
                      Burst(46, 23),
                      Sheet(F::RESFRIEND_SEB_EXCLAMATION_MARK00).Offset(94, 13),
                      Label(u"フレンド増加").Offset(124, 19).Color(kGoodNewsBlue),
                  }),
      Unrolling({
          approved(TopLeft).ShownIf(InJapanese),
          approved(TopCenter).HiddenIf(InJapanese),
      }),
      PushBlink(8, 8).ShownIf([this] { return form_.frame_ >= F::PLAY_BONUS_END_FRAME; }),
      Centred(Label(u"ｹﾞｰﾑを進めるとﾎﾞｰﾅｽがあるかも")).OffsetY([this] {
        // This line stands outside the box, so it passes the box's real bottom; inside a box the
        // same function is given 0.
        return MyFormBase::GetBoxFooterY(window_.box.bottom);
      }),
      ScreenTouch(),
  });
}

// Tells the bonus for time played from the bonus for new friends. Offer and Report serve both, and
// take their texts and numbers by this.
bool FriendFormLayout::IsPlayTime() const {
  return form_.type_ == F::TYPE_PLAY_BONUS1 || form_.type_ == F::TYPE_PLAY_BONUS2;
}

// A band opens across the view, over the park darkened behind it; then a title strip and the panel with the tickets
// slide in from the left to the middle, and the two commands come.
Element FriendFormLayout::Offer() {
  const auto viewW = GameForm::VIEW_W;
  // The band runs from the view's left edge, on the square's middle line above the park.
  const auto viewLeft = [this] { return -(form_.GetGameWidth() - kLayoutSize) / 2; };
  const auto middle = [this] {
    const int originY = (form_.GetGameHeight() - kLayoutSize) / 2;
    return (kLayoutSize - originY) / 2;
  };
  // Grows by 13 a frame: 65 at frame 5, then held at 66 from frame 6. The band is moved up by half
  // of this, so it opens evenly to both sides of the middle line.
  const auto bandHeight = [this] { return std::min(kBandOpening * form_.frame_, kBandHeight); };
  const auto band = [](const OnDrawData& d) {
    // The weights add up to 255, so the band shows at about three quarters over the park; the mode
    // is set back straight after, so that the strip and the panel are drawn solid.
    d.g.SetRenderMode(Graphics::OP_ADD, kBandMix, kBandKept);
    F::DrawBonusObi(d.g, d.x, d.y, d.width, d.height, Rgb(241, 178, 50), Rgb(234, 215, 12), Rgb(246, 222, 12));
    d.g.SetRenderMode();
  };
  // Starts at minus its own width, just outside the view's left edge, and ends centred. The strip
  // is hidden before kTitleArrives, so the time passed in is not negative when it is drawn.
  const auto stripX = [this] {
    return Graph::Easing(-kTitleStripWidth, (GameForm::VIEW_W - kTitleStripWidth) / 2, kSlideFrames,
                         form_.frame_ - kTitleArrives, kSlideEdging);
  };
  const auto playTime = [this] { return IsPlayTime(); };
  // The order is the layering: the darkened park, the band, the strip, the panel. For a view 240
  // wide the band widens by (240 - 60) / 4 = 45 a frame, and is 225 at frame 5 and full at frame
  // 6.
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      DarkenedPark(),
      Group().OffsetX(viewLeft).OffsetY(middle).Children({
          Custom(band)
              .OffsetY([bandHeight] { return -bandHeight() / 2; })
              .Width([this, viewW] { return std::min(viewW, form_.frame_ * ((viewW - kBandShortfall) / kBandWidthSteps)); })
              .Height(bandHeight),
          Box({Rgb(255, 210, 25), Rgb(255, 224, 72), Rgb(255, 250, 226)})
              .OffsetX(stripX)
              .OffsetY(-39)
              .Size(kTitleStripWidth, 19)
              .ShownIf([this] { return form_.frame_ >= kTitleArrives; })
              .Children({
                  Formatted(u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ(<0>分毎)", [this] { return Concat(form_.friendData_->PLAY_BONUS_INTERVAL_MINUTE); },
                            kBlack, Graphics::ANCHOR_CENTER)
                      .Offset(76, 3)
                      .ShownIf(playTime),
                  Label(u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ").Offset(76, 3).TextAlign(TopCenter).HiddenIf(playTime),
              }),
          OfferPanel().ShownIf([this] { return form_.frame_ >= kPanelArrives; }),
      }),
  });
}

Element FriendFormLayout::OfferPanel() {
  // The same slide as the title strip's, 8 frames later and over the panel's own width.
  const auto panelX = [this] {
    return Graph::Easing(-kOfferPanelWidth, (GameForm::VIEW_W - kOfferPanelWidth) / 2, kSlideFrames,
                         form_.frame_ - kPanelArrives, kSlideEdging);
  };
  // PLAY_BONUS_END_FRAME is the turning point: the assistants change from talking to clapping and
  // the two commands appear.
  const auto clapping = [this] { return form_.frame_ >= F::PLAY_BONUS_END_FRAME; };
  // The count starts again at 0 with the clapping, so its animation begins at its first frame.
  const auto assistantFrame = [this, clapping] { return clapping() ? form_.frame_ - F::PLAY_BONUS_END_FRAME : form_.frame_; };
  // The last two arguments name the sheets whose lengths wrap the frames. Both assistants are
  // given the same ones, so they move in step although they are drawn from different sheets.
  const auto assistant = [&](int talking, int clapped, int counted, int clappedCounted) {
    return Group().Children({
        Sheet(talking, counted).Frame(assistantFrame).HiddenIf(clapping),
        Sheet(clapped, clappedCounted).Frame(assistantFrame).ShownIf(clapping),
    });
  };
  const auto added = [this] { return form_.friendData_->NewFriends().Count(); };
  // The bonus for new friends is paid for each of them: three new friends bring three times
  // PLAY_NEW_FRIEND_BONUS.
  const auto tickets = [this, added] {
    return IsPlayTime() ? form_.friendData_->GetPlayBonus() : form_.friendData_->PLAY_NEW_FRIEND_BONUS * added();
  };
  const auto tell = [this, added](const OnDrawData& d) {
    if (IsPlayTime()) {
      const int diff = form_.friendData_->friSave_->ints[FriendData::FRISAVEI_MINUTE_DIFF];
      // The sentence about play time is drawn in the small type, the shorter one about friends in
      // the default type.
      TextLayout::Draw(LF(kSmallType), d.g,
                       LT(u"ﾌﾚﾝﾄﾞから <co=254,233,1><0></co>時間<co=254,233,1><1></co>分 取得", F::HoursAndMinutes(diff)),
                       d.x, d.y, kWhite, Graphics::ANCHOR_CENTER, false);
    } else {
      TextLayout::Draw(d.g, LT(u"フレンドが<co=254,233,1><0>人</co>増えました!", Concat(added())), d.x, d.y, kWhite,
                       Graphics::ANCHOR_CENTER, false);
    }
  };
  const auto count = [tickets](const OnDrawData& d) {
    F::DrawNumImage(d.g, F::RESFRIEND_SEB_NUM_TICKET, tickets(), d.x, d.y, 0, Graphics::ANCHOR_CENTER);
  };
  // The touch areas are widened by 20 on the outer side but only by 10 towards the other command,
  // which keeps the two apart.
  const auto command = [this](const String& text, int which, int x, Widening widening) {
    return Command({.text = text,
                    .margin = 10,
                    .chosen = [this, which] { return form_.select_ == which; },
                    .touchValue = F::kSelectValue + which,
                    .widening = widening,
                    .color = kWhite})
        .Offset(x, 37);
  };
  // The assistants stand at y 55 in a clip only 50 high, so whatever reaches below the panel's
  // inner edge is cut off. The commands are hidden until PLAY_BONUS_END_FRAME, and their touch
  // areas with them.
  return Box({Rgb(7, 56, 158), Rgb(206, 217, 152)})
      .OffsetX(panelX)
      .OffsetY(-16)
      .Size(kOfferPanelWidth, 54)
      .Children({
          Gradation({114, 142, 176}, {80, 86, 155}).Offset(2, 2).Size(200, 50),
          Clip().Offset(2, 2).Size(200, 50).Children({
              assistant(F::RESFRIEND_SEB_TALK_ASSIST01R, F::RESFRIEND_SEB_CLAP_ASSIST01R,
                        F::RESFRIEND_SEB_TALK_ASSIST00R, F::RESFRIEND_SEB_CLAP_ASSIST00R)
                  .Offset(14, 55),
              assistant(F::RESFRIEND_SEB_TALK_ASSIST00D, F::RESFRIEND_SEB_CLAP_ASSIST00D,
                        F::RESFRIEND_SEB_TALK_ASSIST00R, F::RESFRIEND_SEB_CLAP_ASSIST00R)
                  .Offset(188, 55),
          }),
          Custom(tell).Offset(102, 5),
          Sheet(F::RESFRIEND_SEB_TICKET).Offset(59, 18),
          Custom(count).Offset(87, 21),
          Sheet(F::RESFRIEND_SEB_GET).Offset(98, 20),
          Formatted(u"(最大)", kWhite, Graphics::kTopLeft)
              .Offset(133, 21)
              .ShownIf([this] { return IsPlayTime() && form_.friendData_->GetPlayBonus() >= form_.friendData_->PLAY_BONUS_MAX; }),
          Group().ShownIf([this] { return form_.frame_ >= F::PLAY_BONUS_END_FRAME; }).Children({
              command(u"受け取る", F::kFirstCommand, 67, {20, 10, 15, 15}),
              command(u"また次回", F::kSecondCommand, 139, {10, 20, 15, 15}),
          }),
      });
}

// Tells what was received, for both kinds of bonus. friend_ is read only for a new friend and must
// be set then; the play time bonus takes its number from value1_.
Element FriendFormLayout::Report() {
  const auto tickets = [this](const OnDrawData& d) {
    // A report about a new friend names one friend, so the bonus is counted once here, while the
    // offer multiplies it by the number of friends.
    const int count = IsPlayTime() ? form_.value1_ : form_.friendData_->PLAY_NEW_FRIEND_BONUS;
    F::DrawNumImage(d.g, F::RESFRIEND_SEB_NUM_TICKET, count, d.x, d.y, 0, Graphics::ANCHOR_CENTER);
  };
  const auto inBox = [this](int x) { return [this, x] { return window_.box.left + x; }; };
  const auto playTime = [this] { return IsPlayTime(); };
  // Wraps text in a fixed width inside the clip. It captures by reference, which works because it
  // is called only while the tree is being built.
  const auto report = [&](Bound<String> format, Bound<String> argument, Anchor align) {
    return Text(std::move(format), std::move(argument)).OffsetX(inBox(88)).Size(120, 30).LineSpace(4).TextAlign(align);
  };
  // The ticket number appears in the box from the start, while the text beneath unrolls. The blink
  // waits for PLAY_BONUS2_END_FRAME, a different limit from the offer's.
  return Group().Size(kLayoutSize, kLayoutSize).Children({
      DarkenedPark(),
      PlainWindow({.width = 214, .height = 118, .title = Translated(u"報告"), .side = 6, .top = 4, .bottom = 7},
                  {
                      Sheet(F::RESFRIEND_SEB_FOUNDATION).Offset(4, 6),
                      JumpingAssistant(),
                      Sheet(F::RESFRIEND_SEB_TICKET).Offset(14, 15),
                      Custom(tickets).Offset(42, 18),
                      Sheet(F::RESFRIEND_SEB_GET).Offset(53, 18),
                      Burst(22, 23),
                      Sheet(F::RESFRIEND_SEB_EXCLAMATION_MARK00).Offset(94, 13),
                      Formatted(u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽGET", F::COLOR_AQUA, Graphics::kTopLeft).Offset(120, 19),
                  }),
      Unrolling({
          report(u"<co=0070FF>チケット<0>枚</co><br>入手できました。", [this] { return Concat(form_.value1_); },
                 TopCenter)
              .ShownIf(playTime),
          Group().HiddenIf(playTime).Children({
              report(u"<co=0,128,255><0></co>さんが<br>ﾌﾚﾝﾄﾞになりました!", [this] { return form_.friend_->name_; },
                     TopLeft)
                  .ShownIf(InJapanese),
              report(u"<co=0,128,255><0></co>さんが<br>ﾌﾚﾝﾄﾞになりました!", [this] { return form_.friend_->name_; },
                     TopCenter)
                  .HiddenIf(InJapanese),
          }),
      }),
      PushBlink(17, 14).ShownIf([this] { return form_.frame_ >= F::PLAY_BONUS2_END_FRAME; }),
      ScreenTouch(),
  });
}

}  // namespace merrow
