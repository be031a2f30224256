/*
 * Fills the show screen for the open season and stages or takes off the selected show. Init lists
 * the shows once, UpdateList reworks what depends on the season, and UpdateInfo what depends on
 * the selected row or the show on air. Decide changes the season's show and then calls UpdateInfo,
 * so the stage, the row's plate and the button follow. DrawCasts is static and keeps no state, so
 * it can draw a cast without this screen.
 */
#include "screens/events/SubFormShowSettingSub.h"

#include "park/rules/Programme.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/ShowData.h"
#include "park/util/ConstArray.h"
#include "park/world/Toast.h"
#include "screens/events/EventElements.h"

namespace merrow {

namespace {

// The values are indices into the ShowSetting texts, so their order must match that table.
enum ShowText { kTooSmall, kStageIt, kTakeOff };

// By member of the cast: who faces left, and where each is in the bounce.
constexpr ConstArray<bool, 10> tbl_flip = {false, false, true, false, false, false, true, false, true, false};
// All ten gaps differ, so no two members bounce in step. For member 2 at frame 10, (10 + 9) % 16 =
// 3, and tbl_ofsy[3] lowers it by 2.
constexpr ConstArray<int, 10> tbl_gap = {0, 7, 9, 6, 4, 5, 3, 1, 8, 2};
constexpr int kBounceSteps = 16;
constexpr ConstArray<int, kBounceSteps> tbl_ofsy = {0, 0, 1, 2, 2, 2, 1, 0, 0, 0, 1, 1, 2, 2, 1, 1};

void Confirm(int sound, const String& message, int color) {
  AppData::GetInstance().PlaySe(sound);
  Toast::Clear();
  if (Jp()) Toast::Add(LT(message), color);
}

}  // namespace

void SubFormShowSettingSub::DrawCasts(Graphics& g, int frameCnt, const ShowData* show, bool active, int basex,
                                      int basey, int alpha) {
  constexpr int kUnfound = 70, kInactive = 100, kStarScale = 180;
  if (!show) return;
  const bool hasMascot = Data::Chara[show->mainCharaId].category == CharaCategory::Mascot;
  // Member 0 is the main character and member n is subCharaIds[n - 1], hence the <=. The tables
  // above have ten entries, which leaves room for nine others.
  for (int member = 0; member <= show->subCharaIds.Length(); ++member) {
    const CharaData* chara = Data::Chara.Find(member == 0 ? show->mainCharaId : show->subCharaIds[member - 1]);
    if (!chara) continue;

    const bool isStar = member == 0 && hasMascot;
    // Not being found outranks being inactive, so such a member gets 70 and not 100. A mascot in
    // the lead is exempt from the first test only.
    const int brightness = !isStar && chara->isUnfound() ? kUnfound : active ? kOpaque : kInactive;
    g.SetRenderMode(Graphics::OP_REPL, alpha >= 0 ? alpha : brightness);
    if (isStar) {
      DrawPerformer(g, *chara, basex + 24, basey + 38, {.scale = kStarScale});
    } else {
      // Without a mascot member 1 stands at 26 + 17 = 43; with one, 16 - 8 = 8 more makes 51, to
      // clear the larger star.
      const int x = basex + 26 + CAST_INTERVAL * member + (hasMascot ? MASCOT_OFFSET - 8 : 0);
      const int bounce = frameCnt >= 0 ? tbl_ofsy[(frameCnt + tbl_gap[member]) % kBounceSteps] : 0;
      DrawPerformer(g, *chara, x, basey + 20 + bounce, {.mirrored = tbl_flip[member]});
    }
    g.SetRenderMode();
  }
}

bool SubFormShowSettingSub::Init() {
  showDatas_.AddRange(Data::Show.Where([](const ShowData& show) { return show.IsExist(); }));
  // Runs before the base Init, so that the rows, their values and the initial selection are ready
  // for it.
  UpdateList();
  return SubFormShowSetting::Init();
}

void SubFormShowSettingSub::UpdateList() {
  popularityValues_.Clear();
  for (const ShowData* show : showDatas_) popularityValues_.Add(show->CalcPopularity(activeSeason_));
  // Set before InitScrollList(), as the list takes its initial selection from this field.
  initialSelected_ = showDatas_.IndexOf(Data::Show.Find(ShowData::GetShowId(activeSeason_)));
  InitScrollList();
  UpdateInfo();
}

void SubFormShowSettingSub::UpdateInfo() {
  // The season's show need not be listed any more.
  onAir_ = Data::Show.Find(ShowData::GetShowId(activeSeason_));
  selectedPopularity_ = onAir_ ? onAir_->CalcPopularity(activeSeason_) : 0;

  // Remembered so that Update can tell when the selection has moved without a call to
  // OnChangeSelectScrollList.
  dispInfo_ = SelectedRow();
  infoVisible_ = dispInfo_ >= 0 && dispInfo_ < showDatas_.Count();
  buttonVisible_ = errorVisible_ = false;
  if (!infoVisible_) return;

  const ShowData& show = *showDatas_[dispInfo_];
  description_ = show.description;
  buttonVisible_ = FitsStage(show);
  buttonText_ = DialogData::Get(DialogData::ShowSetting, &show == onAir_ ? kTakeOff : kStageIt);
  errorVisible_ = !buttonVisible_;
  errorText_ = DialogData::Get(DialogData::ShowSetting, kTooSmall);
}

bool SubFormShowSettingSub::Update() {
  ++frameCnt_;
  if (SelectedRow() != dispInfo_) UpdateInfo();
  SubFormShowSetting::Update();
  return true;
}

bool SubFormShowSettingSub::OnTouch(Key::ID key) {
  if (key == kDecideKey) Decide();
  return SubFormShowSetting::OnTouch(key);
}

void SubFormShowSettingSub::Decide() {
  const int row = SelectedRow();
  if (row < 0 || row >= showDatas_.Count()) return;
  // For a result other than TakenOff or Staged there is neither sound nor toast.
  const ShowChange change = ToggleShow(*showDatas_[row], activeSeason_);
  if (change == ShowChange::TakenOff) Confirm(Se::Cancel, u"上演を取りやめました。", Toast::COLOR_BLUE);
  if (change == ShowChange::Staged) Confirm(Se::Stamp, u"このショーを上演します。", Toast::COLOR_AQUA);
  UpdateInfo();
}

void SubFormShowSettingSub::OnFinish() {
  SubFormShowSetting::OnFinish();
  // Done once on leaving, not after each change made in Decide.
  UpdateStagePopularity();
}

}  // namespace merrow
