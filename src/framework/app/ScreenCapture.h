#pragma once

#include <functional>

#include "framework/app/FormManagerBase.h"

namespace velmo {

class Image;

// One run of FormManagerBase::Capture. A worker leads it, and waits for frames between steps on the main thread.
class ScreenCapture : public Object {
 public:
  // A row of the capture table. A width of 0 stands for the surface's own size.
  struct Entry {
    static Entry Parse(const String& row);

    int width = 0;
    int height = 0;
    String suffix = u"";
  };

  ScreenCapture(FormManagerBase& manager, Ref<SurfaceBase> view, Array<String> table,
                FormManagerBase::OnCaptureCompleted method, bool saveToTmpDirectory);

  // Pauses the game and starts the worker. Main thread.
  void Start(bool fullscreen);

  // The formats that suit a screen of this size.
  static Array<String> DefaultTable(int screenWidth, int screenHeight);
  // Scales the shot to the entry's size. What is too tall is cut off at the bottom, what is missing there is black.
  static Ref<Image> FitToEntry(Ref<Image> shot, const Entry& entry);

 private:
  void Run();
  void CaptureEntry(const Entry& entry);
  void AfterSettling(const std::function<void()>& step);
  String TakeShot();
  bool SaveShot(const String& path, const Entry& entry);
  void CropToView(Image& shot) const;
  void Store(Image& picture, const Entry& entry);
  void Restore();

  Ref<FormManagerBase> manager_;
  Ref<SurfaceBase> view_;
  Array<String> table_;
  FormManagerBase::OnCaptureCompleted method_;
  bool saveToTmpDirectory_;
  List<String> files_;
  // The frame of the last step.
  int stopFrame = 0;

  bool wasPaused_ = false;
  bool wasFullscreen_ = false;
  bool hadAdvertising_ = false;
};

}  // namespace velmo
