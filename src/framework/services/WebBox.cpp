/*
 * Shows web pages over the game through one class with three variants, chosen by the box's flag.
 * The browser's tab and the plug-in's own view are single views shared by all boxes, while the
 * outside platform's page belongs to its box. The first two report only that they were closed,
 * through a behaviour object that the box owns. The page reports loading, errors and messages,
 * which move the loading state and its visibility. Disposing happens once and cuts the box off
 * from later closing messages.
 */
#include "framework/services/WebBox.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/Bridge.h"

namespace velmo {
namespace {

constexpr char16_t kCommandMark = u'@';
constexpr char16_t kJumpCommand[] = u"jump";

// There is one view of each kind, not one per box: a later Create replaces the pointer for every
// box of that variant.
std::shared_ptr<Plugin::WebView> customTab_;
std::shared_ptr<Plugin::WebView> ownView_;

// Needs a canvas with at least one surface, so a box can only be made once the game's surfaces
// exist.
SurfaceBase& FirstSurface() { return *Canvas::GetInstance().GetSurfaceManager()->GetSurfaceList()[0]; }

int ToScreen(const SurfaceBase& surface, int value) {
  // The ratio is a percentage: at 250, a value of 40 becomes 250 * 40 / 100 = 100 pixels.
  return ToWholeInt(surface.GetScaleRatio() * static_cast<float>(value) / 100);
}

// Without a view the step is skipped, so calls made before Create or after Dispose do nothing.
template <class Step>
void OnView(const std::shared_ptr<Plugin::WebView>& view, Step step) {
  bridge::Call([&](Plugin&) {
    if (view) step(*view);
    return 0;
  });
}

}  // namespace

// --- The device's two web views

bool WebBoxPlugin::Create(Plugin::OnWebViewClosed onClosed) {
  customTab_ = bridge::Call([&](Plugin& plugin) { return plugin.CreateCustomTab(std::move(onClosed)); });
  return customTab_ != nullptr;
}

void WebBoxPlugin::SetViewRect(int, int, int, int) {}

void WebBoxPlugin::LoadUrl(const String& url) {
  OnView(customTab_, [&](Plugin::WebView& tab) { tab.LoadUrl(url.ToUtf8()); });
}

// Lets go of the handle and sends the tab nothing, unlike the own view below, which is told to
// dispose.
void WebBoxPlugin::Dispose() { customTab_.reset(); }

bool WebBoxPluginOld::Create(Plugin::OnWebViewClosed onClosed) {
  ownView_ = bridge::Call([&](Plugin& plugin) { return plugin.CreateWebView(std::move(onClosed)); });
  return true;
}

void WebBoxPluginOld::SetViewRect(int x, int y, int width, int height) {
  OnView(ownView_, [&](Plugin::WebView& view) { view.SetViewRect(x, y, width, height); });
}

void WebBoxPluginOld::LoadUrl(const String& url) {
  OnView(ownView_, [&](Plugin::WebView& view) { view.LoadUrl(url.ToUtf8()); });
}

void WebBoxPluginOld::Dispose() {
  // The view has to be told before the pointer is cleared, since OnView skips a null view.
  OnView(ownView_, [](Plugin::WebView& view) { view.Dispose(); });
  ownView_.reset();
}

bool WebBoxPluginOld::Visible() {
  bool visible = false;
  OnView(ownView_, [&](Plugin::WebView& view) { visible = view.Visible(); });
  return visible;
}

void WebBoxPluginOld::SetVisible(bool visible) {
  OnView(ownView_, [&](Plugin::WebView& view) { view.SetVisible(visible); });
}

// --- The page

void WebBox::WebBoxBehaviour::OnWebViewClose(const String&) {
  // Works on a copy, so the callback may replace or clear Callback while it runs. It runs before
  // the box is disposed of.
  if (const OnWebViewClosed callback = Callback) callback();
  // The box may already be gone, in which case there is nothing left to dispose of. Dispose drops
  // the box's reference to this object, which the caller's own reference keeps alive until the
  // end.
  if (const Ref<WebBox> owner = Owner.Lock()) owner->Dispose();
}

WebBox::WebBox(OnWebViewClosed callback, WebBoxFlags flag) : callback_(std::move(callback)) {
  const SurfaceBase& surface = FirstSurface();
  // Starts out covering the first surface. The position and size are the surface's own, with no
  // scaling applied.
  DisplayRect = Rect(surface.GetX(), surface.GetY(), surface.GetWidth(), surface.GetHeight());
  if (IsOld(flag) || IsGree(flag)) Fullscreen = false;
  flag_ = flag;
}

WebBox::~WebBox() = default;

void WebBox::Construct() {
  if (IsGree()) {
    CreatePage();
    SurfaceBase& surface = FirstSurface();
    // The game size is used here because SetViewRect scales from game units to the screen.
    SetViewRect(&surface, 0, 0, surface.GetGameWidth(), surface.GetGameHeight());
    return;
  }
  // Must be complete before ClosingMessage, which takes a weak reference to it. Taken earlier,
  // that reference would be empty and the closing message would be lost.
  behaviour_ = New<WebBoxBehaviour>();
  behaviour_->Callback = callback_;
  behaviour_->Owner = this;
  if (IsOld(flag_)) {
    WebBoxPluginOld::Create(ClosingMessage());
  } else {
    WebBoxPlugin::Create(ClosingMessage());
  }
}

Plugin::OnWebViewClosed WebBox::ClosingMessage() {
  // Weak, so the view's callback does not keep the behaviour alive. A message that arrives after
  // Dispose finds nothing and is dropped.
  return [behaviour = WeakRef<WebBoxBehaviour>(behaviour_)](const std::string& message) {
    if (const Ref<WebBoxBehaviour> alive = behaviour.Lock()) alive->OnWebViewClose(String::FromUtf8(message));
  };
}

void WebBox::CreatePage() {
  page_ = bridge::Call([](Plugin& plugin) { return plugin.CreateWebPage(GREE_NAME); });
}

Ref<WebBox> WebBox::Create(OnWebViewClosed callback, WebBoxFlags flag) {
  if (!IsGree(flag)) {
    const bool created = IsOld(flag) ? WebBoxPluginOld::Create(nullptr) : WebBoxPlugin::Create(nullptr);
    if (!created) return nullptr;
  }
  const Ref<WebBox> box = New<WebBox>(std::move(callback), WebBoxFlags::None);
  if (IsOld(flag) || IsGree(flag)) box->Fullscreen = false;
  if (IsGree(flag)) box->CreatePage();
  return box;
}

void WebBox::SetViewRect(Graphics* g, SurfaceBase* surface, int x, int y, int width, int height) {
  if (g) {
    // The drawing origin is in game units, so it is added before scaling; the surface's position
    // is in pixels and is added after. With an origin of 10, x = 30, a ratio of 250 and a surface
    // at 20, the result is 40 * 2.5 + 20 = 120. The size ignores both offsets.
    x += g->GetOriginX();
    y += g->GetOriginY();
  }
  if (surface) {
    x = ToScreen(*surface, x) + surface->GetX();
    y = ToScreen(*surface, y) + surface->GetY();
    width = ToScreen(*surface, width);
    height = ToScreen(*surface, height);
  }
  DisplaySurface = surface;
  DisplayRect = Rect(x, y, width, height);
  if (IsGree()) {
    UpdateMargins();
  } else if (IsOld(flag_)) {
    WebBoxPluginOld::SetViewRect(x, y, width, height);
  } else {
    WebBoxPlugin::SetViewRect(x, y, width, height);
  }
}

void WebBox::UpdateMargins() {
  if (!page_) return;
  const Rect rect = DisplayRect;
  // The page is placed by its distance from each edge of the screen, not by its size. On a screen
  // 1000 wide, a rectangle at 100 with a width of 300 leaves a right margin of 600.
  const int right = IApplication::GetWidth() - (rect.X + rect.Width);
  const int bottom = IApplication::GetHeight() - (rect.Y + rect.Height);
  bridge::Call([&](Plugin&) {
    page_->SetMargins(rect.X, rect.Y, right, bottom);
    return 0;
  });
}

void WebBox::LoadUrl(const String& url) {
  Url = url.Contains(u"http://") ? url.Replace(u"http://", u"https://") : url;
  if (!IsGree()) {
    if (IsOld(flag_)) {
      WebBoxPluginOld::LoadUrl(Url);
    } else {
      WebBoxPlugin::LoadUrl(Url);
    }
    // These variants send no loading events, so the load counts as a success once requested, and
    // OnLoadSuccess is not called.
    LoadingState = LoadingStates::Success;
    return;
  }
  // Set before the page is asked to load, because OnLoaded and OnError ignore events in any other
  // state.
  LoadingState = LoadingStates::Loading;
  if (page_) {
    // The box owns the page and the page holds these callbacks, so a strong reference here would
    // keep both alive for good. Lock then holds the box for the length of one event.
    const WeakRef<WebBox> self(this);
    const auto deliver = [self](void (WebBox::*event)(const String&)) {
      return [self, event](const std::string& text) {
        if (const Ref<WebBox> box = self.Lock()) (box.Get()->*event)(String::FromUtf8(text));
      };
    };
    bridge::Call([&](Plugin&) {
      // The callbacks go in before the address, so that no event of this load is missed.
      page_->Init({.onMessage = deliver(&WebBox::OnJS),
                   .onError = deliver(&WebBox::OnError),
                   .onLoaded = deliver(&WebBox::OnLoaded)});
      page_->LoadURL(Url.ToUtf8());
      return 0;
    });
  }
  UpdateMargins();
  // With either flag set the page stays hidden while it loads, and OnLoaded shows it.
  SetVisible(!(InvisibleLoading || ShowProgress));
  // The list holds a strong reference, which keeps the box alive until Dispose. Each load adds an
  // entry, so a box that loads twice is listed twice.
  WebList.Add({0, Ref<WebBox>(this)});
}

void WebBox::SetVisible(bool visible) {
  if (IsGree()) {
    if (page_) {
      bridge::Call([&](Plugin&) {
        page_->SetVisibility(visible);
        return 0;
      });
    }
  } else if (IsOld(flag_)) {
    WebBoxPluginOld::SetVisible(visible);
  } else {
    WebBoxPlugin::SetVisible(visible);
  }
  // Records what was last asked for. Visible() asks the view itself, and for the tab it is true
  // whatever was set.
  Visibility = visible;
}

bool WebBox::Visible() const {
  if (IsGree()) return page_ && bridge::Call([&](Plugin&) { return page_->GetVisibility(); });
  if (IsOld(flag_)) return WebBoxPluginOld::Visible();
  return WebBoxPlugin::Visible();
}

void WebBox::SetJavaScriptEnabled(bool enabled) {
  if (IsGree()) return;
  if (IsOld(flag_)) {
    WebBoxPluginOld::SetJavaScriptEnabled(enabled);
  } else {
    WebBoxPlugin::SetJavaScriptEnabled(enabled);
  }
}

void WebBox::OpenAuthWebView(const String& url, WebBoxFlags flag) {
  if (IsGree(flag)) return;
  if (IsOld(flag)) {
    WebBoxPluginOld::OpenAuthWebView(url);
  } else {
    WebBoxPlugin::OpenAuthWebView(url);
  }
}

void WebBox::Back() {
  if (disposed_) return;
  // Goes one step back while the page has history. With none left, or in the other variants, the
  // box is closed.
  if (IsGree() && page_ && bridge::Call([&](Plugin&) { return page_->CanGoBack(); })) {
    bridge::Call([&](Plugin&) {
      page_->GoBack();
      return 0;
    });
    return;
  }
  Dispose();
}

void WebBox::Dispose() {
  // The flag is set before any of the work, so a second call, or one made from within this one,
  // returns at once.
  if (std::exchange(disposed_, true)) return;
  if (IsGree()) {
    if (page_) {
      SetVisible(false);
      page_.reset();
    }
    // Goes from the end because RemoveAt shifts the later entries down, and does not stop at the
    // first match because a box can be listed more than once. The list may hold the last
    // reference, so the caller must keep its own while this runs.
    for (int i = WebList.Count() - 1; i >= 0; --i) {
      if (WebList[i].second.Get() == this) WebList.RemoveAt(i);
    }
  } else if (IsOld(flag_)) {
    WebBoxPluginOld::Dispose();
  } else {
    WebBoxPlugin::Dispose();
  }
  // With the behaviour gone, the weak reference in the closing message no longer locks.
  behaviour_ = nullptr;
}

// --- Page events

void WebBox::OnError(const String& text) {
  // Only the first outcome of a load counts: an error that comes after success, or a second error,
  // is ignored.
  if (LoadingState != LoadingStates::Loading) return;
  LoadingState = LoadingStates::Failure;
  if (const OnLoadFailureDelegate onFailure = OnLoadFailure) onFailure(text);
}

void WebBox::OnLoaded(const String& text) {
  if (LoadingState != LoadingStates::Loading) return;
  LoadingState = LoadingStates::Success;
  if (const OnLoadSuccessDelegate onSuccess = OnLoadSuccess) onSuccess(text);
  // Shown after the handler has run, so the handler can still prepare the page unseen. If it
  // disposed of the box, SetVisible finds no page to show.
  SetVisible(true);
}

void WebBox::OnJS(const String& text) {
  // Splits at the first mark, so "Jump@x@y" is the command "jump" with the address "x@y". Text
  // with another word before the mark, such as "a@b", falls through and reaches OnMessage whole.
  if (const int mark = text.IndexOf(kCommandMark); mark >= 0) {
    if (text.Substring(0, mark).ToLowerAscii() == kJumpCommand) {
      // The opener takes web addresses only.
      Canvas::OpenBrowser(text.Substring(mark + 1));
      return;
    }
  }
  if (const OnMessageDelegate onMessage = OnMessage) onMessage(text);
}

}  // namespace velmo
