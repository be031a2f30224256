/*
 * Builds the feed's lists from the reviews, wishes and posts, and counts and clears their new
 * marks. Each source becomes a TimelineEntry, so that one sort by serial number can mix them:
 * reviews are the table rows themselves, while wishes and posts are copied. Promotion points
 * should be counted from a list before MarkFeedRead runs, because the reviews in it show the marks
 * of the table as they stand.
 */
#include "park/rules/Timeline.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/SnsPost.h"
#include "park/tables/WishData.h"
#include "park/util/Define.h"

namespace merrow {
namespace {

// The test listing counts down from these, so that each kind stays together in id order.
constexpr int kTestReviewSerial = 3000;
// In a test listing review 1 counts as 2999, review 2 as 2998 and wish 1 as 999, and the largest
// comes first.
constexpr int kTestWishSerial = 1000;

// Indexes of Define::PROMOTION_PLUS_POINTS.
enum EntryKind { kCompletedReview, kWishComeTrue, kReviewInProgress, kNotice, kOtherPost };

EntryKind KindOf(const SnsData& entry) {
  switch (entry.type_) {
    case SnsData::Type::Normal:
      // A test listing also holds reviews that are not completed, and these take the points of a
      // review in progress.
      return entry.IsCompleted() ? kCompletedReview : kReviewInProgress;
    case SnsData::Type::Guest:
      return kWishComeTrue;
    case SnsData::Type::Notice:
      return kNotice;
    default:
      return kOtherPost;
  }
}

// The table keeps its rows, so the entry owns nothing.
TimelineEntry EntryFor(SnsData& review) { return TimelineEntry(TimelineEntry(), &review); }

TimelineEntry CopyOf(const SnsPost& post) {
  const auto entry = std::make_shared<SnsData>();
  entry->RestorePostData(post);
  return entry;
}

TimelineEntry CopyOf(const WishData& wish, int serialNumber) {
  // The wish passes through a temporary post so that RestorePostData can fill this copy too. The
  // serial number and the new mark must be set before the post is copied.
  const auto post = New<SnsPost>(SnsData::Type::Guest, wish.id, nullptr);
  post->SerialNumber = serialNumber;
  post->new_ = wish.new_;
  return CopyOf(*post);
}

}  // namespace

List<TimelineEntry> ListTimeline(bool test) {
  List<TimelineEntry> entries;
  for (SnsData& review : Data::Sns) {
    if (test || review.IsCompleted()) entries.Add(EntryFor(review));
  }
  for (const WishData& wish : Data::Wish) {
    if (test || wish.IsCompleted()) entries.Add(CopyOf(wish, test ? kTestWishSerial - wish.id : wish.SerialNumber));
  }
  for (const Ref<SnsPost>& post : SnsPost::snsPosts_) entries.Add(CopyOf(*post));
  if (test) {
    for (const SnsData& review : Data::Sns)
      entries.Add(CopyOf(*New<SnsPost>(SnsData::Type::Notice, review.id, nullptr)));
  }
  entries.SortBy([test](const TimelineEntry& entry) {
    // Addresses are compared because a copied wish or post can carry the same id as a review. Only
    // the table row itself takes its test serial here.
    const bool isSample = test && entry.get() == Data::Sns.Find(entry->id);
    return -(isSample ? kTestReviewSerial - entry->id : entry->SerialNumber);
  });
  return entries;
}

List<WishData*> ListOpenWishes(bool test) {
  List<WishData*> wishes = Data::Wish.Where([test](const WishData& wish) { return test || wish.IsReleased(); });
  if (!test) wishes.SortBy([](const WishData* wish) { return -wish->SerialNumber; });
  return wishes;
}

List<ReviewerData*> ListReviewers() {
  return Data::Reviewer.Where([](const ReviewerData&) { return true; });
}

List<SnsData*> ListReviewsOf(int reviewerId) {
  return Data::Sns.Where([reviewerId](const SnsData& review) { return review.reviewerId == reviewerId; });
}

ReviewType MainReviewType(int reviewerId) {
  const List<SnsData*> reviews = ListReviewsOf(reviewerId);
  const auto countOf = [&](ReviewType type) { return std::ranges::count(reviews.Span(), type, &SnsData::targetType); };
  ReviewType most = ReviewType::Attraction;
  for (int type = 0; type < Ordinal(ReviewType::MAX_ID); ++type) {
    // Only a strictly larger count takes over, so a reviewer without reviews yields Attraction.
    if (countOf(ReviewType{type}) > countOf(most)) most = ReviewType{type};
  }
  return most;
}

int GetTimelineNewCount() {
  // Reviews and wishes count only once they are completed, whereas a post counts by its mark
  // alone.
  const auto isNews = [](const auto& row) { return row.IsCompleted() && row.isNew(); };
  const auto posts =
      std::ranges::count_if(SnsPost::snsPosts_.Span(), [](const Ref<SnsPost>& post) { return post->new_; });
  return Data::Sns.CountIf(isNews) + Data::Wish.CountIf(isNews) + static_cast<int>(posts);
}

int CalcPromotionPoints(const List<TimelineEntry>& entries) {
  int sum = 0;
  for (const TimelineEntry& entry : entries) {
    if (entry->new_) sum += Define::PROMOTION_PLUS_POINTS[KindOf(*entry)];
  }
  return sum;
}

void MarkFeedRead(bool timeline, bool wishes, bool channel) {
  // The timeline lists a wish once it is completed and the wishes tab once it is released, so
  // either tab can mark it. A mark set earlier is kept.
  for (WishData& wish : Data::Wish)
    wish.deleteNew_ |= (timeline && wish.IsCompleted()) || (wishes && wish.IsReleased());
  if (timeline) {
    for (SnsData& review : Data::Sns) review.deleteNew_ |= review.IsCompleted();
    // The DeleteNew calls below do not cover the posts, so their marks are cleared directly.
    for (const Ref<SnsPost>& post : SnsPost::snsPosts_) post->new_ = false;
  }
  if (channel) {
    for (const ReviewerData& reviewer : Data::Reviewer) Require(reviewer.GetCharaData()).deleteNew_ = true;
  }
  // These calls come after the marking, and run whichever tabs were shown.
  AppData::DeleteNew(Data::Wish);
  AppData::DeleteNew(Data::Sns);
  AppData::DeleteNew(Data::Chara);
}

}  // namespace merrow
