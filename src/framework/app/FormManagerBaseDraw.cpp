/*
 * Paints one frame of the form stack. OnDraw sets the frame up and hands Paint to the canvas, and
 * Paint puts down the layers from the surfaces up to the touch effects. The main surface calls
 * back into Draw, which shows either the loading screen or the forms from the bottom up, with
 * their floating components over them. Both of those loops end at LastFormDrawn, so a form held
 * back for the quit question loses its components too. Afterwards the top form is released for its
 * next update.
 */
#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/UIComponent.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/InterstitialAd.h"
#include "framework/text/Font.h"

namespace velmo {
namespace {

constexpr int kOpaque = 255;

// Closes touch registration on the surface being drawn, for one scope.
class TouchRegistPause {
 public:
  explicit TouchRegistPause(bool pause) : surface_(pause ? SurfaceManagerBase::CurrentSurface() : nullptr) {
    if (!surface_) return;
    // The earlier state is kept, so a pause inside another one leaves registration closed when it
    // ends.
    wasOpen_ = surface_->RegistTouch();
    surface_->SetTouchRegistEnable(false);
  }
  TouchRegistPause(const TouchRegistPause&) = delete;
  ~TouchRegistPause() {
    if (surface_) surface_->SetTouchRegistEnable(wasOpen_);
  }

 private:
  SurfaceBase* surface_;
  bool wasOpen_ = false;
};

void StartDrawStatistics() {
  if (Config::COUNT_ENABLE) {
    Config::drawImageCount_ = Config::drawStringCount_ = Config::drawShapeCount_ = 0;
    Config::drawImageArea_ = Config::drawSourceImageArea_ = 0;
  }
  // The count wraps to 0 when it would reach INT_MAX, so the addition cannot overflow.
  Config::checkCount_ = (Config::checkCount_ + 1) % INT_MAX;
}

void DimGameArea(Graphics& g, int width, int height, int alpha, int color) {
  g.SetColor(color);
  if (alpha == kOpaque) {
    g.FillRect(0, 0, width, height);
  } else if (alpha > 0 && alpha < kOpaque) {
    // The two weights add up to 255: alpha 200 goes with 55. Alpha 0 paints nothing.
    g.PushRenderMode(Graphics::OP_ADD, alpha, kOpaque - alpha);
    g.FillRect(0, 0, width, height);
    g.PopRenderMode();
  }
}

// A wheel that turns a step every tenth of a second.
void DrawSpinner(Graphics& g, int x, int y, int64_t elapsedMillis) {
  constexpr float kScale = 0.13f;
  constexpr int kStepMillis = 100;
  constexpr int kStepDegrees = 30;
  g.PushMatrix(Matrix::Scale(kScale, kScale));
  // The integer division makes the steps: 250 ms gives 2 steps, so 60 degrees, and a full turn
  // takes 1.2 seconds.
  g.PushMatrix(Matrix::Rotate(static_cast<int>(elapsedMillis) / kStepMillis * kStepDegrees));
  const ScopeGuard restore([&] {
    g.PopMatrix();
    g.PopMatrix();
  });
  if (const Ref<ResourceManager> pack = IApplication::GetResource()) pack->DrawSeb(g, x, y, Velmolib::CONNECTING_ANIM);
}

}  // namespace

void FormManagerBase::OnDraw() {
  if (formStack_.IsEmpty()) return;
  Canvas& canvas = Canvas::GetInstance();
  if (asyncThread_) canvas.SetSoftLabel(u"", u"");
  PreDraw();
  StartDrawStatistics();

  // A paint that fails must not leave the top form waiting for one, never to be updated again.
  ScopeGuard releaseTopForm([this] { MarkPainted(); });
  SurfaceManagerBase* surfaces = canvas.GetSurfaceManager();
  if (surfaces) surfaces->ClearTouchComponent();
  // A skip is honoured only when there is a surface manager, and it lasts for one frame. A skipped
  // frame still releases the top form.
  if (!surfaces || !drawskip_) {
    if (surfaces) surfaces->DoAdjustSurfaceLayout();
    canvas.PaintScreen([&](Graphics& g) { Paint(g, surfaces); });
    Image::UnuseExpirationImages();
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    atlases.SetPagesWanted(GetTopForm()->DrawsFromAtlasPages());
    atlases.TendPages();
  }
  // The release is done by hand here, because the guard would run only on leaving, after Drawn and
  // the termination check.
  releaseTopForm.Dismiss();
  MarkPainted();

  drawskip_ = false;
  Drawn();
  ResourceManager::CloseJarCache();
  ClearIfTerminating();
}

void FormManagerBase::MarkPainted() {
  const Ref<FormBase> top = GetTopForm();
  if (top && top->IsAlive()) top->formProcMode_ = MODE_PREUPDATE;
}

void FormManagerBase::Paint(Graphics& g, SurfaceManagerBase* surfaces) {
  Canvas& canvas = Canvas::GetInstance();
  canvas.ResetJoystickButtonDraw();
  // A changed surface forces a full repaint once. DrawForms drops the flag again where
  // Config::FRAMEWORK is set.
  if (std::exchange(surfaceChanged_, false)) drawall_ = true;
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) {
    const Window& window = Window::Current();
    Velmolib::SteamBg().DrawRect(g, 0, 0, window.Width(), window.Height(), 0, Seb::WrapModes::Repeat,
                                 Seb::WrapModes::Repeat);
  }
  Joystick::UpdateOnceButtons();

  if (surfaces) {
    surfaces->BeginTouchRegist(g);
    surfaces->Draw(g);
  }
  // The overlay comes above the surfaces but before registration ends.
  DrawPrintForm(g);
  if (surfaces) {
    surfaces->EndTouchRegist(g);
    surfaces->DrawComponents(g);
  }

  InterstitialAd::DrawLoading(g);
  canvas.DrawJoystickButtons(g);
  canvas.DrawTouchEffect(g);
  if (const SurfaceBase* view = FindFirstSurface(); view && Profiler::Visible()) {
    Profiler::Draw(g, view->GetX(), view->GetY(), view->GetWidth(), view->GetHeight());
  }
}

void FormManagerBase::DrawPrintForm(Graphics& g) {
  // This reference keeps the form alive even if its own Draw replaces the print form.
  const Ref<FormBase> form = printForm_;
  if (!form) return;
  Survive("FormManagerBase::DrawPrintForm", [&] {
    g.SetOrigin(0, 0);
    g.ClearClip();
    DoMethod(*form, CallMethodType::Draw, &g);
  });
}

void FormManagerBase::Draw(Graphics& g) {
  // A standard exception from a form is logged and goes no further, so the layers above are still
  // painted and drawall_ is still cleared.
  try {
    if (asyncThread_) {
      DrawLoading(g, kOpaque, Graphics::BLACK, u"Loading");
    } else {
      DrawForms(g);
      DrawFloatingComponents(g);
    }
  } catch (const std::exception& error) {
    Log::Info(error);
    ReportSwallowed("FormManagerBase::Draw", error);
  }
  drawall_ = false;
}

// While the quit question is due, the forms above those that stay under it are left out.
int FormManagerBase::LastFormDrawn() const {
  const int top = formStack_.Count() - 1;
  // With five forms of which two stay, this is min(4, 1) = 1. An empty stack gives -1, and the
  // loops then draw nothing.
  return showTerminationDialog_ ? std::min(top, FormsShownUnderTheQuitQuestion() - 1) : top;
}

bool FormManagerBase::HidesFormsFromTheQuitQuestion() const {
  return FormsShownUnderTheQuitQuestion() < formStack_.Count();
}

void FormManagerBase::DrawForms(Graphics& g) {
  int first = 0;
  int last = LastFormDrawn();
  if (showTerminationDialog_) paintedForTheQuitQuestion_ = true;
  if (Config::FRAMEWORK) {
    drawall_ = false;
    const auto hidesLower = [](FormBase& form) {
      return form.IsFilledScreen() && form.IsAlive() && !form.IsShowLowerForm();
    };
    // Finds the highest form that hides all below it. If form 2 of 0 to 3 does, first goes from 3
    // to 2 and forms 0 and 1 are skipped. Form 0 needs no test.
    first = std::max(last, 0);
    while (first > 0 && !hidesLower(*formStack_[first])) --first;
    // During a wait, painting ends at the waiting form. When that form is not on the stack, its
    // index of -1 fails the test, as first is at least 0.
    if (const int waiting = IsWait() ? GetFormIndex(GetWaitForm()) : -1; waiting >= first) last = waiting;
  }
  fontBuf_ = g.GetFont(fontBuf_);
  for (int i = first; i <= last; ++i) {
    if (IsFormShown(i, last)) DrawForm(g, GetForm(i), i == last);
  }
}

bool FormManagerBase::IsFormShown(int index, int last) const {
  // Climbs past forms that let lower ones show. Going beyond `last` means nothing covers this
  // form; otherwise it is painted only if it passes the test at the end.
  int above = index + 1;
  while (above <= last && formStack_[above]->IsShowLowerForm()) ++above;
  if (drawall_ || above > last) return true;
  return Config::FRAMEWORK ? formStack_[index]->IsFilledScreen() : formStack_[index]->CheckMainWindow();
}

void FormManagerBase::DrawForm(Graphics& g, const Ref<FormBase>& form, bool last) {
  SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
  // Normally only the last form painted registers touches; the surface can force it for a lower
  // one, but not during a wait.
  const bool takesTouches = !IsWait() && (last || (surface && surface->CanForceRegistTouch(*form)));
  const TouchRegistPause pause(!takesTouches);
  currentForm_ = form;
  const ScopeGuard clear([this] { currentForm_ = nullptr; });
  if (!form->IsAlive()) return;

  const bool batched = SurfaceManagerBase::IsAutoGLRender();
  if (batched) g.BeginGLRender(true);
  // Guards unwind in reverse, so the batch ends before currentForm_ is cleared and registration is
  // restored, even when Draw throws.
  const ScopeGuard endBatch([&] {
    if (batched) g.EndGLRender(false);
  });
  g.SetFont(fontBuf_);
  DoMethod(*form, CallMethodType::Draw, &g);
}

void FormManagerBase::DrawFloatingComponents(Graphics& g) {
  const TouchRegistPause pause(IsWait());
  // Starts at 0, so components of forms that DrawForms left out as covered are painted too.
  const int last = LastFormDrawn();
  for (int i = 0; i <= last; ++i) {
    for (Ref<UIComponent> component : formStack_[i]->Components()) {
      if (component->DisplayMode() == ComponentDisplayMode::Float) component->Draw(g);
    }
  }
}

void FormManagerBase::DrawLoading(Graphics& g, int screenAlpha, int screenColor, const String& text) {
  constexpr int kFontSize = 8;
  constexpr int kMargin = 4;
  constexpr int kSpinnerHeight = 20;
  const int64_t now = JSystem::CurrentTimeMillis();
  if (asyncBeginTime_ == 0) asyncBeginTime_ = now;
  // A custom method replaces the whole screen and gets 0 on the first call. The local copy stays
  // valid if the method sets another.
  if (const AsyncMethod custom = asyncMethod_) return custom(g, now - asyncBeginTime_);

  SurfaceBase& surface = Require(SurfaceManagerBase::CurrentSurface());
  const int width = surface.GetGameWidth();
  const int height = surface.GetGameHeight();
  g.PushOrigin(0, 0);
  g.PushFont(kFontSize);
  const ScopeGuard restore([&] {
    g.PopFont();
    g.PopOrigin();
  });
  DimGameArea(g, width, height, screenAlpha, screenColor);
  const int textWidth = g.StringWidth(text);
  // Centres the wheel over the text: with width 240 and a text of 40, the text starts at 196 and
  // the wheel is at 216.
  DrawSpinner(g, width - textWidth / 2 - kMargin, height - kSpinnerHeight, now - asyncBeginTime_);
  g.SetColor(Graphics::WHITE);
  g.DrawString(text, width - textWidth - kMargin, height - kMargin, Graphics::ANCHOR_BOTTOM);
}

}  // namespace velmo
