/*
 * Records a screen's declaration through chained calls and acts on none of it; LayoutForm reads
 * the stored values. Children, events and key frames add up over repeated calls, while a repeated
 * option replaces its earlier value.
 */
#include "ui/layout/Layout.h"

namespace merrow {

Layout& Layout::Children(std::initializer_list<Element> children) {
  children_.AddRange(children);
  return *this;
}

// Overlay and Panel write the same field, so the later call wins.
Layout& Layout::Overlay() {
  home_ = Home::Overlay;
  return NoBlur();
}

Layout& Layout::Panel() {
  home_ = Home::Panel;
  return NoBlur();
}

Layout& Layout::NoBlur() {
  blur_ = false;
  return *this;
}

// Turns off the finish production as well.
Layout& Layout::NoOpeningEffect() {
  openingEffect_ = false;
  return NoFinishProduction();
}

Layout& Layout::NoFinishProduction() {
  finishProduction_ = false;
  return *this;
}

Layout& Layout::FadeIn(ScreenEffectType type) {
  fadeIn_ = type;
  return *this;
}

Layout& Layout::FadeOut(ScreenEffectType type) {
  fadeOut_ = type;
  return *this;
}

Layout& Layout::DrawsButtonEffects() {
  drawsButtonEffects_ = true;
  return *this;
}

Layout& Layout::SoftKeys(SOFT left, SOFT right) {
  softKeys_ = {left, right};
  return *this;
}

Layout& Layout::Pages(std::optional<int> count) {
  paged_ = true;
  pageCount_ = count;
  return *this;
}

Layout& Layout::TouchAnywhere(Key::ID key, Key::STATE state) {
  screenTouch_ = {key, state};
  return *this;
}

Layout& Layout::FirstFocus(int uid) {
  firstFocusUid_ = uid;
  return *this;
}

Layout& Layout::EnterOnly() {
  enterOnly_ = true;
  return *this;
}

// States(3) adds events at frames 0, 1 and 2, each named by its number and stopping there.
Layout& Layout::States(int count) {
  frames_ = count;
  for (int state = 0; state < count; ++state) events_.Add(MyFrameEvent(state).Named(state).Stop());
  return *this;
}

// The frame count is replaced, but the events join those already added.
Layout& Layout::TimeLine(int frames, std::initializer_list<MyFrameEvent> events) {
  frames_ = frames;
  events_.AddRange(events);
  return *this;
}

Layout& Layout::Keys(std::initializer_list<KeyFrame> keys) {
  keys_.AddRange(keys);
  return *this;
}

}  // namespace merrow
