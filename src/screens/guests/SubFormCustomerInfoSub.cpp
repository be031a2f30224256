/*
 * Fills the profile's fields from the data tables for one kind of visitor at a time. The page
 * number is an index into the ids given to the constructor, and UpdateInfo turns it into texts,
 * pictures and counts. Init and UpdatePage both call it before their base versions, so those find
 * the fields ready.
 */
#include "screens/guests/SubFormCustomerInfoSub.h"

#include "park/components/CharacterComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/state/AppData.h"
#include "park/tables/AreaData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EmotionData.h"
#include "park/tables/MascotData.h"
#include "park/tables/WishData.h"
#include "park/util/SoundDefine.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// The category is the index, so category 2 gives icon 1 and category 8 gives icon 0. An area that
// is not found counts as category 0, which has no icon. The table covers categories 0 to 9; a
// further one needs its own entry.
int TransportIcon(const CharaData& chara) {
  static const List<int> tbl_infraIcon{-1, -1, 1, 3, -1, -1, -1, 2, 0, 3};  // By the area's category.
  const AreaData* area = Data::Area.Find(chara.spawnAreaId);
  return tbl_infraIcon[area ? area->category : 0];
}

// Visitors who exist but are not in the park at the moment are left out.
int CountInPark(const CharaData& chara) {
  return std::ranges::count_if(World::Current().GetEntities(EntityType::Customer).Span(),
                               [&](const Ref<Entity>& visitor) {
                                 return visitor->Require<CharacterComponent>().CharaDataId() == chara.id &&
                                        visitor->Require<CustomerComponent>().IsInPark();
                               });
}

}  // namespace

SubFormCustomerInfoSub::SubFormCustomerInfoSub(List<int> charaIds, int index) : charaIds_(std::move(charaIds)) {
  pageNum_ = index;
  maxPage_ = charaIds_.Count();
}

bool SubFormCustomerInfoSub::Init() {
  UpdateInfo();
  return SubFormCustomerInfo::Init();
}

// The page number is not changed here, so it must have moved before this call.
void SubFormCustomerInfoSub::UpdatePage() {
  apdat_.PlaySe(SoundDefine::ChangePage);
  UpdateInfo();
  SubFormCustomerInfo::UpdatePage();
}

void SubFormCustomerInfoSub::UpdateInfo() {
  constexpr int kPagedTitle = 0, kPlainTitle = 1;
  // Pages count from 0 but are shown from 1: page 2 of 5 ids passes "3", a tab and "5". A single
  // id gets the title without numbers.
  title_ = maxPage_ > 1
               ? DialogData::Get(DialogData::TitleCustomerInfo, kPagedTitle, Concat(pageNum_ + 1, u'\t', maxPage_))
               : DialogData::Get(DialogData::TitleCustomerInfo, kPlainTitle);
  CharaData& chara = Data::Chara[charaIds_[pageNum_]];
  // This sets only the visitor's own flag. The list form later passes the whole table to DeleteNew
  // and reads its marks again.
  chara.deleteNew_ = true;
  name_ = chara.Name();
  charaImgId_ = chara.imgId;
  explain_ = chara.explain.IsNullOrEmpty() ? u" " : chara.explain;
  infraFrame_ = TransportIcon(chara);
  memberNum_ = CountInPark(chara);
  fanVisible_ = chara.IsFan;
  ShowLikes(chara);
  ShowWishes(chara);
}

// Without a mascot, the picture and name of the page before remain in their fields, and
// mascotVisible_ alone hides them.
void SubFormCustomerInfoSub::ShowLikes(const CharaData& chara) {
  constexpr int kNoIcon = -1;
  const MascotData* mascot = Data::Mascot.Find(chara.GetFavoriteMascotId());
  mascotVisible_ = mascot != nullptr;
  if (mascot) {
    mascotImgId_ = Require(mascot->GetCharaData()).imgId;
    mascotName_ = mascot->Name;
  }

  emotionNames_.Clear();
  emotionFrames_.Clear();
  for (const int id : {chara.favorite1, chara.favorite2}) {
    const EmotionData* emotion = Data::Emotion.Find(id);
    // A favourite that is not found still adds an empty name and no icon, so both lists keep two
    // entries in step.
    emotionNames_.Add(emotion ? emotion->name : u"");
    emotionFrames_.Add(emotion ? emotion->iconSebFrame : kNoIcon);
  }
}

void SubFormCustomerInfoSub::ShowWishes(const CharaData& chara) {
  wishNames_.Clear();
  wishOkVisibles_.Clear();
  for (const WishData& wish : Data::Wish) {
    // The first two wishes in table order are taken. One not yet released still uses up a row,
    // with question marks for its name.
    if (wish.charaId != chara.id || wishNames_.Count() == kShownWishes) continue;
    wishNames_.Add(wish.state_ >= WishData::STATE_RELEASED ? wish.GetName(/*color=*/true) : LT(u"？？？"));
    wishOkVisibles_.Add(wish.IsCompleted());
  }
}

}  // namespace merrow
