#pragma once

#include "screens/hud/SubFormTalk.h"

namespace merrow {

class TalkData;

// Plays a row of the talk table. A tap completes the page, then turns it, and after the last one closes the window.
class SubFormTalkSub : public SubFormTalk {
 public:
  // `arg` fills the lines' placeholders, and `charaIndex` is the speaker of a row that names none.
  explicit SubFormTalkSub(int talkDataId, const String& arg = u"", int charaIndex = -1, bool blur = true,
                          int windowY = 0);

  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormTalk::OnClick;
  bool OnClick(Key::ID key) override;
  bool OnTouchEvent(TouchEvent& e) override;
  void OnFinish() override;

 private:
  void Begin();
  void ShowGuest(int charaId);
  void ShowEventChara(int eventCharaId);
  // What the tap did.
  const char16_t* Advance(Key::ID key);
  void TraceTyping();
  String DescribePage() const;
  void Trace(const String& what) const;

  const TalkData* talkData_;
  List<String> messages_;
  int charaIndex_;
  bool isFirstUpdated_ = false;
  // For the trace: the page whose typing was last told, whether its end was, and when it began.
  int tracedPage_ = -1;
  bool tracedWhole_ = false;
  int tracedDraws_ = 0;
  int pageBeganFrame_ = 0;
  int64_t pageBeganMillis_ = 0;
};

}  // namespace merrow
