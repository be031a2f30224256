/*
 * Draws a form's window and, inside it, the title, page arrows, child elements and cancel button.
 * DrawTree leads: it gives up early if other screens cover this one, lets the form draw the frame,
 * and goes on to the content once the form reports the window open. The element also writes to the
 * form it is attached to, setting its window flags at Attach and its window size at each draw. The
 * frame picture of the last draw is kept, because questions about the outline are answered from
 * it.
 */
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

class WindowElement : public ElementNode {
 public:
  explicit WindowElement(layout::WindowOptions options) : options_(std::move(options)) {
    afterStart = true;
    // The window can take touches, but key focus passes over it to the elements inside.
    touch.focusable = false;
  }

  void Attach(LayoutForm& form, int spareUid) override {
    // The base class attaches first. The form and its key focus are then given the same autoScale
    // value and have to stay in agreement.
    ElementNode::Attach(form, spareUid);
    form.isExistWindow_ = options_.autoScale;
    form.keyFocus_->IsWindowAutoScale = options_.autoScale;
  }

  int RightOutline() const override {
    // The answer is -1 until the window has been drawn once and has bounds, and for a window that
    // isn't stretched.
    return options_.stretch && framePicture_ && bounds ? WholeNineSliceRightOutline(*framePicture_, bounds->width) : -1;
  }
  const Image* FramePicture() const override { return framePicture_.Get(); }

 private:
  editor::Rect NaturalSize(const Look&) const override {
    const Ref<Image> picture = Res::GetImage(options_.picture);
    return {0, 0, picture->GetWidth(), picture->GetHeight()};
  }

  // Only the screen right under the top one stays, and only until that one's window has opened.
  bool IsCovered() const {
    const LayoutForm& form = Form();
    if (!options_.hidesWhenCovered || !form.isHideWhenNotTopForm_ || form.isModule_ || !form.formManager_) return false;
    if (form.IsTopForm()) return false;
    const Ref<SubFormEx> top = As<SubFormEx>(form.formMan_.GetTopForm());
    // With four forms the limit is 4 - 2 = 2: the form at index 2, right under the top one, stays,
    // while index 1 counts as covered.
    return SubFormEx::IsSpeedPriority || (top && top->isNotEffectStartOrEnd_) ||
           form.formMan_.GetFormIndex(&Form()) < form.formMan_.GetFormsNum() - 2;
  }

  DrawResult DrawTree(const DrawContext& parent, const Look& look) override {
    // Nothing has been changed in the graphics yet, so there is nothing to restore.
    if (IsCovered()) return DrawResult::Covered;
    Graphics& g = parent.g;
    LayoutForm& form = Form();
    const SubFormEx::WindowStyle style{.image = Res::GetImage(options_.picture),
                                       .addX = look.x,
                                       .addY = look.y,
                                       .width = options_.stretch ? look.width : -1,
                                       .height = options_.stretch ? look.height : -1,
                                       .chip = options_.corner,
                                       .showsEmpty = options_.showsEmpty};
    form.windowSize_ = style.Size();
    if (options_.autoScale) form.BeginWindow(g);
    // Set right after BeginWindow so that both the Opening return and the normal one close the
    // window and reset the origin.
    ScopeGuard endWindow([&] {
      if (options_.autoScale) form.view_.EndWindow();
      g.SetOrigin(0, 0);
    });

    const bool open = form.DrawWindow(g, style);
    // Stored before the check below, so the outline can be answered for while the window is still
    // opening.
    framePicture_ = style.image;
    // Until the window is open it has no title, touch region or children.
    if (!open) return DrawResult::Opening;
    DrawTitle(g, look);
    AddTouch(parent, look);
    if (form.maxPage_ > 1 && options_.pageArrows.At(kNoRow)) DrawPageArrows(g, look);
    const DrawResult result = DrawChildren(ContextForChildren(parent, look));
    // Over the content, which may fill the window up to its corner.
    SubFormEx::WindowStyle withCancel = style;
    // The first DrawWindow call had no cancel button settings. They go into a copy of the same
    // style, so the button matches the frame already drawn.
    withCancel.cancelButton = options_.cancelButton;
    withCancel.cancelShiftX = options_.cancelShiftX.At(kNoRow);
    withCancel.cancelShiftY = options_.cancelShiftY.At(kNoRow);
    withCancel.cancelMarginBottom = options_.cancelMarginBottom.At(kNoRow);
    form.DrawWindowCancelButton(g, withCancel);
    return result;
  }

  void DrawTitle(Graphics& g, const Look& look) const {
    const LayoutForm& form = Form();
    String title = look.key && !look.key->text_.IsNull() ? look.key->text_ : options_.title.At(kNoRow);
    title = title.IsNullOrEmpty() ? u"" : LT(title);
    // pageNum_ counts from 0, so page 0 of 3 makes "Map" into "Map 1 / 3". A single page is
    // numbered too, though the arrows need at least two.
    if (form.maxPage_ > 0 && options_.pageNumber.At(kNoRow))
      title = Concat(title, " ", form.pageNum_ + 1, " / ", form.maxPage_);
    if (title.IsEmpty()) return;

    g.PushFont(font.At(kNoRow));
    ScopeGuard popFont([&] { g.PopFont(); });
    // A titleX of -1 centres the title: in a window 240 wide, a title width of 160 leaves 40 on
    // the left, to which the title bar's shift is added.
    const int left =
        (options_.titleX != -1 ? options_.titleX : (look.width - options_.titleWidth) / 2) + options_.titleBarShiftX;
    g.SetColor(kWhite);
    g.DrawTextBold(title, form.leftX_ + left, look.y + options_.titleY, options_.titleWidth, kBlack,
                   Graphics::kCentered);
  }

  void DrawPageArrows(Graphics& g, const Look& look) {
    LayoutForm& form = Form();
    for (const Key::ID key : {form.keyIdPageLeft_, form.keyIdPageRight_}) {
      // A touched arrow goes through OnPress like the key it stands for, before the arrows are
      // drawn.
      if (WasUpdated() && View::IsTouched(options_.arrowState, Key::TouchValue(key))) form.OnPress(key);
    }
    form.DrawArrowLR(g, look.x + options_.arrowsX, look.y + options_.arrowsY, options_.arrowState,
                     options_.arrowMargins, options_.titleBarShiftX);
  }

  layout::WindowOptions options_;
  Ref<Image> framePicture_;  // What it drew last.
};

}  // namespace

Element layout::Window(WindowOptions options) { return Element(New<WindowElement>(std::move(options))); }

Element layout::ScreenWindow(WindowOptions options) {
  // The offset is passed as a function, so it is worked out when the layout asks for it, not fixed
  // when the element is built.
  return Window(std::move(options)).Size(kScreenWindowWidth, kScreenWindowHeight).OffsetY([] {
    return FormUtil::WindowOffsetY(kScreenWindowHeight);
  });
}

}  // namespace merrow
