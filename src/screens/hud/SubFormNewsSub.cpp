#include "screens/hud/SubFormNewsSub.h"

#include "R/Chara.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Graph.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/MailData.h"
#include "park/tables/NewsData.h"
#include "park/util/Random.h"
#include "ui/widgets/SebImage.h"

namespace merrow {
namespace {

// The kind of article whose word is a figure.
constexpr int kFigureType = 1;

// A stroller's feet stand this far right of the hook's point, and the picture's middle there.
constexpr int kFeetX = 5;
// A stroller fades in over the first frames of its walk and out over the last.
constexpr int kFadeFrames = 10;

String DigitsOf(const String& word) {
  std::u16string digits;
  std::ranges::copy_if(word.View(), std::back_inserter(digits),
                       [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
  return String(digits);
}

MailData* MailAbout(int newsId) {
  return Data::Mail.FindFirst(
      [=](const MailData& mail) { return mail.type == MailType::News && mail.contentId == newsId; });
}

}  // namespace

SubFormNewsSub::SubFormNewsSub(int newsId, const String& arg)
    : newsData_(Data::News.Find(newsId)), mailData_(MailAbout(newsId)) {
  if (!newsData_ || !newsData_->text) return;
  const String word = newsData_->type == kFigureType ? DigitsOf(newsData_->word) : newsData_->word;
  for (const String& page : newsData_->text) texts_.Add(Replace(apdat_.Replace(page, arg), u"<r>", word));
}

bool SubFormNewsSub::Init() {
  if (texts_.IsEmpty()) return Close();
  maxPage_ = texts_.Count();
  text_ = texts_.First();
  title_ = newsData_->GetTitle();
  keyFocus_->IsChangePageLeftRight = true;
  walkReach_ = WalkReach();
  MakeWalkers();
  return SubFormNews::Init();
}

void SubFormNewsSub::MakeWalkers() {
  for (const CharaData& chara : Data::Chara) {
    if (chara.isFound() && chara.category == CharaCategory::Customer && !chara.IsReviewer()) charaIds_.Add(chara.id);
  }
  charas_.Resize(std::min(2 + math::Random::Rand(3), charaIds_.Count()));
  for (Chara& walker : charas_) {
    walker.StartWalk(charaIds_);
    walker.count_ = math::Random::Rand(walker.interval_ + walker.span_);
  }
}

bool SubFormNewsSub::Update() {
  if (texts_.IsEmpty()) return true;
  rewardVisible_ = IsOnLastPage() && mailData_ && mailData_->CanReceiveReward();
  for (Chara& walker : charas_) walker.Update(charaIds_, walkReach_);
  return SubFormNews::Update();
}

int SubFormNewsSub::WalkReach() {
  // The farthest that any frame of the walk reaches from the feet, to either side, since a stroller to the left is
  // drawn mirrored.
  Seb& sheet = *AppData::resChara_()->seb[R::Chara::SEB_SUBFORM_WALKING_RIGHT];
  int halfWidth = 0;
  for (int frame = 0; frame < std::max(sheet.Length(), 1); ++frame) {
    for (const velmo::Sprite& part : sheet.GetSprites(frame)) {
      halfWidth = std::max({halfWidth, std::abs(part.X()), std::abs(part.X() + part.W())});
    }
  }
  return std::max(CHARA_WINDOW_WIDTH / 2 - halfWidth, 0);
}

bool SubFormNewsSub::OnTouch(Key::ID key) {
  if (key == kRewardKey) {
    mailData_->ReceiveReward();
    return true;
  }
  if (key == kWindowKey) {
    if (IsOnLastPage()) return !rewardVisible_;
    ++pageNum_;
    UpdatePage();
  }
  if (Key::IsSideways(key)) key == Key::ID::LEFT ? MinusPage() : PlusPage();
  return SubFormNews::OnTouch(key);
}

void SubFormNewsSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  text_ = texts_[pageNum_];
  SubFormNews::UpdatePage();
}

void SubFormNewsSub::OnDrawChara(Graphics& g, int x, int y) {
  // The hook's top is ten rows above the picture's foot, and a walker's row lies up to five below the first, its feet
  // on the row's own line: with the first row four below the hook, those on the lowest row stand on the picture's last
  // row, and none is cut off by its foot.
  constexpr int kFeetY = 4;
  List<Chara> walking = charas_.Where([](const Chara& walker) { return walker.IsWalking(); });
  walking.SortBy([](const Chara& walker) { return walker.pos_.Y; });
  const ScopeGuard restore([&] { g.SetRenderMode(); });
  for (const Chara& walker : walking) {
    g.SetRenderMode(Graphics::OP_ADD, walker.Alpha());
    SebImage::Draw(
        *AppData::resChara_(), g, x + kFeetX + walker.pos_.X * walker.sign_, y + kFeetY + walker.pos_.Y,
        R::Chara::SEB_SUBFORM_WALKING_RIGHT, update_ / 2,
        {.imgId = walker.imgId_, .flipMode = walker.sign_ < 0 ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE});
  }
}

void SubFormNewsSub::Chara::StartWalk(const List<int>& charaIds) {
  using Dice = math::Random;
  interval_ = Dice::Rand(30);
  span_ = WALK_SPAN * (80 + Dice::Rand(40)) / 100;
  count_ = 0;
  sign_ = Dice::Choose(50, 1, -1);
  pos_.Y = Dice::Rand(8) - 2;
  const CharaData* chara = Data::Chara.Find(Dice::Pick(charaIds));
  imgId_ = chara ? chara->imgId : -1;
}

void SubFormNewsSub::Chara::Update(const List<int>& charaIds, int reach) {
  // The stroller walks from one side of the picture to the other and stays whole in it, coming and going by fading,
  // since the picture's edges hide nobody: a figure cut off by an edge read as a fault.
  if (span_ == 0) {
    StartWalk(charaIds);
  } else {
    ++count_;
  }
  pos_.X = Graph::Easing(-reach, reach, span_, count_ - interval_, 0);
  if (count_ >= interval_ + span_) span_ = 0;
}

int SubFormNewsSub::Chara::Alpha() const {
  constexpr int kOpaque = 255;
  const int walked = count_ - interval_, left = span_ - walked;
  return std::clamp(std::min(walked, left) * kOpaque / kFadeFrames, 0, kOpaque);
}

}  // namespace merrow
