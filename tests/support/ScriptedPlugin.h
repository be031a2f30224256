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

  // Notifications sent, as their options; notification data waiting; the web views made.
  std::vector<std::string> options;
  std::vector<std::string> waiting;
  std::shared_ptr<Page> page = std::make_shared<Page>();
  std::shared_ptr<View> tab = std::make_shared<View>();
  std::shared_ptr<View> own = std::make_shared<View>();
  bool hasTab = true;
  // What was offered to the share chooser.
  std::vector<Intent> chosen;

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

   private:
    ScriptedDevice& script_;
  };
};

}  // namespace velmo
