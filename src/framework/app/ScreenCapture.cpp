/*
 * Takes one screenshot for each row of a table, fitted to the row's size, while the game is
 * paused. FormManagerBase asks for the permission and makes a ScreenCapture on the main thread;
 * Start saves the present settings and launches a worker. The worker sleeps between steps so that
 * frames can pass, and sends what touches the canvas or images to the main thread. stopFrame links
 * the steps, as each wait is counted from it. Restore puts the settings back after success and
 * failure alike.
 */
#include "framework/app/ScreenCapture.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/LogicalPixels.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceBase.h"
#include "framework/base/EngineUtil.h"
#include "framework/base/JInteger.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/services/VelmoPlugin.h"
#include "platform/Files.h"

namespace velmo {
namespace {

// Time for the pause, the full screen or a new aspect ratio to show.
constexpr int kSettleFrames = 10;
// A shot that is smaller than this both ways was taken before the screen was ready.
constexpr int kSmallestShot = 100;
constexpr int kShotAttempts = 3;
constexpr int kFilePollMillis = 10;
// The shot is written by the next paint; the wait ends when that has plainly not happened.
constexpr int kFileWaitFrames = 60;
// Added before a size becomes an int, so that a float result of 2795.95 does not lose a pixel.
constexpr float kRoundingSlack = 0.1f;

}  // namespace

void FormManagerBase::Capture(Ref<SurfaceBase> view, Array<String> captureTables, OnCaptureCompleted method,
                              bool saveToTmpDirectory, bool fullscreen) {
  IApplication::GetCurrentApp().RequestPermission(
      IApplication::Permissions::WRITE_EXTERNAL_STORAGE, nullptr, false, [=, self = WeakRef(this)](bool granted) {
        if (granted && self) self->Capture2(view, captureTables, method, saveToTmpDirectory, fullscreen);
        return false;
      });
}

void FormManagerBase::Capture2(Ref<SurfaceBase> view, Array<String> captureTables, OnCaptureCompleted method,
                               bool saveToTmpDirectory, bool fullscreen) {
  IApplication::RunOnUiThread([&] {
    // A second capture would remember the first one's pause as the state to go back to.
    if (capturing_) return;
    // Nothing here keeps the object; the thread begun in Start holds the reference it lives by.
    New<ScreenCapture>(*this, view, captureTables, method, saveToTmpDirectory)->Start(fullscreen);
  });
}

// "1290:2796,_i67" gives 1290, 2796 and the suffix "_i67". The size may be empty, but one that is
// given needs both numbers.
ScreenCapture::Entry ScreenCapture::Entry::Parse(const String& row) {
  const Array<String> parts = StringUtil::Split(row, u",");
  Entry entry;
  if (parts.Length() > 0 && !parts[0].IsEmpty()) {
    const Array<String> size = StringUtil::Split(parts[0], u":");
    entry.width = JInteger::ParseInt(size[0]);
    entry.height = JInteger::ParseInt(size[1]);
  }
  if (parts.Length() > 1) entry.suffix = parts[1];
  return entry;
}

Array<String> ScreenCapture::DefaultTable(int screenWidth, int screenHeight) {
  if (screenWidth == 1280 && screenHeight == 720) return {String(u"1280:720,_1280_720_switch")};
  if (screenWidth == 1920 && screenHeight == 1080) return {String(u"1920:1080,_1920_1080_androidLand")};
  if (Config::LANDSCAPE_GAME) return {String(u"2796:1290,_i67"), String(u"2732:2048,_iPro")};
  return {String(u"1290:2796,_i67"), String(u"2048:2732,_iPro")};
}

ScreenCapture::ScreenCapture(FormManagerBase& manager, Ref<SurfaceBase> view, Array<String> table,
                             FormManagerBase::OnCaptureCompleted method, bool saveToTmpDirectory)
    : manager_(&manager),
      view_(std::move(view)),
      table_(std::move(table)),
      method_(std::move(method)),
      saveToTmpDirectory_(saveToTmpDirectory) {}

void ScreenCapture::Start(bool fullscreen) {
  Canvas& canvas = Canvas::GetInstance();
  // The old settings are read before they are changed, for Restore to return to.
  wasPaused_ = manager_->IsPause();
  if (!wasPaused_) manager_->SetPause(true);
  if (!table_) table_ = DefaultTable(Window::Current().Width(), Window::Current().Height());
  hadAdvertising_ = Config::ADMOB_ENABLE;
  // Only the editor switches the advertising off, and Restore turns it back under the same
  // condition.
  if (Config::ENGINE_EDITOR) Config::ADMOB_ENABLE = false;
  wasFullscreen_ = canvas.IsFullscreen();
  if (fullscreen) canvas.Fullscreen(true);
  manager_->capturing_ = true;
  stopFrame = IApplication::TotalFrames();
  // On the main thread the waits would hold up the very frames they count.
  New<JThread>([self = Ref(this)] { self->Run(); })->Start();
}

void ScreenCapture::Run() {
  try {
    for (const String& row : table_) CaptureEntry(Entry::Parse(row));
    // The paths are handed over only when no row has thrown, and while the game is still paused.
    if (method_) IApplication::RunOnUiThread([&] { method_(files_.ToArray()); });
  } catch (const std::exception& error) {
    ShowShortToast(Log::Describe(error));
  }
  IApplication::RunOnUiThread([&] { Restore(); });
}

void ScreenCapture::CaptureEntry(const Entry& entry) {
  // Each attempt sets the aspect ratio anew and lets it settle before the shot. When all three are
  // too small, the exception also ends the rows that follow.
  for (int attempt = 0; attempt < kShotAttempts; ++attempt) {
    AfterSettling([&] {
      if (entry.width != 0) Canvas::GetInstance().SetAspectRatio(entry.width, entry.height);
    });
    const String path = TakeShot();
    const bool saved = IApplication::RunOnUiThread([&] { return SaveShot(path, entry); });
    // Loading and storing may take long, so the next settling is counted from their end.
    stopFrame = IApplication::TotalFrames();
    if (saved) return;
  }
  throw IOException(u"The screen is too small to capture.");
}

// With stopFrame at 100 the step runs at frame 110 or later. The frame it runs in becomes the new
// stopFrame, from which the next wait counts.
void ScreenCapture::AfterSettling(const std::function<void()>& step) {
  while (IApplication::TotalFrames() - stopFrame < kSettleFrames) JThread::Sleep(1);
  IApplication::RunOnUiThread([&] {
    stopFrame = IApplication::TotalFrames();
    step();
  });
}

// Returns the path of the file.
String ScreenCapture::TakeShot() {
  String path;
  AfterSettling([&] {
    // The running count gives each shot of this manager its own file, so the wait below does not
    // find the one before.
    path = Concat(IApplication::GetDataPath(), u"/temporary_screenshot", manager_->captureCount_++, u".png");
    EngineUtil::CaptureScreenshot(path);
  });
  // The time limit is looked at one round late: once it has passed, the file gets a last check
  // before the exception.
  for (bool overdue = false; !Files::IsFile(path.ToUtf8()); JThread::Sleep(kFilePollMillis)) {
    if (overdue) throw IOException(u"The screenshot was not written: " + path);
    overdue = IApplication::TotalFrames() - stopFrame > kFileWaitFrames;
  }
  return path;
}

// False asks for another shot.
bool ScreenCapture::SaveShot(const String& path, const Entry& entry) {
  const Bytes file = IApplication::LoadBytes(path);
  // The bytes are in memory by now, so the temporary file goes even if the picture is then
  // refused.
  Files::Delete(path.ToUtf8());
  Ref<Image> image = Image::Load(file, ImageFormat::ARGB32, ImageFilter::Trilinear);
  // Captured by reference, so it disposes of whatever image stands for at the end; FitToEntry
  // disposes of a shot it replaces.
  const ScopeGuard dispose([&] { image->Dispose(); });
  // Both sides must be too small: a shot of 90 by 200 is accepted.
  if (image->Width() < kSmallestShot && image->Height() < kSmallestShot) return false;
  try {
    if (entry.width != 0) {
      image = FitToEntry(image, entry);
    } else {
      CropToView(*image);
    }
    Store(*image, entry);
  } catch (const Exception& error) {
    // A picture that cannot be fitted or stored is logged and left out, and the true below keeps
    // it from being taken again.
    Log::Info(error);
  }
  return true;
}

Ref<Image> ScreenCapture::FitToEntry(Ref<Image> shot, const Entry& entry) {
  const int width = shot->Width();
  // The full width is kept and the height follows from the entry's ratio. A shot of 1290 by 2000
  // for 1290:2796 needs 2796 rows and gets 796 black ones; a shot that is higher loses the rows
  // beyond.
  const int height = ToInt(static_cast<float>(width) * entry.height / entry.width + kRoundingSlack);
  if (height > shot->Height()) {
    const Ref<Image> padded = Image::CreateImage(width, height, ImageFormat::ARGB32, ImageFilter::Trilinear);
    // The array starts out black and the shot overwrites its first rows, which leaves the padding
    // behind them.
    const Array<int> pixels(width * height, Graphics::BLACK);
    shot->GetARGBPixels(0, 0, width, shot->Height(), pixels);
    padded->SetARGBPixels(0, 0, width, height, pixels);
    std::exchange(shot, padded)->Dispose();
  }
  shot->Resize(entry.width, entry.height, 0, 0, width, height);
  return shot;
}

void ScreenCapture::CropToView(Image& shot) const {
  // The target size is in logical pixels, while the part cut out is in the view's own; both leave
  // out one row.
  shot.Resize(ToInt(ToLogical(view_->GetWidth()) + kRoundingSlack),
              ToInt(ToLogical(view_->GetHeight()) - 1 + kRoundingSlack), view_->GetX(), view_->GetY(),
              view_->GetWidth(), view_->GetHeight() - 1);
}

void ScreenCapture::Store(Image& picture, const Entry& entry) {
  // A PID of 7 with the suffix "_i67" gives "{date}_gm007_i67.png"; the braces are passed on as
  // they stand.
  const String name = Concat(u"{date}_gm", Concat(Config::PID).PadLeft(3, u'0'), entry.suffix, u".png");
  const Bytes png = EngineUtil::EncodeToPNG(Require(picture.GetTexture2D()));
  const String saved =
      saveToTmpDirectory_ ? VelmoPlugin::SaveToTmpCaptureDirectory(name, png) : VelmoPlugin::SaveToSd(name, png);
  // A null path means there is no file to report, so the list may be shorter than the table.
  if (!saved.IsNull()) files_.Add(saved);
}

void ScreenCapture::Restore() {
  // A pause that was there before the capture is left in place.
  if (!wasPaused_) manager_->SetPause(false);
  manager_->capturing_ = false;
  Canvas::GetInstance().Fullscreen(wasFullscreen_);
  Canvas::GetInstance().SetAspectRatio();
  if (Config::ENGINE_EDITOR) Config::ADMOB_ENABLE = hadAdvertising_;
}

}  // namespace velmo
