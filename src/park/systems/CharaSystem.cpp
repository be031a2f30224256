/*
 * Each update goes through the visitor kinds not yet found, releases those whose area is open and
 * whose script term holds, and puts the newsworthy ones into one request. Requests are announced
 * on a slower beat than they are made. Apart from that, the hour event reports the kinds that have
 * come on more than one day.
 */
#include "park/systems/CharaSystem.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "park/components/CharacterComponent.h"
#include "park/components/EmotionComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/AreaSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kAnnounceInterval = 15;
constexpr int kSecondVisitHour = 16;

}  // namespace

bool CharaSystem::IsAppearanceAreaOpened(const CharaData& charaData) {
  // An id of -1 means that no area is needed, and it must be caught before it is used as an index.
  if (charaData.spawnAreaId == -1) return true;
  const AreaData& area = Data::Area[charaData.spawnAreaId];
  return area.areaId == -1 ||
         World::Current().GetSystem<AreaSystem>().IsInfraAreaOpened(area.GetAreaId().GetInfraAreaId());
}

bool CharaSystem::NeedOpenNewCustomerForm(const CharaData& charaData) {
  return charaData.category == CharaCategory::Customer && charaData.spawnAreaId != -1 &&
         !Data::Area[charaData.spawnAreaId].IsInitUnlocked();
}

void CharaSystem::OnLoad() {
  for (const Ref<Entity>& visitor : GetEntities(EntityType::Customer)) {
    // The limit comes from the table again on load, replacing what the gauges held.
    const int maxValue = visitor->Require<CharacterComponent>().GetCharaData().maxEmotionValue;
    for (Emotion& gauge : visitor->Require<EmotionComponent>().Emotions()) gauge.MaxValue = maxValue;
  }
}

void CharaSystem::OnUpdate(int frameCount) {
  List<int> newcomerIds;
  for (CharaData& chara : Data::Chara) {
    // The script term is checked last, only for unfound kinds whose area is open.
    if (chara.isFound() || !IsAppearanceAreaOpened(chara) || !Apdat().CheckTerm(chara.termScript, true)) continue;
    chara.Find();
    if (NeedOpenNewCustomerForm(chara)) newcomerIds.Add(chara.id);
    if (Config::DEBUG) Log::Print(Concat(u"[CharaSystem] 条件スクリプトによりキャラ ", chara.name, u" を解放"));
  }
  if (!newcomerIds.IsEmpty()) CharaData::RequestNewCustomers(newcomerIds);

  // Passes on frames 0, 15, 30 and so on; a request made on frame 16 waits until 30.
  if (frameCount % kAnnounceInterval != 0) return;
  for (const bool reviewers : {true, false}) {
    if (CharaData::IsRequestNewCustomers(reviewers)) ParkHost::Current().AnnounceRequestedCustomers(reviewers);
  }
}

void CharaSystem::OnHourChanged(const HourChangedEvent& ev) {
  if (ev.Hour != kSecondVisitHour) return;
  for (const CharaData& chara : Data::Chara) {
    // Sent again each time that hour comes, not only after the second visit.
    if (chara.VisitDaysCount > 1) SendEvent(SecondVisitEvent{chara.id});
  }
}

}  // namespace merrow
