#pragma once

#include <memory>

#include "park/tables/SnsData.h"

// The social feed: what its three tabs list, and what reading it earns.
namespace merrow {

class WishData;

// A completed review is its table row itself. Anything else is a copy, whose new mark does not reach the post or wish.
using TimelineEntry = std::shared_ptr<SnsData>;

// Completed reviews, wishes come true and posts, newest first. With `test`, a sample of every review and wish.
List<TimelineEntry> ListTimeline(bool test = false);
// The released wishes, newest first. With `test`, all of them by id.
List<WishData*> ListOpenWishes(bool test = false);
List<ReviewerData*> ListReviewers();
List<SnsData*> ListReviewsOf(int reviewerId);
// The kind of target that the reviewer covers most; the lowest of equals.
ReviewType MainReviewType(int reviewerId);

// How many entries of the feed the player has not seen: reviews, wishes come true and posts.
int GetTimelineNewCount();
// What the new ones among these entries add to the promotion gauge.
int CalcPromotionPoints(const List<TimelineEntry>& entries);

// Clears the new marks of whatever the tabs that were shown list.
void MarkFeedRead(bool timeline, bool wishes, bool channel);

}  // namespace merrow
