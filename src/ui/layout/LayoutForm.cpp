/*
 * Runs a declared Layout as a live form. Construct takes the declaration, copies its options into
 * the form's fields and flattens the element tree into nodes_, through which updates, touches and
 * keys reach the elements. Drawing instead starts from the top-level elements. Update and Draw
 * depend on each other: Draw resets the typing and touch flags that the next Update reads, and
 * Update sets isUpdated_, which a completed Draw clears.
 */
#include "ui/layout/LayoutForm.h"

#include <atomic>
#include <utility>

#include "R/Sound.h"
#include "framework/app/Canvas.h"
#include "framework/app/TouchEvent.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/widgets/ButtonEffect.h"
#include "ui/widgets/MyTextLayout.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

// An id for an element that declares none. Hosts and their parts share one key focus, so no two are alike.
int NextSpareUid() {
  // Ids start at 100000, and the remainder keeps the sum within an int. The atomic counter gives
  // concurrent callers different counts.
  constexpr int kFirst = 100000;
  static std::atomic<int> count = 0;
  return kFirst + count++ % (INT32_MAX - kFirst);
}

}  // namespace

LayoutForm::LayoutForm() = default;
LayoutForm::~LayoutForm() = default;

// nodes_ holds bare pointers to nodes kept by layout_.children_, so the declaration must be stored
// before adopting and keep its elements afterwards. Attaching waits until the whole tree is
// listed.
void LayoutForm::Construct() {
  SubFormEx::Construct();
  layout_ = Declare();
  ApplyOptions();
  for (const Element& element : layout_.children_) Adopt(element.Node());
  for (ElementNode* node : nodes_) node->Attach(*this, NextSpareUid());
}

void LayoutForm::ApplyOptions() {
  isSubForm_ = layout_.home_ == Layout::Home::Stack;
  isUseBlur_ = layout_.blur_;
  isUseFinishProduction_ = layout_.finishProduction_;
  // Starts the counter at the point where the window counts as open, which skips the effect.
  if (!layout_.openingEffect_) loopCounterEx_ = kWindowOpen;
  if (layout_.fadeIn_) SetScreenEffectTypeOpen(*layout_.fadeIn_);
  if (layout_.fadeOut_) SetScreenEffectTypeClose(*layout_.fadeOut_);
  if (layout_.bgmId_ >= 0) bgmId_ = layout_.bgmId_;
  // Only a stacked screen gets default soft keys. For the others softKeys_ stays empty unless
  // declared, and Init then leaves the labels alone.
  if (isSubForm_ && !layout_.softKeys_) layout_.SoftKeys(SOFT::NONE, SOFT::MODORU);
  if (layout_.paged_) {
    keyIdPageLeft_ = Key::ID::_9;
    keyIdPageRight_ = Key::ID::_8;
    maxPage_ = layout_.pageCount_.value_or(maxPage_);
  }
  if (layout_.frames_ > 0) {
    maxTimeLineFrameNum_ = layout_.frames_;
    listFrameEvents_ = layout_.events_;
    isPlayTimeLine_ = true;
  }
  keyFocus_->firstFocusUid_ = layout_.firstFocusUid_;
  keyFocus_->isEnterOnly_ = layout_.enterOnly_;
}

// A parent goes in before its children, and siblings keep their order; OnClick offers keys in this
// order.
void LayoutForm::Adopt(ElementNode& node) {
  nodes_.Add(&node);
  for (const Element& child : node.children) Adopt(child.Node());
}

bool LayoutForm::Init() {
  const bool result = SubFormEx::Init();
  if (layout_.softKeys_) InitSoftLabels();
  InitScrollList();
  return result;
}

// The current form's labels are noted before SetSoftLabel replaces them. SOFT::MAX marks a label
// that the behaviour left unset, so one it has chosen outlives the layout's default.
void LayoutForm::InitSoftLabels() {
  if (const Ref<FormBase> current = formMan_.GetCurrentForm()) {
    oldSoftLabelLeft_ = current->GetLeftSoftLabel();
    oldSoftLabelRight_ = current->GetRightSoftLabel();
  }
  if (defaultSoftId1_ == SOFT::MAX) defaultSoftId1_ = layout_.softKeys_->left;
  if (defaultSoftId2_ == SOFT::MAX) defaultSoftId2_ = layout_.softKeys_->right;
  if (softId3_ == SOFT::MAX) softId3_ = SOFT::NONE;
  SetSoftLabel(defaultSoftId1_, defaultSoftId2_);
}

// A uid of -1 rebuilds every element.
void LayoutForm::InitScrollList(int uid) {
  for (ElementNode* node : nodes_) {
    if (uid == -1 || node->uid == uid) node->Rebuild();
  }
}

// The elements run on while the screen slides in or out.
bool LayoutForm::Update() {
  bScrollListStay_ = isUpdated_ = true;
  // The exchange leaves -1 behind, so the music is started once and not at every update.
  if (bgmId_ >= 0) apdat_.PlayBgm(std::exchange(bgmId_, -1));
  if (isTouchEnableEx_) UpdateSoftLabels();
  // Comes before the node and base updates, so that PressMetTyping answers them from this update's
  // keys.
  NoteKeysThatMeetTyping();
  for (ElementNode* node : nodes_) node->Update();
  SubFormEx::Update();
  isTouchEnableByLayoutText_ = isTouchEnableEx_;
  return true;
}

// A key that is down while a text types, as the last draw left it, has met the typing until the update after the one
// that sees it up, so that the button that the focus presses as it is let go still counts as the same press.
void LayoutForm::NoteKeysThatMeetTyping() {
  const int held = canvas_.GetKeyState();
  // Say a key is held while text types and is let go after it ends. The first update that sees it
  // up only marks it in keysMetTypingLetGo_, so its release still counts as having met the typing;
  // the next update clears it here. Clearing before adding keeps a key that is down during new
  // typing.
  keysMetTyping_ &= ~std::exchange(keysMetTypingLetGo_, 0);
  if (isTyping_) keysMetTyping_ |= held;
  keysMetTypingLetGo_ = keysMetTyping_ & ~held;
}

bool LayoutForm::PressMetTyping(Key::ID key) const {
  // Select is tested along with the key because the focus can press any button through it.
  return (keysMetTyping_ & (Key::CanvasKeyId(key) | Key::CanvasKeyId(Key::ID::SELECT))) != 0;
}

// A tap first completes a page that is still typing and only a later one reads on. The pointer's
// flag is used up even when the page is merely completed, so the next tap is not swallowed.
LayoutForm::PageTap LayoutForm::TapOnPage(Key::ID key, MyTextLayout& page) {
  if (IsHeldOver(key)) return PageTap::Nothing;
  // Select comes from a key; any other press of the window may be the pointer's, which it answers once.
  const bool pointerMetTyping = key != Key::ID::SELECT && std::exchange(pointerMetTyping_, false);
  if (!page.IsEnd()) {
    page.Flush();
    return PageTap::ShowsWhole;
  }
  // Here the page is complete, but a press that began during the typing was meant for the
  // unfinished text and must not turn it.
  return pointerMetTyping || PressMetTyping(key) ? PageTap::Nothing : PageTap::ReadsOn;
}

void LayoutForm::UpdateSoftLabels() {
  const KeyFrame* key = FindKeyFrame(layout_.keys_, currentTimeLineFrameId_);
  if (key && key->softLabel_) {
    SetSoftLabel(key->softLabel_->first, key->softLabel_->second);
  } else {
    SetSoftLabel(defaultSoftId1_, defaultSoftId2_);
  }
}

void LayoutForm::DrawNothing() {
  for (ElementNode* node : nodes_) node->bounds.reset();
}

// The resets come before the visibility test, so an invisible form does not keep the disabled keys
// or typing flag of its last draw.
void LayoutForm::Draw(Graphics& g) {
  listDisableTouchKeyIds_.Clear();
  listDisableTouchCustomKeyIds_.Clear();
  for (ElementNode* node : nodes_) node->BeginFrame();
  isTouchEnableEx_ = true;
  isTyping_ = false;
  if (!IsVisibleEx) return;

  BeginDraw(g);
  const DrawContext screen{.g = g,
                           .x = static_cast<float>(leftX_),
                           .y = static_cast<float>(topY_),
                           .width = View::Width(),
                           .height = View::Height(),
                           .siblings = &layout_.children_};
  DrawResult result = DrawResult::Done;
  for (int i = 0; i < layout_.children_.Count() && result == DrawResult::Done; ++i) {
    result = layout_.children_[i].Node().Draw(screen);
  }
  // A covered screen leaves without EndDraw, so neither the base class's drawing nor the focus
  // follows, and the focus rectangles count as not collected.
  if (result == DrawResult::Covered) {
    keyFocus_->isGetedKeyFocusRects_ = false;
    return;
  }
  EndDraw(g);
}

void LayoutForm::BeginDraw(Graphics& g) {
  IsInOffscreen = false;
  if (isSubForm_) g.SetOrigin(0, 0);
  keyFocus_->BeginCollecting();
  keyFocus_->BeginKeepingClear();
  DrawBefore(g);
  if (layout_.screenTouch_) AddScreenTouch(g);
}

void LayoutForm::AddScreenTouch(Graphics& g) {
  const auto touchable = [](const KeyFrame& key) { return key.isTouchEnable_.value_or(false); };
  const KeyFrame* current = FindKeyFrame(layout_.keys_, currentTimeLineFrameId_);
  // If no key is touchable, the touch holds throughout. If one is touchable over frames 10 to 19,
  // frame 5 returns here, whether it has another key or none.
  if (layout_.keys_.Any(touchable) && !(current && touchable(*current))) return;

  const auto [key, state] = *layout_.screenTouch_;
  // isUpdated_ keeps several draws between two updates from repeating the press.
  if (isUpdated_ && View::IsPointerHeld() && View::IsTouched(state, Key::TouchValue(key))) OnPress(key);
  View::AddScreenTouch(g, state, Key::TouchValue(key));
}

void LayoutForm::EndDraw(Graphics& g) {
  // A stacked screen leaves the rest to the base class, from a restored origin. An overlay or
  // panel does its own share below, and draws the focus only if its topForm_ is the manager's top
  // form.
  if (isSubForm_) {
    g.SetOrigin(0, 0);
    SubFormEx::Draw(g);
  } else {
    if (topForm_ && topForm_ == formMan_.GetTopForm()) keyFocus_->Draw(g);
    UpdateScreenSize();
    UpdatePressCounter();
    if (layout_.drawsButtonEffects_ && !isModule_) ButtonEffectManager::GetInstance().Draw(g);
  }
  isUpdated_ = false;
}

bool LayoutForm::OnTouchEvent(TouchEvent& e) {
  // Every new touch overwrites the flag, so an unused one does not carry over to the next press.
  if (e.type == TouchEvent::TYPE_DOWN) pointerMetTyping_ = isTyping_;
  SubFormEx::OnTouchEvent(e);
  for (ElementNode* node : nodes_) node->OnTouchEvent(e);
  return true;
}

// The first element to accept the key ends the search and clears the focus rectangle; the base
// class sees only keys that none accepted.
bool LayoutForm::OnClick(Key::ID key) {
  for (ElementNode* node : nodes_) {
    if (!node->OnClick(key)) continue;
    keyFocus_->rectFocus_.reset();
    return Final();
  }
  return SubFormEx::OnClick(key);
}

bool LayoutForm::OnClick(CUSTOM_KEY_ID key) { return SubFormEx::OnClick(key); }

// Unlike a click, a touch reaches every element, and the result is false whatever they do.
bool LayoutForm::OnTouch(Key::ID key) {
  for (ElementNode* node : nodes_) node->OnTouch(key);
  return false;
}

bool LayoutForm::OnTouch(CUSTOM_KEY_ID key) {
  for (ElementNode* node : nodes_) node->OnTouch(key);
  return false;
}

void LayoutForm::PlaySe(Key::ID key) {
  if (key == Key::ID::BACK) apdat_.PlaySe(Se::Cancel);
}

void LayoutForm::UpdatePage() {
  for (ElementNode* node : nodes_) node->OnPageChanged();
}

void LayoutForm::ResetKeyFocus(bool isResetKeyFocus) {
  keyFocus_->ResetFocus(-1, /*isForce=*/false, /*isResetFirstFocusUid=*/true, isResetKeyFocus);
  ResetKeyFocusScrollList();
}

void LayoutForm::ResetKeyFocusScrollList() {
  for (ElementNode* node : nodes_) {
    if (ScrollList* list = node->GetScrollList()) list->SetIsKeyFocus(false);
  }
}

// An unknown uid throws, which also holds for At, TextOf, Retype and RestartSprite. FindList and
// SelectedRow answer null and -1 instead.
ElementNode& LayoutForm::NodeOf(int uid) const {
  ElementNode* found = nodes_.Find([uid](const ElementNode* node) { return node->uid == uid; });
  if (!found) throw KeyNotFoundException(Concat(subFormName_, u" has no element ", uid));
  return *found;
}

Element LayoutForm::At(int uid) const { return Element(&NodeOf(uid)); }
MyTextLayout& LayoutForm::TextOf(int uid) const { return Require(NodeOf(uid).GetTextLayout()); }
void LayoutForm::Retype(int uid) { NodeOf(uid).Rebuild(); }

void LayoutForm::RestartSprite(int uid, int frame) {
  ElementNode& node = NodeOf(uid);
  node.runningFrame = frame;
  node.loopNum = 0;
}

// With -1 the first element that has a list is taken. An element with the right uid but no list is
// passed over.
ScrollList* LayoutForm::FindList(int uid) const {
  const ElementNode* found =
      nodes_.Find([uid](const ElementNode* node) { return node->GetScrollList() && (uid == -1 || node->uid == uid); });
  return found ? found->GetScrollList() : nullptr;
}

int LayoutForm::SelectedRow(int uid) const {
  const ScrollList* list = FindList(uid);
  return list ? list->GetSelectId() : -1;
}

}  // namespace merrow
