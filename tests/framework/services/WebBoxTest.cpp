/*
 * A WebBox is run here against a scripted device, which records what the box asks for and lets a
 * test fire the page's events by hand. The flag given at construction decides where the record
 * appears: None in tab, Old in own, Gree in page. Each test then reads back the box's state, its
 * callbacks and the shared WebList.
 */
#include "framework/services/WebBox.h"
#include "support/AppFixture.h"
#include "support/ScriptedPlugin.h"

namespace velmo {
namespace {

class WebBoxTest : public AppFixture {
 protected:
  void TearDown() override {
    // Walks a copy, because disposing a box takes it out of WebList.
    for (const auto& [key, box] : List(WebBox::WebList)) box->Dispose();
    AppFixture::TearDown();
  }

  ScriptedDevice device;
};

TEST_F(WebBoxTest, PagesAreAskedForSecurely) {
  const Ref<WebBox> box = New<WebBox>(nullptr, WebBoxFlags::None);
  // The address inside the query changes too, not just the leading scheme.
  box->LoadUrl(u"http://a.example/?next=http://b.example/");
  EXPECT_EQ(box->Url, u"https://a.example/?next=https://b.example/");
  box->LoadUrl(u"https://c.example/");
  EXPECT_EQ(device.tab->loaded,
            (std::vector<std::string>{"https://a.example/?next=https://b.example/", "https://c.example/"}));
  // A tab counts as loaded without any event from the test, whereas a Gree page stays Loading
  // until one arrives.
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Success);
  EXPECT_TRUE(box->Fullscreen);
  EXPECT_FALSE(New<WebBox>(nullptr, WebBoxFlags::Old)->Fullscreen);
}

TEST_F(WebBoxTest, TheRectangleIsScaledIntoTheSurface) {
  view->SetX(0);
  view->SetY(40);
  view->SetScaleRatio(150);
  const Ref<WebBox> box = New<WebBox>(nullptr, WebBoxFlags::Old);
  box->SetViewRect(view.Get(), 10, 10, 100, 50);
  // At 150 percent 10 becomes 15, and the view's own offset is added unscaled: 40 + 15 = 55.
  EXPECT_EQ(box->DisplayRect, Rect(15, 55, 150, 75));
  EXPECT_EQ(device.own->rect, (std::vector<int>{15, 55, 150, 75}));
}

TEST_F(WebBoxTest, ScriptMessagesJumpOnlyToWebAddresses) {
  const Ref<WebBox> box = New<WebBox>(nullptr, WebBoxFlags::Gree);
  List<String> messages;
  box->OnMessage = [&](const String& message) { messages.Add(message); };
  box->LoadUrl(u"https://a.example/");
  // The command is matched in either case. A jump to another scheme is swallowed: it opens nothing
  // and does not reach OnMessage.
  device.page->events.onMessage("JUMP@https://b.example/");
  device.page->events.onMessage("jump@javascript:alert(1)");
  device.page->events.onMessage("jump@file:///etc/passwd");
  device.page->events.onMessage("hello");
  ASSERT_EQ(window.OpenedUrls().size(), 1u);
  EXPECT_TRUE(window.OpenedUrls()[0].starts_with("https://b.example/"));
  EXPECT_EQ(messages, List<String>{u"hello"});
}

TEST_F(WebBoxTest, OnlyTheFirstOutcomeOfALoadCounts) {
  const Ref<WebBox> box = New<WebBox>(nullptr, WebBoxFlags::Gree);
  box->InvisibleLoading = true;
  int failures = 0, successes = 0;
  box->OnLoadFailure = [&](const String&) { ++failures; };
  box->OnLoadSuccess = [&](const String&) { ++successes; };
  box->LoadUrl(u"https://a.example/");
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Loading);
  EXPECT_FALSE(device.page->visible);
  device.page->events.onError("refused");
  // This comes after the error, so it must change neither the state nor the counts, nor show the
  // page.
  device.page->events.onLoaded("https://a.example/");
  EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Failure);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_FALSE(device.page->visible);
}

TEST_F(WebBoxTest, TheBackKeyWalksThePagesHistoryBeforeClosingIt) {
  const Ref<WebBox> box = New<WebBox>(nullptr, WebBoxFlags::Gree);
  box->Fullscreen = true;
  box->LoadUrl(u"https://a.example/");
  device.page->history = 1;
  // Uses up the single history entry, so the box stays open until the next press.
  forms->ProcessBackKey(false);
  EXPECT_EQ(device.page->history, 0);
  EXPECT_FALSE(box->IsDispose());
  forms->ProcessBackKey(false);
  EXPECT_TRUE(box->IsDispose());
  EXPECT_TRUE(WebBox::WebList.IsEmpty());

  const Ref<WebBox> tab = New<WebBox>(nullptr, WebBoxFlags::None);
  tab->Back();
  EXPECT_TRUE(tab->IsDispose());
  // Disposing a box a second time must do no harm.
  tab->Dispose();
}

TEST_F(WebBoxTest, TheDevicesClosingMessageClosesThePage) {
  int closed = 0;
  const Ref<WebBox> box = New<WebBox>([&] { ++closed; }, WebBoxFlags::Old);
  device.own->onClosed("closed");
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(box->IsDispose());
  EXPECT_TRUE(device.own->disposed);

  device.hasTab = false;
  EXPECT_FALSE(WebBox::Create(nullptr, WebBoxFlags::None));
}

}  // namespace
}  // namespace velmo
