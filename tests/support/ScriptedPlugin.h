#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "platform/Plugin.h"

namespace velmo {

// A device that keeps what the game asked of it, and answers from a script. Installed while it lives; the desktop's
// comes back afterwards.
struct ScriptedDevice {
  struct Page : Plugin::WebPage {
    void Init(Events events) override { this->events = std::move(events); }
    void LoadURL(const std::string& url) override { loaded.push_back(url); }
    void SetMargins(int left, int top, int right, int bottom) override { margins = {left, top, right, bottom}; }
    void SetVisibility(bool visible) override { this->visible = visible; }
    bool GetVisibility() override { return visible; }
    bool CanGoBack() override { return history > 0; }
    void GoBack() override { --history; }

    Events events;
    std::vector<std::string> loaded;
    std::vector<int> margins;
    bool visible = false;
    int history = 0;
  };

  struct View : Plugin::WebView {
    void SetViewRect(int x, int y, int width, int height) override { rect = {x, y, width, height}; }
    void LoadUrl(const std::string& url) override { loaded.push_back(url); }
    void Dispose() override { disposed = true; }

    std::vector<int> rect;
    std::vector<std::string> loaded;
    bool disposed = false;
    Plugin::OnWebViewClosed onClosed;
  };

  // An advertisement that loads after a few looks at its state, and leaves the screen a few looks after it was shown.
  struct Ad : Plugin::Interstitial {
    static constexpr int kLoad = 0, kLoaded = 1, kShow = 2, kClose = 3, kLooks = 3;
    int GetState() override {
      if (state == kLoad && ++looks == kLooks) state = kLoaded;
      if (state == kShow && ++looks == 2 * kLooks) state = kClose;
      return state;
    }
    void Show() override {
      state = kShow;
      ++shown;
    }

    int state = kLoad, looks = 0, shown = 0;
  };

  // Notifications sent, as their options; notification data waiting; the web views made; the advertisement's units.
  std::vector<std::string> options;
  std::vector<std::string> waiting;
  std::shared_ptr<Page> page = std::make_shared<Page>();
  std::shared_ptr<View> tab = std::make_shared<View>();
  std::shared_ptr<View> own = std::make_shared<View>();
  bool hasTab = true;
  // What was offered to the share chooser.
  std::vector<Intent> chosen;
  std::vector<std::string> adUnits;
  std::shared_ptr<Ad> ad = std::make_shared<Ad>();
  bool hasAds = true;

  ScriptedDevice() { Plugin::Install(std::make_unique<Device>(*this)); }
  ScriptedDevice(const ScriptedDevice&) = delete;
  ~ScriptedDevice() { Plugin::Install(nullptr); }

 private:
  class Device : public Plugin {
   public:
    explicit Device(ScriptedDevice& script) : script_(script) {}
    void SendNotification(int64_t, const std::string&, const std::string& option) override {
      script_.options.push_back(option);
    }
    std::vector<std::string> GetNotificationData() override { return script_.waiting; }
    void RemoveNotificationData() override { script_.waiting.clear(); }
    std::shared_ptr<WebView> CreateCustomTab(OnWebViewClosed onClosed) override {
      if (!script_.hasTab) return nullptr;
      script_.tab->onClosed = std::move(onClosed);
      return script_.tab;
    }
    std::shared_ptr<WebView> CreateWebView(OnWebViewClosed onClosed) override {
      script_.own->onClosed = std::move(onClosed);
      return script_.own;
    }
    std::shared_ptr<WebPage> CreateWebPage(const std::string&) override { return script_.page; }
    void StartChooser(const Intent& intent) override { script_.chosen.push_back(intent); }
    std::shared_ptr<Interstitial> StartInterstitialAd(const std::string& unit) override {
      script_.adUnits.push_back(unit);
      return script_.hasAds ? script_.ad : nullptr;
    }

   private:
    ScriptedDevice& script_;
  };
};

}  // namespace velmo
