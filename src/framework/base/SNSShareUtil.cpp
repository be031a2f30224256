/*
 * Passes text, a link and perhaps an image to the platform's share chooser. Each share is a
 * component on a scene object created for it: without an image the chooser opens at once, and with
 * one the component checks frame by frame until the file exists. The scene object is destroyed
 * once the chooser call is over. ShareScreenshot2 captures the screen first and starts the share
 * from the capture's callback, while ShareScreenshot only reports completion after a pause.
 */
#include "framework/base/SNSShareUtil.h"

#include "framework/app/Canvas.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/SceneObject.h"
#include "framework/base/ScopeGuard.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace velmo {
namespace {

constexpr int kWithdrawnWaitMillis = 2000;

// One share under way.
class ShareBehaviour : public SceneComponent {
 public:
  ShareBehaviour(SceneObject& owner, String text, String url, String imagePath)
      : owner_(&owner), text_(std::move(text)), url_(std::move(url)), imagePath_(std::move(imagePath)) {}

  void Begin() {
    if (!imagePath_.IsNullOrEmpty()) return AtEndOfFrame(&ShareBehaviour::AwaitImage);
    // An empty path becomes null, so the chooser gets a single form of "no image".
    imagePath_ = nullptr;
    OpenChooser();
  }

 private:
  void AtEndOfFrame(void (ShareBehaviour::*step)()) {
    // Held weakly, because the component may be gone by the next paint; the step is then dropped
    // and the waiting ends.
    Platform::Current().AfterNextPaint([self = WeakRef(this), step] {
      if (self) (self.Get()->*step)();
    });
  }

  // The frame after the file appears gives its writer time to finish.
  void AwaitImage() {
    AtEndOfFrame(Files::IsFile(imagePath_.ToUtf8()) ? &ShareBehaviour::OpenChooser : &ShareBehaviour::AwaitImage);
  }

  void OpenChooser() {
    // The guard runs after the chooser call, and also if that call throws.
    const ScopeGuard leaveScene([&] { owner_->Destroy(); });
    VelmoPlugin::ShowShareChooser(text_, url_, imagePath_);
  }

  // Weak, so that the component does not keep its own scene object alive.
  WeakRef<SceneObject> owner_;
  String text_;
  String url_;
  String imagePath_;
};

String SharedText(const String& text) {
  return text.IsNullOrEmpty() ? u"" : Language::LT(text, u"").Replace(u"<br>", u"\n");
}

String SharedLink(const String& url) { return url.IsNull() ? u"" : url; }

String CapturePath(const String& file) {
  // "/storage/emulated/0/Android/data/app/files" is cut to "/storage/emulated/0", next to whose
  // Android folder the captures lie. A path without "/Android" is used whole.
  const String storageRoot = IApplication::GetDataPath().Split(u"/Android")[0];
  return Concat(storageRoot, u"/tolvane/", file);
}

}  // namespace

void SNSShareUtil::ShareText(const String& text, const String& url) {
  Share(SharedText(text), SharedLink(url), nullptr);
}

void SNSShareUtil::Share(const String& text, const String& url, const String& imagePath) {
  const Ref<SceneObject> object = SceneObject::Create(u"SNSShare");
  const auto share = New<ShareBehaviour>(*object, text, url, imagePath);
  object->AddComponent(share);
  // Must come last: without an image it destroys the scene object before it returns. The local
  // Refs keep both objects valid until then.
  share->Begin();
}

void SNSShareUtil::ShareScreenshot2(const String& text, const String& url, OnCaptureCompleted method) {
  // Runs after this method may have returned, so it captures copies. The caller's method is told
  // first, even when the capture yields no files, and only the first file is shared.
  const auto shareFirst = [method, text = SharedText(text), link = SharedLink(url)](const Array<String>& files) {
    if (method) method();
    if (files.IsNullOrEmpty()) return;
    const String path = CapturePath(files[0]);
    Log::Println(Concat(u"[SNSShareUtil.ShareScreenshot] textureUrl = ", path));
    Share(text, link, path);
  };
  VelmoPlugin::DeleteTmpCaptureDirectory();
  FormManagerBase::GetInstance().Capture(SurfaceManagerBase::CurrentSurface(), GetCaptureTables(), shareFirst,
                                         /*saveToTmpDirectory=*/false, /*fullscreen=*/true);
}

void SNSShareUtil::ShareScreenshot(const String& /*text*/, const String& /*url*/, OnCaptureCompleted method) {
  Log::Info(u"ストレージにアクセス出来ないのでこの機能は廃止中");
  // The pause has a thread of its own so that the caller is not held up; the method itself still
  // runs on the UI thread.
  New<JThread>([method] {
    JThread::Sleep(kWithdrawnWaitMillis);
    if (method) IApplication::RunOnUiThread(method, /*wait=*/false);
  })->Start();
}

Array<String> SNSShareUtil::GetCaptureTables() {
  const Canvas& canvas = Canvas::GetInstance();
  // A canvas of 1080 by 1920 gives "1080:1920,_share_screenshot".
  return {Concat(canvas.GetWidth(), u':', canvas.GetHeight(), u",_share_screenshot")};
}

}  // namespace velmo
