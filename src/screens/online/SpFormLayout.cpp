#include "screens/online/SpFormLayout.h"

#include <algorithm>
#include <iterator>

#include "framework/app/TouchOption.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "screens/online/OnlineLayout.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

using namespace layout;
using SF = SpForm;

namespace {

// The window, and the spaces of its box.
constexpr int kWindowWidth = 220, kWindowBaseHeight = 48;
constexpr int kSideSpace = 6, kTopSpace = 6, kBottomSpace = 21;
// Where the box stands when the window cannot be drawn: the window is centred on this line at this left, and its
// frame reaches this far below its bottom space.
constexpr int kFallbackMiddle = 135, kFallbackLeft = 10, kFallbackFrame = 15;
// The rows declared: one for each command that the form knows, its own four and the twenty save slots.
constexpr int kMostRows = 24;
// The rows begin below the box's top; each is a line of text, and a save slot's a second line below it, then a gap.
constexpr int kRowsTop = 6, kLineHeight = 16, kRowGap = 3;
// The chosen row's mark, and the row's region, stand in from the box's sides and above the line; the region reaches
// further down, below a slot's second line too.
constexpr int kMarkInset = 4, kMarkAbove = 2, kRegionBelow = 10;
// A command's label, a slot's further in, and lower while the slot is empty; the size ends in from the box's right.
constexpr int kCommandLeft = 10, kSlotLeft = 30, kEmptySlotDrop = 10, kSizeFromRight = 10;
constexpr int kBytesPerK = 1024;
// A slot's save name is centred this far into a column of this width in the middle of the box.
constexpr int kSaveNameColumn = 124, kSaveNameMiddle = 90;
// The rule under each row, from its line's top, and in from the box's left and right.
constexpr int kRuleBelow = 15, kRuleLeft = 2, kRuleRightInset = 3;
// The transfer's two lines are centred in the box, the label's on this column, the percentage a gap past its end.
constexpr int kTransferHeight = 28, kTransferMiddle = 105, kPercentGap = 19;
// The label's dots, by the update counter.
constexpr int kDotsAt[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
constexpr int kFont = 12;  // The labels' own, in which the transfer's label is measured.

constexpr int kChosen = Rgb(200, 200, 255), kText = Rgb(30, 30, 30), kDisabledText = Rgb(128, 128, 128);
constexpr int kRule = Rgb(206, 187, 153), kHint = Rgb(60, 100, 200);

}  // namespace

Layout SpFormLayout::Declare() {
  return Layout().Panel().NoOpeningEffect().NoBlur().NoFinishProduction().Children({
      Group().HiddenIf([this] { return form_.state_ == SF::STATE_SEND_LIGHT; }).Children({
          Window(),
          Rows().ShownIf([this] { return form_.state_ == SF::STATE_MAIN; }),
          Transfer().ShownIf([this] { return form_.state_ == SF::STATE_SEND || form_.state_ == SF::STATE_RECV; }),
      }),
  });
}

// --- The window

int SpFormLayout::SecondLine(int row) const { return IsSlot(row) ? kLineHeight : 0; }

int SpFormLayout::RowHeight(int row) const { return kLineHeight + SecondLine(row) + kRowGap; }

int SpFormLayout::RowTop(int row) const {
  int top = kRowsTop;
  for (int above = 0; above < std::min(row, form_.commands_.Count()); ++above) top += RowHeight(above);
  return top;
}

int SpFormLayout::WindowHeight() const {
  int height = kWindowBaseHeight;
  for (int row = 0; row < form_.commands_.Count(); ++row) height += RowHeight(row);
  return height;
}

MyFormBase::Edges SpFormLayout::FallbackBox(int height) {
  const int top = kFallbackMiddle - height / 2;
  return {.top = top + kTopSpace,
          .right = kFallbackLeft + kWindowWidth - kSideSpace,
          .bottom = top + height - kFallbackFrame - kBottomSpace,
          .left = kFallbackLeft + kSideSpace};
}

Element SpFormLayout::Window() {
  return Custom([this](const OnDrawData& d) {
    const int height = WindowHeight();
    try {
      box_ = form_.DrawWindow(d.g, kWindowWidth, height, LT(u"お問合せﾃﾞｰﾀの送信"), kSideSpace, kTopSpace, kBottomSpace,
                              MyFormBase::WNDFLAG_BOX)
                 .box;
    } catch (const std::exception&) {
      box_ = FallbackBox(height);
    }
  });
}

// --- The rows

Element SpFormLayout::Row(int row) {
  const auto extra = [this, row] { return SecondLine(row); };
  const auto canBeSent = [this, row] { return SF::CanBeSent(Command(row)); };
  const auto size = [this, row, canBeSent] { return canBeSent() ? Command(row)[SF::kSizeField] : SF::kNoSize; };
  const auto region = [this, row, extra](const OnDrawData& d) {
    GameView::AddTouch(d.g, GameView::ID_DLGSEL, d.x, d.y, d.width, d.height, SF::kRowValue + row,
                       TouchOption::Create()->Margin(0, 0, kRegionBelow, extra() + kRegionBelow));
  };
  return Group()
      .OffsetY([this, row] { return RowTop(row); })
      .ShownIf([this, row] { return row < form_.commands_.Count(); })
      .Children({
          Box({kChosen})
              .Offset(kMarkInset, -kMarkAbove)
              .Width([this] { return box_.Width() - 2 * kMarkInset; })
              .Height([extra] { return extra() + kLineHeight; })
              .ShownIf([this, row] { return form_.select_ == row; }),
          Custom(region)
              .Offset(kMarkInset, -kMarkAbove)
              .Width([this] { return box_.Width() - 2 * kMarkInset; })
              .Height(kLineHeight),
          Label([this, row] { return Command(row)[SF::kLabelField]; })
              .OffsetX([this, row] { return IsSlot(row) ? kSlotLeft : kCommandLeft; })
              .OffsetY([this, row, canBeSent] { return IsSlot(row) && !canBeSent() ? kEmptySlotDrop : 0; })
              .Color([canBeSent] { return canBeSent() ? kText : kDisabledText; }),
          Label([size] { return String(Concat((std::stoll(size().ToUtf8()) + kBytesPerK - 1) / kBytesPerK, u"k")); })
              .OffsetX([this] { return BoxRight() - kSizeFromRight; })
              .TextAlign(TopRight)
              .Color(kText)
              .HiddenIf([size] { return size() == SF::kNoSize; }),
          Label([this, row] { return Command(row)[SF::kSaveNameField]; })
              .OffsetX([this] { return (BoxRight() - kSaveNameColumn) / 2 + kSaveNameMiddle; })
              .TextAlign(TopCenter)
              .Color(kText)
              .ShownIf([this, row] { return IsSlot(row) && Command(row).Length() > SF::kSaveNameField; }),
          Line(kRule)
              .OffsetX(kRuleLeft)
              .OffsetY([extra] { return extra() + kRuleBelow; })
              .Width([this] { return BoxRight() - kRuleLeft - kRuleRightInset; }),
      });
}

Element SpFormLayout::Rows() {
  List<Element> rows;
  for (int row = 0; row < kMostRows; ++row) rows.Add(Row(row));
  return Group().Children({
      Group().OffsetX([this] { return box_.left; }).OffsetY([this] { return box_.top; }).Children(rows),
      Label(u"送る内容を選んでください")
          .OffsetX(online_layout::kLayoutSize / 2)
          .OffsetY([this] { return MyFormBase::GetBoxFooterY(box_.bottom); })
          .TextAlign(TopCenter)
          .Color(kHint),
  });
}

// --- The transfer

String SpFormLayout::TransferLabel() const {
  return form_.state_ == SF::STATE_SEND ? LT(u"データの送信中") : LT(u"データの受信中");
}

Element SpFormLayout::Transfer() {
  // The line is centred on its label without the dots, which follow it.
  const auto measure = [this](const OnDrawData& d) {
    d.g.PushFont(kFont);
    const ScopeGuard popFont([&d] { d.g.PopFont(); });
    labelWidth_ = d.g.StringWidth(TransferLabel());
  };
  const auto label = [this] {
    const int dots = kDotsAt[form_.frame_ % static_cast<int>(std::size(kDotsAt))];
    return Concat(TransferLabel(), String(u"...").Substring(0, dots));
  };
  return Group().OffsetY([this] { return box_.top + (box_.Height() - kTransferHeight) / 2; }).Children({
      Custom(measure),
      Label(label).OffsetX([this] { return kTransferMiddle - labelWidth_ / 2; }).Font(kFont).Color(kText),
      Label([this] { return Concat(form_.Progress(), u"%"); })
          .OffsetX([this] { return kTransferMiddle + labelWidth_ / 2 + kPercentGap; })
          .Color(kText),
      // Which the translation leaves empty in every language.
      Label([] { return LT(u"電源キーを押さないでください。"); })
          .Offset(online_layout::kLayoutSize / 2, kLineHeight)
          .TextAlign(TopCenter)
          .Color(kText),
  });
}

}  // namespace merrow
