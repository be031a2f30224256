#pragma once

#include <functional>
#include <memory>

#include "framework/base/Vocabulary.h"
#include "framework/data/Rect.h"
#include "platform/Plugin.h"

namespace velmo {

class Graphics;
class SurfaceBase;

enum class WebBoxFlags { None = 0, Old = 1, Gree = 2 };

struct WebBoxFlagsExtension {
  // Every bit of `flag` is set in `source`.
  static bool HasFlag(WebBoxFlags source, WebBoxFlags flag) {
    return (static_cast<int>(source) & static_cast<int>(flag)) == static_cast<int>(flag);
  }
};

// The browser's tab over the game, which the device opens for a page and closes itself. Main thread or any, waiting.
class WebBoxPlugin {
 public:
  // False when the device has no tab to offer.
  static bool Create(Plugin::OnWebViewClosed onClosed);
  static void SetViewRect(int x, int y, int width, int height);
  static void LoadUrl(const String& url);
  static void Dispose();
  static bool Visible() { return true; }
  static void SetVisible(bool /*visible*/) {}
  static void SetJavaScriptEnabled(bool /*enabled*/) {}
  static void OpenAuthWebView(const String& /*url*/) {}
};

// The plug-in's own web view.
class WebBoxPluginOld {
 public:
  static bool Create(Plugin::OnWebViewClosed onClosed);
  static void SetViewRect(int x, int y, int width, int height);
  static void LoadUrl(const String& url);
  static void Dispose();
  static bool Visible();
  static void SetVisible(bool visible);
  static void SetJavaScriptEnabled(bool /*enabled*/) {}
  static void OpenAuthWebView(const String& /*url*/) {}
};

// A web page over the game, placed in a rectangle of a surface. By default it is the browser's tab; `Old` is the
// plug-in's own web view, and `Gree` an outside platform's page, which reports its loading and its script messages and
// has a history for the back key.
class WebBox : public Object {
 public:
  enum class LoadingStates { None, Loading, Success, Failure };
  using OnWebViewClosed = std::function<void()>;
  using OnLoadSuccessDelegate = std::function<void(const String& url)>;
  using OnLoadFailureDelegate = std::function<void(const String& url)>;
  using OnMessageDelegate = std::function<void(const String& message)>;

  // The outside platform's page component, by the name of its type.
  static constexpr char GREE_NAME[] = "WebViewObject";

  // Receives the device's word that the page was closed.
  class WebBoxBehaviour : public Object {
   public:
    void OnWebViewClose(const String& message);

    OnWebViewClosed Callback;
    WeakRef<WebBox> Owner;
  };

  WebBox(OnWebViewClosed callback, WebBoxFlags flag);
  ~WebBox() override;
  // Null when the device cannot show the variant.
  static Ref<WebBox> Create(OnWebViewClosed callback, WebBoxFlags flag);

  // In the surface's game units, moved by the drawing origin when there is a graphics.
  void SetViewRect(SurfaceBase* surface, int x, int y, int width, int height) {
    SetViewRect(nullptr, surface, x, y, width, height);
  }
  void SetViewRect(Graphics* g, SurfaceBase* surface, int x, int y, int width, int height);
  // Every "http://" is asked for as "https://".
  void LoadUrl(const String& url);
  void SetVisible(bool visible);
  bool Visible() const;
  void SetJavaScriptEnabled(bool enabled);
  static void OpenAuthWebView(const String& url, WebBoxFlags flag);
  // Back in the page's history, or closed.
  void Back();
  void Dispose();
  bool IsDispose() const { return disposed_; }

  static bool IsOld(WebBoxFlags flag) { return WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Old); }
  static bool IsGree(WebBoxFlags flag) { return WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Gree); }
  bool IsGree() const { return IsGree(flag_); }

  // The page's events.
  void OnError(const String& text);
  void OnLoaded(const String& text);
  // "jump@address" opens the address in the browser; anything else goes to OnMessage.
  void OnJS(const String& text);

  // In screen pixels.
  Rect DisplayRect;
  SurfaceBase* DisplaySurface = nullptr;
  String Url;
  bool Visibility = false;
  bool Fullscreen = true;
  bool InvisibleLoading = false;
  bool ShowProgress = false;
  LoadingStates LoadingState = LoadingStates::None;
  OnLoadSuccessDelegate OnLoadSuccess;
  OnLoadFailureDelegate OnLoadFailure;
  OnMessageDelegate OnMessage;

  // The outside platform's pages that exist, with their keys; the back key goes to the newest full-screen one.
  static inline List<std::pair<int, Ref<WebBox>>> WebList;

 protected:
  void Construct() override;

 private:
  void CreatePage();
  void UpdateMargins();
  Plugin::OnWebViewClosed ClosingMessage();

  Ref<WebBoxBehaviour> behaviour_;
  OnWebViewClosed callback_;
  WebBoxFlags flag_ = WebBoxFlags::None;
  std::shared_ptr<Plugin::WebPage> page_;
  bool disposed_ = false;
};

}  // namespace velmo
