#pragma once

#include <array>
#include <functional>
#include <optional>

#include "screens/online/FriendForm.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// What each type of friend screen shows, declared in the 240 x 240 square of the online screens: its windows, boxes,
// texts, sheets, commands and touch regions. The FriendForm that owns it keeps the state, the counters and what a touch
// means, and draws it with the origin on the square.
class FriendFormLayout : public LayoutForm {
 public:
  explicit FriendFormLayout(FriendForm& form) : form_(form) {}

 protected:
  Layout Declare() override;

 private:
  // The plain window of the system forms, and the spaces of its box.
  struct WindowShape {
    int width, height;
    Bound<String> title;  // Untranslated.
    int side, top, bottom;
    bool paged = false;  // With the page and the count, when there is more than one page.
  };
  // How far a touch region reaches past its rectangle.
  struct Widening {
    int left, right, top, bottom;
  };
  struct CommandShape {
    Bound<String> text;  // Untranslated.
    int margin = 1;
    bool alwaysActive = false;
    Bound<bool> chosen;  // Active, and with the cursor.
    std::optional<int> touchValue;
    Widening widening{};
    int color = 0;
  };
  using Rgb3 = std::array<int, 3>;

  // The kit: each draws as the system forms do, at the element's place.
  Element OfTypes(std::initializer_list<int> types, std::initializer_list<Element> children) const;
  // The window, then the elements in its box, whose left and top are their origin and whose right and bottom are the
  // box group's own edges, so that the right and bottom anchors land on them.
  Element PlainWindow(WindowShape shape, std::initializer_list<Element> inBox);
  Element Command(CommandShape shape) const;
  Element SelectTouch(Bound<int> value, Widening widening) const;
  Element ScreenTouch(int flags = 0) const;
  // A frame of a friend sheet, the element's Frame, wrapped at the frame count of `wrappedBy` where given.
  Element Sheet(int sheet, std::optional<int> wrappedBy = std::nullopt) const;
  // The pulsing arrow of a window that a touch closes, so far in from the window's right and bottom.
  Element PushBlink(int fromRight, int fromBottom) const;
  // A text drawn with a text format, which changes it outside Japanese.
  Element Formatted(const String& text, int color, int anchor, const String& format = kSmallType) const;
  Element Formatted(const String& text, Bound<String> argument, int color, int anchor,
                    const String& format = kSmallType) const;
  Element Gradation(Rgb3 from, Rgb3 to) const;
  // One of the form's own prepared texts.
  Element Laid(std::function<TextLayout*()> text) const;

  // The screens.
  Element Sky() const;
  Element SkyCommand(const String& text, int margin) const;
  Element InputBox(int y, const String& placeholder, int touchValue, Widening widening) const;
  Element NameEntry();
  Element Search();
  Element FriendList();
  Element ListRow(int slot);
  Element TwoCommands(Bound<String> first, int firstOffset, Bound<String> second, int secondOffset) const;
  Element PlayerChoice();
  Element NotFound();
  Element ApplyConfirm();
  Element ErrorMsg();
  Element Approve2();
  Element AboutFriend();
  Element Offer();
  Element OfferPanel();
  Element Report();
  Element DarkenedPark() const;
  Element JumpingAssistant() const;
  Element Burst(int x, int y) const;
  // Clipped to a height that grows a pixel a frame.
  Element Unrolling(std::initializer_list<Element> texts) const;

  // The shown part of the list: a window with room for fewer rows than a page scrolls to the selected one.
  void FollowSelection();
  int RowIndex(int slot) const;
  FriendForm::Row RowKind(int slot) const;
  Ref<Friend> RowFriend(int slot) const;
  bool IsPlayTime() const;
  int BoxWidth() const { return window_.box.right - window_.box.left; }
  int BoxHeight() const { return window_.box.bottom - window_.box.top; }

  static constexpr String kSmallType = u"10,,+1";

  FriendForm& form_;
  MyFormBase::WindowEdges window_{};  // As the window drew it last.
  int shownRows_ = 0;
};

}  // namespace merrow
