/*
 * Fills in the default park name, lets the player change it and hands the result to the callback.
 * A touch on start just records the choice in startNewGame_; the callback waits for OnFinish, so
 * leaving by another way starts nothing.
 */
#include "screens/title/SubFormGameStartSub.h"

#include "framework/data/Config.h"
#include "park/state/AppData.h"
#include "park/state/MainPanel.h"
#include "park/util/Define.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

bool SubFormGameStartSub::Init() {
  name_ = LT(Define::DEFAULT_PARK_NAME);
  if (Config::DEBUG && !Config::PTW) defaultSoftId1_ = SOFT::SKIP;
  return SubFormGameStart::Init();
}

bool SubFormGameStartSub::OnTouch(Key::ID key) {
  switch (key) {
    case kNameKey:
      ShowNameInputPanel();
      break;
    case kStartKey:
      startNewGame_ = true;
      apdat_.PlayJingle(Se::LevelUp1);
      return true;
    case Key::ID::SOFT1:
      // Outside debug builds this key is swallowed and both flags stay as they were.
      if (Config::DEBUG) startNewGame_ = skipTutorialForDebug_ = true;
      return true;
    case Key::ID::SOFT2:
      return true;
    default:
      break;
  }
  return SubFormGameStart::OnTouch(key);
}

void SubFormGameStartSub::ShowNameInputPanel() {
  const String title = MainPanel::IsSupportsLanguage() ? LT(u"パークの名前") : LT(u"Park Name");
  // The answer may come after this screen is gone, so the panel holds a weak reference, and a late
  // name is dropped.
  FormUtil::ShowNameInputPanel(title, name_, Define::MAX_PARK_NAME_LENGTH, [self = WeakRef(this)](const String& name) {
    if (const auto screen = self.Lock()) screen->name_ = name;
  });
}

void SubFormGameStartSub::OnFinish() {
  SubFormGameStart::OnFinish();
  // The constructor's default callback is empty, and calling an empty std::function throws, so it
  // is tested too.
  if (startNewGame_ && callback_) callback_(name_, skipTutorialForDebug_);
}

}  // namespace merrow
