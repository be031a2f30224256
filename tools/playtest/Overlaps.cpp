#include "playtest/Overlaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "framework/base/Dictionary.h"
#include "framework/base/HashSet.h"
#include "framework/graphics/Texture.h"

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
// How many window pixels a badge and a picture under it must both show before it hides the picture: more than the
// pixel that scaling may smear at an edge.
constexpr int kHiddenPixels = 4;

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

// Whether a picture shows a pixel, alpha above nothing, at the window pixel whose top left corner is (x, y): the
// point is taken back through the box to the source rectangle and read from the image there.
bool Shows(const DrawnBox& picture, int x, int y) {
  const RectangleF& box = picture.box;
  const RectangleF& source = picture.source;
  if (!picture.image || !HasArea(box)) return false;
  const float across = source.left + (static_cast<float>(x) + 0.5f - box.left) / box.Width() * source.Width();
  const float down = source.top + (static_cast<float>(y) + 0.5f - box.top) / box.Height() * source.Height();
  const float sourceLeft = std::min(source.left, source.right), sourceTop = std::min(source.top, source.bottom);
  const float sourceRight = std::max(source.left, source.right), sourceBottom = std::max(source.top, source.bottom);
  if (across < sourceLeft || across >= sourceRight || down < sourceTop || down >= sourceBottom) return false;
  const int u = static_cast<int>(std::floor(across)), v = static_cast<int>(std::floor(down));
  const Image& image = *picture.image;
  // A picture drawn into as the game runs keeps its pixels on the graphics card alone, where they cannot be read.
  const Texture* texture = image.GetImage();
  const bool readable = image.IsInAtlas() || (texture && !texture->IsRenderTarget());
  if (!readable || u < 0 || v < 0 || u >= image.GetWidth() || v >= image.GetHeight()) return false;
  return static_cast<unsigned>(image.GetARGBPixel(u, v)) >> 24 != 0;
}

// The window pixels of a rectangle, each by its top left corner.
template <class Visit>
void ForEachPixel(const RectangleF& area, Visit visit) {
  const int right = static_cast<int>(std::ceil(area.right)), bottom = static_cast<int>(std::ceil(area.bottom));
  for (int y = static_cast<int>(std::floor(area.top)); y < bottom; ++y) {
    for (int x = static_cast<int>(std::floor(area.left)); x < right; ++x) visit(x, y);
  }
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
    const std::vector<std::vector<Placed>> pictures = InRuns(Pictures());
    for (const std::vector<Placed>& badge : InRuns(Badges())) {
      for (const std::vector<Placed>& picture : pictures) {
        // Digits over digits are one count drawn twice, as a shadow or an outline.
        const bool countOverCount = IsDigits(picture.front().draw->name) && IsDigits(badge.front().draw->name);
        if (picture.back().order < badge.front().order && !countOverCount) ReportHidden(picture, badge);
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

  // What a badge can hide: the pictures that are not badges, and the digits of a count, which a mark can hide as it
  // hides an icon.
  std::vector<Placed> Pictures() const {
    std::vector<Placed> pictures;
    for (size_t i = 0; i < now_.size(); ++i) {
      const DrawnBox& draw = now_[i];
      if (draw.kind != DrawnBox::Kind::Picture || !draw.image || (IsBadge(draw.name) && !IsDigits(draw.name))) continue;
      if (const RectangleF visible = Visible(draw, window_); HasArea(visible)) pictures.push_back({&draw, i, visible});
    }
    return pictures;
  }

  // Draws of one picture one after the other as one: a panel's slices, a count's digits.
  static std::vector<std::vector<Placed>> InRuns(const std::vector<Placed>& draws) {
    std::vector<std::vector<Placed>> runs;
    for (const Placed& draw : draws) {
      const bool next = !runs.empty() && runs.back().back().order + 1 == draw.order &&
                        runs.back().back().draw->name == draw.draw->name;
      if (!next) runs.emplace_back();
      runs.back().push_back(draw);
    }
    return runs;
  }

  // A badge hides a picture drawn before it where both show pixels, unless the badge lies wholly on the picture, as
  // a count on its plate or a mark on its button does, or something drawn after covers the place. A count is told
  // once, as the box about its digits.
  void ReportHidden(const std::vector<Placed>& picture, const std::vector<Placed>& badge) {
    const auto shows = [](const std::vector<Placed>& pieces, int x, int y) {
      return std::ranges::any_of(pieces, [&](const Placed& piece) {
        return Contains(piece.visible, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) &&
               Shows(*piece.draw, x, y);
      });
    };
    const bool meets = std::ranges::any_of(picture, [&](const Placed& piece) {
      return std::ranges::any_of(badge, [&](const Placed& mark) { return HasArea(Meet(piece.visible, mark.visible)); });
    });
    if (!meets) return;
    int hidden = 0, off = 0;
    RectangleF where{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Placed& mark : badge) {
      ForEachPixel(mark.visible, [&](int x, int y) {
        if (!Shows(*mark.draw, x, y)) return;
        if (!shows(picture, x, y)) return void(++off);
        ++hidden;
        const float left = static_cast<float>(x), top = static_cast<float>(y);
        where = {std::min(where.left, left), std::min(where.top, top), std::max(where.right, left + 1),
                 std::max(where.bottom, top + 1)};
      });
    }
    if (hidden < kHiddenPixels || off == 0) return;
    if (IsCoveredAfter(where, picture.back().order, badge.front().order, badge.back().order)) return;
    const Placed& under =
        *std::ranges::find_if(picture, [&](const Placed& piece) { return HasArea(Meet(piece.visible, where)); });
    DrawnBox marks = *badge.front().draw;
    for (const Placed& mark : badge) {
      const RectangleF& box = mark.draw->box;
      marks.box = {std::min(marks.box.left, box.left), std::min(marks.box.top, box.top),
                   std::max(marks.box.right, box.right), std::max(marks.box.bottom, box.bottom)};
    }
    found_.push_back({DrawnOverlap::Kind::BadgeOverPicture, *under.draw, marks});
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

  // When pictures or fills drawn after the draw at `from`, but for those from `besides` to `besidesLast`, cover the
  // middle and the corners of the rectangle: whatever was drawn there before them is hidden, or seen through them as
  // through a dimmed layer.
  bool IsCoveredAfter(const RectangleF& meeting, size_t from, size_t besides) const {
    return IsCoveredAfter(meeting, from, besides, besides);
  }
  bool IsCoveredAfter(const RectangleF& meeting, size_t from, size_t besides, size_t besidesLast) const {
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
        const bool covers = (i < besides || i > besidesLast) && draw.kind != DrawnBox::Kind::Text;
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
                                                    {Kind::BadgeOverPicture, "badge over picture"},
                                                    {Kind::OutsideWindow, "outside the window"},
                                                    {Kind::CutByClip, "cut by its clip"}};
  std::ostringstream line;
  line << *kWords.Find(kind);
  Put(line, first);
  Put(line, second);
  return line.str();
}

bool IsDigits(const String& picture) { return PictureStem(picture).ToLowerAscii().StartsWith(u"num_"); }

bool IsBadge(const String& picture) {
  static const std::array<std::u16string_view, 6> kBadges{
      u"new", u"new_record", u"new_record_slip", u"get", u"template_menu_new", u"exclamation_mark00"};
  const String stem = PictureStem(picture).ToLowerAscii();
  return std::ranges::find(kBadges, stem.View()) != kBadges.end() || IsDigits(picture);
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
