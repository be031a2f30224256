#include "playtest/Overlaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "framework/base/Dictionary.h"
#include "framework/base/HashSet.h"

namespace merrow {
namespace {

// Between an outlined text's copies, in device pixels, as far as the widest outline reaches.
constexpr float kOutlineReach = 12;
// How far a text may lie from where it was in the frame before and still stand still.
constexpr float kStillReach = 0.5f;
// What glyphs' boxes share without their ink touching: a pixel of rounding on each side, and the space above and
// below the letters, as a share of the smaller text's height.
constexpr float kSlack = 2;
constexpr float kAcrossShare = 0.15f;
constexpr float kDownShare = 0.25f;

RectangleF Meet(const RectangleF& a, const RectangleF& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool HasArea(const RectangleF& r) { return r.Width() > 0 && r.Height() > 0; }

bool Contains(const RectangleF& outer, float x, float y) {
  return outer.left <= x && x <= outer.right && outer.top <= y && y <= outer.bottom;
}

bool Contains(const RectangleF& outer, const RectangleF& inner) {
  return Contains(outer, inner.left, inner.top) && Contains(outer, inner.right, inner.bottom);
}

bool IsNear(const RectangleF& a, const RectangleF& b, float reach) {
  return std::abs(a.left - b.left) <= reach && std::abs(a.top - b.top) <= reach &&
         std::abs(a.Width() - b.Width()) <= 1 && std::abs(a.Height() - b.Height()) <= 1;
}

bool IsBlank(const String& text) {
  return std::ranges::all_of(text, [](char16_t unit) { return unit == u' ' || unit == u'\u3000' || unit == u'\n'; });
}

// The part of a draw that its clip and the window let show.
RectangleF Visible(const DrawnBox& draw, const RectangleF& window) {
  return Meet(draw.clip ? Meet(draw.box, *draw.clip) : draw.box, window);
}

// One draw of the frame, with its place in the order of drawing.
struct Placed {
  const DrawnBox* draw;
  size_t order;
  RectangleF visible;
};

class Finder {
 public:
  Finder(std::span<const DrawnBox> now, std::span<const DrawnBox> before, const RectangleF& window)
      : now_(now), before_(before), window_(window) {}

  std::vector<DrawnOverlap> Find() {
    const std::vector<Placed> texts = StillTexts();
    for (size_t a = 0; a < texts.size(); ++a) {
      for (size_t b = a + 1; b < texts.size(); ++b) {
        const bool copies =
            texts[a].draw->name == texts[b].draw->name && IsNear(texts[a].draw->box, texts[b].draw->box, kOutlineReach);
        if (!copies) Report(DrawnOverlap::Kind::TextOverText, texts[a], texts[b]);
      }
    }
    for (const Placed& badge : Badges()) {
      for (const Placed& text : texts) {
        // A badge's own lettering or count lies inside it, over it.
        const bool onTheBadge = text.order > badge.order && Contains(badge.visible, text.visible);
        if (!onTheBadge) Report(DrawnOverlap::Kind::BadgeOverText, badge, text);
      }
    }
    for (const Placed& text : texts) ReportCut(text);
    return std::move(found_);
  }

 private:
  // The texts that show and stand still, each outlined text once, as its last copy.
  std::vector<Placed> StillTexts() const {
    std::vector<Placed> texts;
    for (size_t i = 0; i < now_.size(); ++i) {
      const DrawnBox& draw = now_[i];
      if (draw.kind != DrawnBox::Kind::Text || IsBlank(draw.name) || !IsStill(draw)) continue;
      if (!texts.empty() && texts.back().draw->name == draw.name &&
          IsNear(texts.back().draw->box, draw.box, kOutlineReach)) {
        texts.pop_back();
      }
      if (const RectangleF visible = Visible(draw, window_); HasArea(visible)) texts.push_back({&draw, i, visible});
    }
    return texts;
  }

  bool IsStill(const DrawnBox& draw) const {
    return std::ranges::any_of(before_, [&](const DrawnBox& earlier) {
      return earlier.kind == draw.kind && earlier.name == draw.name && IsNear(earlier.box, draw.box, kStillReach);
    });
  }

  std::vector<Placed> Badges() const {
    std::vector<Placed> badges;
    for (size_t i = 0; i < now_.size(); ++i) {
      const DrawnBox& draw = now_[i];
      if (draw.kind != DrawnBox::Kind::Picture || !IsBadge(draw.name)) continue;
      if (const RectangleF visible = Visible(draw, window_); HasArea(visible)) badges.push_back({&draw, i, visible});
    }
    return badges;
  }

  // Whether they share more than their glyphs' slack, where nothing drawn after the first covers it.
  void Report(DrawnOverlap::Kind kind, const Placed& one, const Placed& other) {
    const Placed& first = one.order < other.order ? one : other;
    const Placed& second = one.order < other.order ? other : one;
    const RectangleF meeting = Meet(first.visible, second.visible);
    const auto textHeights = [](const Placed& placed) {
      return placed.draw->kind == DrawnBox::Kind::Text ? placed.draw->box.Height() : INFINITY;
    };
    const float height = std::min(textHeights(first), textHeights(second));
    if (meeting.Width() <= std::max(kSlack, height * kAcrossShare) ||
        meeting.Height() <= std::max(kSlack, height * kDownShare) ||
        IsCoveredAfter(meeting, first.order, second.order)) {
      return;
    }
    found_.push_back({kind, *first.draw, *second.draw});
  }

  // When pictures or fills drawn after the draw at `from`, but for the one at `besides`, cover the middle and the
  // corners of the rectangle: whatever was drawn there before them is hidden, or seen through them as through a
  // dimmed layer.
  bool IsCoveredAfter(const RectangleF& meeting, size_t from, size_t besides) const {
    constexpr float kInset = 0.5f;
    const std::array<std::array<float, 2>, 5> points{{
        {(meeting.left + meeting.right) / 2, (meeting.top + meeting.bottom) / 2},
        {meeting.left + kInset, meeting.top + kInset},
        {meeting.right - kInset, meeting.top + kInset},
        {meeting.left + kInset, meeting.bottom - kInset},
        {meeting.right - kInset, meeting.bottom - kInset},
    }};
    return std::ranges::all_of(points, [&](const std::array<float, 2>& point) {
      for (size_t i = from + 1; i < now_.size(); ++i) {
        const DrawnBox& draw = now_[i];
        const bool covers = i != besides && draw.kind != DrawnBox::Kind::Text;
        if (covers && Contains(Visible(draw, window_), point[0], point[1])) return true;
      }
      return false;
    });
  }

  // Past the window's edge, or past the side of its clip; a clip's side at the window's edge is the window's.
  void ReportCut(const Placed& text) {
    if (IsCoveredAfter(text.visible, text.order, text.order)) return;
    const DrawnBox& draw = *text.draw;
    const RectangleF inClip = draw.clip ? Meet(draw.box, *draw.clip) : draw.box;
    const bool outside = inClip.left < window_.left - kSlack || inClip.right > window_.right + kSlack ||
                         inClip.top < window_.top - kSlack || inClip.bottom > window_.bottom + kSlack;
    if (outside) return found_.push_back({DrawnOverlap::Kind::OutsideWindow, draw, {.box = window_}});
    if (!draw.clip) return;
    const RectangleF& clip = *draw.clip;
    const bool cutLeft = draw.box.left < clip.left - kSlack;
    const bool cutRight = draw.box.right > clip.right + kSlack;
    if (!cutLeft && !cutRight) return;
    const bool atWindowEdge =
        (cutLeft && clip.left <= window_.left + kSlack) || (cutRight && clip.right >= window_.right - kSlack);
    if (atWindowEdge) return found_.push_back({DrawnOverlap::Kind::OutsideWindow, draw, {.box = window_}});
    found_.push_back({DrawnOverlap::Kind::CutByClip, draw, {.box = clip}});
  }

  std::span<const DrawnBox> now_;
  std::span<const DrawnBox> before_;
  RectangleF window_;
  std::vector<DrawnOverlap> found_;
};

// A picture's file is named after its name in its pack, in small letters, and the digest of its pixels:
// "packs/new_b8e0c837d6.png" is NEW.
String PictureStem(const String& picture) {
  constexpr int kDigestLength = 10;
  String stem = picture.Substring(picture.LastIndexOf(u'/') + 1);
  if (stem.EndsWith(u".png")) stem = stem.Substring(0, stem.Length() - 4);
  const int digest = stem.Length() - kDigestLength - 1;
  const bool hasDigest =
      digest > 0 && stem[digest] == u'_' && std::ranges::all_of(stem.Substring(digest + 1), [](char16_t unit) {
        return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f');
      });
  return hasDigest ? stem.Substring(0, digest) : stem;
}

void Put(std::ostream& out, const DrawnBox& draw) {
  if (!draw.name.IsNull() && !draw.name.IsEmpty()) out << " \"" << draw.name.ToUtf8() << '"';
  const auto& [left, top, right, bottom] = draw.box;
  out << ' ' << std::lround(left) << ',' << std::lround(top) << ',' << std::lround(right) << ',' << std::lround(bottom);
}

}  // namespace

std::string DrawnOverlap::ToString() const {
  static const Dictionary<Kind, const char*> kWords{{Kind::TextOverText, "text over text"},
                                                    {Kind::BadgeOverText, "badge over text"},
                                                    {Kind::OutsideWindow, "outside the window"},
                                                    {Kind::CutByClip, "cut by its clip"}};
  std::ostringstream line;
  line << *kWords.Find(kind);
  Put(line, first);
  Put(line, second);
  return line.str();
}

bool IsBadge(const String& picture) {
  static const std::array<std::u16string_view, 5> kBadges{u"new", u"new_record", u"get", u"template_menu_new",
                                                          u"exclamation_mark00"};
  // The digit pictures that counts are drawn in.
  const String kDigits = u"num_";
  const String stem = PictureStem(picture).ToLowerAscii();
  return std::ranges::find(kBadges, stem.View()) != kBadges.end() || stem.StartsWith(kDigits);
}

std::vector<DrawnOverlap> FindOverlaps(std::span<const DrawnBox> now, std::span<const DrawnBox> before,
                                       const RectangleF& window) {
  std::vector<DrawnOverlap> found = Finder(now, before, window).Find();
  // A picture drawn in pieces meets a text once for each piece.
  HashSet<std::string> lines;
  std::erase_if(found, [&](const DrawnOverlap& overlap) { return !lines.Add(overlap.ToString()); });
  return found;
}

}  // namespace merrow
