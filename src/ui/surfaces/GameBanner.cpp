/*
 * Shows pictures from an optional pack and hands over to the advertisement, with Draw as the clock
 * for both. Each draw frees the picture if the strip isn't visible, starts the advertisement once
 * its delay is over, and until then asks Load for another picture when the current one has had its
 * time. image_ and current_ belong together: Load sets them and Unload clears them. The index of
 * the picture goes into its touch region, where OnTouchEvent reads it to decide what a click does.
 */
#include "ui/surfaces/GameBanner.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/JSystem.h"
#include "framework/data/JarInflater.h"
#include "framework/data/Storage.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/services/AdMobView.h"
#include "park/state/AppData.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

// The position in this list is the picture's number in current_ and in touch values, so the first
// two entries must stay in step with the constants below.
constexpr String FILENAMES[] = {u"friend_banner_00.png", u"ad_off_banner_00.png", u"park_banner_00.png",
                                u"park_banner_01.png",   u"park_banner_02.png",   u"park_banner_03.png",
                                u"park_banner_04.png"};
constexpr int kFriendPicture = 0, kAdOffPicture = 1;
constexpr int kRegion = 0;
// The advertisement's delay counts from the banner's construction, a picture's time from its
// loading.
constexpr int64_t kAdDelayMillis = 10'000, kPictureMillis = 20'000;

}  // namespace

GameBanner::GameBanner() : showBeginTime_(JSystem::CurrentTimeMillis()) {}

GameBanner::~GameBanner() = default;

bool GameBanner::Visible() const {
  const Ref<AdMobView>& ad = Canvas::GetInstance().GetAdMobView();
  // A missing advertisement view counts as not loaded, so the pictures may show.
  return GetY() < IApplication::GetHeight() && GetHeight() > 0 && !(ad && ad->IsLoad());
}

// The friend picture always comes first.
List<int> GameBanner::Candidates(const JarInflater& pack) const {
  const bool booting = FormManager::GetInstance().Forms().Any(
      [](const Ref<FormBase>& form) { return form->GetId() == AppData::FORMID_BOOT; });
  List<int> candidates;
  for (int i = 0; i < (image_ ? std::ssize(FILENAMES) : 1); ++i) {
    // Leaving out current_ is what makes the picture change. A size of -1 marks a file that isn't
    // in the pack.
    if (i != current_ && pack.GetSize(FILENAMES[i]) != -1 && !(i == kAdOffPicture && booting)) candidates.Add(i);
  }
  return candidates;
}

void GameBanner::Load() {
  try {
    JarInflater pack(Storage::Read(Storage::MEDIA_RESOURCE, false, u"banner.dat"));
    // Closes the pack on the early return and on an exception as well.
    const ScopeGuard close([&pack] { pack.Close(); });
    const Bytes invitation = pack.GetData(u"friend_banner.txt");
    if (!invitation) throw FileNotFoundException(u"The banner pack has no friend_banner.txt.");
    friendBanner_ = String::FromUtf8(std::string(invitation.begin(), invitation.end()));
    // Must come before Unload(), which clears the image_ and current_ that Candidates() reads.
    const List<int> candidates = Candidates(pack);
    Unload();
    if (candidates.IsEmpty()) return;
    // The remainder is taken before abs, so a negative random number still gives a valid index: -7
    // with 3 candidates gives -1, then 1. It also keeps abs away from the smallest int, which has
    // no positive counterpart.
    current_ = candidates[std::abs(random_.NextInt() % candidates.Count())];
    image_ = Image::Load(pack.GetData(FILENAMES[current_]));
    currentBeginTime_ = JSystem::CurrentTimeMillis();
  } catch (const Exception&) {
    Unload();  // The pack is optional.
  }
}

void GameBanner::Unload() {
  // The field is emptied before the picture is disposed of, so it never refers to a disposed one,
  // and a second call does nothing.
  if (image_) std::exchange(image_, nullptr)->Dispose();
  current_ = kNone;
}

void GameBanner::Draw(Graphics& g) {
  const SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager();
  // During a rotation the picture is neither drawn nor freed.
  if (surfaces && surfaces->IsRotating()) return;
  if (!Visible()) return Unload();
  const int64_t now = JSystem::CurrentTimeMillis();
  const Ref<AdMobView>& ad = Canvas::GetInstance().GetAdMobView();
  if (ad && useAdmob_ && !ad->IsStart() && now - showBeginTime_ >= kAdDelayMillis) ad->Start();
  // Once the advertisement has started, no further picture is loaded, and the current one stays
  // until the advertisement is ready.
  if (!(ad && ad->IsStart()) && (!image_ || now - currentBeginTime_ > kPictureMillis)) Load();

  g.FillRect(GetX(), GetY(), GetWidth(), GetHeight(), Graphics::BLACK);
  if (image_) DrawPicture(g);
}

void GameBanner::DrawPicture(Graphics& g) {
  // The picture is fitted to the strip's height: one of 400 by 100 in a strip of 320 by 50 is
  // scaled by 0.5 to 200 by 50, leaving 60 on the left.
  const float scale = static_cast<float>(GetHeight()) / image_->Height();
  const float width = scale * image_->Width(), height = scale * image_->Height();
  const float left = (GetWidth() - width) / 2;
  if (!CheckFirstTouch(kRegion)) g.SetRenderMode(Graphics::OP_ADD, 240);
  g.DrawScaledImage(image_, left, GetY(), width, height, 0, 0, image_->Width(), image_->Height());
  g.SetRenderMode();
  AddTouchComponent(kRegion, ToInt(left - GetX()), 0, ToInt(width), ToInt(height), current_);
}

void GameBanner::OnTouchEvent(TouchEvent& evt) {
  const int picture = evt.component->value;
  // Clicks on the first two pictures open nothing; the others lead to the site.
  if (evt.type == TouchEvent::TYPE_CLICK && picture != kFriendPicture && picture != kAdOffPicture) {
    Canvas::OpenBrowser(Config::URL_SITE);
  }
}

}  // namespace merrow
