/*
 * Works through GraphicsFont's task list one text at a time, by way of a screenshot. Draw paints
 * the first task's text and notes in captureRect_ where it stands; Update counts frames, orders
 * the screenshot on the second and calls FinishTask on the third. FinishTask cuts the text out of
 * the shot, converts it, writes the picture and its hash, and takes the task off the list, so that
 * the next Draw shows the next text.
 */
#include "framework/app/GraphicsFontForm.h"

#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/app/SurfaceBase.h"
#include "framework/base/EngineUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/text/GraphicsFontPainter.h"
#include "platform/Files.h"

namespace velmo {
namespace {

constexpr char TEMP_FILE[] = "gfont_temp.png";
constexpr int kCaptureFrame = 2, kProcessFrame = 3;
constexpr int kTextAt = 20;
// The capture takes the text, its outlines and a margin round them, which the cut-out trims again, in logical units.
constexpr int kCaptureAt = 10, kCaptureExtraWidth = 21, kCaptureExtraHeight = 20;
constexpr int kCutOutMargin = 5;
// Keeps a scale ratio that should be whole from being cut to the one below.
constexpr float kRoundingSlack = 0.1f;

}  // namespace

bool GraphicsFontForm::Init() {
  SetSoftLabel(u"", u"");
  return LibraryFormBase::Init();
}

bool GraphicsFontForm::Update() {
  LibraryFormBase::Update();
  // A form opened with nothing queued closes here, without the closing message.
  if (GraphicsFont::taskList_.IsEmpty()) return Pop();
  if (++frame_ == kCaptureFrame) EngineUtil::CaptureScreenshot(String::FromUtf8(TEMP_FILE));
  if (frame_ < kProcessFrame) return true;
  CallPlatform<IOException>([&] { FinishTask(); });
  if (!GraphicsFont::taskList_.IsEmpty()) return true;

  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, u"OK");
  dialog->SetText(u"グラフィックフォントを作成しました");
  dialog->Show();
  return Pop();
}

void GraphicsFontForm::FinishTask() {
  GraphicsFont::Data& task = *GraphicsFont::taskList_.First();
  const Ref<Image> capture = Image::Load(Bytes::From(Files::Read(TEMP_FILE).value()));
  // The ratio is a percentage: 199.95 becomes 200 with the slack. At 200, the margin of 5 units is
  // 10 pixels in the call below.
  const int scale = ToInt(IApplication::GetScaleRatio() + kRoundingSlack);
  const PixelGrid screen{capture->Width(), capture->Height(),
                         capture->GetPixels(0, 0, capture->Width(), capture->Height())};
  capture->Dispose();

  // captureRect_ is in logical units while the screenshot is in pixels, hence the scaling. It was
  // set by the last Draw, so a frame must have been drawn with this task before it is finished.
  const PixelGrid drawn = GraphicsFontPainter::CutOut(screen, captureRect_ * scale / 100, scale * kCutOutMargin / 100);
  const PixelGrid painted = GraphicsFontPainter::Convert(task, GraphicsFontPainter::Smooth(drawn));
  task.image_ = Image::CreateImage(painted.width, painted.height, Image::Format::ARGB32);
  task.image_->SetPixels(0, 0, painted.width, painted.height, painted.pixels);

  const std::string stem = Concat(u"Assets/Resources/Data/", GraphicsFont::GetFolder(), u"/", task.File).ToUtf8();
  Files::Write(stem + ".png.bytes", EngineUtil::EncodeToPNG(*task.image_->GetTexture2D()).Span());
  Files::WriteText(stem + "_hash.txt", std::to_string(task.GetHashCode()));
  Files::Delete(TEMP_FILE);
  // This ends the life of the task in the list, so `task` must not be used from here on. The count
  // starts again because the next text needs its own drawn frame and screenshot.
  GraphicsFont::taskList_.RemoveAt(0);
  frame_ = 0;
}

void GraphicsFontForm::Draw(Graphics& g) {
  if (GraphicsFont::taskList_.IsEmpty()) return;
  const GraphicsFont::Data& task = *GraphicsFont::taskList_.First();
  const String text = LT(task.Text, u"");
  g.FillRect(0, 0, view_->GetGameWidth(), view_->GetGameHeight(), Graphics::BLUE);
  g.PushFont(task.FontSize);
  const ScopeGuard restore([&] { g.PopFont(); });

  // Widens the strokes by drawing the text WideSize + 1 times, each copy one unit further right.
  const auto stamp = [&](float dx, float dy, int color) {
    for (int i = 0; i <= task.WideSize; ++i)
      g.DrawString(text, kTextAt + i + dx, kTextAt + dy, Graphics::kTopLeft, color);
  };
  // Stamps the text in eight directions at three distances. From 0 these are 1/3, 2/3 and 1 unit,
  // from 1 they are 4/3, 5/3 and 2, so the thirds leave no gaps in the ring.
  const auto ring = [&](int from, int color) {
    for (const float reach : {from + 1 / 3.0f, from + 2 / 3.0f, from + 1.0f}) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx != 0 || dy != 0) stamp(static_cast<float>(dx) * reach, static_cast<float>(dy) * reach, color);
        }
      }
    }
  };
  // Painted from the outside in, because each layer covers the middle of the one before. With two
  // outlines or more, black shows between 1 and 2 units, white up to 1 and the red text on top; a
  // single outline is black.
  const int outlines = task.OutlineColors.Length();
  if (outlines > 1) ring(1, Graphics::BLACK);
  if (outlines > 0) ring(0, outlines > 1 ? Graphics::WHITE : Graphics::BLACK);
  stamp(0, 0, Graphics::RED);
  captureRect_ = {kCaptureAt, kCaptureAt, task.WideSize + g.StringWidth(text) + kCaptureExtraWidth,
                  g.GetFont()->usedSize_ + kCaptureExtraHeight};
}

}  // namespace velmo
