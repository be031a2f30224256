/*
 * Puts a ScrollList into the layout tree: it builds the list from a ListOptions, passes the
 * screen's updates, touches and keys on to it, and draws the element's children once for each row
 * in view. The list exists only from the first Rebuild on, so the methods that the screen may call
 * earlier test list_ first. BeginFrame clears IsDrawedThisFrame and DrawTree sets it, and touches,
 * clicks and key scrolling are taken only while it is set, so a list that was not drawn takes none
 * of them. What the list reports goes on to the hooks of the form.
 */
#include "framework/app/Canvas.h"
#include "framework/base/FrameKeeper.h"
#include "framework/graphics/Graphics.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {

class ListElement : public ElementNode {
  using Click = ScrollList::RESULT_ONCLICK;

 public:
  explicit ListElement(ListOptions options) : options_(std::move(options)) {}

  ScrollList* GetScrollList() const override { return list_.Get(); }

  // A handler of the old list may be what calls this, so that list lives on to the end of the frame.
  void Rebuild() override {
    // MakeList runs before list_ is replaced, and the keeper then holds the old list past the end
    // of this method.
    const Ref<ScrollList> old = std::exchange(list_, MakeList());
    FrameKeeper::Keep(old);
    if (old) {
      // The new list takes over the old one's place and its drawn flag, so input that comes before
      // the next draw still finds it.
      list_->AllRect = old->AllRect;
      list_->IsDrawedThisFrame = old->IsDrawedThisFrame;
      list_->Succeed(*old);
      // This follows Succeed, so it has the last word on the selection: an old selection of -1, 0
      // or 1 becomes row 0, while 5 stays as Succeed left it. An empty list is given no selection
      // here.
      if (options_.keepTopSelection_ && Count() > 0 && old->selectedId_ < 2) list_->SetSelectId(0);
      RedirectFocus(*old);
    }
    // By now the options and the state of the old list are in place, so the configure function can
    // override both. The hook of the form comes after it, and the initial selection last, so that
    // one wins over a selection made in either.
    if (options_.configure_) options_.configure_(*list_);
    Form().OnCreateScrollList(*list_, uid);

    const int initial = options_.initialSelection_.At(kNoRow);
    if (initial == -1) return;
    list_->SetSelectId(initial);
    Form().OnChangeSelectScrollList(initial);
  }

  void OnPageChanged() override {
    if (!list_) return;
    // The count is read from its binding again, since the page may have changed the rows.
    list_->SetCount(Count());
    list_->SetIsKeyFocus(false);
  }

  void BeginFrame() override {
    if (list_) list_->IsDrawedThisFrame = false;
  }

  void Update() override {
    if (!list_) return;
    LayoutForm& form = Form();
    if (options_.keysScroll_ && list_->IsDrawedThisFrame) ScrollByKeys();
    // Overlays and panels are on no stack, and so never covered.
    const bool onTop = !form.formManager_ || form.IsTopForm();
    // The flag is only cleared here, so among several lists one that returns false is enough to
    // clear it for the whole form.
    if (!list_->Update(options_.inputEnabled_.At(kNoRow), onTop)) form.bScrollListStay_ = false;
  }

  void OnTouchEvent(TouchEvent& e) override {
    if (!list_ || !list_->IsDrawedThisFrame) return;
    // A hook may rebuild this element and so replace list_. The local reference keeps the list
    // that is being worked on alive until the method returns.
    const Ref<ScrollList> list = list_;
    if (list->OnTouchEvent(e, Form().GetWindowScale()) == Click::CHANGE_SELECT && list->GetSelectId() != -1) {
      Form().OnChangeSelectScrollList(list->GetSelectId(true));
    }
  }

  bool OnClick(Key::ID key) override {
    if (!list_ || !list_->IsDrawedThisFrame || list_->IsScrolling()) return false;
    const Ref<ScrollList> list = list_;
    const Click result = list->OnClickNew(key);
    const int row = list->GetSelectId(true);
    // If the click itself led to a rebuild, the row belongs to a list that is no longer shown, and
    // nothing more is told to the form.
    if (row == -1 || list != list_) return false;
    if (result == Click::CHANGE_SELECT) Form().OnChangeSelectScrollList(row);
    // A mere change of selection returns false, so the key does not count as handled. For a chosen
    // row the form's handler decides.
    if (result != Click::SELECTED) return false;
    Form().PlaySeScrollList();
    return Form().OnSelectedScrollListOrTab(row);
  }

 private:
  static constexpr Margins kBarTouchPadding{4, 4, 4, 4};

  int Count() const { return options_.count_.At(kNoRow); }

  Ref<ScrollList> MakeList() const {
    using Orientation = ScrollList::OrientationId;
    // Count, columns and rows are read once, as the list is built. Later only the count is
    // refreshed, by OnPageChanged and DrawTree, so a change in the bound columns or rows needs a
    // Rebuild to reach the list.
    const auto list = New<ScrollList>(
        ScrollList::Shape{.count = Count(),
                          .columns = options_.columns_.At(kNoRow),
                          .rows = options_.rows_.At(kNoRow),
                          .cellWidth = options_.cellWidth_,
                          .cellHeight = options_.cellHeight_,
                          .orientation = options_.horizontal_ ? Orientation::Horizontal : Orientation::Vertical},
        uid);
    list->owner_ = &Form();
    list->SetKeyFocus(*Form().keyFocus_);
    list->maxPageNum_ = Form().maxPage_;
    list->startTouchId_ = options_.startTouchId_;
    list->AddTouchMargins(options_.touchMargins_);
    list->padding_ = options_.padding_;
    list->messageForEmpty_ = options_.messageForEmpty_;
    list->SelectType = options_.selectOnRelease_ ? ScrollList::SELECT_TYPE::UP : ScrollList::SELECT_TYPE::DOWN;
    list->loopKindByButtonId_ = options_.loop_;
    list->isEnableMoveToOtherFocus_ = options_.leave_;
    list->OnLoopedKeyFocus_ = options_.onLooped_;
    list->isOneTouchSelect_ = options_.oneTouch_;
    list->isShowSelectEffect_ = options_.selectEffect_;
    return list;
  }

  // The current focus rectangle may still refer to the old list. It is pointed at the new one, so
  // that the focus stays where it was.
  void RedirectFocus(const ScrollList& old) {
    std::optional<KeyFocusRect>& focus = Form().keyFocus_->rectFocus_;
    if (focus && focus->scrollList_ == &old) focus->scrollList_ = list_;
  }

  void ScrollByKeys() {
    Canvas& canvas = Canvas::GetInstance();
    if (canvas.CheckKeyRepeat(Canvas::KEY_UP)) list_->AddScroll(-1);
    if (canvas.CheckKeyRepeat(Canvas::KEY_DOWN)) list_->AddScroll(1);
  }

  editor::Rect NaturalSize(const Look&) const override {
    // One column of 208 by six rows of 20 gives 208 x 120.
    return {0, 0, options_.columns_.At(kNoRow) * options_.cellWidth_, options_.rows_.At(kNoRow) * options_.cellHeight_};
  }

  void OnHidden(int) override {
    if (list_) list_->SetIsKeyFocus(false);
  }

  DrawResult DrawTree(const DrawContext& parent, const Look& look) override {
    if (!list_) return DrawResult::Done;
    Graphics& g = parent.g;
    LayoutForm& form = Form();
    const Ref<ScrollList> list = list_;
    const editor::Rect area{ToInt(look.x), ToInt(look.y), list->listAreaWidthMax_, list->listAreaHeightMax_};
    // The area counts from the origin of the graphics, but touch and focus rectangles are in
    // screen coordinates, so the origin is added.
    const editor::Rect onScreen{area.x + g.GetOriginX(), area.y + g.GetOriginY(), area.width, area.height};

    // The rows may have changed since the last page update. The count has to be right before the
    // scroll bar and the cells below are worked out from it.
    if (list->GetMaxContentsNum() != Count()) list->SetCount(Count());
    list->IsDrawedThisFrame = true;
    if (options_.hasTouchArea_) list->SetTouchRect(onScreen, form.keyFocus_->isVisible_);
    // Six lines in a view of six need no bar; seven do.
    list->SetDrawsScrollBar(list->Lines() > list->VisibleLines());
    if (options_.hasBar_) DrawBar(g, area);
    // A covered form still draws its list but registers no touch and leaves the wheel to others.
    if (!form.formManager_ || form.IsTopForm()) {
      list->AddTouch(g, form.isExistWindow_);
      list->ClaimWheel();
    }
    DrawCells(ContextForChildren(parent, look), area);
    list->Draw(g, /*isDrawEffect=*/form.waitSelectCounter_ == 0);

    // A list without rows offers no focus rectangle. The bounds are one cell at the list's top
    // left corner, not the whole area.
    if (options_.focusable_.At(kNoRow) && list->GetMaxNum() > 0) {
      form.keyFocus_->Collect({.bounds = {onScreen.x, onScreen.y, list->elementWidth_, list->elementHeight_},
                               .uId_ = uid,
                               .scrollList_ = list,
                               .rules = touch.focus});
    }
    return DrawResult::Done;
  }

  void DrawBar(Graphics& g, const editor::Rect& area) {
    const bool below = options_.horizontal_;
    // For a vertical list at x 10, 208 wide with a gap of 4, the bar stands at x 222, level with
    // the top of the list.
    list_->DrawScrollBar(g, area.x + (below ? 0 : area.width + options_.barGap_),
                         area.y + (below ? area.height + options_.barGap_ : 0), options_.barColors_, kBarTouchPadding);
  }

  editor::Rect ClipAround(const Graphics& g, const editor::Rect& area) const {
    // Subtracting the origin makes this rectangle cover the screen wherever the drawing stands:
    // with an origin of (30, 20) it starts at (-30, -20).
    const editor::Rect screen{-g.GetOriginX(), -g.GetOriginY(), View::Width() + 1, View::Height() + 1};
    if (options_.clip_ != ListOptions::ClipTo::Band) return options_.clip_ == ListOptions::ClipTo::Area ? area : screen;
    return options_.horizontal_ ? editor::Rect{area.x, screen.y, area.width, screen.height}
                                : editor::Rect{screen.x, area.y, screen.width, area.height};
  }

  void DrawCells(const DrawContext& context, const editor::Rect& area) {
    Graphics& g = context.g;
    const Ref<ScrollList> list = list_;
    const editor::Rect clip = ClipAround(g, area);
    g.ClipRect(clip.x, clip.y, clip.width, clip.height, /*push=*/true);
    ScopeGuard unclip([&] { g.PopClip(); });

    const int count = list->GetMaxContentsNum();
    // With two rows in a view of six and drawEmptyCells_ on, cells 2 to 5 are drawn too, so the
    // bindings of the children are asked for rows past the last entry and must cope with them.
    const int cells = options_.drawEmptyCells_ ? std::max(count, list->VisibleCount()) : count;
    for (int row = 0; row < cells; ++row) {
      const Pos offset = list->CellOffset(row);
      editor::Rect cell{area.x + offset.x, area.y + offset.y, list->elementWidth_, list->elementHeight_};
      if (!MyMath::IsHit(cell, area)) continue;
      if (options_.slideIn_)
        cell.x += SubFormEx::SlideInOffset(list->RowEffectFrame(row / list->dispXNum_), cell.width / 2);
      if (options_.selectionFill_ && row == list->GetSelectId()) {
        const editor::Rect fill = Shrunk(cell, options_.selectionInsets_);
        g.FillRect(fill.x, fill.y, fill.width, fill.height, *options_.selectionFill_);
      }
      // The corner of the cell becomes the origin of the children, and the row is what their
      // bindings are asked for. The selection fill is already drawn, so it lies beneath them.
      DrawChildren({g, static_cast<float>(cell.x), static_cast<float>(cell.y), cell.width, cell.height, row,
                    context.alpha, list.Get()});
    }
  }

  ListOptions options_;
  Ref<ScrollList> list_;
};

Element layout::Rows(const ListOptions& options) { return Element(New<ListElement>(options)); }

}  // namespace merrow
