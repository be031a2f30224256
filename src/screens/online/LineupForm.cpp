/*
 * Shows the first of the showable lineup entries with its text uncovered in steps, then lets the
 * player open an entry's address or go back. Draw times the reveal by the `frame_` that Update
 * advances and sets `push_` at its end; until then Update ignores the keys and Draw adds no touch
 * areas. Keys and touches both move `select_`, whose highest value is the back command. The layout
 * pack is static: Init loads it before any drawing, and Finish disposes of it.
 */
#include "screens/online/LineupForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/TouchOption.h"
#include "framework/data/Storage.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/services/LineupManager.h"
#include "framework/text/Font.h"
#include "park/online/MyLineup.h"
#include "park/online/VelmoText.h"
#include "park/state/AppData.h"
#include "ui/forms/FormManager.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/MyTextLayout.h"

namespace merrow {
namespace {

constexpr char16_t kLayoutPack[] = u"lineup_layout.dat";
constexpr int kModelVersion = 3;
constexpr int kRecordNameBits = 0;
constexpr int kBaseWidth = 240;
constexpr int kTitleSpace = 30;
constexpr int kTextWidth = 160, kTextHeight = 58, kLineSpace = 8;
// Texts of two lines show in two steps, others in three.
constexpr int kTwoLinesLow = 37, kTwoLinesHigh = 46;
constexpr int kRevealStart = 10, kRevealStep = 10;
constexpr int kTextWhite = Graphics::GetColorOfRGB(255, 255, 254);

}  // namespace

// Defined here, where MyTextLayout is a complete type; the header only declares it.
LineupForm::~LineupForm() = default;

bool LineupForm::Init() {
  MyFormBase::Init();
  resLineupLayout_ = New<ResourceManager>();
  resLineupLayout_->SetRecordNameBits(kRecordNameBits);
  resLineupLayout_->Load(Storage::Read(Storage::MEDIA_RESOURCE, false, kLayoutPack), kModelVersion);
  linups_ = MyLineup::GetInstance().GetShowableLineups();
  // The back command is selected at first, so a confirm without any move does not open an address.
  select_ = BackCommand();
  apdat_.SaveSystem();
  SetSoftLabels();
  return true;
}

void LineupForm::SetSoftLabels() { SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE); }

bool LineupForm::Update() {
  MyFormBase::Update();
  frame_ = NextCount(frame_);
  if (push_) {
    const int positions = BackCommand() + 1;
    if (canvas_.CheckKeyPulse(Canvas::KEY_UP)) {
      // `positions` is added first because % keeps the sign of the dividend: with one entry, up
      // from 0 gives (0 + 2 - 1) % 2 = 1.
      select_ = (select_ + positions - 1) % positions;
    } else if (canvas_.CheckKeyPulse(Canvas::KEY_DOWN)) {
      select_ = (select_ + 1) % positions;
    }
    if (canvas_.CheckKeyPulse(Canvas::KEY_SELECT)) {
      if (select_ == BackCommand()) {
        Pop();
        return true;
      }
      // The opener takes web addresses only, and turns a store link into the store's page.
      Canvas::OpenBrowser(linups_[select_]->GetURL());
    }
  }
  formMan_.DrawAllForms();
  SetSoftLabels();
  return true;
}

void LineupForm::Draw(Graphics& g) {
  Font::PushLocalizeSetting(false);
  // Popped by a guard because Draw has several early returns.
  const ScopeGuard popLocalize([] { Font::PopLocalizeSetting(); });
  const int width = GetGameWidth(), height = GetGameHeight();
  const int a = (width - kBaseWidth) / 2;
  Seb& background = *resLineupLayout_->seb[RESLINEUPLAY_SEB_BG];
  const Sprite record = background.GetSpriteLocal(0, 0);
  const int h = record.H();
  // A screen 320 high and a record 170 high give (320 - 170 - 30) / 2 = 60.
  const int y0 = (height - h - kTitleSpace) / 2;

  // Centred over the column of the banner and its text, as on a screen of the base width.
  g.DrawString(VelmoText::LT(u"オススメアプリ情報"), a + kBaseWidth / 2, y0 - 31, Graphics::ANCHOR_CENTER, kTextWhite);
  // Stretched only across the width; the height stays that of the record.
  g.DrawScaledImage(resLineupLayout_->GetImage(record.TexId()), 0, y0, width, h, record.U(), record.V(), record.W(), h);
  if (linups_.IsNullOrEmpty()) return;
  const Ref<LineupData>& entry = linups_[0];
  if (entry->GetImage()) g.DrawImage(entry->GetImage(), a + 5, y0 + 9);
  if (push_ && select_ < BackCommand()) g.FillRect(a + 73, y0 + 8, 160, 61, Graphics::GetColorOfRGB(255, 187, 76));

  // Built once. The number of steps depends on the laid out height: 40 takes the two steps {29,
  // 58}. Both lists end at kTextHeight, so the final clip shows the whole box.
  if (!lay_) {
    lay_ = New<MyTextLayout>();
    lay_->SetSize(kTextWidth, kTextHeight);
    lay_->SetAnchor(Graphics::kCentered);
    lay_->SetColor(kTextWhite);
    lay_->SetLineSpace(kLineSpace);
    lay_->SetText(entry->GetExplain());
    const int laidOut = lay_->GetHeight();
    clip_ = laidOut < kTwoLinesLow || laidOut > kTwoLinesHigh ? Array<int>{19, 38, 58} : Array<int>{29, 58};
  }
  if (frame_ >= kRevealStart) {
    // With two steps, frame 10 shows 29 rows, frame 20 all 58, and frame 30 is step 2, which sets
    // `push_`. The index is capped so that the full clip stays from then on.
    const int step = (frame_ - kRevealStart) / kRevealStep;
    g.SetClip(0, y0 + 10, width, clip_[std::min(step, clip_.Length() - 1)]);
    lay_->Draw(g, a + 73, y0 + 10);
    g.ClearClip();
    if (step >= clip_.Length()) push_ = true;
  }
  if (!push_) return;

  // The low bits hold the selection index, which SetTouchValue masks out again.
  GameView::AddTouch(g, GameView::ID_DLGCMD, 0, y0, width, 77, GameView::VALUE_SELECT | 0);
  g.FillRect(a + 49, y0 + 109, 148, 37, Graphics::GetColorOfRGB(79, 79, 79));
  g.FillRect(a + 50, y0 + 110, 146, 1, Graphics::GetColorOfRGB(217, 237, 255));
  g.FillRect(a + 50, y0 + 111, 146, 34, Graphics::GetColorOfRGB(108, 167, 255));
  const AppData::Area command =
      apdat_.DrawCommand(g, VelmoText::LT(u"タイトル画面へ"), a + kBaseWidth / 2, y0 + 123, Graphics::ANCHOR_CENTER,
                         select_ == BackCommand(), 5, this, kTextWhite);
  GameView::AddTouch(g, GameView::ID_DLGCMD, command[0], command[1], command[2], command[3],
                     GameView::VALUE_SELECT | BackCommand(),
                     TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(50, 50, 10, 20));
}

bool LineupForm::Finish() {
  MyFormBase::Finish();
  if (resLineupLayout_) resLineupLayout_->Dispose();
  resLineupLayout_ = nullptr;
  MyLineup::GetInstance().UnloadImage();
  return true;
}

int LineupForm::GetTouchValue(int type, int index) {
  if (GameView::TypeOf(type) != GameView::VALUE_SELECT) return MyFormBase::GetTouchValue(type, index);
  return select_;
}

void LineupForm::SetTouchValue(int type, int value) {
  if (GameView::TypeOf(type) != GameView::VALUE_SELECT) return MyFormBase::SetTouchValue(type, value);
  select_ = value & 0xFFFF;
}

}  // namespace merrow
